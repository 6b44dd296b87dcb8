// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/EventWait.h"
#include "support/PortRig.h"
#include "support/SimulatedRadio.h"
#include "support/StockedRadio.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

// Transfers with quick pacing and checking against the simulated radio
// served on its own TCP port, as a radio behind ser2net, answering after a
// round trip of its own: every step goes through the network link, and
// later steps go out before earlier answers are in.
class TestNetworkTransfers : public QObject
{
    Q_OBJECT
private slots:
    void roundTripIsMeasured();
    void mainOperationsGoThrough_data();
    void mainOperationsGoThrough();
    void dropMidWriteNamesTheMemory_data();
    void dropMidWriteNamesTheMemory();
};

namespace {

using Sim = SimulatedRadio;

struct Remote : PortRig
{
    explicit Remote(int roundTripMs)
    {
        sim.setReplyDelayMs(roundTripMs);
        sim.setBandChangeMs(30);
        sim.setBandChangeHoldsCommands(true);
        sim.setKeyDelayMs(2);
        link.setReconnectDelays(10000, 10000);
        QObject::connect(&link, &TransceiverLink::replyReceived, &link,
                         [this](const QString &reply) {
                             if (reply.startsWith(QLatin1String("OM")))
                                 probed = true;
                         });
        transfer.setPacing(TransferPacing::Quick);
        transfer.setCheckWrites(true);
    }
    bool start()
    {
        if (!sim.isValid() || !sim.listen())
            return false;
        link.openSerPort(sim.address(), {});
        return waitUntil([this] { return probed; }, 20000);
    }
    TransferOutcome run(const std::function<bool()> &begin) { return PortRig::run(begin, 120000); }

    bool probed = false;
};

void storableGroup(MemoryBank &groups, int group)
{
    for (int s = 0; s < 10; ++s) {
        MemoryDataSet &r = groups.record(group, s);
        r.setFrequencyA(21000.0 + s);
        r.setFrequencyB(21100.5);
        r.setModeA(s % 2 ? 2 : 1);
        r.setModeB(1);
        r.setSplit(s == 4);
    }
}

bool same(const Sim::Channel &c, const MemoryDataSet &r)
{
    if (c.empty)
        return r.frequencyA() < 1.0;
    return qint64(r.frequencyA() * 1000 + 0.5) == c.vfos.frequencyA &&
           qint64(r.frequencyB() * 1000 + 0.5) == c.vfos.frequencyB && r.split() == c.vfos.split;
}

enum class Operation
{
    ReadBand,
    ReadGroup,
    ReadEverything,
    WriteBand,
    WriteGroup,
    WriteChannel,
};

} // namespace

Q_DECLARE_METATYPE(Operation)

void TestNetworkTransfers::roundTripIsMeasured()
{
    // From the probe, before any transfer, then from the answers.
    Remote remote(150);
    if (!remote.start())
        QSKIP("no pseudo-terminal or loopback");
    QVERIFY2(remote.radio.probeRoundTrip() >= 0.15,
             qPrintable(QString::number(remote.radio.probeRoundTrip())));
    QCOMPARE(remote.run([&] { return remote.transfer.readGpGroup(0); }), TransferOutcome::Done);
    QVERIFY2(remote.transfer.runner().roundTrip() >= 0.15,
             qPrintable(QString::number(remote.transfer.runner().roundTrip())));
}

void TestNetworkTransfers::mainOperationsGoThrough_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("roundTripMs");
    QTest::newRow("read a band, 20 ms") << Operation::ReadBand << 20;
    QTest::newRow("read a band, 250 ms") << Operation::ReadBand << 250;
    QTest::newRow("read a group, 20 ms") << Operation::ReadGroup << 20;
    QTest::newRow("read everything, 2 ms") << Operation::ReadEverything << 2;
    QTest::newRow("write a band, checked, 20 ms") << Operation::WriteBand << 20;
    QTest::newRow("write a band, checked, 250 ms") << Operation::WriteBand << 250;
    QTest::newRow("write a group, checked, 20 ms") << Operation::WriteGroup << 20;
    QTest::newRow("write a channel, checked, 250 ms") << Operation::WriteChannel << 250;
}

void TestNetworkTransfers::mainOperationsGoThrough()
{
    QFETCH(Operation, operation);
    QFETCH(int, roundTripMs);
    Remote remote(roundTripMs);
    if (!remote.start())
        QSKIP("no pseudo-terminal or loopback");
    StockedRadio::fill(remote.sim);
    MemoryTransfer &t = remote.transfer;
    Sim &sim = remote.sim;
    switch (operation) {
    case Operation::ReadBand:
        QCOMPARE(remote.run([&] { return t.readAllBand(3); }), TransferOutcome::Done);
        for (int s = 0; s < 4; ++s)
            QVERIFY(same(sim.channel(Sim::quickChannel(3, s)), remote.bands.record(3, s)));
        break;
    case Operation::ReadGroup:
        QCOMPARE(remote.run([&] { return t.readGpGroup(4); }), TransferOutcome::Done);
        for (int s = 0; s < 10; ++s)
            QVERIFY2(same(sim.channel(40 + s), remote.groups.record(4, s)),
                     qPrintable(QString::number(s)));
        break;
    case Operation::ReadEverything:
        QCOMPARE(remote.run([&] { return t.readEverything(); }), TransferOutcome::Done);
        for (int n = 0; n < 100; ++n)
            QVERIFY2(same(sim.channel(n), remote.groups.record(n / 10, n % 10)),
                     qPrintable(QString::number(n)));
        for (int b = 0; b < Sim::BandCount; ++b)
            for (int s = 0; s < 4; ++s)
                QVERIFY(same(sim.channel(Sim::quickChannel(b, s)), remote.bands.record(b, s)));
        break;
    case Operation::WriteBand:
        for (int s = 0; s < 4; ++s) {
            MemoryDataSet &r = remote.bands.record(1, s);
            r.setFrequencyA(3510.0 + s);
            r.setFrequencyB(3600.0);
            r.setModeA(3);
            r.setModeB(1);
            r.setSplit(s == 2);
        }
        QCOMPARE(remote.run([&] { return t.writeAllBand(1); }), TransferOutcome::Done);
        for (int s = 0; s < 4; ++s)
            QVERIFY(same(sim.channel(Sim::quickChannel(1, s)), remote.bands.record(1, s)));
        break;
    case Operation::WriteGroup:
        storableGroup(remote.groups, 5);
        QCOMPARE(remote.run([&] { return t.writeGpGroup(5); }), TransferOutcome::Done);
        QCOMPARE(t.lastMessage(), QStringLiteral("Wrote channels 50\u201359 and checked it"));
        for (int s = 0; s < 10; ++s)
            QVERIFY(same(sim.channel(50 + s), remote.groups.record(5, s)));
        break;
    case Operation::WriteChannel:
        storableGroup(remote.groups, 6);
        QCOMPARE(remote.run([&] { return t.writeGpMem(6, 3, 63); }), TransferOutcome::Done);
        QVERIFY(same(sim.channel(63), remote.groups.record(6, 3)));
        break;
    }
    QCOMPARE(sim.droppedBytes(), 0);
}

void TestNetworkTransfers::dropMidWriteNamesTheMemory_data()
{
    QTest::addColumn<QString>("dropAt"); // the command whose arrival cuts the network
    QTest::addColumn<bool>("mayBeEmpty");
    QTest::addColumn<QString>("stoppedAt");
    // Channel 24's recall goes out behind channel 23's check: the failure
    // cuts that check short.
    QTest::newRow("at the recall") << "MC024;" << false << "channel 23";
    QTest::newRow("after the opening keys") << "SWT37;" << true << "channel 24";
}

void TestNetworkTransfers::dropMidWriteNamesTheMemory()
{
    QFETCH(QString, dropAt);
    QFETCH(bool, mayBeEmpty);
    QFETCH(QString, stoppedAt);
    Remote remote(20);
    if (!remote.start())
        QSKIP("no pseudo-terminal or loopback");
    StockedRadio::fill(remote.sim);
    storableGroup(remote.groups, 2);
    Sim::Channel before[10];
    for (int s = 0; s < 10; ++s)
        before[s] = remote.sim.channel(20 + s);

    bool recalled = false;
    connect(&remote.sim, &Sim::commandReceived, this, [&](const QString &command) {
        if (command == QLatin1String("MC024;"))
            recalled = true;
        if (!recalled || command != dropAt || !remote.sim.hasClient())
            return;
        remote.sim.setSilent(true);
        QTimer::singleShot(0, &remote.sim, [&] { remote.sim.dropClient(); });
    });
    QCOMPARE(remote.run([&] { return remote.transfer.writeGpGroup(2); }),
             TransferOutcome::LinkLost);
    const TransferResult &r = remote.transfer.lastResult();
    QVERIFY2(r.message.startsWith(QLatin1String("Radio disconnected during the transfer")),
             qPrintable(r.message));
    QCOMPARE(r.stoppedAt, stoppedAt);
    QCOMPARE(r.storedChecked.size(), stoppedAt == QLatin1String("channel 23") ? 3 : 4);
    QCOMPARE(r.message.contains(QLatin1String("Channel 24 may now be empty in the radio")),
             mayBeEmpty);
    QCOMPARE(remote.link.status().network, LinkStatus::Network::Dropped);
    // Channels 25 to 29 were never reached.
    for (int s = 5; s < 10; ++s)
        QVERIFY(remote.sim.channel(20 + s) == before[s]);
    QVERIFY(!remote.sim.commandLog().contains(QStringLiteral("MC025;")));
}

QTEST_GUILESS_MAIN(TestNetworkTransfers)
#include "tst_networktransfers.moc"
