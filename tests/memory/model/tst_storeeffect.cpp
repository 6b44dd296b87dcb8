// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/StoreEffect.h"
#include "support/Records.h"

#include <QtTest>
#include <limits>

namespace {

// -1 for what the store leaves as the radio had it; `split` -1 for no
// split command.
StoreEffect effect(qint64 aHz, qint64 bHz, qint64 modeA, qint64 modeB, int split)
{
    StoreEffect e;
    e.aHz = aHz;
    e.bHz = bHz;
    e.modeA = modeA;
    e.modeB = modeB;
    e.compareSplit = split >= 0;
    e.split = split > 0;
    return e;
}

StoreEffect emptied()
{
    StoreEffect e;
    e.empty = true;
    return e;
}

} // namespace

Q_DECLARE_METATYPE(MemoryDataSet)
Q_DECLARE_METATYPE(StoreEffect)

// The rule behind a store's commands and check, Compare and the marks.
class TestStoreEffect : public QObject
{
    Q_OBJECT
private slots:
    void whatAStoreSets_data();
    void whatAStoreSets();
    void whatHoldsIt_data();
    void whatHoldsIt();
};

void TestStoreEffect::whatAStoreSets_data()
{
    QTest::addColumn<MemoryDataSet>("record");
    QTest::addColumn<StoreEffect>("sent");  // StoreEffect::sentBy, a band store
    QTest::addColumn<StoreEffect>("store"); // StoreEffect::of, a channel's store
    const StoreEffect all = effect(7000000, 7100000, 2, 1, 1);
    QTest::newRow("everything") << makeRecord(7000.0, 7100.0, 2, 1, true) << all << all;
    const StoreEffect noB = effect(14074000, -1, 2, -1, 0);
    QTest::newRow("no VFO B") << makeRecord(14074.0, 0, 2, -1) << noB << noB;
    // Split on goes only with a VFO B mode; split off always.
    const StoreEffect splitKept = effect(14074000, 7100000, 2, -1, -1);
    QTest::newRow("split on without a B mode")
        << makeRecord(14074.0, 7100.0, 2, -1, true) << splitKept << splitKept;
    const StoreEffect data = effect(14074000, 14074000, 6, 3, 0);
    QTest::newRow("data modes") << makeRecord(14074.0, 14074.0, 6, 3) << data << data;
    // Replies carry whole hertz.
    const StoreEffect rounded = effect(14074000, 14074001, 1, 1, 0);
    QTest::newRow("fractions of a hertz")
        << makeRecord(14074.0004, 14074.0006, 1, 1) << rounded << rounded;
    // Half a hertz goes to the even one, as the command's digits round it.
    const StoreEffect even = effect(7000000, 7000002, 1, 1, 0);
    QTest::newRow("half a hertz") << makeRecord(7000.0005, 7000.0015, 1, 1) << even << even;
    // 1 kHz or less is no frequency; nor is one without a digit form.
    const StoreEffect noFrequencyB = effect(14074000, -1, 1, 1, 0);
    QTest::newRow("1 kHz in B") << makeRecord(14074.0, 1.0, 1, 1) << noFrequencyB << noFrequencyB;
    QTest::newRow("infinite B") << makeRecord(14074.0, std::numeric_limits<double>::infinity(), 1,
                                              1)
                                << noFrequencyB << noFrequencyB;
    // What cannot be stored empties a channel; a band memory takes what is
    // sent (a write is refused before, or without a frequency, unchecked).
    QTest::newRow("no mode A") << makeRecord(14074.0, 0, -1, -1) << effect(14074000, -1, -1, -1, 0)
                               << emptied();
    QTest::newRow("no frequency A")
        << makeRecord(0, 0, 1, -1) << effect(-1, -1, 1, -1, 0) << emptied();
    QTest::newRow("empty form") << makeRecord(0, 0, -1, -1) << effect(-1, -1, -1, -1, -1)
                                << emptied();
}

void TestStoreEffect::whatAStoreSets()
{
    QFETCH(MemoryDataSet, record);
    QFETCH(StoreEffect, sent);
    QFETCH(StoreEffect, store);
    QCOMPARE(StoreEffect::sentBy(record), sent);
    QCOMPARE(StoreEffect::of(record), store);
}

void TestStoreEffect::whatHoldsIt_data()
{
    QTest::addColumn<MemoryDataSet>("radio");
    QTest::addColumn<MemoryDataSet>("record");
    QTest::addColumn<bool>("held");
    const MemoryDataSet split = makeRecord(14074.0, 7100.0, 1, 1, true);
    QTest::newRow("same") << split << split << true;
    QTest::newRow("B one hertz off") << split << makeRecord(14074.0, 7100.001, 1, 1, true) << false;
    QTest::newRow("B mode") << split << makeRecord(14074.0, 7100.0, 1, 2, true) << false;
    QTest::newRow("split sent off") << split << makeRecord(14074.0, 7100.0, 1, 1) << false;
    // No split command: the radio's split stays whatever it was.
    QTest::newRow("split not sent") << split << makeRecord(14074.0, 7100.0, 1, -1, true) << true;
    QTest::newRow("a fraction of a hertz") << makeRecord(14074.0, 7100.0, 1, 1, true)
                                           << makeRecord(14074.0004, 7100.0, 1, 1, true) << true;
    // VFO B shares A's data sub-mode: any data mode there is one.
    QTest::newRow("data in B") << makeRecord(14074.0, 14074.0, 6, 3)
                               << makeRecord(14074.0, 14074.0, 6, 5) << true;
    QTest::newRow("voice for data in B")
        << makeRecord(14074.0, 14074.0, 6, 1) << makeRecord(14074.0, 14074.0, 6, 5) << false;
    QTest::newRow("data for voice in B")
        << makeRecord(14074.0, 14074.0, 6, 3) << makeRecord(14074.0, 14074.0, 6, 1) << false;
    // An emptied channel reads "NOT SET": no frequency, no mode.
    QTest::newRow("emptied, NOT SET")
        << makeRecord(0, 0, -1, -1) << makeRecord(0, 0, -1, -1) << true;
    QTest::newRow("emptied, still held")
        << makeRecord(3560.0, 0, 0, -1) << makeRecord(3560.0, 0, -1, -1) << false;
}

void TestStoreEffect::whatHoldsIt()
{
    QFETCH(MemoryDataSet, radio);
    QFETCH(MemoryDataSet, record);
    QFETCH(bool, held);
    QCOMPARE(StoreEffect::of(record).heldBy(radio), held);
}

QTEST_GUILESS_MAIN(TestStoreEffect)
#include "tst_storeeffect.moc"
