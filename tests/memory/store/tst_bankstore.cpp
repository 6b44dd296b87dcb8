// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/BankStore.h"
#include "memory/store/StoredBanks.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeContents(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), data.size());
}

// Every record filled, so an empty bank stored over it would show.
MemoryBank filled(MemoryBank bank)
{
    for (int l = 0; l < bank.listCount(); ++l) {
        for (int s = 0; s < bank.slotCount(); ++s) {
            bank.record(l, s).setFrequencyA(7000.0 + 10 * l + s);
            bank.record(l, s).setModeA((l + s) % 9);
        }
    }
    return bank;
}

// One settings file in a folder of its own, and the bank store over it.
struct StoreRig
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("memdeck.ini"));
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();

    void storeBoth(const MemoryBank &b, const MemoryBank &g)
    {
        QSettings s(path, QSettings::IniFormat);
        StoredBanks::store(s, StoredBanks::bandKey(), b);
        StoredBanks::store(s, StoredBanks::gpKey(), g);
    }
    QStringList copies() const
    {
        return QDir(dir.path())
            .entryList({QStringLiteral("memdeck.ini.unreadable-*")}, QDir::Files);
    }
    QString problems(const BankStore &store) const
    {
        return store.problems().join(QLatin1Char('\n'));
    }
};

} // namespace

// Damaged settings files: what could not be read is kept, the notice says
// exactly where, and no empty bank replaces one that was there.
class TestBankStore : public QObject
{
    Q_OBJECT

private slots:
    void cleanFileLoadsWithoutNotice();
    void valueOfUnknownTypeIsKept();
    void cutValueHidingTheNextKeyLosesNeither();
    void laterUnreadableValueIsNamedByItsOwnKey();
    void failedStoresAreToldOncePerStreak();
    void namesSurviveARestartBesideTheArchives();
    void unreadableNamesAreKeptAndTold();
    void valueOfTheWrongShapeIsKeptLikeAnUnreadableOne_data();
    void valueOfTheWrongShapeIsKeptLikeAnUnreadableOne();
};

void TestBankStore::cleanFileLoadsWithoutNotice()
{
    StoreRig rig;
    rig.storeBoth(filled(MemoryBank::emptyBandBank()), filled(MemoryBank::emptyGpBank()));
    BankStore store(rig.path);
    store.load(rig.bands, rig.groups);
    QCOMPARE(rig.bands, filled(MemoryBank::emptyBandBank()));
    QCOMPARE(rig.groups, filled(MemoryBank::emptyGpBank()));
    QVERIFY(store.problems().isEmpty());
    QVERIFY(store.problemTitle().isEmpty());
    QVERIFY(rig.copies().isEmpty());
}

void TestBankStore::valueOfUnknownTypeIsKept()
{
    StoreRig rig;
    rig.storeBoth(filled(MemoryBank::emptyBandBank()), MemoryBank::emptyGpBank());
    // A QVariant of a type number no Qt knows: QSettings reads it as invalid.
    const QByteArray raw = QByteArrayLiteral("@Variant(\\0\\0\\x3\\xe7\\0\\0\\0\\x1)");
    QByteArray file = contents(rig.path);
    const qsizetype at = file.indexOf("AllGpMemories=");
    QVERIFY(at >= 0);
    file = file.left(at) + "AllGpMemories=" + raw + file.mid(file.indexOf('\n', at));
    writeContents(rig.path, file);

    BankStore store(rig.path);
    store.load(rig.bands, rig.groups);
    QCOMPARE(rig.bands, filled(MemoryBank::emptyBandBank()));
    QCOMPARE(rig.groups, MemoryBank::emptyGpBank());
    const QString told = rig.problems(store);
    QVERIFY2(told.contains(QLatin1String("kept under \"AllGpMemories.unreadable\"")),
             qPrintable(told));
    // What the notice says is true: the file's text of the value is kept.
    QSettings after(rig.path, QSettings::IniFormat);
    QCOMPARE(after.value(QStringLiteral("AllGpMemories.unreadable")).toString(),
             QString::fromLatin1(raw));
    QCOMPARE(rig.copies().size(), 1);
    QCOMPARE(contents(rig.dir.filePath(rig.copies().first())), file);
    QVERIFY(told.contains(rig.dir.filePath(rig.copies().first())));
    // Even before the next store, a new start finds nothing new to keep.
    {
        StoreRig next;
        next.path = rig.path;
        BankStore again(next.path);
        again.load(next.bands, next.groups);
        QVERIFY2(again.problems().isEmpty(), qPrintable(again.problems().join(QLatin1Char(' '))));
    }

    // Storing the (empty) bank does not touch what was kept.
    QVERIFY(store.store(rig.bands, rig.groups).ok());
    QSettings stored(rig.path, QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("AllGpMemories.unreadable")).toString(),
             QString::fromLatin1(raw));
}

void TestBankStore::cutValueHidingTheNextKeyLosesNeither()
{
    StoreRig rig;
    const MemoryBank groups = filled(MemoryBank::emptyGpBank());
    rig.storeBoth(filled(MemoryBank::emptyBandBank()), groups);
    QByteArray file = contents(rig.path);
    // Cut the band value in the middle of its line: its opening quote is
    // never closed, and QSettings reads the next line as part of it.
    const qsizetype at = file.indexOf("AllBandMemories=\"");
    QVERIFY2(at >= 0, "the archive is written quoted");
    const qsizetype end = file.indexOf('\n', at);
    QVERIFY(file.indexOf("AllGpMemories=", end) == end + 1);
    file = file.left(at + (end - at) / 2) + file.mid(end);
    writeContents(rig.path, file);
    {
        QSettings plain(rig.path, QSettings::IniFormat);
        QVERIFY(!plain.contains(StoredBanks::gpKey())); // the fault itself
    }

    BankStore store(rig.path);
    store.load(rig.bands, rig.groups);
    QCOMPARE(rig.groups, groups);
    QCOMPARE(rig.bands, MemoryBank::emptyBandBank());
    const QString told = rig.problems(store);
    QVERIFY2(told.contains(QLatin1String("\"AllBandMemories\" could not be read")),
             qPrintable(told));
    QVERIFY2(told.contains(QLatin1String("kept under \"AllBandMemories.unreadable\"")),
             qPrintable(told));
    QVERIFY2(told.contains(QLatin1String("\"AllGpMemories\" was hidden")), qPrintable(told));
    QCOMPARE(rig.copies().size(), 1);
    QCOMPARE(contents(rig.dir.filePath(rig.copies().first())), file);

    // Stored after the next change: the 110 records are still there.
    QVERIFY(store.store(rig.bands, rig.groups).ok());
    StoreRig next;
    next.path = rig.path;
    BankStore again(next.path);
    again.load(next.bands, next.groups);
    QCOMPARE(next.groups, groups);
    QVERIFY(again.problems().isEmpty());
    QSettings s(rig.path, QSettings::IniFormat);
    QVERIFY(s.contains(QStringLiteral("AllBandMemories.unreadable")));
}

void TestBankStore::laterUnreadableValueIsNamedByItsOwnKey()
{
    StoreRig rig;
    {
        QSettings s(rig.path, QSettings::IniFormat);
        s.setValue(StoredBanks::unreadableKey(StoredBanks::bandKey()), QByteArray("first"));
        s.setValue(StoredBanks::bandKey(), QByteArray("second"));
    }
    BankStore store(rig.path);
    store.load(rig.bands, rig.groups);
    const QString told = rig.problems(store);
    QVERIFY2(told.contains(QLatin1String("kept under \"AllBandMemories.unreadable.2\"")),
             qPrintable(told));
    QVERIFY2(!told.contains(QLatin1String("\"AllBandMemories.unreadable\"")), qPrintable(told));
    QSettings s(rig.path, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("AllBandMemories.unreadable")).toByteArray(), "first");
    QCOMPARE(s.value(QStringLiteral("AllBandMemories.unreadable.2")).toByteArray(), "second");
}

void TestBankStore::failedStoresAreToldOncePerStreak()
{
    StoreRig rig;
    // A plain file where the settings' folder should be: no write can
    // succeed, not even for the superuser.
    const QString folder = rig.dir.filePath(QStringLiteral("blocked"));
    writeContents(folder, "not a folder");
    BankStore store(folder + QStringLiteral("/memdeck.ini"));
    store.load(rig.bands, rig.groups);
    BankStore::StoreResult first = store.store(rig.bands, rig.groups);
    QCOMPARE(first.outcome, BankStore::Outcome::Failed);
    QVERIFY(first.file.contains(QLatin1String("blocked")));
    QVERIFY(!first.reason.isEmpty());
    QCOMPARE(store.store(rig.bands, rig.groups).outcome, BankStore::Outcome::FailedAgain);

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(store.store(rig.bands, rig.groups).outcome, BankStore::Outcome::StoredAgain);
    QCOMPARE(store.store(rig.bands, rig.groups).outcome, BankStore::Outcome::Stored);
}

void TestBankStore::namesSurviveARestartBesideTheArchives()
{
    StoreRig rig;
    MemoryBank bands = filled(MemoryBank::emptyBandBank());
    MemoryBank groups = filled(MemoryBank::emptyGpBank());
    bands.record(10, 3).setName(QStringLiteral("6 m beacon"));
    groups.record(10, 9).setName(QStringLiteral("Kanal \u00fc 109"));
    groups.record(0, 0).setName(QStringLiteral("=1+1"));
    {
        BankStore first(rig.path);
        QVERIFY(first.store(bands, groups).ok());
    }
    // The archives hold no names: an older memdeck reads them as before.
    QSettings raw(rig.path, QSettings::IniFormat);
    const std::optional<MemoryBank> archived = StoredBanks::load(
        raw, StoredBanks::bandKey(), MemoryBank::BandCount, MemoryBank::BandSlots);
    QVERIFY(archived);
    QVERIFY(archived->record(10, 3).name().isEmpty());
    QCOMPARE(archived->record(10, 3).frequencyA(), bands.record(10, 3).frequencyA());
    QVERIFY(raw.contains(QStringLiteral("MemoryNames")));

    BankStore second(rig.path);
    second.load(rig.bands, rig.groups);
    QCOMPARE(rig.bands, bands);
    QCOMPARE(rig.groups, groups);
    QVERIFY(second.problems().isEmpty());

    // With every name gone the key goes too.
    MemoryBank unnamed = groups;
    unnamed.record(10, 9).setName(QString());
    unnamed.record(0, 0).setName(QString());
    bands.record(10, 3).setName(QString());
    QVERIFY(second.store(bands, unnamed).ok());
    QVERIFY(!QSettings(rig.path, QSettings::IniFormat).contains(QStringLiteral("MemoryNames")));
}

void TestBankStore::unreadableNamesAreKeptAndTold()
{
    StoreRig rig;
    rig.storeBoth(filled(MemoryBank::emptyBandBank()), filled(MemoryBank::emptyGpBank()));
    {
        QSettings s(rig.path, QSettings::IniFormat);
        s.setValue(QStringLiteral("MemoryNames"), QStringLiteral("{not json"));
    }
    BankStore store(rig.path);
    store.load(rig.bands, rig.groups);
    QCOMPARE(rig.bands, filled(MemoryBank::emptyBandBank()));
    QVERIFY2(rig.problems(store).contains(QLatin1String("MemoryNames.unreadable")),
             qPrintable(rig.problems(store)));
    QCOMPARE(store.settings().value(QStringLiteral("MemoryNames.unreadable")).toString(),
             QStringLiteral("{not json"));
}

void TestBankStore::valueOfTheWrongShapeIsKeptLikeAnUnreadableOne_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QString nested;
    for (int i = 0; i < 1000; ++i)
        nested += QStringLiteral("{\"a\":");
    nested += QStringLiteral("1") + QString(1000, u'}');
    const QString string = u'"' + QString(2000, u'x') + u'"';
    for (const char *key : {"MemoryNames", "RadioKnownMemories"}) {
        QTest::addRow("%s nested objects", key) << key << nested;
        QTest::addRow("%s a string", key) << key << string;
        QTest::addRow("%s an array", key) << key << QStringLiteral("[1,2,3]");
    }
    QTest::newRow("names not a list") << "MemoryNames" << QStringLiteral("{\"bands\":\"x\"}");
    QTest::newRow("names of numbers") << "MemoryNames" << QStringLiteral("{\"bands\":[[1,2]]}");
    QTest::newRow("memories not a list")
        << "RadioKnownMemories" << QStringLiteral("{\"model\":\"K3\",\"memories\":{}}");
    QTest::newRow("model not a text") << "RadioKnownMemories" << QStringLiteral("{\"model\":[]}");
}

void TestBankStore::valueOfTheWrongShapeIsKeptLikeAnUnreadableOne()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    StoreRig rig;
    rig.storeBoth(filled(MemoryBank::emptyBandBank()), filled(MemoryBank::emptyGpBank()));
    QSettings(rig.path, QSettings::IniFormat).setValue(key, value);
    BankStore store(rig.path);
    store.load(rig.bands, rig.groups);
    QCOMPARE(rig.bands, filled(MemoryBank::emptyBandBank()));
    const QString kept = key + QStringLiteral(".unreadable");
    QVERIFY2(rig.problems(store).contains(kept), qPrintable(rig.problems(store)));
    QCOMPARE(store.settings().value(kept).toString(), value);
}

QTEST_GUILESS_MAIN(TestBankStore)
#include "tst_bankstore.moc"
