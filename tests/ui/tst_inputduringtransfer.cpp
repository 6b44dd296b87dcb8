#include "app/WinMain.h"
#include "link/EventLoopClock.h"
#include "link/TransceiverLink.h"

#include "support/SimulatedRadio.h"

#include <QAbstractButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

// A click made while a transfer waits on the radio must be held, not acted
// on, and handled in order once the transfer has returned. The clicks here
// go through the window system's queue, as a real user's do.
class TestInputDuringTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void clickDuringAReadIsHeldUntilItEnds();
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

void TestInputDuringTransfer::clickDuringAReadIsHeldUntilItEnds()
{
    SimulatedRadio radio(SimulatedRadio::Model::K3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");

    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    {
        QSettings s(settingsPath, QSettings::IniFormat);
        s.setValue(QStringLiteral("PortName"), radio.devicePath());
        s.setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMain::Dependencies deps;
    deps.settingsFile = settingsPath;
    deps.clock = std::make_unique<EventLoopClock>(0.1);
    deps.watchDevices = false;
    deps.beep = [] {};
    WinMain win(std::move(deps));
    win.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QVERIFY(win.link().isOpen());

    auto *read = win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand0"));
    auto *write = win.findChild<QAbstractButton *>(QStringLiteral("buttonWriteBand0"));
    QVERIFY(read && write);
    // 160 m, the first band, is the tab shown, so its buttons are on screen.
    QVERIFY(write->isVisible());

    // Once the read is under way (the band command has gone out), the user
    // clicks Write.
    bool clicked = false;
    QMetaObject::Connection conn =
        connect(&radio, &SimulatedRadio::commandReceived, this, [&](const QString &command) {
            if (!clicked && command == QLatin1String("BN00;")) {
                clicked = true;
                clickThroughWindowSystem(write);
            }
        });
    QTimer::singleShot(0, read, [read] { read->click(); });
    // The read's own commands all precede the first command of the write.
    QTRY_VERIFY2_WITH_TIMEOUT(radio.commandLog().contains(QStringLiteral("SWT39;")),
                              qPrintable(radio.commandLog().join(QLatin1Char(' '))), 20000);
    disconnect(conn);
    QVERIFY(clicked);

    const QStringList log = radio.commandLog();
    const qsizetype lastQuery = log.lastIndexOf(QStringLiteral("DB;"));
    const qsizetype firstStore = log.indexOf(QStringLiteral("SWT15;"));
    QVERIFY2(lastQuery >= 0 && firstStore > lastQuery, qPrintable(log.join(QLatin1Char(' '))));
    // The write ran whole after the read: its band command, then all four slots.
    QCOMPARE(log.count(QStringLiteral("BN00;")), 2);
    QCOMPARE(log.count(QStringLiteral("SWT15;")), 4);
}

QTEST_MAIN(TestInputDuringTransfer)
#include "tst_inputduringtransfer.moc"
