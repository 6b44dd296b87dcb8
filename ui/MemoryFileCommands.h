// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/MemoryBank.h"
#include "memory/MemoryFile.h"
#include "memory/RecordChange.h"

#include <QObject>
#include <optional>

class MemoryFileActions;

// The memory-file buttons' work: exporting the bank a kind of file holds,
// and importing a chosen (or given) file as the bank it makes, which is
// handed back for the window to apply as one change.
class MemoryFileCommands : public QObject
{
    Q_OBJECT
public:
    MemoryFileCommands(MemoryFileActions &files, const MemoryBank &bands, const MemoryBank &groups,
                       QObject *parent = nullptr);

    // `group` for the group kind only.
    void exportFile(MemoryFileKind kind, int group);
    void importFile(MemoryFileKind kind, int group);
    void importFromFile(MemoryFileKind kind, int group, const QString &path);
    // How many memories importing `path` would change, read and checked
    // whole; nothing, with what is wrong, when the file would be refused
    // (`damaged`: for what it holds, not for being unreadable).
    std::optional<int> changesFrom(MemoryFileKind kind, int group, const QString &path,
                                   QString *title, QString *reason, bool *damaged = nullptr) const;

signals:
    // The file was read whole: `replacement` is the bank as it makes it.
    void importReady(BankKind bank, const MemoryBank &replacement, const QString &title,
                     const QString &summary);

private:
    const MemoryBank &bankOf(MemoryFileKind kind) const;

    MemoryFileActions &m_files;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
};
