// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"
#include "memory/store/BackupFolder.h"

#include <QObject>
#include <functional>

class BankEditor;

// The way edits, imports and restores reach the banks: each becomes one
// undo step in the BankEditor. None is taken while a transfer runs, since
// the transfer's plan holds the records as they were; the refusal beeps and
// says why.
class BankEditGate : public QObject
{
    Q_OBJECT
public:
    BankEditGate(BankEditor &editor, BackupFolder &backups, std::function<bool()> transferRunning,
                 std::function<void()> beep, QObject *parent = nullptr);

    // All of them one undo step named `title`; refused while records are
    // being changed in place.
    void applyChanges(const RecordChanges &changes, const QString &title);
    // Whole banks replaced: only the records that differ change. Either
    // bank may be null; both together are one undo step.
    void replaceBank(BankKind kind, const MemoryBank &replacement, const QString &title);
    void replaceBanks(const MemoryBank *bands, const MemoryBank *groups, const QString &title);

    // An import that is ready; `summary` goes to the status bar.
    void importChanges(const RecordChanges &changes, const QString &title, const QString &summary);
    void importBank(BankKind kind, const MemoryBank &replacement, const QString &title,
                    const QString &summary);
    // One cell edited in a table.
    void editRecord(const RecordChange &change, const QString &title);
    // Rows rearranged in the tables; refused like an edit while a transfer
    // runs. False when refused or nothing changed.
    bool editRecords(const RecordChanges &changes, const QString &title);
    // Both banks from the backup, as one step.
    void restoreBackup(const BackupFolder::Entry &entry);

signals:
    void message(const QString &text);
    // A table edit came while a transfer runs.
    void editRefused();
    void fileProblem(const QString &title, const QString &path, const QString &reason);

private:
    bool refuseWhileTransferRuns();

    BankEditor &m_editor;
    BackupFolder &m_backups;
    std::function<bool()> m_transferRunning;
    std::function<void()> m_beep;
};
