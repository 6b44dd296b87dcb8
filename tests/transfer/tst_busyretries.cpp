// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/BusyRetries.h"

#include <QtTest>

// The busy retries' pacing alone: the pauses grow from the first by the
// factor, and as many fit before the deadline as a busy radio is owed.
class TestBusyRetries : public QObject
{
    Q_OBJECT
private slots:
    void pausesGrow();
    void aStepAsksAgainAfterTheGrowingPause();
    void theFirstPauseFollowsTheRoundTrip_data();
    void theFirstPauseFollowsTheRoundTrip();
    void theBoundsLeaveRoomForTheLeastRedos();
};

void TestBusyRetries::pausesGrow()
{
    QCOMPARE(BusyRetries::pause(0), BusyRetries::FirstPause);
    double last = 0;
    for (int asked = 0; asked < 10; ++asked) {
        const double p = BusyRetries::pause(asked);
        QVERIFY(p > last);
        if (asked > 0)
            QVERIFY(qAbs(p / last - BusyRetries::PauseGrowth) < 1e-12);
        last = p;
    }
}

void TestBusyRetries::aStepAsksAgainAfterTheGrowingPause()
{
    BusyRetry r;
    QCOMPARE(r.nextAt(10.0), 10.0 + BusyRetries::FirstPause);
    r.count = 2;
    QVERIFY(qAbs(r.nextAt(10.0) - (10.0 + BusyRetries::FirstPause * 2.25)) < 1e-12);
}

void TestBusyRetries::theFirstPauseFollowsTheRoundTrip_data()
{
    QTest::addColumn<double>("roundTrip");
    QTest::addColumn<double>("first");
    QTest::newRow("20 ms") << 0.02 << 0.02;
    QTest::newRow("none measured") << 0.0 << BusyRetries::ShortestFirstPause;
    QTest::newRow("slow link") << 0.25 << BusyRetries::FirstPause;
}

void TestBusyRetries::theFirstPauseFollowsTheRoundTrip()
{
    QFETCH(double, roundTrip);
    QFETCH(double, first);
    QCOMPARE(BusyRetries::firstPause(roundTrip), first);
    BusyRetry r;
    r.first = BusyRetries::firstPause(roundTrip);
    r.count = 1;
    QVERIFY(qAbs(r.nextAt(1.0) - (1.0 + first * BusyRetries::PauseGrowth)) < 1e-12);
}

void TestBusyRetries::theBoundsLeaveRoomForTheLeastRedos()
{
    // The pauses of the least redos all but fill the deadline: a busy radio
    // is asked for about as long as a slow band change takes, not much more.
    double total = 0;
    for (int asked = 0; asked < BusyRetries::LeastBusyRedos; ++asked)
        total += BusyRetries::pause(asked);
    QVERIFY(total > BusyRetries::Deadline / 2);
    QVERIFY(total < 2 * BusyRetries::Deadline);
    QVERIFY(BusyRetries::RedoDrainCeiling < BusyRetries::Deadline);
}

QTEST_GUILESS_MAIN(TestBusyRetries)
#include "tst_busyretries.moc"
