// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/archive/MemoryFile.h"
#include "memory/store/BackupFolder.h"
#include "support/ScratchMount.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestBackupFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultDirIsInTheAppDataFolder();
    void savesBothBanksAsAPair();
    void identicalBackupIsNotMadeAgain_data();
    void identicalBackupIsNotMadeAgain();
    void keepsTheNewestFifty();
    void ignoresFilesItCannotRead();
    void reportsAFolderItCannotWrite_data();
    void reportsAFolderItCannotWrite();
    void reportsAFolderItCannotMake();
    void namesGoIntoASideFile();

private:
    static void mark(MemoryBank &bands, MemoryBank &groups, int n);
    static QStringList files(const QString &dir);
};

void TestBackupFolder::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
}

// Distinct memories for backup number n.
void TestBackupFolder::mark(MemoryBank &bands, MemoryBank &groups, int n)
{
    bands.record(n % 11, n % 4).setFrequencyA(1800.0 + n);
    bands.record(n % 11, n % 4).setModeA(n % 9);
    groups.record(n % 10, n % 10).setFrequencyA(14000.0 + n);
}

QStringList TestBackupFolder::files(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void TestBackupFolder::defaultDirIsInTheAppDataFolder()
{
    // ~/.local/share/memdeck/backups, not .../memdeck/memdeck/backups.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(!data.isEmpty());
    QCOMPARE(BackupFolder::defaultDir(), data + QStringLiteral("/memdeck/backups"));
}

void TestBackupFolder::savesBothBanksAsAPair()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The folder is made on the first backup, parents included.
    const QString dir = tmp.filePath(QStringLiteral("data/backups"));
    BackupFolder folder(dir);
    QVERIFY(folder.list().isEmpty());

    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    bands.record(0, 0).setFrequencyA(1840.0);
    bands.record(10, 3).setFrequencyA(50313.0);
    bands.record(5, 1).setFrequencyA(0.5); // no frequency: not counted
    groups.record(0, 0).setFrequencyA(7074.0);
    groups.record(9, 9).setFrequencyA(144174.0);
    groups.record(4, 4).setFrequencyA(3573.0);

    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    QCOMPARE(folder.save(bands, groups), QString());
    const QDateTime after = QDateTime::currentDateTimeUtc().addMSecs(1);

    const QList<BackupFolder::Entry> entries = folder.list();
    QCOMPARE(entries.size(), 1);
    const BackupFolder::Entry &e = entries.first();
    QVERIFY2(e.taken >= before && e.taken <= after,
             qPrintable(e.taken.toString(Qt::ISODateWithMs)));
    QCOMPARE(e.bandMemories, 2);
    QCOMPARE(e.channels, 3);
    QVERIFY(e.bandFile.endsWith(QStringLiteral(".kx3")));
    QVERIFY(e.channelFile.endsWith(QStringLiteral(".kx2")));
    QCOMPARE(QFileInfo(e.bandFile).completeBaseName(), QFileInfo(e.channelFile).completeBaseName());
    QCOMPARE(files(dir).size(), 2);

    // They are ordinary memory files: an import reads them back unchanged.
    QVariantList bandNumbers, channelNumbers;
    QString error;
    QVERIFY2(BackupFolder::read(e, &bandNumbers, &channelNumbers, &error), qPrintable(error));
    QCOMPARE(bandNumbers, MemoryFile::numberList(MemoryFileKind::AllBand, bands));
    QCOMPARE(channelNumbers, MemoryFile::numberList(MemoryFileKind::AllGp, groups));
    QByteArray data;
    QVERIFY(MemoryFile::readFile(e.bandFile, &data, &error));
    QVERIFY(MemoryFile::decode(MemoryFileKind::AllBand, data, nullptr, &error));

    // A backup whose file went away since it was listed says so.
    QVERIFY(QFile::remove(e.channelFile));
    QVERIFY(!BackupFolder::read(e, &bandNumbers, &channelNumbers, &error));
    QVERIFY2(error.contains(e.channelFile), qPrintable(error));
    QVERIFY(folder.list().isEmpty());
}

void TestBackupFolder::identicalBackupIsNotMadeAgain_data()
{
    QTest::addColumn<int>("bandList");
    QTest::addColumn<int>("groupList");
    QTest::addColumn<bool>("madeAgain");

    QTest::newRow("nothing changed") << -1 << -1 << false;
    QTest::newRow("a band memory changed") << 7 << -1 << true;
    QTest::newRow("a channel changed") << -1 << 3 << true;
    // Group 10 is not in a general-purpose memory file, so the backup would
    // hold the same.
    QTest::newRow("only group 10 changed") << -1 << 10 << false;
}

void TestBackupFolder::identicalBackupIsNotMadeAgain()
{
    QFETCH(int, bandList);
    QFETCH(int, groupList);
    QFETCH(bool, madeAgain);

    QTemporaryDir tmp;
    BackupFolder folder(tmp.path());
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    mark(bands, groups, 1);
    QCOMPARE(folder.save(bands, groups), QString());
    // The same memories again, within the same millisecond or not.
    QCOMPARE(folder.save(bands, groups), QString());
    QCOMPARE(folder.list().size(), 1);

    if (bandList >= 0)
        bands.record(bandList, 2).setSplit(true);
    if (groupList >= 0)
        groups.record(groupList, 5).setModeB(4);
    QCOMPARE(folder.save(bands, groups), QString());
    const QList<BackupFolder::Entry> entries = folder.list();
    QCOMPARE(entries.size(), madeAgain ? 2 : 1);
    QCOMPARE(files(tmp.path()).size(), madeAgain ? 4 : 2);
    if (madeAgain) {
        QVERIFY(entries.at(0).taken > entries.at(1).taken);
        QVariantList bandNumbers, channelNumbers;
        QVERIFY(BackupFolder::read(entries.first(), &bandNumbers, &channelNumbers, nullptr));
        QCOMPARE(bandNumbers, MemoryFile::numberList(MemoryFileKind::AllBand, bands));
        QCOMPARE(channelNumbers, MemoryFile::numberList(MemoryFileKind::AllGp, groups));
    }

    // Going back to what an older backup holds is a new backup: only the
    // newest is compared.
    if (madeAgain) {
        MemoryBank firstBands = MemoryBank::emptyBandBank();
        MemoryBank firstGroups = MemoryBank::emptyGpBank();
        mark(firstBands, firstGroups, 1);
        QCOMPARE(folder.save(firstBands, firstGroups), QString());
        QCOMPARE(folder.list().size(), 3);
    }
}

void TestBackupFolder::keepsTheNewestFifty()
{
    QTemporaryDir tmp;
    BackupFolder folder(tmp.path());
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    constexpr int Made = BackupFolder::KeptCount + 5;
    for (int n = 0; n < Made; ++n) {
        mark(bands, groups, n);
        QCOMPARE(folder.save(bands, groups), QString());
    }

    const QList<BackupFolder::Entry> entries = folder.list();
    QCOMPARE(entries.size(), BackupFolder::KeptCount);
    // Pairs went together: no lone file is left.
    QCOMPARE(files(tmp.path()).size(), 2 * BackupFolder::KeptCount);
    for (int i = 1; i < entries.size(); ++i)
        QVERIFY(entries.at(i - 1).taken > entries.at(i).taken);

    // The newest is the last saved; the oldest kept is the sixth made.
    QVariantList bandNumbers;
    QVERIFY(BackupFolder::read(entries.first(), &bandNumbers, nullptr, nullptr));
    QCOMPARE(bandNumbers, MemoryFile::numberList(MemoryFileKind::AllBand, bands));
    MemoryBank sixthBands = MemoryBank::emptyBandBank();
    MemoryBank sixthGroups = MemoryBank::emptyGpBank();
    for (int n = 0; n <= Made - BackupFolder::KeptCount; ++n)
        mark(sixthBands, sixthGroups, n);
    QVERIFY(BackupFolder::read(entries.last(), &bandNumbers, nullptr, nullptr));
    QCOMPARE(bandNumbers, MemoryFile::numberList(MemoryFileKind::AllBand, sixthBands));
}

void TestBackupFolder::ignoresFilesItCannotRead()
{
    QTemporaryDir tmp;
    const QDir dir(tmp.path());
    BackupFolder folder(tmp.path());
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    mark(bands, groups, 1);
    QCOMPARE(folder.save(bands, groups), QString());
    const QList<BackupFolder::Entry> good = folder.list();
    QCOMPARE(good.size(), 1);

    auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(bytes) == bytes.size());
    };
    const QByteArray bandFile = MemoryFile::encode(
        MemoryFile::numberList(MemoryFileKind::AllBand, MemoryBank::emptyBandBank()));
    const QByteArray channelFile = MemoryFile::encode(
        MemoryFile::numberList(MemoryFileKind::AllGp, MemoryBank::emptyGpBank()));
    // All newer than the good backup, so each would be listed first.
    put(QStringLiteral("notes.txt"), "what I changed");
    put(QStringLiteral("my-export.kx3"), bandFile);
    put(QStringLiteral("my-export.kx2"), channelFile);
    put(QStringLiteral("backup-29990101-000000-000.kx3"), "bplist00 cut short");
    put(QStringLiteral("backup-29990101-000000-000.kx2"), channelFile);
    put(QStringLiteral("backup-29990102-000000-000.kx3"), bandFile);    // its pair is missing
    put(QStringLiteral("backup-29990103-000000-000.kx3"), channelFile); // the wrong kind
    put(QStringLiteral("backup-29990103-000000-000.kx2"), bandFile);
    put(QStringLiteral("backup-29991399-000000-000.kx3"), bandFile); // no such date
    put(QStringLiteral("backup-29991399-000000-000.kx2"), channelFile);
    QVERIFY(dir.mkdir(QStringLiteral("backup-29990104-000000-000.kx3")));
    put(QStringLiteral("backup-29990104-000000-000.kx2"), channelFile);
    // A FIFO must not block the listing.
    QCOMPARE(
        ::mkfifo(qPrintable(dir.filePath(QStringLiteral("backup-29990105-000000-000.kx3"))), 0600),
        0);
    put(QStringLiteral("backup-29990105-000000-000.kx2"), channelFile);
    QVERIFY(QFile::link(good.first().bandFile,
                        dir.filePath(QStringLiteral("backup-29990106-000000-000.kx3"))));
    put(QStringLiteral("backup-29990106-000000-000.kx2"), channelFile);
    const QStringList planted = files(tmp.path());

    QList<BackupFolder::Entry> entries = folder.list();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().bandFile, good.first().bandFile);

    // Unchanged memories are still recognised as backed up, behind the
    // unreadable files; new ones are saved after all of them and replace
    // none.
    QCOMPARE(folder.save(bands, groups), QString());
    QCOMPARE(folder.list().size(), 1);
    mark(bands, groups, 2);
    QCOMPARE(folder.save(bands, groups), QString());
    entries = folder.list();
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries.first().taken > QDateTime(QDate(2999, 1, 6), QTime(0, 0), Qt::UTC));
    QStringList now = files(tmp.path());
    for (const QString &name : planted)
        QVERIFY2(now.contains(name), qPrintable(name));
    QCOMPARE(now.size(), planted.size() + 2);
}

enum class Fault
{
    Full,
    ReadOnly
};
Q_DECLARE_METATYPE(Fault)

void TestBackupFolder::reportsAFolderItCannotWrite_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("full disk") << Fault::Full;
    QTest::newRow("read-only folder") << Fault::ReadOnly;
}

void TestBackupFolder::reportsAFolderItCannotWrite()
{
    QFETCH(Fault, fault);
    ScratchMount mount("size=64k");
    QVERIFY(mount.isValid());
    BackupFolder folder(mount.path());
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    mark(bands, groups, 1);
    QCOMPARE(folder.save(bands, groups), QString());

    if (fault == Fault::Full) {
        if (!mount.canFill())
            QSKIP("a full disk needs a tmpfs of its own, which needs root");
        QVERIFY(mount.fill());
    } else {
        QVERIFY(mount.setReadOnly(true));
    }
    const QStringList before = files(mount.path());

    mark(bands, groups, 2);
    const QString error = folder.save(bands, groups);
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(mount.path()), qPrintable(error));
    // No half backup and no temporary file is left behind; the earlier
    // backup is still there.
    QCOMPARE(files(mount.path()), before);
    QCOMPARE(folder.list().size(), 1);

    QVERIFY(fault == Fault::Full ? mount.unfill() : mount.setReadOnly(false));
    QCOMPARE(folder.save(bands, groups), QString());
    QCOMPARE(folder.list().size(), 2);
}

void TestBackupFolder::namesGoIntoASideFile()
{
    QTemporaryDir dir;
    BackupFolder folder(dir.path());
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    mark(bands, groups, 1);

    // Without names: the pair alone, as before.
    QVERIFY(folder.save(bands, groups).isEmpty());
    QCOMPARE(files(dir.path()).size(), 2);
    // Only a name changed: that is a new backup, with its side file.
    bands.record(3, 1).setName(QStringLiteral("40 m net"));
    groups.record(9, 9).setName(QStringLiteral("=cmd|' /C calc'!A0"));
    groups.record(10, 0).setName(QStringLiteral("not backed up"));
    QVERIFY(folder.save(bands, groups).isEmpty());
    const QStringList written = files(dir.path());
    QCOMPARE(written.size(), 5);
    QCOMPARE(written.filter(QStringLiteral(".names")).size(), 1);
    QVERIFY(folder.save(bands, groups).isEmpty()); // the same again: nothing new
    QCOMPARE(files(dir.path()).size(), 5);

    const QList<BackupFolder::Entry> entries = folder.list();
    QCOMPARE(entries.size(), 2);
    // Restoring the named backup brings the names; the older one, without
    // a side file, takes them away (group 10 is in no backup).
    MemoryBank b = MemoryBank::emptyBandBank();
    MemoryBank g = MemoryBank::emptyGpBank();
    g.record(10, 0).setName(QStringLiteral("kept"));
    QString error;
    QVERIFY2(BackupFolder::readNames(entries.at(0), b, g, &error), qPrintable(error));
    QCOMPARE(b.record(3, 1).name(), QStringLiteral("40 m net"));
    QCOMPARE(g.record(9, 9).name(), QStringLiteral("=cmd|' /C calc'!A0"));
    QCOMPARE(g.record(10, 0).name(), QStringLiteral("kept"));
    QVERIFY2(BackupFolder::readNames(entries.at(1), b, g, &error), qPrintable(error));
    QVERIFY(b.record(3, 1).name().isEmpty());
    QVERIFY(g.record(9, 9).name().isEmpty());
    QCOMPARE(g.record(10, 0).name(), QStringLiteral("kept"));

    // A damaged side file refuses, and changes nothing.
    QFile damaged(entries.at(0).namesFile);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("{\"bands\": [");
    damaged.close();
    b.record(0, 0).setName(QStringLiteral("mine"));
    QVERIFY(!BackupFolder::readNames(entries.at(0), b, g, &error));
    QVERIFY2(error.contains(entries.at(0).namesFile), qPrintable(error));
    QCOMPARE(b.record(0, 0).name(), QStringLiteral("mine"));
}

void TestBackupFolder::reportsAFolderItCannotMake()
{
    QTemporaryDir tmp;
    const QString blocker = tmp.filePath(QStringLiteral("data"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    BackupFolder folder(blocker + QStringLiteral("/backups"));
    const QString error = folder.save(MemoryBank::emptyBandBank(), MemoryBank::emptyGpBank());
    QVERIFY2(error.contains(blocker), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestBackupFolder)
#include "tst_backupfolder.moc"
