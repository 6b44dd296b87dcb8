// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/archive/MemoryFile.h"
#include "memory/store/SettingsKeys.h"
#include "memory/store/StoredBanks.h"
#include "memory/text/MemdeckCsv.h"
#include "memory/text/MemoryImport.h"
#include "support/ScratchMount.h"
#include "support/WindowRig.h"
#include "ui/tables/TagScheme.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

enum class Fault
{
    Full,
    ReadOnly,
};

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeContents(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

int visibleBoxes(WinMain &win, const QString &name)
{
    int n = 0;
    const auto boxes = win.findChildren<QMessageBox *>(name);
    for (QMessageBox *box : boxes)
        n += box->isVisible() ? 1 : 0;
    return n;
}

// Starting the window leaves the unreadable notice's timer pending.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

bool editBand(WindowRig &rig, int row, double kHz)
{
    const int table = TagScheme::bandTable(5);
    return rig.model(table)->setData(rig.cell(table, row, "frequencyA"),
                                     QString::number(kHz, 'f', 3));
}

std::optional<MemoryBank> storedBand(const QString &settingsPath)
{
    QSettings s(settingsPath, QSettings::IniFormat);
    return StoredBanks::load(s, StoredBanks::bandKey(), MemoryBank::BandCount,
                             MemoryBank::BandSlots);
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(MemoryFileKind)

// Disks that are full or read-only and settings that cannot be read: the
// memories already on disk stay as they were and the user is told.
class TestDiskFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void failedExportKeepsTheEarlierFile_data();
    void failedExportKeepsTheEarlierFile();

    void unreadableValueIsKeptAndToldOnce_data();
    void unreadableValueIsKeptAndToldOnce();
    void unreadableFileIsCopiedBeforeStoring_data();
    void unreadableFileIsCopiedBeforeStoring();
    void uncopyableUnreadableFileIsLeftAlone();
    void preferencesUseTheSettingsReplacedAtLoad();
    void failedStoresAreToldOncePerStreak_data();
    void failedStoresAreToldOncePerStreak();
    void quitAfterAFailedStoreAsks_data();
    void quitAfterAFailedStoreAsks();

private:
    // Makes the fault happen in `mount`, or says why it cannot.
    static QString provoke(ScratchMount &mount, Fault fault);
    static bool clear(ScratchMount &mount, Fault fault);
};

void TestDiskFaults::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
}

QString TestDiskFaults::provoke(ScratchMount &mount, Fault fault)
{
    if (fault == Fault::Full) {
        if (!mount.canFill())
            return QStringLiteral("a full disk needs a tmpfs of its own, which needs root");
        return mount.fill() ? QString() : QStringLiteral("the scratch tmpfs did not fill up");
    }
    return mount.setReadOnly(true) ? QString() : QStringLiteral("cannot make the folder read-only");
}

bool TestDiskFaults::clear(ScratchMount &mount, Fault fault)
{
    return fault == Fault::Full ? mount.unfill() : mount.setReadOnly(false);
}

void TestDiskFaults::failedExportKeepsTheEarlierFile_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<MemoryFileKind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("earlierFile");

    for (Fault fault : {Fault::Full, Fault::ReadOnly}) {
        const char *f = fault == Fault::Full ? "full disk" : "read-only folder";
        QTest::addRow("%s, band file over an earlier one", f)
            << fault << MemoryFileKind::AllBand << "buttonExportBands" << true;
        QTest::addRow("%s, group file over an earlier one", f)
            << fault << MemoryFileKind::Group << "buttonExportGroup3" << true;
        QTest::addRow("%s, new general-purpose file", f)
            << fault << MemoryFileKind::AllGp << "buttonExportAllGp" << false;
    }
}

void TestDiskFaults::failedExportKeepsTheEarlierFile()
{
    QFETCH(Fault, fault);
    QFETCH(MemoryFileKind, kind);
    QFETCH(QString, button);
    QFETCH(bool, earlierFile);

    WindowRig rig;
    WinMain &win = rig.start();
    for (MemoryBank *bank : {&win.bandBank(), &win.gpBank()})
        bank->record(3, 2).setFrequencyA(7074.0);

    ScratchMount mount;
    QVERIFY(mount.isValid());
    const QString path = mount.filePath(QStringLiteral("memories.") + MemoryFile::extension(kind));
    // What an earlier export of empty memories wrote.
    const QByteArray earlier = MemoryFile::encode(MemoryFile::numberList(
        kind,
        kind == MemoryFileKind::AllBand ? MemoryBank::emptyBandBank() : MemoryBank::emptyGpBank(),
        3));
    if (earlierFile)
        QVERIFY(writeContents(path, earlier));
    const QStringList before = QDir(mount.path()).entryList(QDir::Files);
    const QString why = provoke(mount, fault);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QStringList withFault = QDir(mount.path()).entryList(QDir::Files);

    rig.panels->answer = path;
    rig.button(button)->click();

    if (earlierFile)
        QCOMPARE(contents(path), earlier);
    else
        QVERIFY(!QFileInfo::exists(path));
    // No half-written temporary file is left to fill the disk further.
    QCOMPARE(QDir(mount.path()).entryList(QDir::Files), withFault);
    QMessageBox *box = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY(box);
    QVERIFY2(box->informativeText().contains(path), qPrintable(box->informativeText()));
    // The system's own words for it: no space, or a read-only or
    // unwritable file or folder.
    const QStringList reasons = fault == Fault::Full
                                    ? QStringList{QString::fromLocal8Bit(std::strerror(ENOSPC))}
                                    : QStringList{QString::fromLocal8Bit(std::strerror(EROFS)),
                                                  QString::fromLocal8Bit(std::strerror(EACCES)),
                                                  QStringLiteral("is not writable")};
    const QString text = box->informativeText();
    QVERIFY2(std::any_of(reasons.begin(), reasons.end(),
                         [&](const QString &r) { return text.contains(r, Qt::CaseInsensitive); }),
             qPrintable(text));
    QCOMPARE(rig.beeps, 1);
    box->close();

    // Once there is room again the same export goes through.
    QVERIFY(clear(mount, fault));
    QCOMPARE(QDir(mount.path()).entryList(QDir::Files), before);
    rig.button(button)->click();
    QVariantList numbers;
    QString error;
    QVERIFY2(MemoryFile::decode(kind, contents(path), &numbers, &error), qPrintable(error));
    const MemoryBank &bank = kind == MemoryFileKind::AllBand ? win.bandBank() : win.gpBank();
    QCOMPARE(numbers, MemoryFile::numberList(kind, bank, 3));
}

void TestDiskFaults::unreadableValueIsKeptAndToldOnce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    MemoryBank gp = MemoryBank::emptyGpBank();
    gp.record(4, 4).setFrequencyA(10136.0);
    const QByteArray archive = StoredBanks::encode(gp);
    QTest::newRow("truncated archive")
        << StoredBanks::gpKey() << QVariant(archive.left(archive.size() / 2));
    QByteArray garbage(300, '\0');
    QRandomGenerator rng(7);
    for (char &c : garbage)
        c = static_cast<char>(rng.bounded(256));
    QTest::newRow("garbage bytes") << StoredBanks::bandKey() << QVariant(garbage);
    QTest::newRow("empty data") << StoredBanks::gpKey() << QVariant(QByteArray());
    QTest::newRow("band bank under the general-purpose key")
        << StoredBanks::gpKey() << QVariant(StoredBanks::encode(MemoryBank::emptyBandBank()));
    QTest::newRow("general-purpose bank under the band key")
        << StoredBanks::bandKey() << QVariant(archive);
    QTest::newRow("text") << StoredBanks::gpKey() << QVariant(QStringLiteral("my memories"));
    QTest::newRow("number") << StoredBanks::bandKey() << QVariant(42);
    QTest::newRow("list") << StoredBanks::gpKey()
                          << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b")});
}

void TestDiskFaults::unreadableValueIsKeptAndToldOnce()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    const bool badBand = key == StoredBanks::bandKey();

    WindowRig rig;
    // The other bank is fine and must come back as stored.
    MemoryBank good = badBand ? MemoryBank::emptyGpBank() : MemoryBank::emptyBandBank();
    good.record(2, 1).setFrequencyA(5357.0);
    QVariant stored;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("AlertSeen"), true);
        QVERIFY(
            StoredBanks::store(*s, badBand ? StoredBanks::gpKey() : StoredBanks::bandKey(), good));
        s->setValue(key, value);
        s->sync();
    }
    stored = rig.settings()->value(key); // as the settings file gives it back

    WinMain &win = rig.start();
    QVERIFY(win.isLoaded());
    QCOMPARE(badBand ? win.gpBank() : win.bandBank(), good);
    QCOMPARE(badBand ? win.bandBank() : win.gpBank(),
             badBand ? MemoryBank::emptyBandBank() : MemoryBank::emptyGpBank());
    QTRY_COMPARE(visibleBoxes(win, QStringLiteral("unreadableNotice")), 1);
    settle();
    QCOMPARE(visibleBoxes(win, QStringLiteral("unreadableNotice")), 1);
    QCOMPARE(rig.settings()->value(StoredBanks::unreadableKey(key)), stored);

    // Storing the new bank does not touch the kept value.
    QVERIFY(editBand(rig, 0, 14074.0));
    QVERIFY(
        rig.model(TagScheme::groupTable(0))
            ->setData(rig.cell(TagScheme::groupTable(0), 0, "frequencyA"), QStringLiteral("3573")));
    QCOMPARE(rig.settings()->value(StoredBanks::unreadableKey(key)), stored);
    rig.win.reset();

    // The next start reads everything and says nothing.
    WindowRig next;
    next.settingsPath = rig.settingsPath;
    WinMain &again = next.start();
    settle();
    QCOMPARE(visibleBoxes(again, QStringLiteral("unreadableNotice")), 0);
    QCOMPARE(again.bandBank().record(5, 0).frequencyA(), 14074.0);
    QCOMPARE(again.gpBank().record(0, 0).frequencyA(), 3573.0);
    QCOMPARE((badBand ? again.gpBank() : again.bandBank()).record(2, 1).frequencyA(), 5357.0);
    QCOMPARE(next.settings()->value(StoredBanks::unreadableKey(key)), stored);
}

void TestDiskFaults::unreadableFileIsCopiedBeforeStoring_data()
{
    QTest::addColumn<QByteArray>("file");

    QByteArray random(2000, '\0');
    QRandomGenerator rng(11);
    for (char &c : random)
        c = static_cast<char>(rng.bounded(256));
    QTest::newRow("random bytes") << random;
    MemoryBank bands = MemoryBank::emptyBandBank();
    bands.record(0, 0).setFrequencyA(1840.0);
    QByteArray ini;
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("s.ini"));
        {
            QSettings s(p, QSettings::IniFormat);
            QVERIFY(StoredBanks::store(s, StoredBanks::bandKey(), bands));
        }
        ini = contents(p);
    }
    QVERIFY(!ini.isEmpty());
    QTest::newRow("settings with garbage in front") << random.left(200) + '\n' + ini;
    QTest::newRow("settings with an unfinished section") << QByteArray("[General\n") + ini;
}

void TestDiskFaults::unreadableFileIsCopiedBeforeStoring()
{
    QFETCH(QByteArray, file);

    WindowRig rig;
    QVERIFY(writeContents(rig.settingsPath, file));
    WinMain &win = rig.start();
    QTRY_COMPARE(visibleBoxes(win, QStringLiteral("unreadableNotice")), 1);
    QMessageBox *box = rig.messageBox(QStringLiteral("unreadableNotice"));
    const QStringList copies =
        QDir(rig.dir.path()).entryList({QStringLiteral("memdeck.ini.unreadable-*")}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    const QString copy = rig.dir.filePath(copies.first());
    QCOMPARE(contents(copy), file);
    QVERIFY2(box->informativeText().contains(rig.settingsPath), qPrintable(box->informativeText()));
    QVERIFY2(box->informativeText().contains(copy), qPrintable(box->informativeText()));

    QVERIFY(editBand(rig, 1, 14060.0));
    QVERIFY(editBand(rig, 2, 14061.0));
    QCOMPARE(visibleBoxes(win, QStringLiteral("storeProblem")), 0);
    QCOMPARE(contents(copy), file);
    const auto stored = storedBand(rig.settingsPath);
    QVERIFY(stored);
    QCOMPARE(stored->record(5, 2).frequencyA(), 14061.0);
    rig.win.reset();

    WindowRig next;
    next.settingsPath = rig.settingsPath;
    WinMain &again = next.start();
    settle();
    QCOMPARE(visibleBoxes(again, QStringLiteral("unreadableNotice")), 0);
    QCOMPARE(again.bandBank().record(5, 1).frequencyA(), 14060.0);
    QCOMPARE(QDir(rig.dir.path()).entryList({QStringLiteral("memdeck.ini.unreadable-*")}), copies);
}

// Copying a damaged file aside gives the window new settings; the parts
// that read and write settings later must use those, not the ones before.
void TestDiskFaults::preferencesUseTheSettingsReplacedAtLoad()
{
    WindowRig rig;
    QVERIFY(writeContents(rig.settingsPath, QByteArray("[General\nAllBandMemories=@ByteArray(")));
    WinMain &win = rig.start();
    QTRY_COMPARE(visibleBoxes(win, QStringLiteral("unreadableNotice")), 1);

    win.menuPreferencesWin();
    QVERIFY(win.winPrefs());
    win.winPrefs()->buttonOkayPushed();
    QTRY_VERIFY(!win.winPrefs());
    QVERIFY(win.settings().contains(SettingsKeys::transferPacing));
}

void TestDiskFaults::uncopyableUnreadableFileIsLeftAlone()
{
    ScratchMount mount;
    QVERIFY(mount.isValid());
    WindowRig rig;
    rig.settingsPath = mount.filePath(QStringLiteral("memdeck.ini"));
    QByteArray garbage(1000, '\0');
    QRandomGenerator rng(3);
    for (char &c : garbage)
        c = static_cast<char>(rng.bounded(256));
    QVERIFY(writeContents(rig.settingsPath, garbage));
    QVERIFY(mount.setReadOnly(true));

    WinMain &win = rig.start();
    QTRY_COMPARE(visibleBoxes(win, QStringLiteral("unreadableNotice")), 1);
    QVERIFY(rig.messageBox(QStringLiteral("unreadableNotice"))
                ->informativeText()
                .contains(rig.settingsPath));
    // Even once the folder can be written again the file is not replaced
    // during this run: nothing has a copy of it.
    QVERIFY(mount.setReadOnly(false));
    QVERIFY(editBand(rig, 0, 14030.0));
    QVERIFY(editBand(rig, 1, 14031.0));
    QCOMPARE(contents(rig.settingsPath), garbage);
    QCOMPARE(QDir(mount.path()).entryList(QDir::Files), QStringList{QStringLiteral("memdeck.ini")});
    // One notice at a time: the store problem follows the one shown.
    QCOMPARE(visibleBoxes(win, QStringLiteral("storeProblem")), 0);
    rig.messageBox(QStringLiteral("unreadableNotice"))->button(QMessageBox::Ok)->click();
    QTRY_COMPARE(visibleBoxes(win, QStringLiteral("storeProblem")), 1);
    QCOMPARE(win.bandBank().record(5, 1).frequencyA(), 14031.0); // kept in the window
}

void TestDiskFaults::failedStoresAreToldOncePerStreak_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("full disk") << Fault::Full;
    QTest::newRow("read-only disk") << Fault::ReadOnly;
}

void TestDiskFaults::failedStoresAreToldOncePerStreak()
{
    QFETCH(Fault, fault);
    ScratchMount mount;
    QVERIFY(mount.isValid());
    WindowRig rig;
    rig.settingsPath = mount.filePath(QStringLiteral("memdeck.ini"));
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    QVERIFY(editBand(rig, 0, 14000.0));
    QCOMPARE(visibleBoxes(win, QStringLiteral("storeProblem")), 0);
    const QByteArray good = contents(rig.settingsPath);
    QVERIFY(!good.isEmpty());

    const QString why = provoke(mount, fault);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(editBand(rig, 1, 14001.0));
    QVERIFY(editBand(rig, 2, 14002.0));
    QCOMPARE(visibleBoxes(win, QStringLiteral("storeProblem")), 1);
    QMessageBox *box = rig.messageBox(QStringLiteral("storeProblem"));
    QVERIFY(box->informativeText().contains(rig.settingsPath));
    const QString reason = fault == Fault::Full ? QStringLiteral("full")
                                                : (mount.canFill() ? QStringLiteral("read-only")
                                                                   : QStringLiteral("permission"));
    QVERIFY2(box->informativeText().contains(reason), qPrintable(box->informativeText()));
    QVERIFY(win.statusBar()->currentMessage().contains(rig.settingsPath));
    QCOMPARE(contents(rig.settingsPath), good); // the last good store is whole
    box->close();

    QVERIFY(clear(mount, fault));
    QVERIFY(editBand(rig, 3, 14003.0));
    QVERIFY2(win.statusBar()->currentMessage().contains(QLatin1String("saved again")),
             qPrintable(win.statusBar()->currentMessage()));
    auto stored = storedBand(rig.settingsPath);
    QVERIFY(stored);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(stored->record(5, row).frequencyA(), 14000.0 + row);
    QVERIFY(rig.settings()->value(QStringLiteral("AlertSeen")).toBool());

    // A new streak of failures is told again.
    QVERIFY(provoke(mount, fault).isEmpty());
    QVERIFY(editBand(rig, 0, 14010.0));
    QVERIFY(editBand(rig, 1, 14011.0));
    QCOMPARE(visibleBoxes(win, QStringLiteral("storeProblem")), 1);
    QVERIFY(clear(mount, fault));
}

void TestDiskFaults::quitAfterAFailedStoreAsks_data()
{
    QTest::addColumn<bool>("writableAgain"); // before quitting
    QTest::addColumn<QString>("answer");     // the button, empty: no question
    QTest::addColumn<bool>("quits");
    QTest::newRow("the retry stores") << true << QString() << true;
    QTest::newRow("saved to a file") << false << QStringLiteral("buttonSaveBanks") << true;
    QTest::newRow("quit and lose the change")
        << false << QStringLiteral("buttonQuitAnyway") << true;
    QTest::newRow("cancelled") << false << QStringLiteral("buttonCancel") << false;
}

void TestDiskFaults::quitAfterAFailedStoreAsks()
{
    // A store failed, the edit is only in the window: Quit must not drop it
    // without a word.
    QFETCH(bool, writableAgain);
    QFETCH(QString, answer);
    QFETCH(bool, quits);
    ScratchMount mount;
    QVERIFY(mount.isValid());
    WindowRig rig;
    rig.settingsPath = mount.filePath(QStringLiteral("memdeck.ini"));
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    QTemporaryDir elsewhere;
    rig.panels->answer = elsewhere.filePath(QStringLiteral("kept.csv"));
    QVERIFY(editBand(rig, 0, 14000.0));
    const QString why = provoke(mount, Fault::ReadOnly);
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY(editBand(rig, 1, 14001.0));
    QCOMPARE(visibleBoxes(win, QStringLiteral("storeProblem")), 1);
    rig.messageBox(QStringLiteral("storeProblem"))->close();
    if (writableAgain)
        QVERIFY(clear(mount, Fault::ReadOnly));

    QSignalSpy accepted(&win, &WinMain::quitAccepted);
    QStringList asked;
    // The question runs its own event loop; it is answered from there.
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, &win, [&] {
        QMessageBox *box = rig.messageBox(QStringLiteral("quitQuestion"));
        if (!box)
            return;
        asked << box->informativeText();
        box->findChild<QPushButton *>(answer)->click();
    });
    answering.start();
    win.requestQuit();
    answering.stop();

    QCOMPARE(accepted.size(), quits ? 1 : 0);
    QCOMPARE(asked.size(), answer.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
        QVERIFY2(asked.first().contains(rig.settingsPath), qPrintable(asked.first()));
    const bool savedToFile = answer == QLatin1String("buttonSaveBanks");
    QCOMPARE(QFileInfo::exists(rig.panels->answer), savedToFile);
    if (savedToFile) {
        MemoryImport back;
        ImportProblem problem;
        QVERIFY(MemdeckCsv::read(contents(rig.panels->answer), &back, &problem));
        MemoryBank bands = MemoryBank::emptyBandBank(), groups = MemoryBank::emptyGpBank();
        back.applyTo(bands, groups);
        QCOMPARE(bands.record(5, 1).frequencyA(), 14001.0);
    }
    if (writableAgain)
        QCOMPARE(storedBand(rig.settingsPath)->record(5, 1).frequencyA(), 14001.0);
    else
        QVERIFY(clear(mount, Fault::ReadOnly));
    if (!quits)
        QVERIFY(win.isVisible());
}

QTEST_MAIN(TestDiskFaults)
#include "tst_diskfaults.moc"
