// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/SendAheadWindow.h"

#include <QtTest>

// The send-ahead window alone: the round trip it learns from answers, the
// ceilings that follow from it, the bytes in flight and what the steps
// ahead still owe when a transfer ends.
class TestSendAheadWindow : public QObject
{
    Q_OBJECT
private slots:
    void roundTripRisesAtOnceAndFallsSlowly();
    void ceilingKeepsAboveTheRoundTrip_data();
    void ceilingKeepsAboveTheRoundTrip();
    void bytesInFlightCountTheStepAndThoseAhead();
    void resetStartsClosedFromTheProbe();
    void stepsAheadOweTheirAnswers();
};

void TestSendAheadWindow::roundTripRisesAtOnceAndFallsSlowly()
{
    SendAheadWindow w;
    w.reset(0.010);
    QCOMPARE(w.roundTrip(), 0.010);
    w.learnRoundTrip(0.200); // a slow answer counts in full
    QCOMPARE(w.roundTrip(), 0.200);
    w.learnRoundTrip(0.0); // a quick one only by an eighth
    QCOMPARE(w.roundTrip(), 0.175);
    for (int i = 0; i < 100; ++i)
        w.learnRoundTrip(0.020);
    QVERIFY(w.roundTrip() >= 0.020);
    QVERIFY(w.roundTrip() < 0.021);
}

void TestSendAheadWindow::ceilingKeepsAboveTheRoundTrip_data()
{
    QTest::addColumn<double>("roundTrip");
    QTest::addColumn<double>("allowance");
    QTest::addColumn<double>("ceiling");
    QTest::newRow("no round trip yet") << 0.0 << 0.0 << SendAheadWindow::RoundTripSlack;
    QTest::newRow("serial port") << 0.02 << 0.0 << 0.14;
    QTest::newRow("slow network, with its allowance") << 0.3 << 0.25 << 0.95;
}

void TestSendAheadWindow::ceilingKeepsAboveTheRoundTrip()
{
    QFETCH(double, roundTrip);
    QFETCH(double, allowance);
    QFETCH(double, ceiling);
    SendAheadWindow w;
    w.reset(roundTrip);
    QVERIFY(qAbs(w.ceiling(allowance) - ceiling) < 1e-12);
}

void TestSendAheadWindow::bytesInFlightCountTheStepAndThoseAhead()
{
    SendAheadWindow w;
    QCOMPARE(w.bytes(), SendAheadWindow::DefaultWindowBytes);
    QCOMPARE(w.inFlight(12), 12);
    SentStep a, b;
    a.bytes = 20;
    b.bytes = 30;
    w.ahead() << a << b;
    QCOMPARE(w.inFlight(0), 50);
    QCOMPARE(w.inFlight(12), 62);
    w.setBytes(-5); // nothing ahead, never less
    QCOMPARE(w.bytes(), 0);
}

void TestSendAheadWindow::resetStartsClosedFromTheProbe()
{
    SendAheadWindow w;
    w.reset(0.05);
    w.open();
    w.stopAhead();
    w.ahead() << SentStep();
    w.setBytes(40);
    QVERIFY(w.isOpen());
    QVERIFY(w.isStopped());
    w.reset(-1); // a link that measured nothing
    QVERIFY(!w.isOpen());
    QVERIFY(!w.isStopped());
    QVERIFY(w.ahead().isEmpty());
    QCOMPARE(w.roundTrip(), 0.0);
    QCOMPARE(w.bytes(), 40); // the user's window stays
}

void TestSendAheadWindow::stepsAheadOweTheirAnswers()
{
    SendAheadWindow w;
    SentStep memoryQuery, vfoQuery, recall, band, keys;
    memoryQuery.owed.query = memoryQuery.owed.withDb = true;
    vfoQuery.owed.query = true;
    recall.owed.mc = recall.owed.fa = recall.owed.db = true;
    band.owed.bn = true;
    w.ahead() << memoryQuery << vfoQuery << recall << band << keys;
    AnswerCounts need;
    need.fa = 1; // already owed before these
    w.addOwed(need);
    QCOMPARE(need.ft, quint64(2));
    // A recall's "DB;" behind it is not a query's end.
    QCOMPARE(need.db, quint64(1));
    QCOMPARE(need.fa, quint64(2));
    QCOMPARE(need.mc, quint64(1));
    QCOMPARE(need.bn, quint64(1));
}

QTEST_GUILESS_MAIN(TestSendAheadWindow)
#include "tst_sendaheadwindow.moc"
