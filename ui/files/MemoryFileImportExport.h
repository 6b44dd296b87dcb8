// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/archive/MemoryFile.h"
#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"

#include <QObject>
#include <functional>
#include <optional>

class FilePanels;
class QWidget;

// Memory-file import and export in the window (the kx buttons and files
// given on the command line): choosing the file, reading or writing it
// whole, and telling the user what went wrong. It never changes a bank; an
// import is handed back as the bank the file makes, for the window to apply
// as one change.
class MemoryFileImportExport : public QObject
{
    Q_OBJECT
public:
    MemoryFileImportExport(QWidget *window, FilePanels &panels, std::function<void()> beep,
                           const MemoryBank &bands, const MemoryBank &groups,
                           QObject *parent = nullptr);

    // Exports the bank a file of `kind` holds, as it is now; `group` for the
    // group kind only.
    void exportFile(MemoryFileKind kind, int group);
    // Offers the chosen (or given) file's bank through importReady; nothing
    // when the user cancelled or the file is not usable (the user has been
    // told why).
    void importFile(MemoryFileKind kind, int group);
    void importFromFile(MemoryFileKind kind, int group, const QString &path);
    // How many memories importing `path` would change, read and checked
    // whole; nothing, with what is wrong, when the file would be refused
    // (`damaged`: for what it holds, not for being unreadable).
    std::optional<int> changesFrom(MemoryFileKind kind, int group, const QString &path,
                                   QString *title, QString *reason, bool *damaged = nullptr) const;
    // A copy of `bank` with the file's records in it, without telling anyone:
    // on failure `title` and `reason` say what went wrong (`damaged` whether
    // the file itself is wrong).
    static std::optional<MemoryBank> decodeFile(MemoryFileKind kind, const QString &path,
                                                const MemoryBank &bank, int group, QString *title,
                                                QString *reason, bool *damaged = nullptr);

    // A problem with the file at `path`, in a window-modal notice.
    void showFileProblem(const QString &title, const QString &path, const QString &reason);

signals:
    // The file was read whole: `replacement` is the bank as it makes it.
    void importReady(BankKind bank, const MemoryBank &replacement, const QString &title,
                     const QString &summary);
    // A line for the status bar.
    void message(const QString &text);
    // A file was written, or read and offered: for File → Open Recent.
    void fileUsed(const QString &path);

private:
    const MemoryBank &bankOf(MemoryFileKind kind) const;
    // The save or open panel for a file of `kind`; a null path when cancelled.
    QString chooseFile(MemoryFileKind kind, bool save);
    // decodeFile, telling the user what went wrong.
    std::optional<MemoryBank> readFile(MemoryFileKind kind, const QString &path,
                                       const MemoryBank &bank, int group);

    QWidget *m_window;
    FilePanels &m_panels;
    std::function<void()> m_beep;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
};
