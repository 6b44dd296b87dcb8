// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editing/BankEditGate.h"

#include "ui/editing/BankEditor.h"
#include "ui/files/BackupRestore.h"

BankEditGate::BankEditGate(BankEditor &editor, BackupFolder &backups,
                           std::function<bool()> transferRunning, std::function<void()> beep,
                           QObject *parent)
    : QObject(parent), m_editor(editor), m_backups(backups),
      m_transferRunning(std::move(transferRunning)), m_beep(std::move(beep))
{
}

void BankEditGate::applyChanges(const RecordChanges &changes, const QString &title)
{
    if (m_editor.isChangingInPlace()) {
        emit message(tr("A transfer is running; wait until it has finished."));
        m_beep();
        return;
    }
    m_editor.apply(changes, title);
}

void BankEditGate::replaceBank(BankKind kind, const MemoryBank &replacement, const QString &title)
{
    const bool bands = kind == BankKind::Bands;
    replaceBanks(bands ? &replacement : nullptr, bands ? nullptr : &replacement, title);
}

void BankEditGate::replaceBanks(const MemoryBank *bands, const MemoryBank *groups,
                                const QString &title)
{
    RecordChanges changes;
    if (bands)
        changes += recordChangesBetween(BankKind::Bands, m_editor.bank(BankKind::Bands), *bands);
    if (groups)
        changes += recordChangesBetween(BankKind::Groups, m_editor.bank(BankKind::Groups), *groups);
    applyChanges(changes, title);
}

void BankEditGate::importChanges(const RecordChanges &changes, const QString &title,
                                 const QString &summary)
{
    applyChanges(changes, title);
    emit message(summary);
}

void BankEditGate::importBank(BankKind kind, const MemoryBank &replacement, const QString &title,
                              const QString &summary)
{
    replaceBank(kind, replacement, title);
    emit message(summary);
}

void BankEditGate::editRecord(const RecordChange &change, const QString &title)
{
    if (m_transferRunning()) {
        emit editRefused();
        return;
    }
    applyChanges({change}, title);
}

bool BankEditGate::editRecords(const RecordChanges &changes, const QString &title)
{
    if (m_transferRunning()) {
        emit editRefused();
        return false;
    }
    if (m_editor.isChangingInPlace()) {
        applyChanges(changes, title);
        return false;
    }
    return m_editor.apply(changes, title);
}

void BankEditGate::restoreBackup(const BackupFolder::Entry &entry)
{
    if (refuseWhileTransferRuns())
        return;
    const BackupRestore::Prepared restore = BackupRestore::prepare(
        entry, m_backups, m_editor.bank(BankKind::Bands), m_editor.bank(BankKind::Groups));
    if (!restore.ok) {
        m_beep();
        emit fileProblem(tr("The backup could not be read."),
                         restore.file.isEmpty() ? m_backups.dir() : restore.file, restore.error);
        return;
    }
    replaceBanks(&restore.bands, &restore.groups, restore.title);
    emit message(restore.message);
}

bool BankEditGate::refuseWhileTransferRuns()
{
    if (!m_transferRunning())
        return false;
    emit message(tr("A transfer is running; wait until it has finished."));
    m_beep();
    return true;
}
