#include "ui/BackupRestore.h"

#include "memory/MemoryFile.h"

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
    const QString saveProblem = backups.save(bands, groups);

    result.ok = true;
    MemoryFile::apply(MemoryFileKind::AllBand, bandNumbers, result.bands);
    MemoryFile::apply(MemoryFileKind::AllGp, channelNumbers, result.groups);
    const QString when = QLocale().toString(entry.taken.toLocalTime(), QLocale::ShortFormat);
    result.title = tr("Restore Backup of %1").arg(when);
    result.message =
        saveProblem.isEmpty()
            ? tr("Restored the backup of %1.").arg(when)
            : tr("Restored the backup of %1; the memories it replaced could not be backed up: %2")
                  .arg(when, saveProblem);
    return result;
}
