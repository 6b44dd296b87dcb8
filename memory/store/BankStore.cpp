// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/BankStore.h"

#include "memory/model/MemoryNames.h"
#include "memory/store/SettingsFileGuard.h"
#include "memory/store/SettingsFileLines.h"
#include "memory/store/StoredBanks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <optional>

namespace {

// A settings format that reads nothing and refuses every write: what is
// used when the user's file holds something unreadable and cannot be
// copied, so that the file stays as it is.
QSettings::Format refusingFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("memdeck-refused"),
        [](QIODevice &, QSettings::SettingsMap &) { return true; },
        [](QIODevice &, const QSettings::SettingsMap &) { return false; });
    return format;
}

// A path nothing can be at, for the refusing settings: QSettings reads its
// file even for a format that ignores it, and the user's file may be a FIFO.
const QString refusedPath = QStringLiteral("/dev/null/memdeck-refused");

// Where QSettings keeps the native settings of this application, worked
// out without opening them.
QString nativeSettingsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    if (organization.isEmpty())
        return folder + u'/' + application + QStringLiteral(".conf");
    return folder + u'/' + organization + u'/' +
           (application.isEmpty() ? QStringLiteral("Unknown Organization") : application) +
           QStringLiteral(".conf");
}

bool isBankKey(const QString &key)
{
    return key == StoredBanks::bandKey() || key == StoredBanks::gpKey();
}

} // namespace

struct BankStore::Found
{
    QString key;
    bool present = false;
    // Hidden from QSettings by a damaged value before it; read from its own line.
    bool lost = false;
    QVariant value;
    std::optional<MemoryBank> bank;
    QString reason;
    QString keptUnder;
};

BankStore::BankStore(const QString &iniFile)
    : m_open([iniFile] {
          return iniFile.isEmpty() ? std::make_unique<QSettings>()
                                   : std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
      }),
      m_path(iniFile.isEmpty() ? nativeSettingsPath() : iniFile)
{
    const SettingsFileGuard::Result guard = SettingsFileGuard::check(m_path);
    if (!guard.usable) {
        m_title = tr("The settings file cannot be used; memdeck starts with empty memories.");
        m_problems << guard.refusal;
        m_unusable = true;
        refuseWrites();
        return;
    }
    for (const SettingsFileGuard::MovedLine &line : guard.moved) {
        const QString size = QLocale::system().formattedDataSize(line.bytes);
        m_problems << (line.key.isEmpty()
                           ? tr("A line of %1 bytes (%2) was too large to be read; it was moved "
                                "out of the settings file into %3.")
                                 .arg(line.bytes)
                                 .arg(size, QDir::toNativeSeparators(line.file))
                           : tr("The value of \"%1\" (%2) was larger than memdeck reads (%3); it "
                                "was moved out of the settings file into %4, and memdeck goes on "
                                "without it.")
                                 .arg(line.key, size,
                                      QLocale::system().formattedDataSize(
                                          SettingsFileGuard::budgetOf(line.key)),
                                      QDir::toNativeSeparators(line.file)));
    }
    if (!guard.moved.isEmpty())
        m_title = tr("The settings file held values too large to be read; they were moved out "
                     "of it.");
    m_settings = m_open();
    // The same file, named as QSettings names it.
    m_path = m_settings->fileName();
}

BankStore::~BankStore() = default;

void BankStore::load(MemoryBank &bands, MemoryBank &groups)
{
    // Nothing of it is read, so nothing of it is lost by leaving it alone.
    if (m_unusable)
        return;
    keepUnreadableFile();
    const SettingsFileLines lines(m_path);
    QStringList lost;
    if (!m_refused) {
        const QStringList read = m_settings->allKeys();
        for (const QString &key : lines.keys()) {
            if (!read.contains(key))
                lost << key;
        }
    }
    Found found[] = {
        find(StoredBanks::bandKey(), MemoryBank::BandCount, MemoryBank::BandSlots, lines, lost),
        find(StoredBanks::gpKey(), MemoryBank::GroupCount, MemoryBank::GroupSlots, lines, lost)};

    bool unreadable = false;
    for (const Found &f : found)
        unreadable |= f.present && !f.bank;
    bool copiedNow = false;
    if ((unreadable || !lost.isEmpty()) && m_fileCopy.isEmpty() && !m_refused) {
        copiedNow = copyFileAside(&m_fileCopy);
        if (!copiedNow) {
            m_problems << tr("Some of %1 could not be read, and no copy of it could be made. "
                             "memdeck will not write to it during this run; changes are not "
                             "saved.")
                              .arg(QDir::toNativeSeparators(m_path));
            refuseWrites();
        }
    }

    // Keys the damage hid go back under their own names, as their own lines
    // give them, so the next store does not drop them from the file.
    if (!m_refused) {
        for (const QString &key : lost) {
            const QVariant value = lines.valueOfLine(key);
            if (!isBankKey(key) && value.isValid())
                m_settings->setValue(key, value);
        }
    }
    for (Found &f : found)
        keep(f, lines);
    if (!m_refused)
        m_settings->sync();

    for (const QString &key : lost) {
        if (isBankKey(key))
            continue;
        m_problems << (lines.valueOfLine(key).isValid()
                           ? tr("\"%1\" was hidden by the damaged value before it; it was read "
                                "from its own line.")
                                 .arg(key)
                           : tr("\"%1\" was hidden by the damaged value before it and could not "
                                "be read from its own line either.")
                                 .arg(key));
    }
    for (const Found &f : found)
        report(f);
    if (copiedNow)
        m_problems << tr("A copy of the whole settings file, as it was, was kept as %1.")
                          .arg(QDir::toNativeSeparators(m_fileCopy));

    if (m_title.isEmpty() && unreadable)
        m_title = tr("Stored memories could not be read; empty memories are used instead.");
    if (m_title.isEmpty() && !m_problems.isEmpty())
        m_title = tr("The settings file was damaged; memdeck read all it could of it.");

    if (found[0].bank)
        bands = *found[0].bank; // the same object: others hold references to it
    if (found[1].bank)
        groups = *found[1].bank;
    loadNames(bands, groups);
    loadKnown();
}

void BankStore::loadKnown()
{
    const QString key = RadioKnownState::settingsKey();
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return;
    if (const auto known = RadioKnownState::decode(value.toString().toUtf8())) {
        m_known = *known;
        return;
    }
    // Only a hint: the next read or comparison learns it again.
    const QString kept = key + QStringLiteral(".unreadable");
    if (!m_refused)
        m_settings->setValue(kept, value);
    m_problems << tr("What memdeck knew of the radio's memories, stored under \"%1\", could "
                     "not be read; the tables mark every memory as not known until the radio "
                     "is read again. The value was kept under \"%2\".")
                      .arg(key, kept);
    if (m_title.isEmpty())
        m_title = tr("The settings file was damaged; memdeck read all it could of it.");
}

void BankStore::loadNames(MemoryBank &bands, MemoryBank &groups)
{
    const QString key = MemoryNames::settingsKey();
    const QVariant value = m_settings->value(key);
    if (!value.isValid())
        return;
    if (MemoryNames::decode(value.toString().toUtf8(), bands, groups))
        return;
    // Kept for the user rather than overwritten by the next store.
    const QString kept = key + QStringLiteral(".unreadable");
    if (!m_refused)
        m_settings->setValue(kept, value);
    m_problems << tr("The memory names stored under \"%1\" could not be read; the memories "
                     "have no names. The value was kept under \"%2\".")
                      .arg(key, kept);
    if (m_title.isEmpty())
        m_title = tr("The settings file was damaged; memdeck read all it could of it.");
}

BankStore::Found BankStore::find(const QString &key, int lists, int slotCount,
                                 const SettingsFileLines &lines, const QStringList &lost) const
{
    Found f;
    f.key = key;
    f.lost = lost.contains(key);
    if (f.lost)
        f.value = lines.valueOfLine(key);
    else if (m_settings->contains(key))
        f.value = m_settings->value(key);
    f.present = f.lost || m_settings->contains(key);
    if (f.present)
        f.bank = StoredBanks::read(f.value, lists, slotCount, &f.reason);
    return f;
}

void BankStore::keep(Found &f, const SettingsFileLines &lines)
{
    if (m_refused || !f.present)
        return;
    if (f.bank) {
        if (f.lost)
            m_settings->setValue(f.key, f.value);
        return;
    }
    const QVariant value =
        f.value.isValid() ? f.value : QVariant(QString::fromUtf8(lines.rawValue(f.key)));
    // QSettings would write a value it cannot read back as "@Invalid()",
    // which the next start would take for a new unreadable value.
    if (!f.value.isValid() && !f.lost)
        m_settings->remove(f.key);
    f.keptUnder = StoredBanks::keepUnreadable(*m_settings, f.key, value);
}

void BankStore::report(const Found &f)
{
    if (!f.present || (f.bank && !f.lost))
        return;
    if (f.bank) {
        m_problems << tr("\"%1\" was hidden by the damaged value before it; it was read from "
                         "its own line.")
                          .arg(f.key);
        return;
    }
    const QString what = f.lost ? tr("\"%1\" was hidden by the damaged value before it and "
                                     "could not be read from its own line either (%2)")
                                      .arg(f.key, f.reason)
                                : tr("\"%1\" could not be read (%2)").arg(f.key, f.reason);
    if (!f.keptUnder.isEmpty())
        m_problems << tr("%1; its value was kept under \"%2\".").arg(what, f.keptUnder);
    else if (!m_fileCopy.isEmpty())
        m_problems << tr("%1; its value is in the copy of the settings file.").arg(what);
    else
        m_problems << tr("%1.").arg(what);
}

void BankStore::keepUnreadableFile()
{
    m_settings->allKeys(); // QSettings reads the file on first use
    const QSettings::Status status = m_settings->status();
    const QString &path = m_path;
    if (status == QSettings::NoError || !QFileInfo::exists(path))
        return;
    // A file that was read but cannot be written is not at risk; storing
    // into it just fails, and that is reported when it happens.
    if (status == QSettings::AccessError && QFileInfo(path).isReadable())
        return;
    m_title = tr("The settings file could not be read.");
    if (copyFileAside(&m_fileCopy)) {
        // A fresh object: QSettings keeps reporting the read error, which
        // would make every later store look failed.
        m_settings = m_open();
        m_problems << tr("%1 could not be read. A copy of it was kept as %2; memdeck goes on "
                         "with what could be read.")
                          .arg(QDir::toNativeSeparators(path),
                               QDir::toNativeSeparators(m_fileCopy));
        return;
    }
    m_problems << tr("%1 could not be read, and no copy of it could be made. memdeck will not "
                     "write to it during this run; changes are not saved.")
                      .arg(QDir::toNativeSeparators(path));
    refuseWrites();
}

bool BankStore::copyFileAside(QString *copy)
{
    const QString &path = m_path;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = path + QLatin1String(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = path + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    if (!QFile::copy(path, name))
        return false;
    *copy = name;
    return true;
}

void BankStore::refuseWrites()
{
    m_open = [] { return std::make_unique<QSettings>(refusedPath, refusingFormat()); };
    m_settings = m_open();
    m_refused = true;
}

BankStore::StoreResult BankStore::store(const MemoryBank &bands, const MemoryBank &groups)
{
    // QSettings keeps reporting a failed write even after a later one
    // succeeded; a fresh object tells this store's own outcome.
    if (m_failing || m_settings->status() != QSettings::NoError)
        m_settings = m_open();
    // The names first: each bank's store flushes the file.
    if (MemoryNames::anyName(bands, groups))
        m_settings->setValue(MemoryNames::settingsKey(),
                             QString::fromUtf8(MemoryNames::encode(bands, groups)));
    else
        m_settings->remove(MemoryNames::settingsKey());
    if (m_known.isEmpty())
        m_settings->remove(RadioKnownState::settingsKey());
    else
        m_settings->setValue(RadioKnownState::settingsKey(), QString::fromUtf8(m_known.encode()));
    const bool bandsStored = StoredBanks::store(*m_settings, StoredBanks::bandKey(), bands);
    const bool groupsStored = StoredBanks::store(*m_settings, StoredBanks::gpKey(), groups);
    StoreResult result;
    result.file = QDir::toNativeSeparators(m_path);
    if (bandsStored && groupsStored) {
        result.outcome = m_failing ? Outcome::StoredAgain : Outcome::Stored;
        m_failing = false;
        return result;
    }
    result.outcome = m_failing ? Outcome::FailedAgain : Outcome::Failed;
    result.reason = writeProblem();
    m_failing = true;
    return result;
}

QString BankStore::writeProblem() const
{
    const QFileInfo file(m_path);
    const QString folder = file.absolutePath();
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly())
        return tr("the disk is read-only.");
    if (!QFileInfo(folder).isWritable() || (file.exists() && !file.isWritable()))
        return tr("there is no permission to write the file or its folder.");
    // The file is written whole beside the old one before replacing it.
    if (disk.isValid() && disk.bytesAvailable() < file.size() + 64 * 1024)
        return tr("the disk is full.");
    if (m_settings->status() == QSettings::FormatError)
        return tr("the file could not be read.");
    return tr("the file could not be written.");
}
