// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "support/ScriptedRadio.h"
#include "support/VirtualClock.h"
#include "ui/radio/WinPefs.h"
#include "ui/tables/TagScheme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>

// The main window on small screens and at scale factor 2 (this test runs
// once at each scale; see CMakeLists): what the user needs stays within
// reach, and the window's size and split are kept between runs.
class TestSmallScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void everythingIsReachable();
    void sizeAndSplitAreKept();
    void statusMessagesReadWhole();
    void preferencesGrowWithWhatTheySay();
    void firstSplitShowsRowsOfBothBanks();
};

namespace {

// What a window may fill: the screen (a 1024x600 netbook, or 1920x1080 at
// scale factor 2) less a desktop panel and a title bar.
QSize clientArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry().size() - QSize(0, 32 + 32);
}

// The whole of `w` is inside its window and not hidden away.
bool withinWindow(const QWidget *w)
{
    if (!w->isVisible() || w->visibleRegion().isEmpty())
        return false;
    const QRect inWindow(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return w->window()->rect().contains(inWindow);
}

} // namespace

void TestSmallScreens::everythingIsReachable()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start(&radio, std::move(ownClock));
    // The first start, with no size stored, fits the screen.
    QVERIFY(win.screen()->availableGeometry().contains(win.frameGeometry()));
    const QSize area = clientArea();
    win.resize(area);
    QVERIFY(waitExposed(&win));
    QVERIFY2(win.size() == area,
             qPrintable(QStringLiteral("%1x%2").arg(win.width()).arg(win.height())));
    QVERIFY(withinWindow(win.statusBar()));

    for (const char *name : {"tabViewBands", "tabViewGroups"}) {
        auto *tabs = win.findChild<QTabWidget *>(QLatin1String(name));
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            const auto buttons = tabs->widget(i)->findChildren<QPushButton *>();
            QVERIFY(!buttons.isEmpty());
            for (QPushButton *b : buttons)
                QVERIFY2(withinWindow(b), qPrintable(b->objectName()));
            auto *view = tabs->widget(i)->findChild<QTableView *>();
            QVERIFY(withinWindow(view));
            // Every row can be scrolled to.
            const int last = view->model()->rowCount() - 1;
            for (int row : {0, last}) {
                const QModelIndex index = view->model()->index(row, 0);
                view->scrollTo(index);
                QVERIFY2(view->viewport()->rect().intersects(view->visualRect(index)),
                         qPrintable(QStringLiteral("%1 row %2").arg(view->objectName()).arg(row)));
            }
        }
    }
    for (const char *name :
         {"buttonImportBands", "buttonExportBands", "buttonImportAllGp", "buttonExportAllGp"})
        QVERIFY2(withinWindow(win.findChild<QPushButton *>(QLatin1String(name))), name);

    // A transfer's progress and Cancel show in the status bar.
    QVERIFY(QMetaObject::invokeMethod(rig.button(QStringLiteral("buttonReadGroup0")), "click"));
    auto *cancel = win.findChild<QPushButton *>(QStringLiteral("buttonCancelTransfer"));
    QVERIFY(win.isTransferRunning());
    QVERIFY(withinWindow(cancel));
    clock.runUntilIdle();
    QVERIFY(!win.isTransferRunning());
}

void TestSmallScreens::sizeAndSplitAreKept()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    QList<int> split;
    {
        WinMain &win = rig.start();
        win.resize(clientArea() - QSize(40, 0));
        QVERIFY(waitExposed(&win));
        auto *splitter = win.findChild<QSplitter *>(QStringLiteral("splitterBanks"));
        QVERIFY(splitter);
        // A split of the user's own, a third of the spare room to the bands.
        const QList<int> sizes = splitter->sizes();
        const int total = sizes.at(0) + sizes.at(1);
        const int bandsAtLeast = splitter->widget(0)->minimumSizeHint().height();
        const int room = total - bandsAtLeast - splitter->widget(1)->minimumSizeHint().height();
        QVERIFY(room > 0);
        split = {bandsAtLeast + room / 3, total - bandsAtLeast - room / 3};
        splitter->setSizes(split);
        QCOMPARE(splitter->sizes(), split);
        win.close();
        rig.win.reset();
    }
    WindowRig again;
    QFile::remove(again.settingsPath);
    QVERIFY(QFile::copy(rig.settingsPath, again.settingsPath));
    WinMain &win = again.start();
    QVERIFY(waitExposed(&win));
    QCOMPARE(win.size(), clientArea() - QSize(40, 0));
    QCOMPARE(win.findChild<QSplitter *>(QStringLiteral("splitterBanks"))->sizes(), split);
}

void TestSmallScreens::statusMessagesReadWhole()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    win.resize(clientArea());
    QVERIFY(waitExposed(&win));
    auto *label = win.statusBar()->findChild<QLabel *>(QStringLiteral("statusMessage"));
    QVERIFY(label);
    // The end names the fix; a plain status bar cut it off at the edge.
    const QString fix = QStringLiteral(
        "The radio on /dev/ttyUSB0 does not answer at 38400 baud. Most likely its RS232 speed "
        "(CONFIG:RS232) is another: set both to the same, or use Find Radio in Preferences. Is "
        "the radio on?");
    win.statusBar()->showMessage(fix);
    QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
    QCOMPARE(label->text(), fix);
    QCOMPARE(label->accessibleName(), fix);
    QTRY_VERIFY(withinWindow(label));
    QVERIFY(withinWindow(win.statusBar()));

    // Longer than three lines: cut short, whole one hover away and for a
    // screen reader.
    const QString longer = QStringList(6, fix).join(QLatin1Char(' '));
    win.statusBar()->showMessage(longer);
    QApplication::processEvents();
    QVERIFY(label->text().endsWith(QChar(0x2026)));
    QCOMPARE(label->text().count(QLatin1Char('\n')), 2);
    QCOMPARE(label->toolTip(), longer);
    QCOMPARE(label->accessibleName(), longer);
    QCOMPARE(win.statusBar()->currentMessage(), longer);
    QTRY_VERIFY(label->height() >= 3 * label->fontMetrics().lineSpacing());
    QVERIFY(withinWindow(label));

    // Cleared with the message.
    win.statusBar()->clearMessage();
    QApplication::processEvents();
    QCOMPARE(label->text(), QString());
}

void TestSmallScreens::preferencesGrowWithWhatTheySay()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    win.resize(clientArea());
    QVERIFY(waitExposed(&win));
    win.menuPreferencesWin();
    WinPefs *prefs = win.winPrefs();
    QVERIFY(prefs);
    QVERIFY(waitExposed(prefs));
    // A network port's description and a long Find Radio result.
    prefs->popSerialPort()->lineEdit()->setText(QStringLiteral("shack-pi:3001"));
    prefs->findStatus()->setText(
        QStringLiteral("No radio answered at 4800, 9600, 19200 or 38400 baud. Check that the "
                       "radio is on and its cable plugged in. Not opened: /dev/ttyS0: busy; "
                       "/dev/ttyS1: busy; /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ1B3-"
                       "if00-port0: permission denied; /dev/ttyUSB1: busy."));
    // Every label shows all its lines, every box its full height, the check
    // box its whole text, and the sheet stays on the screen.
    const auto whole = [&] {
        QStringList cut;
        for (QLabel *label : prefs->findChildren<QLabel *>()) {
            if (label->isVisible() && label->wordWrap() &&
                label->height() < label->heightForWidth(label->width()))
                cut << label->objectName();
        }
        for (QWidget *w : prefs->findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<QComboBox *>(w) || qobject_cast<QCheckBox *>(w) ||
                                     qobject_cast<QAbstractButton *>(w)))
                continue;
            if (w->height() < w->sizeHint().height() ||
                (qobject_cast<QCheckBox *>(w) && w->width() < w->sizeHint().width()))
                cut << w->objectName();
        }
        return cut.join(QLatin1String(", "));
    };
    QTRY_COMPARE(whole(), QString());
    QVERIFY(prefs->screen()->availableGeometry().contains(prefs->frameGeometry()));
}

void TestSmallScreens::firstSplitShowsRowsOfBothBanks()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    // A window as large as the desktop lets it be, with no split stored: a
    // first start on that screen, or one after the user sized the window.
    QWidget sized;
    sized.resize(clientArea());
    rig.settings()->setValue(QStringLiteral("WindowGeometry"), sized.saveGeometry());
    WinMain &win = rig.start();
    QVERIFY(waitExposed(&win));
    QCOMPARE(win.size(), clientArea());
    auto *splitter = win.findChild<QSplitter *>(QStringLiteral("splitterBanks"));
    QVERIFY(splitter);
    // Rows a table shows whole, and the rows it has (a band has four).
    const auto rowsShown = [](QWidget *pane) {
        for (QTableView *view : pane->findChildren<QTableView *>()) {
            if (!view->isVisible())
                continue;
            const int rowHeight = view->verticalHeader()->defaultSectionSize();
            return qMin(view->viewport()->height() / rowHeight, view->model()->rowCount());
        }
        return -1;
    };
    const auto rowsOf = [](QWidget *pane) {
        for (QTableView *view : pane->findChildren<QTableView *>()) {
            if (view->isVisible())
                return view->model()->rowCount();
        }
        return -1;
    };
    // On a 1024x600 netbook and at scale 2 on 1920x1080 alike: all of a
    // band and five channels, without dragging the split. The buttons
    // beside the tables and the one-line status area make the room.
    QTRY_VERIFY2(rowsShown(splitter->widget(0)) >= qMin(5, rowsOf(splitter->widget(0))) &&
                     rowsShown(splitter->widget(1)) >= 5,
                 qPrintable(QStringLiteral("bands %1, channels %2 rows")
                                .arg(rowsShown(splitter->widget(0)))
                                .arg(rowsShown(splitter->widget(1)))));
    QCOMPARE(rowsOf(splitter->widget(0)), 4);
}

QTEST_MAIN(TestSmallScreens)
#include "tst_smallscreens.moc"
