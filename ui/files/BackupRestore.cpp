// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/BackupRestore.h"

#include "memory/archive/MemoryFile.h"
#include "memory/model/FrequencyPolicy.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BackupRestore", text);
}

} // namespace

BackupRestore::Prepared BackupRestore::prepare(const BackupFolder::Entry &entry,
                                               BackupFolder &backups, const MemoryBank &bands,
                                               const MemoryBank &groups)
{
    Prepared result{false, QString(), bands, groups, QString(), QString(), QString()};
    QVariantList bandNumbers, channelNumbers;
    if (!BackupFolder::read(entry, &bandNumbers, &channelNumbers, &result.error, &result.file))
        return result;
    MemoryFile::apply(MemoryFileKind::AllBand, bandNumbers, result.bands);
    MemoryFile::apply(MemoryFileKind::AllGp, channelNumbers, result.groups);
    if (!BackupFolder::readNames(entry, result.bands, result.groups, &result.error))
        return result;
    // A backup holds what the radio reported, which is kept and marked;
    // only values no radio reports refuse it.
    QString refused =
        FrequencyPolicy::firstRefusalIn(BankKind::Bands, result.bands, 0, MemoryBank::BandCount - 1,
                                        FrequencyPolicy::Use::Reported);
    if (refused.isEmpty())
        refused = FrequencyPolicy::firstRefusalIn(BankKind::Groups, result.groups, 0, 9,
                                                  FrequencyPolicy::Use::Reported);
    if (!refused.isEmpty()) {
        result.error =
            tr("It holds what no memory can hold, so nothing was restored. %1").arg(refused);
        return result;
    }
    const QString saveProblem = backups.save(bands, groups);

    result.ok = true;
    const QString when = QLocale().toString(entry.taken.toLocalTime(), QLocale::ShortFormat);
    result.title = tr("Restore Backup of %1").arg(when);
    result.message =
        saveProblem.isEmpty()
            ? tr("Restored the backup of %1.").arg(when)
            : tr("Restored the backup of %1; the memories it replaced could not be backed up: %2")
                  .arg(when, saveProblem);
    QStringList hints = FrequencyPolicy::transverterHintsIn(BankKind::Bands, result.bands, 0,
                                                            MemoryBank::BandCount - 1);
    hints += FrequencyPolicy::transverterHintsIn(BankKind::Groups, result.groups, 0, 9);
    if (!hints.isEmpty())
        result.message +=
            QLatin1Char(' ') + QCoreApplication::translate(
                                   "BackupRestore",
                                   "%n memories hold a frequency perhaps 1000 times too large: %1",
                                   nullptr, int(hints.size()))
                                   .arg(hints.first());
    return result;
}
