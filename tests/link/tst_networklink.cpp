// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WinMain.h"
#include "link/EventLoopClock.h"
#include "link/NetworkAddress.h"
#include "link/NetworkPortFacility.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/EventWait.h"
#include "support/PortRig.h"
#include "support/SimulatedRadio.h"
#include "support/TcpBridge.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"
#include "ui/radio/StatusLight.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The link to a radio served over the network as a raw TCP stream, as
// ser2net serves a serial port: the simulated radio's pseudo-terminal
// behind a TCP bridge on the loopback interface.
class TestNetworkLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void parsesAddressesStrictly_data();
    void parsesAddressesStrictly();
    void connectsAndProbes();
    void refusedThenComesUp();
    void invalidAddressContactsNothing();
    void unresolvableHostIsUnreachable();
    void droppedConnectionComesBack();
    void serverClosingAtOnceBacksOff();
    void transfersOverTcp();
    void dropMidWriteNamesTheMemory();
    void windowLightsFollowTheConnection();
};

namespace {

using Sim = SimulatedRadio;
using N = LinkStatus::Network;

// A port number that nothing listens on: taken, then let go.
quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    return server.serverPort();
}

// The radio behind a bridge, and the link, the parser and a transfer on
// the real event loop.
struct Remote : PortRig
{
    explicit Remote(int oneWayMs = 0) : bridge(sim.devicePath())
    {
        sim.setReplyDelayMs(2);
        sim.setBandChangeMs(30);
        sim.setKeyDelayMs(2);
        bridge.setLatencyMs(oneWayMs, oneWayMs);
        link.setReconnectDelays(10, 80);
        QObject::connect(&link, &TransceiverLink::replyReceived, &link,
                         [this](const QString &reply) {
                             if (reply.startsWith(QLatin1String("OM")))
                                 ++optionReports;
                         });
        transfer.setPacing(TransferPacing::Quick);
        transfer.setCheckWrites(true);
    }
    bool start()
    {
        if (!sim.isValid() || !bridge.listen())
            return false;
        link.openSerPort(bridge.address(), {});
        return waitUntil([this] { return optionReports > 0; }, 20000);
    }
    TransferOutcome run(const std::function<bool()> &begin) { return PortRig::run(begin, 60000); }

    TcpBridge bridge;
    int optionReports = 0;
};

// The first status seen with that reason, or null.
const LinkStatus *seenWith(const QList<LinkStatus> &seen, LinkStatus::Network reason)
{
    for (const LinkStatus &s : seen) {
        if (s.network == reason && !s.open)
            return &s;
    }
    return nullptr;
}

Sim::Channel stored(qint64 a, qint64 b, int modeA, int modeB, bool split = false)
{
    return Sim::Channel::stored(Sim::VfoState::of(a, b, modeA, modeB, split));
}

void storableGroup(MemoryBank &groups, int group)
{
    for (int s = 0; s < 10; ++s) {
        MemoryDataSet &r = groups.record(group, s);
        r.setFrequencyA(21000.0 + s);
        r.setFrequencyB(21100.5);
        r.setModeA(s % 2 ? 2 : 1); // USB, LSB
        r.setModeB(1);
        r.setSplit(s == 4);
    }
}

} // namespace

void TestNetworkLink::parsesAddressesStrictly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("meant");   // taken as an address, not a port name
    QTest::addColumn<QString>("host"); // null: refused
    QTest::addColumn<int>("port");

    QTest::newRow("name") << "shack-pi:3001" << true << "shack-pi" << 3001;
    QTest::newRow("dotted name") << "rig.example.org:7000" << true << "rig.example.org" << 7000;
    QTest::newRow("ipv4") << "192.168.1.20:4001" << true << "192.168.1.20" << 4001;
    QTest::newRow("ipv6") << "[2001:db8::5]:3001" << true << "2001:db8::5" << 3001;
    QTest::newRow("ipv6 loopback") << "[::1]:1" << true << "::1" << 1;
    QTest::newRow("ipv6 with scope") << "[fe80::1%eth0]:3001" << true << "fe80::1%eth0" << 3001;
    QTest::newRow("ipv4 in brackets") << "[192.168.1.20]:3001" << true << QString() << 0;
    QTest::newRow("highest port") << "pi:65535" << true << "pi" << 65535;

    QTest::newRow("port 0") << "pi:0" << true << QString() << 0;
    QTest::newRow("port too high") << "pi:65536" << true << QString() << 0;
    QTest::newRow("leading zero") << "pi:03001" << true << QString() << 0;
    QTest::newRow("signed port") << "pi:+3001" << true << QString() << 0;
    QTest::newRow("no port") << "pi:" << true << QString() << 0;
    QTest::newRow("no host") << ":3001" << true << QString() << 0;
    QTest::newRow("space") << "pi :3001" << true << QString() << 0;
    QTest::newRow("trailing space") << "pi:3001 " << true << QString() << 0;
    QTest::newRow("ipv6 without brackets") << "2001:db8::5:3001" << true << QString() << 0;
    QTest::newRow("name in brackets") << "[pi]:3001" << true << QString() << 0;
    QTest::newRow("open bracket") << "[::1:3001" << true << QString() << 0;
    QTest::newRow("ipv4 out of range") << "300.1.1.1:3001" << true << QString() << 0;
    QTest::newRow("short ipv4") << "10.1:3001" << true << QString() << 0;
    QTest::newRow("hyphen at label end") << "pi-.lan:3001" << true << QString() << 0;
    QTest::newRow("underscore") << "my_pi:3001" << true << QString() << 0;
    QTest::newRow("url") << "tcp://pi:3001" << true << QString() << 0;
    QTest::newRow("path with colon") << "/dev/serial/by-path/pci-0:1.0" << false << QString() << 0;
    QTest::newRow("path like an address") << "/pi:3001" << false << QString() << 0;
    QTest::newRow("port name") << "ttyUSB0" << false << QString() << 0;
}

void TestNetworkLink::parsesAddressesStrictly()
{
    QFETCH(QString, text);
    QFETCH(bool, meant);
    QFETCH(QString, host);
    QFETCH(int, port);
    QCOMPARE(NetworkAddress::isMeantAsAddress(text), meant);
    const std::optional<NetworkAddress> address = NetworkAddress::parse(text);
    QCOMPARE(address.has_value(), !host.isNull());
    if (address) {
        QCOMPARE(address->host, host);
        QCOMPARE(int(address->port), port);
        QCOMPARE(address->text(), text);
    }
}

void TestNetworkLink::connectsAndProbes()
{
    Remote remote;
    QVERIFY(remote.start());
    QVERIFY(remote.link.isOpen());
    QVERIFY(remote.link.isNetworkPort());
    const LinkStatus s = remote.link.status();
    QVERIFY(s.open);
    QCOMPARE(s.problem, LinkStatus::Problem::None);
    QCOMPARE(s.network, N::None);
    QCOMPARE(s.devicePath, remote.bridge.address());
    QCOMPARE(remote.sim.commandLog(),
             QStringList({QStringLiteral("AI0;"), QStringLiteral("K30;"), QStringLiteral("OM;")}));
    // The serial side stays shut.
    QVERIFY(!remote.link.facility()->isOpen());
    QCOMPARE(remote.bridge.connections(), 1);
}

void TestNetworkLink::refusedThenComesUp()
{
    Sim sim;
    if (!sim.isValid())
        QSKIP("no pseudo-terminal available");
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    TransceiverLink link;
    link.setReconnectDelays(10, 40);
    QList<LinkStatus> seen;
    connect(&link, &TransceiverLink::statusChanged, this,
            [&](const LinkStatus &s) { seen.append(s); });
    link.openSerPort(QStringLiteral("127.0.0.1:%1").arg(port), {});
    // Connecting first, lights off.
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last().network, N::Connecting);
    QVERIFY(!seen.last().open);

    // Seen as it happens: between retries the link is connecting again.
    QTRY_VERIFY_WITH_TIMEOUT(seenWith(seen, N::Refused), 20000);
    QCOMPARE(seenWith(seen, N::Refused)->problem, LinkStatus::Problem::OpenFailed);
    // Pauses grow, up to their bound.
    QTRY_COMPARE_WITH_TIMEOUT(link.reconnectDelayMs(), 40, 20000);

    // Brought up at the far end: the link finds it by itself.
    TcpBridge bridge(sim.devicePath());
    QVERIFY(bridge.listen(port));
    QTRY_VERIFY_WITH_TIMEOUT(link.isOpen(), 20000);
    QVERIFY(link.status().open);
    QTRY_VERIFY_WITH_TIMEOUT(sim.commandLog().contains(QStringLiteral("OM;")), 20000);
    QVERIFY(!link.isReconnectPending());
    QCOMPARE(bridge.connections(), 1);
}

void TestNetworkLink::invalidAddressContactsNothing()
{
    TransceiverLink link;
    link.openSerPort(QStringLiteral("shack-pi:99999"), {});
    QVERIFY(!link.isOpen());
    QCOMPARE(link.status().network, N::Invalid);
    QCOMPARE(link.status().problem, LinkStatus::Problem::OpenFailed);
    QVERIFY(!link.isReconnectPending());
    QSignalSpy dropped(&link, &TransceiverLink::commandDropped);
    link.writeToTrx(QStringLiteral("FA;"));
    QCOMPARE(dropped.count(), 1);
}

void TestNetworkLink::unresolvableHostIsUnreachable()
{
    // ".invalid" never resolves; without a resolver at all the lookup
    // fails too, or the connection times out: unreachable in every case.
    TransceiverLink link;
    auto *facility = static_cast<NetworkPortFacility *>(link.networkFacility());
    facility->setConnectTimeoutMs(3000);
    link.setReconnectDelays(60000, 60000);
    link.openSerPort(QStringLiteral("no-such-radio.invalid:3001"), {});
    QTRY_COMPARE_WITH_TIMEOUT(link.status().network, N::Unreachable, 30000);
    QVERIFY(!link.isOpen());
    QVERIFY(link.isReconnectPending());
}

void TestNetworkLink::droppedConnectionComesBack()
{
    Remote remote;
    QVERIFY(remote.start());
    QSignalSpy removed(&remote.link, &TransceiverLink::linkLost);
    remote.sim.clearCommandLog();
    // Half a reply on its way when the network fails.
    remote.sim.sendRaw("FA0001");
    QTRY_COMPARE_WITH_TIMEOUT(remote.link.pendingText(), QStringLiteral("FA0001"), 20000);

    remote.bridge.dropClient();
    QVERIFY(removed.wait(20000));
    QCOMPARE(removed.count(), 1);
    const LinkStatus s = remote.link.status();
    QVERIFY(!s.open);
    QCOMPARE(s.problem, LinkStatus::Problem::Removed);
    QCOMPARE(s.network, N::Dropped);

    // Back by itself, probed again; the new stream's first reply stands
    // alone.
    QTRY_COMPARE_WITH_TIMEOUT(remote.optionReports, 2, 20000);
    QCOMPARE(remote.link.pendingText(), QString());
    QVERIFY(remote.link.isOpen());
    QCOMPARE(remote.bridge.connections(), 2);
    QCOMPARE(remote.sim.commandLog(),
             QStringList({QStringLiteral("AI0;"), QStringLiteral("K30;"), QStringLiteral("OM;")}));

    // A new serial device says nothing about the network: no reconnect.
    remote.link.serialPortsAdded();
    QVERIFY(remote.link.isOpen());
    QCOMPARE(remote.bridge.connections(), 2);
}

void TestNetworkLink::serverClosingAtOnceBacksOff()
{
    // A server that takes each connection and closes it (its device held
    // by another client) is not hammered: the pauses grow to their bound.
    TcpBridge bridge(QStringLiteral("/nonexistent/radio"));
    QVERIFY(bridge.listen());
    TransceiverLink link;
    link.setReconnectDelays(10, 40);
    QList<LinkStatus> seen;
    connect(&link, &TransceiverLink::statusChanged, this,
            [&](const LinkStatus &s) { seen.append(s); });
    QSignalSpy removed(&link, &TransceiverLink::linkLost);
    link.openSerPort(bridge.address(), {});
    QTRY_VERIFY_WITH_TIMEOUT(removed.count() >= 3, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(link.reconnectDelayMs(), 40, 20000);
    QVERIFY(bridge.refusals() >= 3);
    QVERIFY(seenWith(seen, N::Dropped));
}

void TestNetworkLink::transfersOverTcp()
{
    // 10 ms each way, as a link across town.
    Remote remote(10);
    QVERIFY(remote.start());

    for (int s = 0; s < 4; ++s)
        remote.sim.setChannel(Sim::quickChannel(3, s),
                              stored(7010000 + 1000 * s, 7150000, s == 2 ? 1 : 2, 1, s == 1));
    QCOMPARE(remote.run([&] { return remote.transfer.readAllBand(3); }), TransferOutcome::Done);
    for (int s = 0; s < 4; ++s) {
        const MemoryDataSet &r = remote.bands.record(3, s);
        QCOMPARE(r.frequencyA(), 7010.0 + s);
        QCOMPARE(r.frequencyB(), 7150.0);
        QCOMPARE(r.modeA(), s == 2 ? 1 : 2);
        QCOMPARE(r.split(), s == 1);
    }

    storableGroup(remote.groups, 5);
    QCOMPARE(remote.run([&] { return remote.transfer.writeGpGroup(5); }), TransferOutcome::Done);
    QCOMPARE(remote.transfer.lastMessage(),
             QStringLiteral("Wrote channels 50\u201359 and checked it"));
    for (int s = 0; s < 10; ++s) {
        const Sim::Channel c = remote.sim.channel(50 + s);
        QVERIFY(!c.empty);
        QCOMPARE(c.vfos.frequencyA, qint64(21000000 + 1000 * s));
        QCOMPARE(c.vfos.frequencyB, qint64(21100500));
        QCOMPARE(c.vfos.split, s == 4);
    }
    // Stored, then recalled again to be checked.
    QCOMPARE(remote.sim.commandLog().count(QStringLiteral("MC055;")), 2);
}

void TestNetworkLink::dropMidWriteNamesTheMemory()
{
    Remote remote;
    QVERIFY(remote.start());
    storableGroup(remote.groups, 2);
    Sim::Channel before[10];
    for (int s = 0; s < 10; ++s)
        before[s] = remote.sim.channel(20 + s);

    // The network fails as channel 24 is recalled to be stored: nothing
    // more reaches the radio.
    QSignalSpy removed(&remote.link, &TransceiverLink::linkLost);
    connect(&remote.sim, &Sim::commandReceived, this, [&](const QString &command) {
        if (command != QLatin1String("MC024;") || remote.sim.commandLog().count(command) != 1)
            return;
        remote.sim.setSilent(true);
        QTimer::singleShot(0, &remote.bridge, [&] { remote.bridge.dropClient(); });
    });
    QCOMPARE(remote.run([&] { return remote.transfer.writeGpGroup(2); }),
             TransferOutcome::LinkLost);
    QCOMPARE(removed.count(), 1);
    const TransferResult &r = remote.transfer.lastResult();
    QVERIFY2(r.message.startsWith(QLatin1String("Radio disconnected during the transfer")),
             qPrintable(r.message));
    // Channel 24's recall went out behind channel 23's check, which the
    // failure cut short: 23 is stored, 24 untouched.
    QCOMPARE(r.stoppedAt, QStringLiteral("channel 23"));
    QVERIFY2(r.message.contains(QStringLiteral("Stored, not checked: channel 23. Not touched: "
                                               "channels 24–29")),
             qPrintable(r.message));
    QCOMPARE(remote.link.status().network, N::Dropped);

    // Channels 20 to 23 were written; 25 to 29 never reached.
    for (int s = 0; s < 4; ++s)
        QVERIFY(!remote.sim.channel(20 + s).empty);
    for (int s = 5; s < 10; ++s)
        QVERIFY(remote.sim.channel(20 + s) == before[s]);
    QVERIFY(!remote.sim.commandLog().contains(QStringLiteral("MC025;")));
}

void TestNetworkLink::windowLightsFollowTheConnection()
{
    Sim sim;
    TcpBridge bridge(sim.devicePath());
    if (!sim.isValid() || !bridge.listen())
        QSKIP("no pseudo-terminal or loopback");
    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    {
        QSettings s(settingsPath, QSettings::IniFormat);
        s.setValue(QStringLiteral("PortName"), bridge.address());
        s.setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMain::Dependencies deps;
    deps.settingsFile = settingsPath;
    deps.backupDir = dir.filePath(QStringLiteral("backups"));
    deps.watchDevices = false;
    deps.beep = [] {};
    WinMain win(std::move(deps));
    win.showWindow();
    win.link().setReconnectDelays(10, 80);

    const QImage green = StatusLight::pixmap(true).toImage();
    auto lightsGreen = [&] {
        return win.img1()->pixmap().toImage() == green && win.img2()->pixmap().toImage() == green;
    };
    QTRY_VERIFY_WITH_TIMEOUT(lightsGreen(), 20000);
    QCOMPARE(win.img1()->toolTip(), QStringLiteral("Connected to %1").arg(bridge.address()));
    QTRY_VERIFY_WITH_TIMEOUT(sim.commandLog().contains(QStringLiteral("OM;")), 20000);

    // The network fails: red, and the tip says so, as the window shows it
    // (the window's own handler runs first); then back by itself.
    bool redOnDrop = false;
    QString tipOnDrop;
    connect(&win.link(), &TransceiverLink::statusChanged, this, [&](const LinkStatus &s) {
        if (s.network == N::Dropped && tipOnDrop.isNull()) {
            redOnDrop = !lightsGreen();
            tipOnDrop = win.img1()->toolTip();
            QCOMPARE(tipOnDrop, StatusLight::toolTip(s));
        }
    });
    bridge.dropClient();
    QTRY_VERIFY_WITH_TIMEOUT(!tipOnDrop.isNull(), 20000);
    QVERIFY(redOnDrop);
    QVERIFY2(tipOnDrop.contains(QLatin1String("dropped")), qPrintable(tipOnDrop));
    QTRY_VERIFY_WITH_TIMEOUT(lightsGreen(), 20000);
    QCOMPARE(bridge.connections(), 2);

    // A new serial device leaves the network connection alone.
    win.serialPortsAdded();
    QVERIFY(lightsGreen());
    QCOMPARE(bridge.connections(), 2);
}

QTEST_MAIN(TestNetworkLink)
#include "tst_networklink.moc"
