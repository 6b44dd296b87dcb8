// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioSnapshot.h"
#include "transfer/AnswerTally.h"

#include <QtTest>

// The answer tally alone: replies counted by kind, when a query counts as
// answered, when a late answer has come, and which queries a step heard.
class TestAnswerTally : public QObject
{
    Q_OBJECT
private slots:
    void countsWhatTheSnapshotDoesNot();
    void onlyABusyRadioSaysNothing();
    void queryAnsweredInFull_data();
    void queryAnsweredInFull();
    void lateAnswerComesWithEverythingOwed();
    void sortsAnsweredFromMissing_data();
    void sortsAnsweredFromMissing();
};

void TestAnswerTally::countsWhatTheSnapshotDoesNot()
{
    AnswerTally t;
    RadioSnapshot s;
    s.faReplies = 3;
    s.busyReplies = 1;
    QCOMPARE(t.lastBand(), -1);
    QCOMPARE(t.lastChannel(), -1);
    t.heard(QStringLiteral("BN05"));
    t.heard(QStringLiteral("MC042"));
    t.heard(QStringLiteral("DT1"));
    t.heard(QStringLiteral("BN"));  // too short to carry a band
    t.heard(QStringLiteral("MC1")); // nor a channel
    QCOMPARE(t.lastBand(), 5);
    QCOMPARE(t.lastChannel(), 42);
    QCOMPARE(t.mcReplies(), quint64(1));
    const AnswerCounts c = t.counts(s);
    QCOMPARE(c.bn, quint64(1));
    QCOMPARE(c.mc, quint64(1));
    QCOMPARE(c.dt, quint64(1));
    QCOMPARE(c.fa, quint64(3));
    QCOMPARE(c.busy, quint64(1));
    // Counts go on across transfers, so none is taken for a later one's.
    t.newTransfer();
    QCOMPARE(t.counts(s).bn, quint64(1));
}

void TestAnswerTally::onlyABusyRadioSaysNothing()
{
    AnswerTally t;
    t.heard(QStringLiteral("?"));
    QVERIFY(!t.radioAnswered());
    t.heard(QStringLiteral("FA00014060000"));
    QVERIFY(t.radioAnswered());
    t.newTransfer();
    QVERIFY(!t.radioAnswered());
}

void TestAnswerTally::queryAnsweredInFull_data()
{
    QTest::addColumn<QString>("came");
    QTest::addColumn<bool>("withDb");
    QTest::addColumn<bool>("answered");
    QTest::newRow("VFO query") << "fa fb md mdB ft" << false << true;
    QTest::newRow("memory query without DB") << "fa fb md mdB ft" << true << false;
    QTest::newRow("memory query") << "fa fb md mdB ft db" << true << true;
    QTest::newRow("DT may stay away") << "fa fb md mdB ft db" << true << true;
    QTest::newRow("MD$ missing") << "fa fb md ft db" << true << false;
    QTest::newRow("nothing") << "" << false << false;
}

void TestAnswerTally::queryAnsweredInFull()
{
    QFETCH(QString, came);
    QFETCH(bool, withDb);
    QFETCH(bool, answered);
    AnswerCounts before;
    before.fa = before.fb = before.md = before.mdB = before.ft = before.db = 7;
    AnswerCounts now = before;
    const QStringList kinds = came.split(u' ', Qt::SkipEmptyParts);
    now.fa += kinds.contains(QLatin1String("fa"));
    now.fb += kinds.contains(QLatin1String("fb"));
    now.md += kinds.contains(QLatin1String("md"));
    now.mdB += kinds.contains(QLatin1String("mdB"));
    now.ft += kinds.contains(QLatin1String("ft"));
    now.db += kinds.contains(QLatin1String("db"));
    QCOMPARE(AnswerTally::answeredSince(now, before, withDb), answered);
}

void TestAnswerTally::lateAnswerComesWithEverythingOwed()
{
    LateAnswer late;
    late.at.ft = 4;
    late.at.mc = 2;
    late.need.ft = 2;
    late.need.mc = 1;
    AnswerCounts now = late.at;
    QVERIFY(!late.cameBy(now));
    now.ft = 6;
    QVERIFY(!late.cameBy(now)); // the recall's "MC" is still owed
    now.mc = 3;
    QVERIFY(late.cameBy(now));
    now.busy = 9; // a "?" neither owes nor pays
    QVERIFY(late.cameBy(now));
}

void TestAnswerTally::sortsAnsweredFromMissing_data()
{
    QTest::addColumn<bool>("query");
    QTest::addColumn<bool>("withDb");
    QTest::addColumn<bool>("recall");
    QTest::addColumn<QStringList>("answered");
    QTest::addColumn<QStringList>("missing");
    // Of each query, FA, FB and DT answered.
    QTest::newRow("memory query") << true << true << false
                                  << QStringList{QStringLiteral("FA"), QStringLiteral("FB"),
                                                 QStringLiteral("DT")}
                                  << QStringList{QStringLiteral("MD"), QStringLiteral("MD$"),
                                                 QStringLiteral("FT"), QStringLiteral("DB")};
    QTest::newRow("VFO query") << true << false << false
                               << QStringList{QStringLiteral("FA"), QStringLiteral("FB"),
                                              QStringLiteral("DT")}
                               << QStringList{QStringLiteral("MD"), QStringLiteral("MD$"),
                                              QStringLiteral("FT")};
    QTest::newRow("proved recall") << false << false << true << QStringList{QStringLiteral("FA")}
                                   << QStringList{QStringLiteral("DB"), QStringLiteral("MC")};
}

void TestAnswerTally::sortsAnsweredFromMissing()
{
    QFETCH(bool, query);
    QFETCH(bool, withDb);
    QFETCH(bool, recall);
    QFETCH(QStringList, answered);
    QFETCH(QStringList, missing);
    OwedAnswers asked;
    asked.query = query;
    asked.withDb = withDb;
    asked.fa = asked.mc = asked.db = recall;
    AnswerCounts before, now;
    now.fa = now.fb = now.dt = 1;
    QStringList gotAnswered, gotMissing;
    AnswerTally::sort(asked, before, now, gotAnswered, gotMissing);
    QCOMPARE(gotAnswered, answered);
    QCOMPARE(gotMissing, missing);
    // A DT left unanswered is never missing.
    now.dt = 0;
    gotAnswered.clear();
    gotMissing.clear();
    AnswerTally::sort(asked, before, now, gotAnswered, gotMissing);
    QVERIFY(!gotMissing.contains(QLatin1String("DT")));
}

QTEST_GUILESS_MAIN(TestAnswerTally)
#include "tst_answertally.moc"
