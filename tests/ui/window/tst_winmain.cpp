// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "memory/archive/MemoryFile.h"
#include "memory/store/StoredBanks.h"
#include "support/ScriptedRadio.h"
#include "support/VirtualClock.h"
#include "transfer/MemoryTransfer.h"
#include "ui/radio/WinPefs.h"
#include "ui/tables/TagScheme.h"
#include "ui/window/SetupNotice.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

const QStringList bandCaptions{
    QStringLiteral("160 m"), QStringLiteral("80 m"), QStringLiteral("60 m"), QStringLiteral("40 m"),
    QStringLiteral("30 m"),  QStringLiteral("20 m"), QStringLiteral("17 m"), QStringLiteral("15 m"),
    QStringLiteral("12 m"),  QStringLiteral("10 m"), QStringLiteral("6 m")};

QString groupRange(int g)
{
    return QStringLiteral("%1\u2013%2").arg(10 * g, 2, 10, QLatin1Char('0')).arg(10 * g + 9);
}

void fill(MemoryDataSet &r, double a, qint64 modeA, bool split, double b, qint64 modeB)
{
    r.setFrequencyA(a);
    r.setModeA(modeA);
    r.setSplit(split);
    r.setFrequencyB(b);
    r.setModeB(modeB);
}

// The five fields a memory file carries.
QVariantList fileFields(const MemoryDataSet &r)
{
    return {r.frequencyA(), r.modeA(), r.split(), r.frequencyB(), r.modeB()};
}

void clickButtonIn(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == text) {
            b->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

QStringList buttonTexts(QMessageBox *box)
{
    QStringList texts;
    for (QAbstractButton *b : box->buttons())
        texts << b->text();
    return texts;
}

} // namespace

class TestWinMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // Window structure
    void tablesAndButtonsCarryTheTagScheme();
    void hiddenPagesAreBuiltWhenFirstShown();
    void everyControlHasAnAccessibleName();
    void windowFitsTheScreen();

    // Start-up, storage and shutdown
    void loadsWhatIsStoredAndBuildsTheRest_data();
    void loadsWhatIsStoredAndBuildsTheRest();
    void reportsAnUnreadableStoredBankOnce();
    void storesEditsAtOnceAndBanksAtQuit();
    void closingHidesAndShowingAgainDoesNotReload();

    // Tables
    void showsCellsByTheBlankRules();
    void refusedEditExplainsInTheStatusBar();

    // Transfers
    void buttonsStartTheirTransfers_data();
    void buttonsStartTheirTransfers();
    void rowButtonsReachTheirRecord();
    void refusedBandRowWriteBeepsAndSendsNothing();
    void showsProgressAndOutcome();

    // Link
    void statusLightsTellWhyThePortIsClosed_data();
    void statusLightsTellWhyThePortIsClosed();

    // Preferences
    void preferencesStoreOnOkOnly_data();
    void preferencesStoreOnOkOnly();

    // Notices
    void setupNoticeAnswers_data();
    void setupNoticeAnswers();
    void noNoticeOnceSeen();
    void helpShowsTheNoticeWithOkayOnly();

    // Files
    void exportThenImportGivesBackTheMemories_data();
    void exportThenImportGivesBackTheMemories();
    void groupFileGoesIntoAnyGroup();
    void importProblemsAreShown_data();
    void importProblemsAreShown();
    void failedExportIsShown();
    void cancelledPanelsChangeNothing();
};

void TestWinMain::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    // Anything not given a file of its own still stays out of the user's home.
    QStandardPaths::setTestModeEnabled(true);
}

void TestWinMain::tablesAndButtonsCarryTheTagScheme()
{
    WindowRig rig;
    WinMain &win = rig.start();

    auto *bands = win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"));
    QVERIFY(bands);
    QCOMPARE(bands->count(), 11);
    QSet<int> tableTags;
    for (int b = 0; b < 11; ++b) {
        QCOMPARE(bands->tabText(b), bandCaptions.at(b));
        QTableView *table = win.tableWithTag(TagScheme::bandTable(b));
        QVERIFY(table);
        QVERIFY(bands->widget(b)->isAncestorOf(table));
        QCOMPARE(rig.model(TagScheme::bandTable(b))->rowCount(), 4);
        QCOMPARE(rig.model(TagScheme::bandTable(b))->headerData(3, Qt::Vertical).toString(),
                 QStringLiteral("M4"));
        for (const char *kind : {"Read", "Write"}) {
            QAbstractButton *button =
                rig.button(QStringLiteral("button%1Band%2").arg(QLatin1String(kind)).arg(b));
            QVERIFY(button);
            QCOMPARE(button->property("tag").toInt(), TagScheme::bandButton(b));
            QVERIFY(bands->widget(b)->isAncestorOf(button));
        }
        tableTags.insert(TagScheme::bandTable(b));
    }
    for (int g = 0; g < 10; ++g) {
        QTableView *table = win.tableWithTag(TagScheme::groupTable(g));
        QVERIFY(table);
        QCOMPARE(rig.model(TagScheme::groupTable(g))->rowCount(), 10);
        for (const char *kind : {"Read", "Write", "Import", "Export"}) {
            QAbstractButton *button =
                rig.button(QStringLiteral("button%1Group%2").arg(QLatin1String(kind)).arg(g));
            QVERIFY(button);
            QCOMPARE(button->property("tag").toInt(), TagScheme::groupButton(g));
            QVERIFY(table->parentWidget()->isAncestorOf(button));
        }
        tableTags.insert(TagScheme::groupTable(g));
    }
    // Tags are unique among tables, since tables are found by them.
    const auto views = win.findChildren<QTableView *>();
    QCOMPARE(views.size(), 21);
    QSet<int> seen;
    for (QTableView *view : views)
        seen.insert(view->property("tag").toInt());
    QCOMPARE(seen, tableTags);
    QVERIFY(!win.tableWithTag(TagScheme::groupTable(10)));
}

void TestWinMain::hiddenPagesAreBuiltWhenFirstShown()
{
    WindowRig rig;
    MemoryBank bands = MemoryBank::emptyBandBank();
    fill(bands.record(5, 2), 14060.0, 0, false, 0.0, -1);
    StoredBanks::store(*rig.settings(), StoredBanks::bandKey(), bands);
    WinMain &win = rig.start();
    auto *tabs = win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"));
    auto *groups = win.findChild<QTabWidget *>(QStringLiteral("tabViewGroups"));
    // Only the pages on show exist at start-up.
    QCOMPARE(win.pages().builtPages(), (QList<QWidget *>{tabs->widget(0), groups->widget(0)}));
    QVERIFY(!win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand5")));
    const QSize hint = win.sizeHint();

    tabs->setCurrentIndex(5);
    // Built before it paints: its parts show with the page, not a turn of
    // the event loop later.
    auto *read = win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand5"));
    QVERIFY(read && read->isVisible());
    QCOMPARE(read->property("tag").toInt(), TagScheme::bandButton(5));
    QCOMPARE(read->toolTip(), QStringLiteral("Read M1\u2013M4 of 20 m out of the radio"));
    auto *table = win.findChild<QTableView *>(QStringLiteral("tableBand5"));
    QVERIFY(table && table->isVisible());
    QCOMPARE(win.tableWithTag(TagScheme::bandTable(5)), table);
    QCOMPARE(rig.cell(TagScheme::bandTable(5), 2, "frequencyA").data().toString(),
             QStringLiteral("14060.000"));
    // A table asked for builds its page, shown or not.
    QVERIFY(win.tableWithTag(TagScheme::groupTable(7)));
    QVERIFY(win.pages().isBuilt(groups->widget(7)));
    QVERIFY(!win.pages().isBuilt(groups->widget(6)));
    // The window is laid out as with every page built.
    win.pages().buildAll();
    QCOMPARE(win.sizeHint(), hint);

    // Tab goes from the tab bar into the page shown and on to the buttons
    // below it, however late the page was built.
    const auto focusOrderAfter = [](QWidget *from, int count) {
        QStringList names;
        for (QWidget *w = from->nextInFocusChain(); w != from && names.size() < count;
             w = w->nextInFocusChain()) {
            if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                names << w->objectName();
        }
        return names;
    };
    QCOMPARE(
        focusOrderAfter(tabs->tabBar(), 4),
        (QStringList{QStringLiteral("tableBand5"), QStringLiteral("buttonReadBand5"),
                     QStringLiteral("buttonWriteBand5"), QStringLiteral("buttonImportBands")}));
    groups->setCurrentIndex(7);
    QCOMPARE(
        focusOrderAfter(groups->tabBar(), 6),
        (QStringList{QStringLiteral("tableGroup7"), QStringLiteral("buttonReadGroup7"),
                     QStringLiteral("buttonWriteGroup7"), QStringLiteral("buttonImportGroup7"),
                     QStringLiteral("buttonExportGroup7"), QStringLiteral("buttonImportAllGp")}));
}

void TestWinMain::everyControlHasAnAccessibleName()
{
    WindowRig rig;
    WinMain &win = rig.start();
    win.pages().buildAll();
    const auto widgets = win.findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Qt's own inner parts (tab scroll buttons, header views) are named by Qt.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QTableView *>(w) ||
            qobject_cast<QTabWidget *>(w) || w == win.img1() || w == win.img2())
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(rig.button(QStringLiteral("buttonReadBand5"))->accessibleName(),
             QStringLiteral("Read 20 m"));
    QCOMPARE(rig.button(QStringLiteral("buttonWriteGroup3"))->accessibleName(),
             QStringLiteral("Write channels ") + groupRange(3));
    QCOMPARE(rig.button(QStringLiteral("buttonExportGroup9"))->accessibleName(),
             QStringLiteral("Export channels 90\u201399"));
}

void TestWinMain::windowFitsTheScreen()
{
    WindowRig rig;
    WinMain &win = rig.start();
    const QSize needed = win.minimumSizeHint().expandedTo(win.sizeHint());
    // Room left for a desktop panel.
    QVERIFY2(needed.width() <= 1366 && needed.height() <= 740,
             qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
    QCOMPARE(win.palette().color(QPalette::Window), QColor(243, 244, 255));

    const QString shots = qEnvironmentVariable("MEMDECK_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        win.resize(needed);
        win.bandBank().record(5, 0).setFrequencyA(14060.0);
        win.bandBank().record(5, 0).setModeA(0);
        win.reloadTableWithTag(TagScheme::bandTable(5));
        win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"))->setCurrentIndex(5);
        QVERIFY(win.grab().save(shots + QStringLiteral("/winmain.png")));
        win.menuPreferencesWin();
        QVERIFY(win.winPrefs()->grab().save(shots + QStringLiteral("/winpefs.png")));
        win.winPrefs()->buttonCancelPushed();
    }
}

void TestWinMain::loadsWhatIsStoredAndBuildsTheRest_data()
{
    QTest::addColumn<bool>("bandsStored");
    QTest::addColumn<bool>("gpStored");
    QTest::newRow("nothing stored") << false << false;
    QTest::newRow("bands only") << true << false;
    QTest::newRow("general-purpose only") << false << true;
    QTest::newRow("both") << true << true;
}

void TestWinMain::loadsWhatIsStoredAndBuildsTheRest()
{
    QFETCH(bool, bandsStored);
    QFETCH(bool, gpStored);
    WindowRig rig;
    MemoryBank bands = MemoryBank::emptyBandBank();
    fill(bands.record(10, 3), 50125.0, 2, true, 50200.0, 2);
    MemoryBank gp = MemoryBank::emptyGpBank();
    fill(gp.record(10, 9), 7040.0, 0, false, 0.0, -1);
    {
        auto s = rig.settings();
        if (bandsStored)
            StoredBanks::store(*s, StoredBanks::bandKey(), bands);
        if (gpStored)
            StoredBanks::store(*s, StoredBanks::gpKey(), gp);
    }
    WinMain &win = rig.start();
    QCOMPARE(win.bandBank() == bands, bandsStored);
    QCOMPARE(win.bandBank() == MemoryBank::emptyBandBank(), !bandsStored);
    QCOMPARE(win.gpBank() == gp, gpStored);
    QCOMPARE(win.gpBank() == MemoryBank::emptyGpBank(), !gpStored);
    // Band tables are reloaded at start-up.
    QCOMPARE(rig.cell(TagScheme::bandTable(10), 3, "frequencyA").data().toString(),
             bandsStored ? QStringLiteral("50125.000") : QString());
    QVERIFY(!rig.messageBox(QStringLiteral("unreadableNotice")));
}

void TestWinMain::reportsAnUnreadableStoredBankOnce()
{
    WindowRig rig;
    rig.settings()->setValue(StoredBanks::gpKey(), QByteArray("not an archive"));
    WinMain &win = rig.start();
    QCOMPARE(win.gpBank(), MemoryBank::emptyGpBank());
    QTRY_VERIFY(rig.messageBox(QStringLiteral("unreadableNotice")));
    QMessageBox *box = rig.messageBox(QStringLiteral("unreadableNotice"));
    QVERIFY(box->informativeText().contains(QLatin1String("\"AllGpMemories\"")));
    QVERIFY(box->informativeText().contains(QLatin1String("\"AllGpMemories.unreadable\"")));
    QVERIFY(!box->informativeText().contains(QLatin1String("AllBandMemories")));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(rig.settings()->value(QStringLiteral("AllGpMemories.unreadable")).toByteArray(),
             QByteArray("not an archive"));
}

void TestWinMain::storesEditsAtOnceAndBanksAtQuit()
{
    WindowRig rig;
    WinMain &win = rig.start();
    QVERIFY(rig.model(TagScheme::bandTable(5))
                ->setData(rig.cell(TagScheme::bandTable(5), 2, "frequencyA"),
                          QStringLiteral("14060.5")));
    QVERIFY(rig.model(TagScheme::groupTable(3))
                ->setData(rig.cell(TagScheme::groupTable(3), 1, "modeA"), 3LL));
    {
        auto s = rig.settings();
        const auto bands = StoredBanks::load(*s, StoredBanks::bandKey(), 11, 4);
        QVERIFY(bands);
        QCOMPARE(bands->record(5, 2).frequencyA(), 14060.5);
        const auto gp = StoredBanks::load(*s, StoredBanks::gpKey(), 11, 10);
        QVERIFY(gp);
        QCOMPARE(gp->record(3, 1).modeA(), 3);
    }
    // A change that went past the tables still reaches the store at quit.
    win.gpBank().record(10, 0).setFrequencyA(28400.0);
    win.appQuitts();
    auto s = rig.settings();
    QCOMPARE(StoredBanks::load(*s, StoredBanks::gpKey(), 11, 10)->record(10, 0).frequencyA(),
             28400.0);
}

void TestWinMain::closingHidesAndShowingAgainDoesNotReload()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("PortName"), QStringLiteral("ttyUSB0"));
    rig.facility->ports = {{QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"), {}}};
    WinMain &win = rig.start();
    QVERIFY(waitExposed(&win));
    QSignalSpy closed(&win, &WinMain::windowClosed);
    win.bandBank().record(0, 0).setFrequencyA(1840.0);
    win.close();
    QVERIFY(!win.isVisible());
    QCOMPARE(closed.count(), 1);
    win.showWindow();
    QVERIFY(win.isVisible());
    QCOMPARE(win.bandBank().record(0, 0).frequencyA(), 1840.0);
    QCOMPARE(rig.facility->opened.size(), 1); // the port was not opened again
}

void TestWinMain::showsCellsByTheBlankRules()
{
    WindowRig rig;
    WinMain &win = rig.start();
    fill(win.bandBank().record(3, 0), 0.0, 2, true, 7000.0, 1);
    fill(win.bandBank().record(3, 1), 7000.0, 0, false, 0.0, -1);
    fill(win.bandBank().record(3, 2), 1.0, 7, false, 1.0, 8);
    win.reloadTableWithTag(TagScheme::bandTable(3));
    const auto shown = [&](int row, const char *column) {
        return rig.cell(TagScheme::bandTable(3), row, column).data().toString();
    };
    QCOMPARE(shown(0, "frequencyA"), QString());
    QCOMPARE(shown(0, "frequencyB"), QString());
    // No frequency, no mode shown: the record keeps its USB.
    QCOMPARE(shown(0, "modeA"), QString());
    QCOMPARE(shown(0, "modeB"), QString());
    QCOMPARE(win.bandBank().record(3, 0).modeA(), qint64(2));
    QCOMPARE(rig.cell(TagScheme::bandTable(3), 0, "split")
                 .data(Qt::CheckStateRole)
                 .value<Qt::CheckState>(),
             Qt::Checked);
    QCOMPARE(shown(1, "frequencyA"), QStringLiteral("7000.000"));
    QCOMPARE(shown(1, "frequencyB"), QString());
    QCOMPARE(shown(1, "modeB"), QString());
    QCOMPARE(shown(2, "frequencyA"), QStringLiteral("1.000"));
    QCOMPARE(shown(2, "modeB"), QStringLiteral("AM"));
    // The data source itself answers "" for a blank frequency.
    QCOMPARE(
        win.objectValueForTableColumn(TagScheme::bandTable(3), QStringLiteral("frequencyB"), 1),
        QVariant(QString(QLatin1String(""))));
    QCOMPARE(win.objectValueForTableColumn(TagScheme::bandTable(3), QStringLiteral("modeA"), 1),
             QVariant(0LL));
}

void TestWinMain::refusedEditExplainsInTheStatusBar()
{
    WindowRig rig;
    WinMain &win = rig.start();
    fill(win.gpBank().record(2, 5), 10125.0, 0, false, 10126.0, 0);
    win.reloadTableWithTag(TagScheme::groupTable(2));
    QVERIFY(
        !rig.model(TagScheme::groupTable(2))
             ->setData(rig.cell(TagScheme::groupTable(2), 5, "frequencyA"), QStringLiteral("ten")));
    QCOMPARE(win.gpBank().record(2, 5).frequencyA(), 10125.0);
    const QString message = win.statusBar()->currentMessage();
    QVERIFY2(message.contains(QLatin1String("\"ten\" is not a frequency")), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("25")), qPrintable(message)); // channel 25
    // Nothing was stored for the refused edit.
    QVERIFY(!rig.settings()->contains(StoredBanks::gpKey()));
}

void TestWinMain::buttonsStartTheirTransfers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("firstCommand");
    QTest::addColumn<int>("reloadedTag");

    QTest::newRow("read 20 m") << "buttonReadBand5"
                               << "BN05;" << TagScheme::bandTable(5);
    QTest::newRow("read 6 m") << "buttonReadBand10"
                              << "BN10;" << TagScheme::bandTable(10);
    QTest::newRow("write 160 m") << "buttonWriteBand0"
                                 << "BN00;" << -1;
    QTest::newRow("read channels 90-99") << "buttonReadGroup9"
                                         << "MC090;" << TagScheme::groupTable(9);
    QTest::newRow("write channels 40-49") << "buttonWriteGroup4"
                                          << "MC040;" << TagScheme::groupTable(4);
}

void TestWinMain::buttonsStartTheirTransfers()
{
    QFETCH(QString, button);
    QFETCH(QString, firstCommand);
    QFETCH(int, reloadedTag);
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    ScriptedRadio::Contents memory;
    memory.aHz = 14060000;
    memory.bHz = 14061000;
    for (int ch = 0; ch < 144; ++ch)
        radio.setChannel(ch, memory);
    WindowRig rig;
    rig.start(&radio, std::move(ownClock));

    QSignalSpy redrawn(rig.model(reloadedTag > 0 ? reloadedTag : TagScheme::bandTable(0)),
                       &QAbstractItemModel::dataChanged);
    rig.button(button)->click();
    clock.runUntilIdle();
    QVERIFY(!radio.commands().isEmpty());
    // Quick pacing proves channel recalls by VFO A, asked first when the
    // radio has not reported it.
    QStringList sent = radio.commands();
    if (sent.first() == QLatin1String("FA;") && firstCommand.startsWith(QLatin1String("MC")))
        sent.removeFirst();
    QCOMPARE(sent.first(), firstCommand);
    QCOMPARE(rig.beeps, 0);
    if (reloadedTag > 0) {
        QVERIFY(redrawn.count() >= 1);
        if (button.startsWith(QLatin1String("buttonRead")))
            QCOMPARE(rig.cell(reloadedTag, 0, "frequencyA").data().toString(),
                     QStringLiteral("14060.000"));
    }
}

void TestWinMain::rowButtonsReachTheirRecord()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    ScriptedRadio::Contents vfos;
    vfos.aHz = 7040000;
    vfos.bHz = 7041000;
    vfos.aMode = 2; // USB
    radio.setVfos(vfos);
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    QVERIFY(waitExposed(&win));

    const auto clickCell = [&](int tag, int row, const char *column) {
        QTableView *view = win.tableWithTag(tag);
        auto *tabs =
            qobject_cast<QTabWidget *>(view->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(tabs);
        tabs->setCurrentWidget(view->parentWidget());
        QCoreApplication::processEvents(); // lays out the page just shown
        const QRect r = view->visualRect(rig.cell(tag, row, column));
        QVERIFY2(!r.isEmpty(), qPrintable(QStringLiteral("%1 %2 %3x%4 %5")
                                              .arg(tag)
                                              .arg(view->isVisible())
                                              .arg(view->width())
                                              .arg(view->height())
                                              .arg(view->horizontalHeader()->count())));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        clock.runUntilIdle();
    };

    // Band row: the radio goes to the band, then its VFOs go into the row.
    clickCell(TagScheme::bandTable(5), 2, "readVfo");
    QCOMPARE(radio.commands().first(), QStringLiteral("BN05;"));
    QCOMPARE(win.bandBank().record(5, 2).frequencyA(), 7040.0);
    QCOMPARE(rig.cell(TagScheme::bandTable(5), 2, "frequencyA").data().toString(),
             QStringLiteral("7040.000"));
    QCOMPARE(rig.cell(TagScheme::bandTable(5), 2, "modeA").data().toString(),
             QStringLiteral("USB"));

    // Group row: only the VFOs are queried.
    const int sentBefore = int(radio.commands().size());
    clickCell(TagScheme::groupTable(3), 7, "readVfo");
    QCOMPARE(radio.commands().size(), sentBefore + 1);
    QCOMPARE(radio.commands().at(sentBefore), QStringLiteral("FA;FB;MD;MD$;DT;FT;"));
    QCOMPARE(win.gpBank().record(3, 7).frequencyB(), 7041.0);

    // Group row store: into channel 10 * group + row.
    const int sentBefore2 = int(radio.commands().size());
    clickCell(TagScheme::groupTable(3), 7, "writeTrx");
    QVERIFY(radio.commands().size() > sentBefore2);
    // Its recall proved by VFO A: one hertz above it first, asked at once.
    QCOMPARE(radio.commands().at(sentBefore2), QStringLiteral("FA00007040001;"));
    QCOMPARE(radio.commands().at(sentBefore2 + 1), QStringLiteral("FA;"));
    QCOMPARE(radio.commands().at(sentBefore2 + 2), QStringLiteral("MC037;"));
    QCOMPARE(rig.beeps, 0);
}

void TestWinMain::refusedBandRowWriteBeepsAndSendsNothing()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    fill(win.bandBank().record(2, 1), 0.5, 0, false, 0.0, 0);
    fill(win.bandBank().record(2, 2), 5357.0, -1, false, 0.0, 0);
    QVERIFY(rig.model(TagScheme::bandTable(2))
                ->setData(rig.cell(TagScheme::bandTable(2), 1, "writeTrx"), true));
    QVERIFY(rig.model(TagScheme::bandTable(2))
                ->setData(rig.cell(TagScheme::bandTable(2), 2, "writeTrx"), true));
    QCOMPARE(rig.beeps, 2);
    QVERIFY(radio.commands().isEmpty());
    QVERIFY(!win.statusBar()->currentMessage().isEmpty());
    // A value-less edit is no click.
    rig.win->setObjectValue(TagScheme::bandTable(2), QVariant(), QStringLiteral("writeTrx"), 1);
    QCOMPARE(rig.beeps, 2);
}

void TestWinMain::showsProgressAndOutcome()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    QSignalSpy messages(win.statusBar(), &QStatusBar::messageChanged);
    rig.button(QStringLiteral("buttonReadBand5"))->click();
    clock.runUntilIdle();
    QStringList shown;
    for (const auto &args : messages)
        shown << args.at(0).toString();
    QVERIFY2(shown.contains(QStringLiteral("Reading 20 m M3 (3 of 4)")),
             qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(win.statusBar()->currentMessage(), QStringLiteral("Read 20 m M1\u2013M4"));
    QVERIFY(!win.findChild<QProgressBar *>()->isVisible());
    QCOMPARE(rig.beeps, 0);

    // Without a radio the transfer is refused, said, and beeped.
    radio.setConnected(false);
    rig.button(QStringLiteral("buttonWriteGroup0"))->click();
    QCOMPARE(rig.beeps, 1);
    QVERIFY(!win.statusBar()->currentMessage().isEmpty());
    QVERIFY(win.statusBar()->currentMessage() != QStringLiteral("Read 20 m M1\u2013M4"));
}

void TestWinMain::statusLightsTellWhyThePortIsClosed_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QString>("baudRate");
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QStringList>("tipContains");

    using P = LinkStatus::Problem;
    QTest::newRow("open at the default rate")
        << "ttyUSB0" << QString() << int(P::None) << "/dev/ttyUSB0@38400"
        << QStringList{QStringLiteral("ttyUSB0")};
    QTest::newRow("open at the stored rate")
        << "ttyUSB0"
        << "9600" << int(P::None) << "/dev/ttyUSB0@9600" << QStringList{};
    QTest::newRow("busy") << "ttyUSB0" << QString() << int(P::Busy) << "/dev/ttyUSB0@38400"
                          << QStringList{QStringLiteral("busy"), QStringLiteral("another program")};
    QTest::newRow("permission denied")
        << "ttyUSB0" << QString() << int(P::PermissionDenied) << "/dev/ttyUSB0@38400"
        << QStringList{QStringLiteral("permission denied"), QStringLiteral("\"dialout\"")};
    QTest::newRow("not present") << "ttyACM3" << QString() << int(P::None) << QString()
                                 << QStringList{QStringLiteral("ttyACM3"),
                                                QStringLiteral("not present")};
    QTest::newRow("nothing chosen") << QString() << QString() << int(P::None) << QString()
                                    << QStringList{QStringLiteral("Preferences")};
    // Neither a serial port nor anything contacted on the network.
    QTest::newRow("mistyped address")
        << "shack-pi:99999" << QString() << int(P::None) << QString()
        << QStringList{QStringLiteral("shack-pi:99999"), QStringLiteral("not a valid address")};
}

void TestWinMain::statusLightsTellWhyThePortIsClosed()
{
    QFETCH(QString, portName);
    QFETCH(QString, baudRate);
    QFETCH(int, problem);
    QFETCH(QString, opened);
    QFETCH(QStringList, tipContains);
    WindowRig rig;
    {
        auto s = rig.settings();
        if (!portName.isNull())
            s->setValue(QStringLiteral("PortName"), portName);
        if (!baudRate.isNull())
            s->setValue(QStringLiteral("BaudRate"), baudRate);
    }
    rig.facility->ports = {{QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0"), {}},
                           {QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"), {}}};
    rig.facility->nextOutcome.problem = LinkStatus::Problem(problem);
    if (rig.facility->nextOutcome.problem == LinkStatus::Problem::PermissionDenied)
        rig.facility->nextOutcome.ownerGroup = QStringLiteral("dialout");
    WinMain &win = rig.start();

    QCOMPARE(rig.facility->opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    const bool open = !opened.isEmpty() && problem == int(LinkStatus::Problem::None);
    for (QLabel *light : {win.img1(), win.img2()}) {
        const QImage image = light->pixmap().toImage();
        const QColor centre = image.pixelColor(image.rect().center());
        QVERIFY2(open ? centre.green() > centre.red() : centre.red() > centre.green(),
                 qPrintable(centre.name()));
        for (const QString &part : tipContains)
            QVERIFY2(light->toolTip().contains(part, Qt::CaseInsensitive),
                     qPrintable(light->toolTip()));
    }
    QCOMPARE(win.img1()->toolTip(), win.img2()->toolTip());
}

void TestWinMain::preferencesStoreOnOkOnly_data()
{
    QTest::addColumn<QString>("storedPort");
    QTest::addColumn<QString>("storedBaud");
    QTest::addColumn<QString>("choosePort"); // null: leave; "#n": item n; else typed
    QTest::addColumn<int>("chooseBaud");     // -2: leave
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("preselectedPort");
    QTest::addColumn<QString>("portAfter"); // null: absent
    QTest::addColumn<QString>("baudAfter");

    QTest::newRow("first run, OK untouched")
        << QString() << QString() << QString() << -2 << true << "" << QString() << QString();
    QTest::newRow("OK with both chosen") << QString() << QString() << "#1" << 2 << true << ""
                                         << "ttyUSB0"
                                         << "19200";
    QTest::newRow("typed device path") << "ttyS0"
                                       << "38400"
                                       << "/dev/pts/7" << -2 << true << "ttyS0"
                                       << "/dev/pts/7"
                                       << "38400";
    QTest::newRow("cancel after changing both") << "ttyS0"
                                                << "9600"
                                                << "#1" << 3 << false << "ttyS0"
                                                << "ttyS0"
                                                << "9600";
    QTest::newRow("stored port not present is kept")
        << "ttyACM0"
        << "4800" << QString() << -2 << true << "ttyACM0"
        << "ttyACM0"
        << "4800";
    QTest::newRow("no baud rate chosen removes it") << "ttyS0"
                                                    << "9600" << QString() << -1 << true << "ttyS0"
                                                    << "ttyS0" << QString();
}

void TestWinMain::preferencesStoreOnOkOnly()
{
    QFETCH(QString, storedPort);
    QFETCH(QString, storedBaud);
    QFETCH(QString, choosePort);
    QFETCH(int, chooseBaud);
    QFETCH(bool, ok);
    QFETCH(QString, preselectedPort);
    QFETCH(QString, portAfter);
    QFETCH(QString, baudAfter);
    WindowRig rig;
    {
        auto s = rig.settings();
        if (!storedPort.isNull())
            s->setValue(QStringLiteral("PortName"), storedPort);
        if (!storedBaud.isNull())
            s->setValue(QStringLiteral("BaudRate"), storedBaud);
    }
    rig.facility->ports = {
        {QStringLiteral("ttyS0"), QStringLiteral("/dev/ttyS0"), {}},
        {QStringLiteral("ttyUSB0"), QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R")}};
    WinMain &win = rig.start();
    const qsizetype opensBefore = rig.facility->opened.size();

    win.menuPreferencesWin();
    WinPefs *prefs = win.winPrefs();
    QVERIFY(prefs);
    QVERIFY(prefs->isVisible());
    QCOMPARE(prefs->windowModality(), Qt::WindowModal);
    QCOMPARE(prefs->parentWidget(), &win);
    QComboBox *port = prefs->popSerialPort();
    QComboBox *baud = prefs->popSerialBaudRate();
    QCOMPARE(port->count(), 2);
    QCOMPARE(port->itemText(1), QStringLiteral("ttyUSB0"));
    QVERIFY(port->itemData(1, Qt::ToolTipRole).toString().contains(QLatin1String("FT232R")));
    QCOMPARE(port->currentText(), preselectedPort);
    QCOMPARE(baud->currentText(), storedBaud.isNull() ? QString() : storedBaud);
    QCOMPARE(baud->count(), 4);
    QCOMPARE(baud->itemText(0), QStringLiteral("4800"));
    QCOMPARE(baud->itemText(3), QStringLiteral("38400"));

    if (choosePort.startsWith(QLatin1Char('#')))
        port->setCurrentIndex(choosePort.mid(1).toInt());
    else if (!choosePort.isNull())
        port->lineEdit()->setText(choosePort);
    if (chooseBaud > -2)
        baud->setCurrentIndex(chooseBaud);

    auto *button = prefs->findChild<QPushButton *>(ok ? QStringLiteral("buttonOkay")
                                                      : QStringLiteral("buttonCancel"));
    QCOMPARE(button->text(), ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
    button->click();

    QVERIFY(!win.winPrefs());
    auto s = rig.settings();
    QCOMPARE(s->value(QStringLiteral("PortName")).toString(), portAfter);
    QCOMPARE(s->contains(QStringLiteral("PortName")), !portAfter.isNull());
    QCOMPARE(s->value(QStringLiteral("BaudRate")).toString(), baudAfter);
    QCOMPARE(s->contains(QStringLiteral("BaudRate")), !baudAfter.isNull());
    // The link is reopened with what is stored now, after OK and Cancel alike.
    const QString expectedPath =
        portAfter.startsWith(QLatin1Char('/')) ? portAfter : QStringLiteral("/dev/") + portAfter;
    if (portAfter.isNull() || portAfter == QLatin1String("ttyACM0"))
        QCOMPARE(rig.facility->opened.size(), opensBefore);
    else
        QCOMPARE(rig.facility->opened.last(),
                 QStringLiteral("%1@%2").arg(
                     expectedPath, baudAfter.isNull() ? QStringLiteral("38400") : baudAfter));
}

void TestWinMain::setupNoticeAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("seenAfter");
    QTest::newRow("Okay") << "Okay" << false;
    QTest::newRow("Don't show again") << "Don't show again" << true;
}

void TestWinMain::setupNoticeAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, seenAfter);
    WindowRig rig;
    WinMain &win = rig.start();
    QTimer *timer = win.startTimer();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 400);
    QVERIFY(!rig.messageBox(QStringLiteral("setupNotice")));

    win.start(); // the timer's action
    QMessageBox *box = rig.messageBox(QStringLiteral("setupNotice"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("For the K3 make the following settings:"));
    QCOMPARE(box->informativeText(),
             QStringLiteral("CONFIG: 'VFO IND' set to 'NO'\nCONFIG: 'SPLT SV' set to 'YES'"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(buttonTexts(box),
             (QStringList{QStringLiteral("Okay"), QStringLiteral("Don't show again")}));
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("Okay"));

    clickButtonIn(box, answer);
    QVERIFY(!box->isVisible());
    auto s = rig.settings();
    QCOMPARE(s->contains(QStringLiteral("AlertSeen")), seenAfter);
    QCOMPARE(s->value(QStringLiteral("AlertSeen"), false).toBool(), seenAfter);
}

void TestWinMain::noNoticeOnceSeen()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    QVERIFY(!win.startTimer());
}

void TestWinMain::helpShowsTheNoticeWithOkayOnly()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    win.findChild<QAction *>(QStringLiteral("actionHelp"))->trigger();
    QMessageBox *box = rig.messageBox(QStringLiteral("helpNotice"));
    QVERIFY(box);
    QCOMPARE(box->text(), SetupNotice::message());
    QCOMPARE(box->informativeText().split(QLatin1Char('\n')).size(), 2);
    QCOMPARE(buttonTexts(box), QStringList{QStringLiteral("Okay")});
    clickButtonIn(box, QStringLiteral("Okay"));
    QCOMPARE(rig.settings()->value(QStringLiteral("AlertSeen")).toBool(), true);

    win.findChild<QAction *>(QStringLiteral("actionAbout"))->trigger();
    QMessageBox *about = rig.messageBox(QStringLiteral("aboutBox"));
    QVERIFY(about);
    QVERIFY(about->text().contains(QLatin1String(MEMDECK_VERSION)));
}

void TestWinMain::exportThenImportGivesBackTheMemories_data()
{
    QTest::addColumn<QString>("exportButton");
    QTest::addColumn<QString>("importButton");
    QTest::addColumn<QString>("extension");
    QTest::newRow("all channels") << "buttonExportAllGp"
                                  << "buttonImportAllGp"
                                  << "kx2";
    QTest::newRow("all bands") << "buttonExportBands"
                               << "buttonImportBands"
                               << "kx3";
}

void TestWinMain::exportThenImportGivesBackTheMemories()
{
    QFETCH(QString, exportButton);
    QFETCH(QString, importButton);
    QFETCH(QString, extension);
    WindowRig rig;
    WinMain &win = rig.start();
    const bool bands = extension == QLatin1String("kx3");
    MemoryBank &bank = bands ? win.bandBank() : win.gpBank();
    for (int l = 0; l < bank.listCount(); ++l)
        for (int s = 0; s < bank.slotCount(); ++s)
            fill(bank.record(l, s), 1000.0 + 10 * l + s + 0.125, (l + s) % 9, s % 2, 2000.0 + l,
                 -1);
    const MemoryBank exported = bank;
    const QString path = rig.dir.filePath(QStringLiteral("all.") + extension);
    rig.panels->answer = path;
    rig.button(exportButton)->click();
    QVERIFY(QFile::exists(path));

    bank = bands ? MemoryBank::emptyBandBank() : MemoryBank::emptyGpBank();
    fill(bank.record(bank.listCount() - 1, 0), 24900.0, 1, false, 0.0, -1);
    const MemoryDataSet group10 = bank.record(10, 0);
    const int firstTag = bands ? TagScheme::bandTable(0) : TagScheme::groupTable(0);
    QSignalSpy redrawn(rig.model(firstTag), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(rig.model(firstTag), &QAbstractItemModel::modelReset);
    rig.button(importButton)->click();
    QCOMPARE(rig.panels->asked, (QStringList{QStringLiteral("save ") + extension,
                                             QStringLiteral("open ") + extension}));
    QCOMPARE(rig.beeps, 0);
    // Redrawn in place, once, not reset.
    QCOMPARE(redrawn.count(), 1);
    QCOMPARE(resets.count(), 0);
    if (bands) {
        QCOMPARE(bank, exported);
    } else {
        for (int g = 0; g < 10; ++g)
            for (int s = 0; s < 10; ++s)
                QCOMPARE(fileFields(bank.record(g, s)), fileFields(exported.record(g, s)));
        // The file carries groups 0-9 only.
        QCOMPARE(bank.record(10, 0), group10);
    }
    QCOMPARE(rig.cell(firstTag, 1, "frequencyA").data().toString(), QStringLiteral("1001.125"));
    // The import is stored at once.
    auto s = rig.settings();
    QCOMPARE(StoredBanks::load(*s, bands ? StoredBanks::bandKey() : StoredBanks::gpKey(),
                               bank.listCount(), bank.slotCount())
                 ->record(0, 1),
             bank.record(0, 1));
}

void TestWinMain::groupFileGoesIntoAnyGroup()
{
    WindowRig rig;
    WinMain &win = rig.start();
    for (int s = 0; s < 10; ++s)
        fill(win.gpBank().record(3, s), 7000.0 + s, s % 9, s == 4, 7100.0 + s, (s + 1) % 9);
    rig.panels->answer = rig.dir.filePath(QStringLiteral("g3.kx1"));
    rig.button(QStringLiteral("buttonExportGroup3"))->click();
    // Changes after the export do not reach the file.
    win.gpBank().record(3, 0).setFrequencyA(1.5);
    rig.button(QStringLiteral("buttonImportGroup7"))->click();
    QCOMPARE(rig.panels->asked,
             (QStringList{QStringLiteral("save kx1"), QStringLiteral("open kx1")}));
    for (int s = 0; s < 10; ++s) {
        const MemoryDataSet &r = win.gpBank().record(7, s);
        QCOMPARE(r.idNumber(), 70 + s);
        QCOMPARE(r.frequencyA(), 7000.0 + s);
        QCOMPARE(r.modeB(), (s + 1) % 9);
        QCOMPARE(r.split(), s == 4);
    }
    QCOMPARE(rig.cell(TagScheme::groupTable(7), 9, "frequencyB").data().toString(),
             QStringLiteral("7109.000"));
    QCOMPARE(win.gpBank().record(6, 0), MemoryBank::emptyGpBank().record(6, 0));
}

void TestWinMain::importProblemsAreShown_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("title");

    QVariantList numbers49;
    for (int i = 0; i < 49; ++i)
        numbers49 << 0.0;
    QVariantList numbers51 = numbers49;
    numbers51 << 0.0 << 0.0;
    QTest::newRow("missing file") << QByteArray() << 0 << "could not be read";
    QTest::newRow("not an archive") << QByteArray("bplist00 garbage") << 1 << "not a kx1";
    QTest::newRow("49 numbers") << MemoryFile::encode(numbers49) << 1 << "not a kx1";
    QTest::newRow("51 numbers") << MemoryFile::encode(numbers51) << 1 << "not a kx1";
}

void TestWinMain::importProblemsAreShown()
{
    QFETCH(QByteArray, content);
    QFETCH(int, beeps);
    QFETCH(QString, title);
    WindowRig rig;
    WinMain &win = rig.start();
    const QString path = rig.dir.filePath(QStringLiteral("bad.kx1"));
    if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    fill(win.gpBank().record(1, 1), 3573.0, 5, false, 0.0, -1);
    const MemoryBank before = win.gpBank();
    rig.panels->answer = path;
    rig.button(QStringLiteral("buttonImportGroup1"))->click();
    QCOMPARE(rig.beeps, beeps);
    QCOMPARE(win.gpBank(), before);
    QMessageBox *box = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY(box);
    QVERIFY2(box->text().contains(title), qPrintable(box->text()));
    QVERIFY(box->informativeText().contains(QLatin1String("bad.kx1")));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
}

void TestWinMain::failedExportIsShown()
{
    WindowRig rig;
    rig.start();
    rig.panels->answer = rig.dir.filePath(QStringLiteral("no/such/dir/bands.kx3"));
    rig.button(QStringLiteral("buttonExportBands"))->click();
    QMessageBox *box = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY(box);
    QVERIFY(box->informativeText().contains(QLatin1String("bands.kx3")));
    QCOMPARE(rig.beeps, 1);
}

void TestWinMain::cancelledPanelsChangeNothing()
{
    WindowRig rig;
    WinMain &win = rig.start();
    rig.panels->answer = QString();
    const QStringList before = QDir(rig.dir.path()).entryList(QDir::Files);
    const MemoryBank gp = win.gpBank();
    for (const char *name : {"buttonExportGroup0", "buttonImportGroup0", "buttonExportAllGp",
                             "buttonImportAllGp", "buttonExportBands", "buttonImportBands"})
        rig.button(QLatin1String(name))->click();
    QCOMPARE(rig.panels->asked.size(), 6);
    QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files), before);
    QCOMPARE(win.gpBank(), gp);
    QCOMPARE(rig.beeps, 0);
    QVERIFY(!rig.messageBox(QStringLiteral("fileProblem")));
}

QTEST_MAIN(TestWinMain)
#include "tst_winmain.moc"
