// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreRig.h"

#include "transfer/TransferPlanner.h"

// Plans held against the command tables without running them: what each
// step sends, the wait after it, what ends it early, what a read copies
// where, and where Cancel may stop.
class TestTransferPlans : public QObject
{
    Q_OBJECT
private slots:
    void waitTotals_data();
    void waitTotals();
    void readAllBandSteps();
    void gpStoreSteps_data();
    void gpStoreSteps();
    void safePointsFallBetweenMemories_data();
    void safePointsFallBetweenMemories();
    void checkingAddsARecallAndQuery();
    void checkingConfirmsTheBand();
    void splitOffIsAlwaysSent_data();
    void splitOffIsAlwaysSent();
    void wholeRadio();
    void refusals();
    void comparisonsReadIntoTheHeldBanks();
    void compareMemorySteps_data();
    void compareMemorySteps();
    void changedMemoriesGoBandByBand();
};

namespace {

using Step = TransferStep;

QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *t : list)
        out.append(QString::fromLatin1(t));
    return out;
}

MemoryBank stockedGroups()
{
    MemoryBank groups = MemoryBank::emptyGpBank();
    for (int g = 0; g < MemoryBank::GroupCount; ++g)
        for (int s = 0; s < MemoryBank::GroupSlots; ++s)
            groups.record(g, s) = makeRecord(7000.0 + s, s < 5 ? 7100.0 : 0.0, s == 9 ? -1 : 2, 1);
    return groups;
}

MemoryBank stockedBands()
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    for (int b = 0; b < MemoryBank::BandCount; ++b)
        for (int s = 0; s < MemoryBank::BandSlots; ++s)
            bands.record(b, s) = makeRecord(1830.0 + s, 0.0, 2, -1);
    return bands;
}

enum Op
{
    ReadAllBand,
    WriteAllBand,
    ReadVfoIntoBandMem,
    WriteBandMem,
    ReadGpGroup,
    WriteGpGroup,
    WriteGpMemBoth,
    WriteGpMemNoB,
    WriteGpMemEmptied,
    ReadVfoIntoGpMem,
    CompareBand,
    CompareGroup,
    CompareBandMemory,
    CompareChannel,
    WriteMemories,
};

TransferPlan plan(int op, bool check = false)
{
    const MemoryBank bands = stockedBands();
    const MemoryBank groups = stockedGroups();
    switch (Op(op)) {
    case ReadAllBand:
        return TransferPlanner::readAllBand(bands, 5);
    case WriteAllBand:
        return TransferPlanner::writeAllBand(bands, 5, check);
    case ReadVfoIntoBandMem:
        return TransferPlanner::readVfoIntoBandMem(bands, 5, 2);
    case WriteBandMem:
        return TransferPlanner::writeBandMem(bands, 5, 2, check);
    case ReadGpGroup:
        return TransferPlanner::readGpGroup(groups, 3);
    case WriteGpGroup:
        return TransferPlanner::writeGpGroup(groups, 3, check);
    case WriteGpMemBoth:
        return TransferPlanner::writeGpMem(groups, 3, 0, 30, check);
    case WriteGpMemNoB:
        return TransferPlanner::writeGpMem(groups, 3, 7, 37, check);
    case WriteGpMemEmptied:
        return TransferPlanner::writeGpMem(groups, 3, 9, 39, check);
    case ReadVfoIntoGpMem:
        return TransferPlanner::readVfoIntoGpMem(groups, 3, 2);
    case CompareBand:
        return TransferPlanner::compareBand(bands, 5);
    case CompareGroup:
        return TransferPlanner::compareGroup(groups, 3);
    case CompareBandMemory:
        return TransferPlanner::compareMemory(bands, groups, {MemoryRef::Bank::Bands, 5, 2});
    case CompareChannel:
        return TransferPlanner::compareMemory(bands, groups, {MemoryRef::Bank::Groups, 3, 7});
    case WriteMemories:
        return TransferPlanner::writeMemories(bands, groups,
                                              {{MemoryRef::Bank::Groups, 3, 0},
                                               {MemoryRef::Bank::Bands, 5, 3},
                                               {MemoryRef::Bank::Bands, 5, 1}},
                                              check);
    }
    return {};
}

} // namespace

void TestTransferPlans::waitTotals_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("k3");
    QTest::addColumn<double>("kx3");
    QTest::addColumn<int>("memories");
    QTest::newRow("readAllBand") << int(ReadAllBand) << 6.6 << 6.6 << 4;
    QTest::newRow("writeAllBand") << int(WriteAllBand) << 5.0 << 5.0 << 4;
    QTest::newRow("readVfoIntoBandMem") << int(ReadVfoIntoBandMem) << 0.6 << 0.6 << 1;
    QTest::newRow("writeBandMem") << int(WriteBandMem) << 0.1 << 1.0 << 1;
    QTest::newRow("readGpGroup") << int(ReadGpGroup) << 21.0 << 21.0 << 10;
    // Five with both frequencies, four with A only, one emptied.
    QTest::newRow("writeGpGroup") << int(WriteGpGroup) << 5 * 3.1 + 4 * 2.6 + 1.4
                                  << 5 * 2.9 + 4 * 2.4 + 1.2 << 10;
    QTest::newRow("writeGpMem, both frequencies") << int(WriteGpMemBoth) << 3.1 << 2.9 << 1;
    QTest::newRow("writeGpMem, no frequency B") << int(WriteGpMemNoB) << 2.6 << 2.4 << 1;
    QTest::newRow("writeGpMem, not storable") << int(WriteGpMemEmptied) << 1.4 << 1.2 << 1;
    QTest::newRow("readVfoIntoGpMem") << int(ReadVfoIntoGpMem) << 0.2 << 0.2 << 1;
    QTest::newRow("compareBand") << int(CompareBand) << 6.6 << 6.6 << 4;
    QTest::newRow("compareGroup") << int(CompareGroup) << 21.0 << 21.0 << 10;
    QTest::newRow("compareMemory, band") << int(CompareBandMemory) << 2.4 << 2.4 << 1;
    QTest::newRow("compareMemory, channel") << int(CompareChannel) << 2.1 << 2.1 << 1;
}

void TestTransferPlans::waitTotals()
{
    QFETCH(int, op);
    QFETCH(double, k3);
    QFETCH(double, kx3);
    QFETCH(int, memories);
    const TransferPlan p = plan(op);
    QVERIFY(!p.isRefused());
    QCOMPARE(p.totalWait(false), k3);
    QCOMPARE(p.totalWait(true), kx3);
    QCOMPARE(p.memories.size(), memories);
    QVERIFY(!p.checked);
}

void TestTransferPlans::readAllBandSteps()
{
    const TransferPlan p = plan(ReadAllBand);
    QCOMPARE(p.steps.size(), 9);
    const Step &band = p.steps.at(0);
    QCOMPARE(band.commands, QStringList{QStringLiteral("BN05;")});
    QCOMPARE(band.wait, 1.0);
    QCOMPARE(band.earlyEnd, Step::EarlyEnd::FollowingBn);
    for (int s = 0; s < 4; ++s) {
        const Step &recall = p.steps.at(1 + 2 * s);
        const Step &query = p.steps.at(2 + 2 * s);
        QCOMPARE(recall.commands, QStringList{QStringLiteral("MC12%1;").arg(s)});
        QCOMPARE(recall.wait, 0.2);
        QCOMPARE(recall.earlyEnd, Step::EarlyEnd::FollowingMc);
        QVERIFY(recall.refusable);
        // Proved recalls set 20 m's lower edge plus 1 Hz first; the step's
        // own commands, sent as they stand otherwise, do not change.
        QCOMPARE(recall.poisonHz, qint64(14000001));
        QCOMPARE(query.commands, QStringList{TransferPlanner::memoryQuery()});
        QCOMPARE(query.wait, 1.2);
        QCOMPARE(query.earlyEnd, Step::EarlyEnd::Answer);
        QCOMPARE(query.use, Step::Use::Copy);
        QCOMPARE(query.target, (MemoryRef{MemoryRef::Bank::Bands, 5, s}));
        QCOMPARE(p.memories.at(s).name, QStringLiteral("20 m M%1").arg(s + 1));
    }
    QCOMPARE(p.doneMessage, QStringLiteral("Read 20 m M1\u2013M4"));
}

void TestTransferPlans::gpStoreSteps_data()
{
    QTest::addColumn<bool>("kx3");
    QTest::addColumn<QStringList>("sends"); // "text wait", the steps' commands joined by "+"
    QTest::newRow("K3") << false
                        << texts({"MC030; 0.5", "SWT15; 0.2", "SWT53; 0.2", "SWT37; 0.2",
                                  "FB00007100000; 0.5", "FA00007000000; 0.5", "MD2;+MD$1;+FR0; 0.3",
                                  "SWT15; 0.3", "SWT15; 0.4"});
    QTest::newRow("KX3") << true
                         << texts({"MC030; 0.5", "SWH41; 0.2", "SWT35;+SWT08; 0.2", " 0",
                                   "FB00007100000; 0.5", "FA00007000000; 0.5",
                                   "MD2;+MD$1;+FR0; 0.3", "SWH41; 0.3", "SWH41; 0.4"});
}

void TestTransferPlans::gpStoreSteps()
{
    QFETCH(bool, kx3);
    QFETCH(QStringList, sends);
    const TransferPlan p = plan(WriteGpMemBoth);
    QStringList got;
    for (const Step &s : p.steps) {
        const bool alt = kx3 && s.modelDependent;
        got << QStringLiteral("%1 %2")
                   .arg((alt ? s.kx3Commands : s.commands).join(u'+'))
                   .arg(alt ? s.kx3Wait : s.wait);
    }
    QCOMPARE(got, sends);
    // The channel is open (erased) from the clear key until the last store key.
    QVERIFY(p.steps.at(2).opensChannel);
    QVERIFY(p.steps.last().closesChannel);
    QVERIFY(p.steps.at(1).decidesModel);
    QVERIFY(p.steps.at(7).decidesModel);
}

void TestTransferPlans::safePointsFallBetweenMemories_data()
{
    QTest::addColumn<int>("op");
    QTest::newRow("writeAllBand") << int(WriteAllBand);
    QTest::newRow("writeGpGroup") << int(WriteGpGroup);
    QTest::newRow("readGpGroup") << int(ReadGpGroup);
    QTest::newRow("compareGroup") << int(CompareGroup);
    QTest::newRow("writeMemories") << int(WriteMemories);
}

void TestTransferPlans::safePointsFallBetweenMemories()
{
    QFETCH(int, op);
    for (const bool check : {false, true}) {
        const TransferPlan p = plan(op, check);
        for (int i = 0; i < p.steps.size(); ++i) {
            const Step &s = p.steps.at(i);
            const bool firstOfMemory =
                s.memory < p.memories.size() && i == p.memories.at(s.memory).firstStep;
            const bool lead = s.memory < p.memories.size() && i < p.memories.at(s.memory).firstStep;
            QCOMPARE(s.safePoint, firstOfMemory || lead);
        }
    }
}

void TestTransferPlans::checkingAddsARecallAndQuery()
{
    const TransferPlan plain = plan(WriteGpMemBoth, false);
    const TransferPlan checked = plan(WriteGpMemBoth, true);
    QVERIFY(checked.checked);
    QCOMPARE(checked.steps.size(), plain.steps.size() + 2);
    const Step &recall = checked.steps.at(checked.steps.size() - 2);
    const Step &query = checked.steps.last();
    QCOMPARE(recall.commands, QStringList{QStringLiteral("MC030;")});
    QCOMPARE(query.use, Step::Use::Compare);
    QCOMPARE(query.expected.aHz, qint64(7000000));
    QCOMPARE(query.expected.bHz, qint64(7100000));
    QCOMPARE(query.expected.modeA, qint64(2));
    QCOMPARE(query.expected.modeB, qint64(1));
    QVERIFY(query.expected.compareSplit);
    const PlannedMemory &m = checked.memories.first();
    QCOMPARE(m.checkStep, plain.steps.size());
    QCOMPARE(m.endStep, checked.steps.size());

    // A VFO B frequency not sent is not compared; an emptied channel must
    // read "NOT SET".
    QCOMPARE(plan(WriteGpMemNoB, true).steps.last().expected.bHz, qint64(-1));
    QVERIFY(plan(WriteGpMemEmptied, true).steps.last().expected.empty);
    // A band memory stored without a frequency is not compared.
    MemoryBank bands = stockedBands();
    bands.record(5, 1) = makeRecord(0.0, 0.0, 2, -1);
    const TransferPlan band = TransferPlanner::writeAllBand(bands, 5, true);
    QVERIFY(band.memories.at(1).uncheckable);
    QCOMPARE(band.memories.at(1).checkStep, band.memories.at(1).endStep);
    QVERIFY(band.doneMessage.contains(QLatin1String("not checked")));
}

void TestTransferPlans::checkingConfirmsTheBand()
{
    // Unchecked, a row store sends no band command: the band only locates
    // the record. Checked, the radio is put on the band, and the settings
    // and the check's recall must both find it there.
    const TransferPlan plain = plan(WriteBandMem, false);
    for (const Step &s : plain.steps) {
        QVERIFY(s.band < 0 && s.confirmBand < 0);
        QVERIFY(!s.commands.join(QString()).contains(QLatin1String("BN")));
    }
    const TransferPlan checked = plan(WriteBandMem, true);
    const Step &lead = checked.steps.first();
    QCOMPARE(lead.commands, QStringList{QStringLiteral("BN05;")});
    QVERIFY(lead.bandMustMatch);
    QVERIFY(lead.safePoint);
    QCOMPARE(checked.steps.at(1).commands.first(), QStringLiteral("FA00001832000;"));
    QCOMPARE(checked.steps.at(1).confirmBand, 5);
    const Step &recall = checked.steps.at(checked.memories.first().checkStep);
    QCOMPARE(recall.commands, QStringList{QStringLiteral("MC122;")});
    QCOMPARE(recall.channel, 122);
    QCOMPARE(recall.confirmBand, 5);
    QCOMPARE(recall.earlyEnd, Step::EarlyEnd::FollowingMc);
    QCOMPARE(recall.poisonHz, qint64(14000001));
    // A record that holds the poison itself gets another one to tell it by.
    MemoryBank edge = stockedBands();
    edge.record(5, 2) = makeRecord(14000.001, 0.0, 2, -1);
    const TransferPlan onEdge = TransferPlanner::writeBandMem(edge, 5, 2, true);
    const Step &edgeRecall = onEdge.steps.at(onEdge.memories.first().checkStep);
    QCOMPARE(edgeRecall.poisonHz, qint64(14000003));
    QCOMPARE(onEdge.steps.last().expected.aHz, qint64(14000001));
    // A general-purpose channel's recall is proved by "MC;" alone.
    for (const Step &s : plan(WriteGpMemBoth, true).steps)
        QCOMPARE(s.poisonHz, qint64(0));
    // The whole band: one band command ahead of the four stores.
    const TransferPlan band = plan(WriteAllBand, true);
    int bandCommands = 0;
    for (const Step &s : band.steps)
        bandCommands += s.commands.contains(QStringLiteral("BN05;")) ? 1 : 0;
    QCOMPARE(bandCommands, 1);
    QCOMPARE(band.steps.first().bandMustMatch, true);
}

void TestTransferPlans::splitOffIsAlwaysSent_data()
{
    QTest::addColumn<MemoryDataSet>("record");
    QTest::addColumn<QString>("split"); // the split command, or none
    QTest::addColumn<bool>("compared");
    QTest::newRow("split off, no VFO B") << makeRecord(14074.0, 0.0, 2, -1) << "FR0;" << true;
    QTest::newRow("split off, VFO B") << makeRecord(14074.0, 7100.0, 2, 1) << "FR0;" << true;
    QTest::newRow("split on, VFO B") << makeRecord(14074.0, 7100.0, 2, 1, true) << "FT1;" << true;
    // Split on needs a VFO B mode; without one it is left as it was.
    QTest::newRow("split on, no VFO B mode")
        << makeRecord(14074.0, 7100.0, 2, -1, true) << "" << false;
    // A record that sets nothing stores what the VFOs hold, split included.
    QTest::newRow("unset") << makeRecord(0.0, 0.0, -1, -1) << "" << false;
}

void TestTransferPlans::splitOffIsAlwaysSent()
{
    QFETCH(MemoryDataSet, record);
    QFETCH(QString, split);
    QFETCH(bool, compared);
    MemoryBank bands = MemoryBank::emptyBandBank();
    bands.record(5, 0) = record;
    const TransferPlan p = TransferPlanner::writeAllBand(bands, 5, true);
    QStringList sent;
    for (int i = 0; i < p.memories.first().checkStep; ++i)
        sent << p.steps.at(i).commands;
    QCOMPARE(sent.contains(QStringLiteral("FR0;")), split == QLatin1String("FR0;"));
    QCOMPARE(sent.contains(QStringLiteral("FT1;")), split == QLatin1String("FT1;"));
    if (p.memories.first().checkStep < p.memories.first().endStep)
        QCOMPARE(p.steps.at(p.memories.first().endStep - 1).expected.compareSplit, compared);
}

void TestTransferPlans::wholeRadio()
{
    const TransferPlan read =
        TransferPlanner::readEverything(stockedBands(), MemoryBank::emptyGpBank());
    QCOMPARE(read.memories.size(), 44 + 100);
    QCOMPARE(read.totalWait(false), 11 * 6.6 + 10 * 21.0);
    QCOMPARE(read.memories.last().name, QStringLiteral("channel 99"));
    QVERIFY(!read.writes());

    const TransferPlan write =
        TransferPlanner::writeEverything(stockedBands(), stockedGroups(), false, true);
    QVERIFY(write.writes());
    QCOMPARE(write.memories.size(), 2 * 144);
    // What the radio held is read into the held banks, never the tables.
    for (int i = 0; i < write.steps.size(); ++i) {
        const Step &s = write.steps.at(i);
        if (s.use == Step::Use::Copy || s.use == Step::Use::CopyUnlessEmpty)
            QVERIFY(s.target.bank == MemoryRef::Bank::HeldBands ||
                    s.target.bank == MemoryRef::Bank::HeldGroups);
    }
    QCOMPARE(write.reloadAtEnd.size(), 10);
    QVERIFY(write.reloadAtEnd.contains(MemoryRef::groupList(9)));
}

void TestTransferPlans::refusals()
{
    const MemoryBank bands = MemoryBank::emptyBandBank();
    QVERIFY(TransferPlanner::readAllBand(bands, 11).isRefused());
    QVERIFY(TransferPlanner::writeBandMem(bands, 5, 0, true).isRefused());
    QCOMPARE(TransferPlanner::writeBandMem(bands, 5, 0, true).refusal,
             QStringLiteral("M1 of 20 m has no frequency or mode to store"));
    QVERIFY(TransferPlanner::writeGpMem(MemoryBank::emptyGpBank(), 3, 10, 40, false).isRefused());
    for (const MemoryRef &ref :
         {MemoryRef{MemoryRef::Bank::Bands, 11, 0}, MemoryRef{MemoryRef::Bank::Groups, 3, 10},
          MemoryRef{MemoryRef::Bank::HeldGroups, 3, 0}})
        QVERIFY(TransferPlanner::compareMemory(bands, MemoryBank::emptyGpBank(), ref).isRefused());
}

QTEST_GUILESS_MAIN(TestTransferPlans)
#include "tst_transferplans.moc"

void TestTransferPlans::comparisonsReadIntoTheHeldBanks()
{
    for (const TransferPlan &p :
         {plan(CompareBand), plan(CompareGroup), plan(CompareBandMemory), plan(CompareChannel),
          TransferPlanner::compareEverything(stockedBands(), stockedGroups())}) {
        QVERIFY(!p.writes());
        QVERIFY(p.reloadAtEnd.isEmpty());
        int copies = 0;
        for (const Step &s : p.steps) {
            if (s.use == Step::Use::Copy || s.use == Step::Use::CopyUnlessEmpty) {
                ++copies;
                QVERIFY(s.withDb);
                QVERIFY(s.target.bank == MemoryRef::Bank::HeldBands ||
                        s.target.bank == MemoryRef::Bank::HeldGroups);
            }
        }
        QCOMPARE(copies, p.memories.size());
    }
    QCOMPARE(TransferPlanner::compareEverything(stockedBands(), stockedGroups()).memories.size(),
             144);
}

void TestTransferPlans::compareMemorySteps_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QList<double>>("waits");
    QTest::addColumn<MemoryRef>("target");
    QTest::addColumn<QString>("done");
    const QString query = TransferPlanner::memoryQuery();
    // A quick memory's recall reaches only the band the radio is on.
    QTest::newRow("band memory") << int(CompareBandMemory)
                                 << QStringList{QStringLiteral("BN05;"), QStringLiteral("MC122;"),
                                                query}
                                 << QList<double>{1.0, 0.2, 1.2}
                                 << MemoryRef{MemoryRef::Bank::HeldBands, 5, 2}
                                 << QStringLiteral("Compared 20 m M3 with the radio");
    QTest::newRow("channel") << int(CompareChannel) << QStringList{QStringLiteral("MC037;"), query}
                             << QList<double>{0.6, 1.5}
                             << MemoryRef{MemoryRef::Bank::HeldGroups, 3, 7}
                             << QStringLiteral("Compared channel 37 with the radio");
}

// One memory read the way its band's or group's read reads it, so the
// proofs of a recall apply alike; fixed pacing, no checking.
void TestTransferPlans::compareMemorySteps()
{
    QFETCH(int, op);
    QFETCH(QStringList, commands);
    QFETCH(QList<double>, waits);
    QFETCH(MemoryRef, target);
    QFETCH(QString, done);
    const TransferPlan p = plan(op);
    QVERIFY(!p.isRefused());
    QVERIFY(!p.checked);
    QVERIFY(!p.writes());
    QVERIFY(p.reloadAtEnd.isEmpty());
    QStringList sent;
    QList<double> waited;
    for (const Step &s : p.steps) {
        sent << s.commands;
        waited << s.wait;
    }
    QCOMPARE(sent, commands);
    QCOMPARE(waited, waits);
    const Step &recall = p.steps.at(p.steps.size() - 2);
    const Step &asked = p.steps.last();
    QVERIFY(recall.refusable);
    QCOMPARE(recall.earlyEnd, Step::EarlyEnd::FollowingMc);
    QCOMPARE(asked.earlyEnd, Step::EarlyEnd::Answer);
    QVERIFY(asked.withDb);
    QCOMPARE(asked.target, target);
    // The same steps as the whole band's or group's read of that memory.
    const bool band = target.bank == MemoryRef::Bank::HeldBands;
    const TransferPlan whole = band ? plan(CompareBand) : plan(CompareGroup);
    const PlannedMemory &m = whole.memories.at(target.slot);
    QCOMPARE(p.memories.size(), 1);
    QCOMPARE(p.memories.first().name, m.name);
    QCOMPARE(p.memories.first().channel, m.channel);
    QCOMPARE(recall.poisonHz, whole.steps.at(m.firstStep).poisonHz);
    QCOMPARE(asked.use, whole.steps.at(m.firstStep + 1).use);
    if (band)
        QCOMPARE(p.steps.first().band, 5);
    QCOMPARE(p.doneMessage, done);
}

void TestTransferPlans::changedMemoriesGoBandByBand()
{
    const TransferPlan p = plan(WriteMemories, true);
    QVERIFY(p.checked);
    QStringList names;
    for (const PlannedMemory &m : p.memories)
        names << m.name;
    QCOMPARE(names, (QStringList{QStringLiteral("20 m M2"), QStringLiteral("20 m M4"),
                                 QStringLiteral("channel 30")}));
    // One band command before the band's memories.
    int bandCommands = 0;
    for (const Step &s : p.steps)
        bandCommands += s.commands.contains(QStringLiteral("BN05;")) ? 1 : 0;
    QCOMPARE(bandCommands, 1);
    QCOMPARE(p.steps.first().commands, QStringList{QStringLiteral("BN05;")});
    QVERIFY(p.reloadAtEnd.contains(MemoryRef::groupList(3)));
    QVERIFY(TransferPlanner::writeMemories(stockedBands(), stockedGroups(), {}, true).isRefused());
}
