// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/MemoryBank.h"
#include "memory/RecordChange.h"

#include <QObject>
#include <functional>

class CsvFileActions;
class FilePanels;
class QAction;
class QTabWidget;
class QWidget;

// The File menu's CSV items: import and export of memdeck's CSV and of
// CHIRP's, of both banks (all channels, for CHIRP) or of the memory group
// whose tab is shown. An import is handed back as the changes it makes, for
// the window to apply as one undo step.
class CsvMenuActions : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        QAction *importCsv = nullptr;
        QAction *importCsvGroup = nullptr;
        QAction *importChirp = nullptr;
        QAction *importChirpGroup = nullptr;
        QAction *exportCsv = nullptr;
        QAction *exportCsvGroup = nullptr;
        QAction *exportChirp = nullptr;
        QAction *exportChirpGroup = nullptr;
    };

    CsvMenuActions(QWidget *window, FilePanels &panels, std::function<void()> beep,
                   const MemoryBank &bands, const MemoryBank &groups, QObject *parent = nullptr);
    // Connects the items; `groupTabs` tells which group is shown.
    void connectTo(const Actions &actions, QTabWidget *groupTabs);

signals:
    // A file was read whole and can be taken in: its changes, their undo
    // step's name and a line for the status bar once they are applied.
    void importReady(const RecordChanges &changes, const QString &title, const QString &summary);
    // A line for the status bar.
    void message(const QString &text);

private:
    int groupShown() const;
    void exportCsv(bool chirp, bool group);
    void importCsv(bool chirp, bool group);

    CsvFileActions *m_files;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    QTabWidget *m_groupTabs = nullptr;
};
