// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/MemoryBank.h"
#include "memory/MemoryFile.h"

#include <QObject>
#include <functional>
#include <optional>

class FilePanels;
class QWidget;

// The memory-file side of the window's file actions: choosing the file,
// reading or writing it whole, and telling the user what went wrong. It
// never changes a bank; an import gives the bank as the file would make it,
// and the window applies that as one change.
class MemoryFileActions : public QObject
{
    Q_OBJECT
public:
    MemoryFileActions(QWidget *window, FilePanels &panels, std::function<void()> beep,
                      QObject *parent = nullptr);

    // Exports `bank` (as it is now) to a file of `kind`; `group` for the
    // group kind only.
    void exportFile(MemoryFileKind kind, const MemoryBank &bank, int group);
    // A copy of `bank` with the chosen file's records in it, and the file's
    // name; nothing when the user cancelled or the file is not usable (the
    // user has been told why).
    std::optional<MemoryBank> importFile(MemoryFileKind kind, const MemoryBank &bank, int group,
                                         QString *fileName);
    // The same for a file already chosen.
    std::optional<MemoryBank> readFile(MemoryFileKind kind, const QString &path,
                                       const MemoryBank &bank, int group);
    // The same without telling anyone: on failure `title` and `reason` say
    // what went wrong (`damaged` whether the file itself is wrong).
    static std::optional<MemoryBank> decodeFile(MemoryFileKind kind, const QString &path,
                                                const MemoryBank &bank, int group, QString *title,
                                                QString *reason, bool *damaged = nullptr);
    // The save or open panel for a file of `kind`; a null path when cancelled.
    QString chooseFile(MemoryFileKind kind, bool save);

    // A problem with the file at `path`, in a window-modal notice.
    void showFileProblem(const QString &title, const QString &path, const QString &reason);

signals:
    // A line for the status bar.
    void message(const QString &text);

private:
    QWidget *m_window;
    FilePanels &m_panels;
    std::function<void()> m_beep;
};
