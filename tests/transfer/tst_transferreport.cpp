// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/TransferReport.h"

#include <QtTest>

namespace {

using Fate = TransferReport::Fate;

// A plan of `bandSlots` memories of 20 m, then `channels` channels from 10,
// each of `stepsEach` steps; written or read.
TransferPlan plan(int bandSlots, int channels, bool write, int stepsEach = 2)
{
    TransferPlan p;
    p.checked = write;
    p.doneMessage = QStringLiteral("All done");
    auto add = [&](const QString &name, MemoryRef ref, int channel) {
        PlannedMemory m;
        m.name = name;
        m.ref = ref;
        m.channel = channel;
        m.write = write;
        m.firstStep = int(p.steps.size());
        for (int i = 0; i < stepsEach; ++i) {
            TransferStep s;
            s.memory = int(p.memories.size());
            p.steps << s;
        }
        m.checkStep = m.endStep = int(p.steps.size());
        p.memories << m;
    };
    for (int slot = 0; slot < bandSlots; ++slot)
        add(QStringLiteral("20 m M%1").arg(slot + 1), {MemoryRef::Bank::Bands, 5, slot}, -1);
    for (int c = 0; c < channels; ++c)
        add(QStringLiteral("channel %1").arg(10 + c), {MemoryRef::Bank::Groups, 1, c}, 10 + c);
    return p;
}

} // namespace

// The outcome report alone: what became of each memory, the runs it names
// them by, and the message of a transfer that ran through or stopped.
class TestTransferReport : public QObject
{
    Q_OBJECT
private slots:
    void runsOfMemories_data();
    void runsOfMemories();
    void fatesFillTheResult();
    void ranThrough();
    void stoppedSaysWhatBecameOfEach();
    void stoppedInsideAStore_data();
    void stoppedInsideAStore();
    void oneMemoryGetsNoList();
};

void TestTransferReport::runsOfMemories_data()
{
    QTest::addColumn<QList<int>>("memories");
    QTest::addColumn<QString>("described");
    // Memories 0-3 are 20 m M1-M4, 4-7 channels 10-13.
    QTest::newRow("one") << QList<int>{2} << "20 m M3";
    QTest::newRow("a band's run") << QList<int>{0, 1, 2} << "20 m M1\u2013M3";
    QTest::newRow("channels") << QList<int>{5, 6, 7} << "channels 11\u201313";
    QTest::newRow("gaps split runs") << QList<int>{0, 2, 3} << "20 m M1, 20 m M3\u2013M4";
    QTest::newRow("a run ends with its bank")
        << QList<int>{2, 3, 4, 5} << "20 m M3\u2013M4, channels 10\u201311";
}

void TestTransferReport::runsOfMemories()
{
    QFETCH(QList<int>, memories);
    QFETCH(QString, described);
    const TransferPlan p = plan(4, 4, false);
    TransferReport report(p);
    report.reset();
    QCOMPARE(report.describe(memories), described);
}

void TestTransferReport::fatesFillTheResult()
{
    const TransferPlan p = plan(4, 3, true);
    TransferReport report(p);
    report.reset();
    report.setFate(0, Fate::StoredChecked);
    report.setFate(1, Fate::StoredUnchecked);
    report.setFate(2, Fate::Differs);
    report.setFate(3, Fate::Begun);
    report.setFate(4, Fate::ReadIntoBackup);
    TransferResult r;
    const TransferReport::ByFate by = report.collect(r);
    QCOMPARE(by.checked, QList<int>{0});
    QCOMPARE(by.unchecked, QList<int>{1});
    QCOMPARE(by.differs, QList<int>{2});
    QCOMPARE(by.backup, QList<int>{4});
    QCOMPARE(by.untouched, (QList<int>{5, 6}));
    QCOMPARE(r.storedChecked, QStringList{QStringLiteral("20 m M1")});
    QCOMPARE(r.storedUnchecked, QStringList{QStringLiteral("20 m M2")});
    QCOMPARE(r.failedChecks, QList<MemoryRef>{p.memories.at(2).ref});
    QCOMPARE(r.readIntoBackup, QStringList{QStringLiteral("channel 10")});
    // Begun is neither done nor untouched.
    QCOMPARE(r.done, (QStringList{QStringLiteral("20 m M1"), QStringLiteral("20 m M2"),
                                  QStringLiteral("20 m M3"), QStringLiteral("channel 10")}));
    QCOMPARE(r.notTouched,
             (QStringList{QStringLiteral("channel 11"), QStringLiteral("channel 12")}));
}

void TestTransferReport::ranThrough()
{
    const TransferPlan p = plan(2, 0, true);
    TransferReport report(p);
    report.reset();
    report.setFate(0, Fate::StoredChecked);
    report.setFate(1, Fate::StoredChecked);
    TransferResult r;
    QString message;
    QCOMPARE(report.ranThrough(r, message), TransferOutcome::Done);
    QCOMPARE(message, QStringLiteral("All done"));
    report.setFate(1, Fate::Differs);
    TransferResult failed;
    QCOMPARE(report.ranThrough(failed, message), TransferOutcome::CheckFailed);
    QVERIFY(message.contains(QLatin1String("20 m M2")));
    QVERIFY(!message.contains(QLatin1String("20 m M1")));
}

void TestTransferReport::stoppedSaysWhatBecameOfEach()
{
    // A read of 20 m M1-M4 and channels 10-11 stopped in M3's second step.
    const TransferPlan p = plan(4, 2, false);
    TransferReport report(p);
    report.reset();
    report.setFate(0, Fate::Read);
    report.setFate(1, Fate::Read);
    TransferResult r;
    const QString message = report.stopped(r, 5, -1, false, QStringLiteral("The radio is busy"),
                                           QStringLiteral("Try again."));
    QCOMPARE(message, QStringLiteral("The radio is busy at 20 m M3. Read: 20 m M1\u2013M2. Not "
                                     "touched: 20 m M4, channels 10\u201311. Try again."));
    QCOMPARE(r.stoppedAt, QStringLiteral("20 m M3"));
    QCOMPARE(report.fate(2), Fate::Begun);
    QCOMPARE(r.stoppedInside, MemoryRef()); // a read leaves nothing in doubt

    // At a memory's first step it stops before it, and names it once.
    TransferReport before(p);
    before.reset();
    TransferResult b;
    QCOMPARE(before.stopped(b, 4, -1, false, QStringLiteral("Cancelled"), QString()),
             QStringLiteral("Cancelled before 20 m M3. Not touched: 20 m M1\u2013M4, "
                            "channels 10\u201311"));
    QCOMPARE(before.fate(2), Fate::NotTouched);
}

void TestTransferReport::stoppedInsideAStore_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("keySent");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("stores");
    QTest::newRow("before the first store") << 0 << false << false << "Nothing was stored";
    QTest::newRow("inside the first store, no key yet")
        << 1 << false << true << "Nothing was stored";
    QTest::newRow("inside the first store, a key out")
        << 1 << true << true << "The store of 20 m M1 was begun";
}

void TestTransferReport::stoppedInsideAStore()
{
    QFETCH(int, index);
    QFETCH(bool, keySent);
    QFETCH(bool, inside);
    QFETCH(QString, stores);
    const TransferPlan p = plan(3, 0, true);
    TransferReport report(p);
    report.reset();
    TransferResult r;
    const QString message =
        report.stopped(r, index, -1, keySent, QStringLiteral("Stopped"), QString());
    QVERIFY2(message.contains(stores), qPrintable(message));
    QCOMPARE(r.stoppedInside == p.memories.at(0).ref, inside);
}

void TestTransferReport::oneMemoryGetsNoList()
{
    const TransferPlan p = plan(1, 0, true);
    TransferReport report(p);
    report.reset();
    TransferResult r;
    QCOMPARE(report.stopped(r, 1, -1, true, QStringLiteral("The radio went away"),
                            QStringLiteral("Plug it in again.")),
             QStringLiteral("The radio went away. Plug it in again."));
    QCOMPARE(r.stoppedInside, p.memories.at(0).ref);
    // A memory being written again counts as begun from its first step.
    TransferReport again(p);
    again.reset();
    TransferResult a;
    again.stopped(a, 0, 0, true, QStringLiteral("Stopped"), QString());
    QCOMPARE(again.fate(0), Fate::Begun);
    QCOMPARE(a.stoppedInside, p.memories.at(0).ref);
}

QTEST_GUILESS_MAIN(TestTransferReport)
#include "tst_transferreport.moc"
