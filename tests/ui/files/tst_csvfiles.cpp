// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"

#include "ui/editing/BankEditor.h"

#include "link/EventLoopClock.h"
#include "link/TransceiverLink.h"
#include "memory/archive/MemoryFile.h"
#include "memory/store/StoredBanks.h"
#include "memory/text/ChirpCsv.h"
#include "memory/text/MemdeckCsv.h"
#include "support/SimulatedRadio.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

#include <sys/stat.h>

// The File menu's CSV import and export in the window.
class TestCsvFiles : public QObject
{
    Q_OBJECT

private slots:
    void exportsWhatTheBanksHold_data();
    void exportsWhatTheBanksHold();
    void importChangesTablesAndStoredBanks();
    void chirpImportSaysWhatItLeftOut();
    void importIntoTheGroupShown();
    void importsTellWhatTheyTookOtherwise_data();
    void importsTellWhatTheyTookOtherwise();
    void refusedImportChangesNothing_data();
    void refusedImportChangesNothing();
    void importIsOneUndoStep();
    void failedExportNamesTheFile();
    void cancelledPanelsChangeNothing();
    void noImportDuringATransfer();
};

static void trigger(WinMain &win, const char *action)
{
    QAction *a = win.findChild<QAction *>(QLatin1String(action));
    QVERIFY2(a, action);
    a->trigger();
}

static void fillSome(WinMain &win)
{
    MemoryDataSet &band = win.bandBank().record(5, 2);
    band.setFrequencyA(14074.0);
    band.setModeA(6);
    MemoryDataSet &ch = win.gpBank().record(3, 4);
    ch.setFrequencyA(7040.5);
    ch.setModeA(0);
    ch.setFrequencyB(7042.0);
    ch.setModeB(0);
    ch.setSplit(true);
}

static void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void TestCsvFiles::exportsWhatTheBanksHold_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("memdeck, both banks") << QStringLiteral("actionExportCsv");
    QTest::newRow("memdeck, group shown") << QStringLiteral("actionExportCsvGroup");
    QTest::newRow("CHIRP, all channels") << QStringLiteral("actionExportChirp");
    QTest::newRow("CHIRP, group shown") << QStringLiteral("actionExportChirpGroup");
}

void TestCsvFiles::exportsWhatTheBanksHold()
{
    QFETCH(QString, action);
    WindowRig rig;
    WinMain &win = rig.start();
    fillSome(win);
    win.findChild<QTabWidget *>(QStringLiteral("tabViewGroups"))->setCurrentIndex(3);
    const QString path = rig.dir.filePath(QStringLiteral("out.csv"));
    rig.panels->answer = path;
    trigger(win, action.toLatin1().constData());
    QCOMPARE(rig.panels->asked, QStringList{QStringLiteral("save csv")});

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray expected =
        action == QLatin1String("actionExportCsv")
            ? MemdeckCsv::writeAll(win.bandBank(), win.gpBank())
        : action == QLatin1String("actionExportCsvGroup") ? MemdeckCsv::writeGroup(win.gpBank(), 3)
        : action == QLatin1String("actionExportChirp")    ? ChirpCsv::write(win.gpBank(), 0, 9)
                                                          : ChirpCsv::write(win.gpBank(), 3, 3);
    QCOMPARE(f.readAll(), expected);
    QCOMPARE(rig.beeps, 0);
}

void TestCsvFiles::importChangesTablesAndStoredBanks()
{
    WindowRig rig;
    WinMain &win = rig.start();
    const QString path = rig.dir.filePath(QStringLiteral("plan.csv"));
    writeFile(path, "Memory,VFO A MHz,Mode A,Split\r\n20 m M3,\"14,074\",DATA A,off\r\n"
                    "37,7.0405,CW,on\r\n");
    rig.panels->answer = path;
    trigger(win, "actionImportCsv");

    QCOMPARE(win.bandBank().record(5, 2).frequencyA(), 14074.0);
    QCOMPARE(win.bandBank().record(5, 2).modeA(), qint64(6));
    QCOMPARE(win.gpBank().record(3, 7).frequencyA(), 7040.5);
    QCOMPARE(win.gpBank().record(3, 7).idNumber(), qint64(37));
    QVERIFY(win.gpBank().record(3, 7).split());
    QCOMPARE(rig.cell(6, 2, "modeA").data().toString(), QStringLiteral("DATA A"));
    QCOMPARE(rig.cell(204, 7, "modeA").data().toString(), QStringLiteral("CW"));
    QCOMPARE(win.statusBar()->currentMessage(),
             QStringLiteral("Imported 2 memories from plan.csv"));

    // Stored at once: a later start sees the import.
    QString error;
    const auto stored =
        StoredBanks::decode(rig.settings()->value(StoredBanks::gpKey()).toByteArray(),
                            MemoryBank::GroupCount, MemoryBank::GroupSlots, &error);
    QVERIFY2(stored, qPrintable(error));
    QCOMPARE(stored->record(3, 7).frequencyA(), 7040.5);
}

void TestCsvFiles::chirpImportSaysWhatItLeftOut()
{
    WindowRig rig;
    WinMain &win = rig.start();
    const QString path = rig.dir.filePath(QStringLiteral("nets.csv"));
    QFile fixture(QStringLiteral(MEMDECK_SOURCE_DIR "/tests/fixtures/csv/chirp-quirks.csv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    writeFile(path, fixture.readAll());
    rig.panels->answer = path;
    trigger(win, "actionImportChirp");

    QCOMPARE(win.gpBank().record(0, 0).frequencyA(), 7030.0);
    QCOMPARE(win.gpBank().record(0, 0).name(), QStringLiteral("40M CW"));
    const QString message = win.statusBar()->currentMessage();
    QCOMPARE(message, QStringLiteral("Imported 6 memories from nets.csv (1 row without a "
                                     "frequency left out); left out: 1 tones, 1 skip "
                                     "flags, 1 comments; 1 NAM taken as AM"));
    QMessageBox *notes = rig.messageBox(QStringLiteral("importNotes"));
    QVERIFY(notes);
    QVERIFY(notes->informativeText().startsWith(message));
    QVERIFY2(notes->detailedText().contains(QLatin1String("1 skip flags, rows 8")),
             qPrintable(notes->detailedText()));
    QCOMPARE(rig.beeps, 0);
}

void TestCsvFiles::importIntoTheGroupShown()
{
    WindowRig rig;
    WinMain &win = rig.start();
    MemoryBank source = MemoryBank::emptyGpBank();
    source.record(2, 1).setFrequencyA(3573.0);
    source.record(2, 1).setModeA(4);
    source.record(2, 1).setModeB(1);
    const QString path = rig.dir.filePath(QStringLiteral("group.csv"));
    writeFile(path, ChirpCsv::write(source, 2, 2));
    win.findChild<QTabWidget *>(QStringLiteral("tabViewGroups"))->setCurrentIndex(6);
    rig.panels->answer = path;
    trigger(win, "actionImportChirpGroup");
    QCOMPARE(win.gpBank().record(6, 1).frequencyA(), 3573.0);
    QCOMPARE(win.gpBank().record(6, 1).modeA(), qint64(4));
    QCOMPARE(win.gpBank().record(6, 1).modeB(), qint64(1));
    QCOMPARE(win.gpBank().record(2, 1).frequencyA(), 0.0);
    QCOMPARE(win.gpBank().record(6, 1).idNumber(), qint64(61));
}

void TestCsvFiles::importsTellWhatTheyTookOtherwise_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");
    QTest::newRow("CHIRP retuned and NFM")
        << QStringLiteral("actionImportChirp") << QStringLiteral("nets.csv")
        << QByteArray("Location,Frequency,Mode,Comment\r\n"
                      "1,10.142000,DIG,\"memdeck: VFO A kHz=7040.000, mode A=DATA PSK D, VFO B "
                      "kHz=7041.000, mode B=LSB\"\r\n"
                      "2,29.600000,NFM,\r\n")
        << QStringLiteral("Imported 2 memories from nets.csv; 1 memdeck comments not used, as the "
                          "row's frequency or mode changed since, 1 NFM taken as FM")
        << QStringLiteral("1 NFM taken as FM, rows 3");
    QTest::newRow("memdeck CSV, thousandfold")
        << QStringLiteral("actionImportCsv") << QStringLiteral("calc.csv")
        << QByteArray("Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n"
                      "General,00,10136000,USB,10136000,USB,off\r\n")
        << QStringLiteral("Imported 1 memory from calc.csv; 1 only in a transverter band or "
                          "outside the amateur bands (1 of them perhaps 1000 times too large: see "
                          "the details)")
        << QStringLiteral("As 10136.000 kHz it would be in the 30 m band");
    MemoryBank source = MemoryBank::emptyGpBank();
    source.record(0, 4).setFrequencyA(10136000.0);
    source.record(0, 4).setModeA(2);
    QTest::newRow("kx2 file, thousandfold")
        << QStringLiteral("buttonImportAllGp") << QStringLiteral("calc.kx2")
        << MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllGp, source))
        << QStringLiteral("Imported calc.kx2; 1 memories only in a transverter band, perhaps 1000 "
                          "times too large")
        << QStringLiteral("04: 10136000.000 kHz is in the 3 cm band. As 10136.000 kHz it would be "
                          "in the 30 m band");
}

void TestCsvFiles::importsTellWhatTheyTookOtherwise()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    QFETCH(QString, details);
    WindowRig rig;
    WinMain &win = rig.start();
    const QString path = rig.dir.filePath(file);
    writeFile(path, data);
    rig.panels->answer = path;
    if (action.startsWith(QLatin1String("button")))
        rig.button(action)->click();
    else
        trigger(win, action.toLatin1().constData());
    QCOMPARE(win.statusBar()->currentMessage(), message);
    QMessageBox *notes = rig.messageBox(QStringLiteral("importNotes"));
    QVERIFY(notes);
    QVERIFY2(notes->detailedText().contains(details), qPrintable(notes->detailedText()));
}

void TestCsvFiles::refusedImportChangesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("data"); // empty: a FIFO instead of a file
    QTest::addColumn<QString>("reason");
    QTest::newRow("memdeck, bad cell on a later row")
        << QStringLiteral("actionImportCsv")
        << QByteArray("Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n"
                      "General,00,7040,CW,,,off\r\nGeneral,01,7050,CX,,,off\r\n")
        << QStringLiteral("Row 3, column 4 (Mode A): unknown mode \"CX\"");
    QTest::newRow("CHIRP, channel above 99")
        << QStringLiteral("actionImportChirp")
        << QByteArray("Location,Frequency,Mode\r\n1,7.040000,CW\r\n150,7.050000,CW\r\n")
        << QStringLiteral("Row 3, column 1 (Location): channel 150 is above 99");
    QTest::newRow("two groups into the group shown")
        << QStringLiteral("actionImportCsvGroup")
        << QByteArray("Memory,VFO A kHz,Mode A\r\n05,7040,CW\r\n15,7050,CW\r\n")
        << QStringLiteral("more than one memory group (05 and 15)");
    QTest::newRow("Latin-1 text")
        << QStringLiteral("actionImportChirp")
        << QByteArray("Location,Name,Frequency,Mode\r\n1,M\xFCller,7.040000,CW\r\n")
        << QStringLiteral("row 2 is not UTF-8 text");
    QTest::newRow("a FIFO") << QStringLiteral("actionImportCsv") << QByteArray()
                            << QStringLiteral("plan.csv");
}

void TestCsvFiles::refusedImportChangesNothing()
{
    QFETCH(QString, action);
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    WindowRig rig;
    WinMain &win = rig.start();
    fillSome(win);
    const MemoryBank bands = win.bandBank();
    const MemoryBank groups = win.gpBank();
    const QString path = rig.dir.filePath(QStringLiteral("plan.csv"));
    if (data.isEmpty())
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        writeFile(path, data);
    rig.panels->answer = path;
    trigger(win, action.toLatin1().constData());

    QVERIFY(win.bandBank() == bands);
    QVERIFY(win.gpBank() == groups);
    QMessageBox *box = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY(box);
    QVERIFY2(box->informativeText().contains(reason), qPrintable(box->informativeText()));
    QVERIFY(box->informativeText().contains(QLatin1String("plan.csv")));
    QCOMPARE(rig.beeps, data.isEmpty() ? 0 : 1);
}

void TestCsvFiles::importIsOneUndoStep()
{
    WindowRig rig;
    WinMain &win = rig.start();
    QUndoStack &stack = win.editor().undoStack();
    fillSome(win);
    const MemoryBank bands = win.bandBank();
    const MemoryBank groups = win.gpBank();
    const int steps = stack.count();
    const QString path = rig.dir.filePath(QStringLiteral("plan.csv"));
    writeFile(path, MemdeckCsv::writeAll(MemoryBank::emptyBandBank(), MemoryBank::emptyGpBank()));
    rig.panels->answer = path;
    trigger(win, "actionImportCsv");
    QVERIFY(win.gpBank().record(3, 4).frequencyA() == 0.0);
    QCOMPARE(stack.count(), steps + 1);
    QCOMPARE(stack.undoText(), QStringLiteral("Import plan.csv"));
    win.editor().undo();
    QVERIFY(win.bandBank() == bands);
    QVERIFY(win.gpBank() == groups);
    QCOMPARE(rig.cell(204, 4, "frequencyA").data().toString(), QStringLiteral("7040.500"));
    win.editor().redo();
    QCOMPARE(win.gpBank().record(3, 4).frequencyA(), 0.0);
}

void TestCsvFiles::failedExportNamesTheFile()
{
    WindowRig rig;
    WinMain &win = rig.start();
    rig.panels->answer = rig.dir.filePath(QStringLiteral("no/such/folder/plan.csv"));
    trigger(win, "actionExportChirp");
    QMessageBox *box = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY(box);
    QVERIFY(box->informativeText().contains(QLatin1String("plan.csv")));
    QCOMPARE(rig.beeps, 1);
}

void TestCsvFiles::cancelledPanelsChangeNothing()
{
    WindowRig rig;
    WinMain &win = rig.start();
    fillSome(win);
    const MemoryBank groups = win.gpBank();
    const int steps = win.editor().undoStack().count();
    rig.panels->answer = QString();
    for (const char *action :
         {"actionImportCsv", "actionImportChirpGroup", "actionExportCsv", "actionExportChirpGroup"})
        trigger(win, action);
    QCOMPARE(rig.panels->asked.size(), 4);
    QVERIFY(win.gpBank() == groups);
    QCOMPARE(win.editor().undoStack().count(), steps);
    QCOMPARE(QDir(rig.dir.path()).entryList({QStringLiteral("*.csv")}, QDir::Files), QStringList());
    QCOMPARE(rig.beeps, 0);
    QVERIFY(!rig.messageBox(QStringLiteral("fileProblem")));
}

void TestCsvFiles::noImportDuringATransfer()
{
    SimulatedRadio radio(SimulatedRadio::Model::K3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    WindowRig rig;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("PortName"), radio.devicePath());
        s->setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMain::Dependencies deps;
    deps.settingsFile = rig.settingsPath;
    deps.backupDir = rig.dir.filePath(QStringLiteral("backups"));
    deps.clock = std::make_unique<EventLoopClock>(0.1);
    deps.panels = std::move(rig.ownPanels);
    deps.watchDevices = false;
    deps.beep = [&rig] { ++rig.beeps; };
    WinMain win(std::move(deps));
    win.showWindow();
    QVERIFY(win.link().isOpen());
    const QString path = rig.dir.filePath(QStringLiteral("plan.csv"));
    writeFile(path, "Memory,VFO A kHz\r\n20 m M1,14060\r\n");
    rig.panels->answer = path;

    auto *menu = win.findChild<QMenu *>(QStringLiteral("menuImportCsv"));
    QVERIFY(menu && menu->menuAction()->isEnabled());
    win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"))->setCurrentIndex(5);
    win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand5"))->click();
    QTRY_VERIFY(win.isTransferRunning());
    QVERIFY(!menu->menuAction()->isEnabled());
    // Reached anyway (a shortcut, a script): the change path refuses it.
    trigger(win, "actionImportCsv");
    QCOMPARE(win.bandBank().record(5, 0).frequencyA(), 0.0);
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 20000);
    QVERIFY(menu->menuAction()->isEnabled());
    QVERIFY(win.bandBank().record(5, 0).frequencyA() != 14060.0);
}

QTEST_MAIN(TestCsvFiles)
#include "tst_csvfiles.moc"
