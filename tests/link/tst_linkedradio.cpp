// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "support/SimulatedRadio.h"
#include "transfer/LinkedRadio.h"

#include <QTest>
#include <QTimer>

class TestLinkedRadio : public QObject
{
    Q_OBJECT
private slots:
    void clockCallsBackAtItsTime();
    void clockScaleRunsTimeFaster();
    void clockCancelStopsACallback();
    void noPortIsNotConnected();
    void repliesAreParsedAndTold();
    void lateRepliesStillReachTheSnapshot();
    void removalIsTold();
};

void TestLinkedRadio::clockCallsBackAtItsTime()
{
    EventLoopClock clock;
    const double start = clock.now();
    double firedAt = -1;
    bool earlier = false;
    clock.callAt(start + 0.1, [&] { firedAt = clock.now(); });
    // A later call asked for first still fires later.
    clock.callAt(start + 0.02, [&] { earlier = firedAt < 0; });
    QTRY_VERIFY(firedAt >= 0);
    QVERIFY(earlier);
    QVERIFY(firedAt - start >= 0.1);
    // A time already past fires soon, from the event loop, not inside callAt.
    bool past = false;
    clock.callAt(start, [&] { past = true; });
    QVERIFY(!past);
    QTRY_VERIFY(past);
}

void TestLinkedRadio::clockScaleRunsTimeFaster()
{
    EventLoopClock clock(0.001);
    const double start = clock.now();
    bool fired = false;
    QElapsedTimer wall;
    wall.start();
    clock.callAt(start + 30.0, [&] { fired = true; });
    QTRY_VERIFY(fired);
    QVERIFY(wall.elapsed() < 5000);
    QVERIFY(clock.now() - start >= 30.0);
}

void TestLinkedRadio::clockCancelStopsACallback()
{
    EventLoopClock clock;
    int fired = 0;
    const int id = clock.callAt(clock.now() + 0.01, [&] { ++fired; });
    clock.callAt(clock.now() + 0.05, [&] { fired += 10; });
    clock.cancel(id);
    clock.cancel(id);    // spent: ignored
    clock.cancel(12345); // unknown: ignored
    QTRY_COMPARE(fired, 10);
    // Nor later: a callback after both has come and gone.
    bool after = false;
    clock.callAt(clock.now() + 0.03, [&] { after = true; });
    QTRY_VERIFY(after);
    QCOMPARE(fired, 10);
}

void TestLinkedRadio::noPortIsNotConnected()
{
    TransceiverLink link;
    ReplyParser parser;
    LinkedRadio radio(&link, &parser);
    QVERIFY(!radio.isConnected());
    QCOMPARE(radio.linkStatus().problem, LinkStatus::Problem::NotConfigured);
    radio.send(QStringLiteral("FA;"));
    QCOMPARE(&radio.snapshot(), &parser.snapshot());
}

void TestLinkedRadio::repliesAreParsedAndTold()
{
    SimulatedRadio sim(SimulatedRadio::Model::KX3);
    sim.setVfos(SimulatedRadio::VfoState::of(7030000, 7040500, 6, 2, true, 1));
    sim.setReplyDelayMs(5);

    TransceiverLink link;
    ReplyParser parser;
    LinkedRadio radio(&link, &parser);
    QStringList told;
    // The snapshot already holds each reply when it is told.
    radio.onReply = [&](const QString &reply) {
        if (reply.startsWith(QLatin1String("FT")))
            QVERIFY(parser.snapshot().splitIsOn);
        told << reply;
    };
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(radio.isConnected());
    QTRY_VERIFY(told.contains(QStringLiteral("OM APF---TB--02")));
    radio.send(QStringLiteral("FA;FB;MD;MD$;DT;FT;"));
    QTRY_VERIFY(told.contains(QStringLiteral("FT1")));

    const RadioSnapshot &s = radio.snapshot();
    QVERIFY(s.kX3isConnected); // the probe's answer
    QCOMPARE(s.aVfoQrg, 7030000);
    QCOMPARE(s.bVfoQrg, 7040500);
    QCOMPARE(s.aMode, 5);
    QCOMPARE(s.bMode, 2);
    QVERIFY(s.splitIsOn);
}

void TestLinkedRadio::lateRepliesStillReachTheSnapshot()
{
    SimulatedRadio sim;
    sim.setReplyDelayMs(300);
    TransceiverLink link;
    ReplyParser parser;
    LinkedRadio radio(&link, &parser);
    link.openSerPort(sim.devicePath(), {});
    radio.send(QStringLiteral("FA;"));
    // Nothing comes back inside the send; the answer, 300 ms on, still counts.
    QCOMPARE(radio.snapshot().aVfoQrg, 0);
    QTRY_COMPARE(radio.snapshot().aVfoQrg, sim.vfos().frequencyA);
}

void TestLinkedRadio::removalIsTold()
{
    SimulatedRadio sim;
    TransceiverLink link;
    ReplyParser parser;
    LinkedRadio radio(&link, &parser);
    int lost = 0;
    radio.onLinkLost = [&] { ++lost; };
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(radio.isConnected());

    QTimer::singleShot(20, &sim, [&] { sim.unplug(); });
    QTRY_COMPARE(lost, 1);
    QVERIFY(!radio.isConnected());
    QCOMPARE(radio.linkStatus().problem, LinkStatus::Problem::Removed);
}

QTEST_GUILESS_MAIN(TestLinkedRadio)
#include "tst_linkedradio.moc"
