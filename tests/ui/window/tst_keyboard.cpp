// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "link/EventLoopClock.h"
#include "link/SerialPortFacility.h"
#include "link/TransceiverLink.h"
#include "support/ScriptedRadio.h"
#include "support/SimulatedRadio.h"
#include "support/VirtualClock.h"
#include "ui/radio/RadioTrafficWindow.h"
#include "ui/radio/WinPefs.h"
#include "ui/tables/TagScheme.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>

// The main window from the keyboard alone: Tab goes from control to
// control, the tab keys switch the tabs, focus comes back after a
// transfer, and Escape cancels only when meant for the main window.
class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void tabLeavesTheTable();
    void tabKeysSwitchTheTabs_data();
    void tabKeysSwitchTheTabs();
    void focusComesBackAfterATransfer();
    void escapeCancelsOnlyInTheMainWindow_data();
    void escapeCancelsOnlyInTheMainWindow();
    void heldEscapeThatClosedADialogDoesNotCancel();
    void preferencesDuringATransferApplyToTheNext();
    void readEditWriteUndoByKeysAlone();
    void everyMenuItemHasItsOwnMnemonic();
    void radioTrafficByKeys();
    void arrangeAndFindByKeysAlone();
};

namespace {

struct Rig
{
    std::unique_ptr<VirtualClock> ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio{clock};
    WindowRig ui;

    WinMain &start()
    {
        {
            auto s = ui.settings();
            s->setValue(QStringLiteral("AlertSeen"), true);
            s->setValue(QStringLiteral("PortName"), QStringLiteral("/dev/ttyTEST"));
        }
        WinMain &win = ui.start(&radio, std::move(ownClock));
        win.activateWindow();
        [&win] { QVERIFY(waitActive(&win)); }();
        return win;
    }
};

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keys go to an open menu first, as it grabs the keyboard, then to a
    // dialog that holds the window.
    QWidget *target = QApplication::activePopupWidget();
    if (QWidget *modal = QApplication::activeModalWidget(); !target && modal)
        target = modal->focusWidget() ? modal->focusWidget() : modal;
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// Presses Tab until `name` has the focus; false when it never comes.
bool tabTo(const QString &name)
{
    for (int i = 0; i < 60; ++i) {
        if (focusName() == name)
            return true;
        press(Qt::Key_Tab);
    }
    return focusName() == name;
}

} // namespace

void TestKeyboard::tabLeavesTheTable()
{
    Rig rig;
    WinMain &win = rig.start();
    QTableView *table = win.tableWithTag(TagScheme::groupTable(0));
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    press(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("buttonReadGroup0"));
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("tableGroup0"));
    // The cell stays where it was.
    QCOMPARE(table->currentIndex().column(), 0);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("qt_tabwidget_tabbar"));
}

void TestKeyboard::tabKeysSwitchTheTabs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("index");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab in a band table")
        << QStringLiteral("tableBand0") << QStringLiteral("tabViewBands") << int(Qt::Key_Tab)
        << ctrl << 1;
    QTest::newRow("Ctrl+Shift+Tab in a band table")
        << QStringLiteral("tableBand0") << QStringLiteral("tabViewBands") << int(Qt::Key_Backtab)
        << ctrlShift << 10;
    QTest::newRow("Ctrl+PgDn on a group button")
        << QStringLiteral("buttonReadGroup0") << QStringLiteral("tabViewGroups")
        << int(Qt::Key_PageDown) << ctrl << 1;
    QTest::newRow("Ctrl+PgUp in a group table")
        << QStringLiteral("tableGroup0") << QStringLiteral("tabViewGroups") << int(Qt::Key_PageUp)
        << ctrl << 9;
    QTest::newRow("Ctrl+Tab on Import All Channels")
        << QStringLiteral("buttonImportAllGp") << QStringLiteral("tabViewGroups")
        << int(Qt::Key_Tab) << ctrl << 1;
}

void TestKeyboard::tabKeysSwitchTheTabs()
{
    QFETCH(QString, focus);
    QFETCH(QString, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, index);
    Rig rig;
    WinMain &win = rig.start();
    auto *focused = win.findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus();
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(win.findChild<QTabWidget *>(tabs)->currentIndex(), index);
    // The other tabs stay.
    const QString other = tabs == QLatin1String("tabViewBands") ? QStringLiteral("tabViewGroups")
                                                                : QStringLiteral("tabViewBands");
    QCOMPARE(win.findChild<QTabWidget *>(other)->currentIndex(), 0);
}

void TestKeyboard::focusComesBackAfterATransfer()
{
    Rig rig;
    WinMain &win = rig.start();
    QVERIFY(tabTo(QStringLiteral("buttonReadGroup0")));
    press(Qt::Key_Space);
    QVERIFY(win.isTransferRunning());
    rig.clock.runUntilIdle();
    QVERIFY(!win.isTransferRunning());
    QCOMPARE(focusName(), QStringLiteral("buttonReadGroup0"));
}

void TestKeyboard::escapeCancelsOnlyInTheMainWindow_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("in the main window") << QStringLiteral("") << true;
    QTest::newRow("closing Preferences") << QStringLiteral("preferences") << false;
    QTest::newRow("closing a menu") << QStringLiteral("menu") << false;
    QTest::newRow("main window not active") << QStringLiteral("inactive") << false;
}

void TestKeyboard::escapeCancelsOnlyInTheMainWindow()
{
    QFETCH(QString, first);
    QFETCH(bool, cancelled);
    Rig rig;
    WinMain &win = rig.start();
    QVERIFY(tabTo(QStringLiteral("buttonReadGroup0")));
    press(Qt::Key_Space);
    QVERIFY(win.isTransferRunning());

    QWidget other;
    if (first == QLatin1String("preferences")) {
        press(Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(win.winPrefs());
        QVERIFY(waitActive(win.winPrefs()));
    } else if (first == QLatin1String("menu")) {
        QMenu *menu = win.findChild<QMenu *>(QStringLiteral("menuFile"));
        menu->popup(win.mapToGlobal(QPoint(10, 10)));
        QVERIFY(waitExposed(menu));
        QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    } else if (first == QLatin1String("inactive")) {
        other.show();
        other.activateWindow();
        QVERIFY(waitActive(&other));
    }
    press(Qt::Key_Escape);
    if (first == QLatin1String("preferences"))
        QTRY_VERIFY(!win.winPrefs());
    if (first == QLatin1String("menu"))
        QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(win.findChild<QPushButton *>(QStringLiteral("buttonCancelTransfer"))->isEnabled(),
             !cancelled);
    rig.clock.runUntilIdle();
    QVERIFY(!win.isTransferRunning());
    QCOMPARE(win.gpBank().record(0, 9).frequencyA() > 0.0, false);
    // A cancelled read stops before its last memory.
    QCOMPARE(rig.radio.commands().contains(QStringLiteral("MC009;")), !cancelled);
}

void TestKeyboard::heldEscapeThatClosedADialogDoesNotCancel()
{
    Rig rig;
    WinMain &win = rig.start();
    QVERIFY(tabTo(QStringLiteral("buttonReadGroup0")));
    press(Qt::Key_Space);
    QVERIFY(win.isTransferRunning());
    press(Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(win.winPrefs());
    auto *cancel = win.findChild<QPushButton *>(QStringLiteral("buttonCancelTransfer"));
    const auto send = [](QEvent::Type type, bool repeat) {
        QWidget *target = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                            : QApplication::focusWidget();
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(target, &event);
    };
    // Pressed in Preferences, which it closes; held, it repeats into the window.
    send(QEvent::KeyPress, false);
    QTRY_VERIFY(!win.winPrefs());
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    QVERIFY(cancel->isEnabled());
    send(QEvent::KeyRelease, false);
    // Let go of and pressed again, it is meant for the window.
    send(QEvent::KeyPress, false);
    QVERIFY(!cancel->isEnabled());
    rig.clock.runUntilIdle();
}

void TestKeyboard::preferencesDuringATransferApplyToTheNext()
{
    Rig rig;
    WinMain &win = rig.start();
    QVERIFY(tabTo(QStringLiteral("buttonReadGroup0")));
    press(Qt::Key_Space);
    QVERIFY(win.isTransferRunning());
    const int opened = int(rig.ui.facility->opened.size());
    press(Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(win.winPrefs());
    // Looking for the radio would take the port from under the transfer.
    QVERIFY(!win.winPrefs()->buttonFindRadio()->isEnabled());
    win.winPrefs()->popSerialBaudRate()->setCurrentText(QStringLiteral("9600"));
    win.winPrefs()->buttonOkayPushed();
    QVERIFY(!win.winPrefs());
    // Not under the running transfer.
    QApplication::processEvents();
    QCOMPARE(rig.ui.facility->opened.size(), opened);
    QVERIFY(win.isTransferRunning());
    rig.clock.runUntilIdle();
    QTRY_COMPARE(rig.ui.facility->opened.size(), opened + 1);
    QCOMPARE(rig.ui.facility->opened.last(), QStringLiteral("/dev/ttyTEST@9600"));
}

void TestKeyboard::readEditWriteUndoByKeysAlone()
{
    SimulatedRadio radio(SimulatedRadio::Model::K3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    SimulatedRadio::VfoState stored;
    stored.frequencyA = 7040000;
    stored.frequencyB = 7040000;
    stored.modeA = 2;
    stored.modeB = 2;
    radio.setChannel(3, SimulatedRadio::Channel::stored(stored));

    WindowRig rig;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("PortName"), radio.devicePath());
        s->setValue(QStringLiteral("AlertSeen"), true);
        s->setValue(QStringLiteral("TransferPacing"), QStringLiteral("Quick"));
    }
    rig.ownFacility.reset();
    auto facility = std::make_unique<SerialPortFacility>();
    WinMain::Dependencies deps;
    deps.settingsFile = rig.settingsPath;
    deps.facility = facility.release();
    deps.clock = std::make_unique<EventLoopClock>(0.2);
    deps.panels = std::move(rig.ownPanels);
    deps.beep = [&rig] { ++rig.beeps; };
    deps.watchDevices = false;
    deps.backupDir = rig.dir.filePath(QStringLiteral("backups"));
    rig.win = std::make_unique<WinMain>(std::move(deps));
    WinMain &win = *rig.win;
    win.showWindow();
    QVERIFY(waitActive(&win));
    QVERIFY(win.link().isOpen());

    // Read channels 00-09.
    QVERIFY(tabTo(QStringLiteral("buttonReadGroup0")));
    press(Qt::Key_Space);
    QVERIFY(win.isTransferRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 20000);
    QCOMPARE(win.gpBank().record(0, 3).frequencyA(), 7040.0);
    QCOMPARE(focusName(), QStringLiteral("buttonReadGroup0"));

    // Back into the table, down to channel 03, and type its new frequency.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("tableGroup0"));
    QTableView *table = win.tableWithTag(TagScheme::groupTable(0));
    press(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 3);
    QCOMPARE(table->currentIndex().column(), 0);
    press(Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != table);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("7050.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(win.gpBank().record(0, 3).frequencyA(), 7050.5);

    // Write the group: Tab to Write, then Space.
    QVERIFY(tabTo(QStringLiteral("buttonWriteGroup0")));
    press(Qt::Key_Space);
    QVERIFY(win.isTransferRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 30000);
    QCOMPARE(rig.beeps, 0);
    QCOMPARE(radio.channel(3).vfos.frequencyA, 7050500);
    QCOMPARE(focusName(), QStringLiteral("buttonWriteGroup0"));

    // Undo takes the edit back in the table; the radio keeps what it got.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(win.gpBank().record(0, 3).frequencyA(), 7040.0);
    QCOMPARE(radio.channel(3).vfos.frequencyA, 7050500);
}

void TestKeyboard::everyMenuItemHasItsOwnMnemonic()
{
    Rig rig;
    WinMain &win = rig.start();
    QList<QMenu *> menus;
    for (QAction *action : win.menuBar()->actions()) {
        if (action->menu())
            menus << action->menu();
    }
    QVERIFY(menus.size() >= 5);
    const auto mnemonic = [](const QString &text) {
        const qsizetype at = text.indexOf(u'&');
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    for (int i = 0; i < menus.size(); ++i) {
        QSet<QChar> taken;
        for (QAction *action : menus.at(i)->actions()) {
            if (action->isSeparator())
                continue;
            const QString where = menus.at(i)->title() + QStringLiteral(" > ") + action->text();
            const QChar key = mnemonic(action->text());
            QVERIFY2(!key.isNull(), qPrintable(where));
            QVERIFY2(!taken.contains(key), qPrintable(where));
            taken.insert(key);
            if (action->menu())
                menus << action->menu();
        }
    }
}

void TestKeyboard::radioTrafficByKeys()
{
    Rig rig;
    WinMain &win = rig.start();
    // Ctrl+Alt+T belongs to the desktop's terminal.
    press(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    RadioTrafficWindow *traffic = win.trafficWindow();
    QVERIFY(traffic);
    QVERIFY(traffic->isVisible());
    traffic->activateWindow();
    QVERIFY(waitActive(traffic));
    // Window > Main Window from the traffic window.
    QSignalSpy front(win.findChild<QAction *>(QStringLiteral("actionWindowFront")),
                     &QAction::triggered);
    QTest::keyClick(traffic->textTraffic(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(front.size(), 1);
    QTest::keyClick(traffic->textTraffic(), Qt::Key_Escape);
    QVERIFY(!traffic->isVisible());
}

void TestKeyboard::arrangeAndFindByKeysAlone()
{
    Rig rig;
    WinMain &win = rig.start();
    win.gpBank().record(0, 0).setName(QStringLiteral("Alpha"));
    win.gpBank().record(0, 0).setFrequencyA(7010.0);
    win.gpBank().record(0, 1).setName(QStringLiteral("Bravo"));
    win.gpBank().record(0, 1).setFrequencyA(7020.0);
    win.tables().reloadAll();
    QTableView *view = win.tableWithTag(201);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0));
    QTRY_VERIFY(view->hasFocus());

    press(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(win.gpBank().record(0, 1).name(), QStringLiteral("Alpha"));
    QVERIFY(view->hasFocus());
    QCOMPARE(view->currentIndex().row(), 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(win.gpBank().record(0, 0).name(), QStringLiteral("Alpha"));

    // The menu key opens the row's context menu; Escape closes it.
    press(Qt::Key_Menu);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("rowContextMenu"));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(focusName(), QStringLiteral("findText"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("bravo"));
    press(Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(view->currentIndex().row(), 1);
    QVERIFY(!win.isTransferRunning());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
