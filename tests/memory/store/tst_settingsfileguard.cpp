// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/BankStore.h"
#include "memory/store/SettingsFileGuard.h"
#include "memory/store/StoredBanks.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

MemoryBank filled(MemoryBank bank)
{
    for (int l = 0; l < bank.listCount(); ++l)
        for (int s = 0; s < bank.slotCount(); ++s)
            bank.record(l, s).setFrequencyA(14000.0 + 10 * l + s);
    return bank;
}

// A settings file with both banks stored, as memdeck writes it.
void storeBanks(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    StoredBanks::store(s, StoredBanks::bandKey(), filled(MemoryBank::emptyBandBank()));
    StoredBanks::store(s, StoredBanks::gpKey(), filled(MemoryBank::emptyGpBank()));
}

void append(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::Append));
    QCOMPARE(f.write(bytes), bytes.size());
}

QString joined(const BankStore &store)
{
    return store.problemTitle() + u'\n' + store.problems().join(u'\n');
}

} // namespace

// What is at the settings path is looked at before QSettings reads it.
class TestSettingsFileGuard : public QObject
{
    Q_OBJECT

private slots:
    void unusableFileStartsEmptyAndStaysAsItIs_data();
    void unusableFileStartsEmptyAndStaysAsItIs();
    void oversizedValueIsMovedOutBesideTheFile_data();
    void oversizedValueIsMovedOutBesideTheFile();
    void nativePathIsTheOneQSettingsUses();
};

void TestSettingsFileGuard::unusableFileStartsEmptyAndStaysAsItIs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::newRow("fifo") << "fifo"
                          << "FIFO";
    QTest::newRow("folder") << "folder"
                            << "folder";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "device";
    // Too large even without any one oversized line: many small ones.
    QTest::newRow("too large") << "large"
                               << "too large";
}

void TestSettingsFileGuard::unusableFileStartsEmptyAndStaysAsItIs()
{
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memdeck.conf"));
    QByteArray before;
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        storeBanks(path);
        QByteArray lines;
        for (int i = 0; lines.size() <= SettingsFileGuard::fileBudget; ++i)
            lines += "Key" + QByteArray::number(i) + "=" + QByteArray(200, 'x') + "\n";
        append(path, lines);
        before = contents(path);
    }

    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    {
        BankStore store(path);
        store.load(bands, groups);
        QCOMPARE(bands, MemoryBank::emptyBandBank());
        QCOMPARE(groups, MemoryBank::emptyGpBank());
        QVERIFY2(store.problems().join(u' ').contains(QDir::toNativeSeparators(path)),
                 qPrintable(joined(store)));
        QVERIFY2(joined(store).contains(said), qPrintable(joined(store)));
        QVERIFY(!store.problemTitle().isEmpty());
        // Never written over, however often the banks are stored.
        QVERIFY(!store.store(filled(MemoryBank::emptyBandBank()), groups).ok());
    }
    const QFileInfo after(path);
    if (kind == u"fifo")
        QVERIFY(!after.isFile() && !after.isDir() && after.exists());
    else if (kind == u"folder")
        QVERIFY(after.isDir());
    else if (kind == u"zero")
        QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/zero"));
    else
        QCOMPARE(contents(path), before);
    // Nothing left beside it either: no lock, no copy.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("memdeck.conf")});
}

void TestSettingsFileGuard::oversizedValueIsMovedOutBesideTheFile_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("bytes");
    QTest::newRow("names") << "MemoryNames" << SettingsFileGuard::namesBudget + 1;
    QTest::newRow("known") << "RadioKnownMemories" << SettingsFileGuard::namesBudget + 1;
    // A copy kept by an earlier start counts as the key itself.
    QTest::newRow("kept names") << "MemoryNames.unreadable" << SettingsFileGuard::namesBudget + 1;
    QTest::newRow("window") << "WindowGeometry" << SettingsFileGuard::lineBudget + 1;
    // Larger than the whole file may be: moved out all the same.
    QTest::newRow("beyond the file's budget")
        << "MemoryNames" << SettingsFileGuard::fileBudget + 1024;
}

void TestSettingsFileGuard::oversizedValueIsMovedOutBesideTheFile()
{
    QFETCH(QString, key);
    QFETCH(qint64, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("memdeck.conf"));
    storeBanks(path);
    const QByteArray line = key.toUtf8() + "=\"" + QByteArray(bytes, 'n') + "\"\n";
    append(path, "PortName=/dev/ttyUSB0\n");
    const QByteArray small = contents(path);
    append(path, line);

    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    QString moved;
    {
        BankStore store(path);
        store.load(bands, groups);
        QCOMPARE(bands, filled(MemoryBank::emptyBandBank()));
        QCOMPARE(store.settings().value(QStringLiteral("PortName")).toString(),
                 QStringLiteral("/dev/ttyUSB0"));
        QVERIFY(!store.settings().contains(key));
        const QStringList out =
            QDir(dir.path()).entryList({QStringLiteral("memdeck.conf.*.too-large-*")});
        QCOMPARE(out.size(), 1);
        moved = dir.filePath(out.constFirst());
        QVERIFY2(joined(store).contains(QDir::toNativeSeparators(moved)),
                 qPrintable(joined(store)));
        QVERIFY2(joined(store).contains(key), qPrintable(joined(store)));
    }
    // The whole line, as it was, in the file beside; the settings without it.
    QCOMPARE(contents(moved), line);
    QCOMPARE(contents(path), small);
    // The next start reads a small file and has nothing to say.
    BankStore next(path);
    next.load(bands, groups);
    QVERIFY2(next.problems().isEmpty(), qPrintable(joined(next)));
}

void TestSettingsFileGuard::nativePathIsTheOneQSettingsUses()
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    const QString path = QSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Would block in QSettings if the FIFO were opened.
    BankStore store;
    QVERIFY2(joined(store).contains(QDir::toNativeSeparators(path)), qPrintable(joined(store)));
}

QTEST_GUILESS_MAIN(TestSettingsFileGuard)
#include "tst_settingsfileguard.moc"
