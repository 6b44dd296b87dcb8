// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/files/MemoryPrintout.h"

#include <QObject>
#include <functional>

class FilePanels;
class QAction;
class QMenu;
class QPrinter;
class QWidget;

// File → Print… (Ctrl+P: the printout in a preview, printed from there) and
// File → Export as PDF… (a file chosen, the printout written to it).
class PrintActions : public QObject
{
    Q_OBJECT
public:
    PrintActions(QWidget *window, FilePanels &panels, const MemoryBank &bands,
                 const MemoryBank &groups, std::function<QString()> radioModel,
                 QObject *parent = nullptr);

    // Into `menu` before `before`.
    void addTo(QMenu *menu, QAction *before);
    QAction *printAction() const { return m_print; }
    QAction *exportPdfAction() const { return m_exportPdf; }

    void print();
    void exportPdf();
    // Writes the printout to `path`; false with the reason.
    bool writePdf(const QString &path, QString *reason) const;
    MemoryPrintout printout() const;

signals:
    void message(const QString &text);
    void fileProblem(const QString &title, const QString &path, const QString &reason);

private:
    QWidget *m_window;
    FilePanels &m_panels;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    std::function<QString()> m_radioModel;
    QAction *m_print;
    QAction *m_exportPdf;
};
