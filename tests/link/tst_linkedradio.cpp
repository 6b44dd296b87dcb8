#include "link/EventLoopClock.h"
#include "link/LinkedRadio.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "support/SimulatedRadio.h"

#include <QTest>
#include <QTimer>

namespace {

// Counts waits and returns at once.
class CountingClock : public Clock
{
public:
    int waits = 0;
    void wait(double) override { ++waits; }
    void interrupt() override {}
    double now() const override { return 0; }
};

} // namespace

class TestLinkedRadio : public QObject
{
    Q_OBJECT
private slots:
    void clockRunsTimersDuringWait();
    void clockScaleShortensWaits();
    void clockInterruptEndsEveryWait();
    void waitWithoutPortReturnsAtOnce();
    void repliesAreParsedDuringWait();
    void lateRepliesChangeSnapshotAfterWait();
    void removalEndsWait();
};

void TestLinkedRadio::clockRunsTimersDuringWait()
{
    EventLoopClock clock;
    bool fired = false;
    QTimer::singleShot(10, this, [&] { fired = true; });
    const double start = clock.now();
    clock.wait(0.1);
    QVERIFY(fired);
    QVERIFY(clock.now() - start >= 0.09);
    clock.wait(0); // nothing to wait for
}

void TestLinkedRadio::clockScaleShortensWaits()
{
    EventLoopClock clock(0.001);
    const double start = clock.now();
    clock.wait(30.0);
    QVERIFY(clock.now() - start < 5.0);
}

void TestLinkedRadio::clockInterruptEndsEveryWait()
{
    // A timer inside a wait waits itself; an interrupt ends both.
    EventLoopClock clock;
    bool innerReturned = false;
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(10, this, [&] { clock.interrupt(); });
        clock.wait(60);
        innerReturned = true;
    });
    const double start = clock.now();
    clock.wait(60);
    QVERIFY(innerReturned);
    QVERIFY(clock.now() - start < 30);
}

void TestLinkedRadio::waitWithoutPortReturnsAtOnce()
{
    TransceiverLink link;
    ReplyParser parser;
    CountingClock clock;
    LinkedRadio radio(&link, &parser, &clock);
    QVERIFY(!radio.isConnected());
    radio.send(QStringLiteral("FA;"));
    QVERIFY(!radio.wait(1.0));
    QCOMPARE(clock.waits, 0);
    QCOMPARE(&radio.snapshot(), &parser.snapshot());
}

void TestLinkedRadio::repliesAreParsedDuringWait()
{
    SimulatedRadio sim(SimulatedRadio::Model::KX3);
    SimulatedRadio::VfoState v;
    v.frequencyA = 7030000;
    v.frequencyB = 7040500;
    v.modeA = 6;
    v.modeB = 2;
    v.dataSubMode = 1;
    v.split = true;
    sim.setVfos(v);
    sim.setReplyDelayMs(5);

    TransceiverLink link;
    ReplyParser parser;
    EventLoopClock clock(0.1);
    LinkedRadio radio(&link, &parser, &clock);
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(radio.isConnected());
    radio.send(QStringLiteral("FA;FB;MD;MD$;DT;FT;"));
    QVERIFY(radio.wait(1.0));

    const RadioSnapshot &s = radio.snapshot();
    QVERIFY(s.kX3isConnected); // the probe's answer
    QCOMPARE(s.aVfoQrg, 7030000);
    QCOMPARE(s.bVfoQrg, 7040500);
    QCOMPARE(s.aMode, 5);
    QCOMPARE(s.bMode, 2);
    QVERIFY(s.splitIsOn);
}

void TestLinkedRadio::lateRepliesChangeSnapshotAfterWait()
{
    SimulatedRadio sim;
    sim.setReplyDelayMs(300);
    TransceiverLink link;
    ReplyParser parser;
    EventLoopClock clock;
    LinkedRadio radio(&link, &parser, &clock);
    link.openSerPort(sim.devicePath(), {});
    radio.send(QStringLiteral("FA;"));
    QVERIFY(radio.wait(0.01));
    QCOMPARE(radio.snapshot().aVfoQrg, 0);
    QTRY_COMPARE(radio.snapshot().aVfoQrg, sim.vfos().frequencyA);
}

void TestLinkedRadio::removalEndsWait()
{
    SimulatedRadio sim;
    TransceiverLink link;
    ReplyParser parser;
    EventLoopClock clock;
    LinkedRadio radio(&link, &parser, &clock);
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(radio.isConnected());

    QTimer::singleShot(20, &sim, [&] { sim.unplug(); });
    const double start = clock.now();
    QVERIFY(!radio.wait(60));
    QVERIFY(clock.now() - start < 30);
    QVERIFY(!radio.isConnected());
    QVERIFY(!radio.wait(1));
}

QTEST_GUILESS_MAIN(TestLinkedRadio)
#include "tst_linkedradio.moc"
