// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WinMain.h"
#include "link/TransceiverLink.h"
#include "support/EventWait.h"
#include "support/WindowRig.h"
#include "ui/tables/MemoryPages.h"
#include "ui/tables/TagScheme.h"

#include "support/SimulatedRadio.h"

#include <QAbstractButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

// While a transfer runs, the controls that would start another or edit a
// bank are disabled: a click made meanwhile does nothing, and the controls
// come back when the transfer has ended. The clicks here go through the
// window system's queue, as a real user's do.
class TestInputDuringTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void clickDuringAReadIsRefused();
    void pageBuiltDuringAReadIsDisabledToo();
};

namespace {

void clickThroughWindowSystem(QWidget *button)
{
    QWindow *window = button->window()->windowHandle();
    const QPoint local = button->mapTo(button->window(), button->rect().center());
    const QPoint global = button->mapToGlobal(button->rect().center());
    using Async = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::LeftButton,
                                                    Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Async>(window, local, global, Qt::NoButton,
                                                    Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

void TestInputDuringTransfer::clickDuringAReadIsRefused()
{
    WindowRig rig;
    if (!rig.plugIn())
        QSKIP("no pseudo-terminal available");
    SimulatedRadio &radio = *rig.radio;
    WinMain &win = rig.startOnPort(0.1);
    QVERIFY(waitExposed(&win));
    QVERIFY(win.link().isOpen());

    auto *read = win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand0"));
    auto *write = win.findChild<QAbstractButton *>(QStringLiteral("buttonWriteBand0"));
    QVERIFY(read && write);
    // 160 m, the first band, is the tab shown, so its buttons are on screen.
    QVERIFY(write->isVisible());

    // Once the read is under way (the band command has gone out), the user
    // clicks Write.
    bool clicked = false;
    bool writeEnabled = true;
    QMetaObject::Connection conn =
        connect(&radio, &SimulatedRadio::commandReceived, this, [&](const QString &command) {
            if (!clicked && command == QLatin1String("BN00;")) {
                clicked = true;
                writeEnabled = write->isEnabled();
                clickThroughWindowSystem(write);
            }
        });
    QTimer::singleShot(0, read, [read] { read->click(); });
    QTRY_VERIFY_WITH_TIMEOUT(clicked, 5000);
    QVERIFY(!writeEnabled);
    QVERIFY(!read->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 20000);
    disconnect(conn);
    QVERIFY(write->isEnabled());
    QVERIFY(read->isEnabled());
    // A click still on its way arrives now, and must start nothing.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
    QVERIFY(!win.isTransferRunning());

    // The read ran whole; the click started nothing.
    const QStringList log = radio.commandLog();
    QVERIFY2(log.contains(QStringLiteral("MC103;")), qPrintable(log.join(QLatin1Char(' '))));
    QCOMPARE(log.count(QStringLiteral("BN00;")), 1);
    QCOMPARE(log.count(QStringLiteral("SWT15;")), 0);
}

void TestInputDuringTransfer::pageBuiltDuringAReadIsDisabledToo()
{
    WindowRig rig;
    if (!rig.plugIn())
        QSKIP("no pseudo-terminal available");
    SimulatedRadio &radio = *rig.radio;
    WinMain &win = rig.startOnPort(0.1);
    QVERIFY(waitExposed(&win));
    QVERIFY(win.link().isOpen());
    auto *read = win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand0"));
    auto *tabs = win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"));
    QVERIFY(read && tabs);

    // Mid-read, a page is built while hidden (as a transfer's result or a
    // lookup builds it), and then the user opens it; another is opened
    // unbuilt. Neither may take edits or start transfers meanwhile.
    struct Seen
    {
        bool readEnabled = true;
        QAbstractItemView::EditTriggers triggers;
    };
    QList<Seen> seen;
    bool done = false;
    auto look = [&](int band) {
        tabs->setCurrentIndex(band);
        const QString n = QString::number(band);
        auto *b = win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand") + n);
        auto *t = win.findChild<QTableView *>(QStringLiteral("tableBand") + n);
        if (!b || !t || !t->model())
            return Seen{};
        return Seen{b->isEnabled(), t->editTriggers()};
    };
    QMetaObject::Connection conn =
        connect(&radio, &SimulatedRadio::commandReceived, this, [&](const QString &command) {
            if (!done && command == QLatin1String("BN00;")) {
                done = true;
                win.pages().buildPageOfTable(TagScheme::bandTable(5));
                seen.append(look(5));
                seen.append(look(7));
            }
        });
    QTimer::singleShot(0, read, [read] { read->click(); });
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    for (const Seen &s : std::as_const(seen)) {
        QVERIFY(!s.readEnabled);
        QCOMPARE(s.triggers, QAbstractItemView::NoEditTriggers);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 20000);
    disconnect(conn);
    // Both come back with the rest.
    for (int band : {5, 7}) {
        const Seen s = look(band);
        QVERIFY(s.readEnabled);
        QVERIFY(s.triggers.testFlag(QAbstractItemView::DoubleClicked));
    }
}

QTEST_MAIN(TestInputDuringTransfer)
#include "tst_inputduringtransfer.moc"
