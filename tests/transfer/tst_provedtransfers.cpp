// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PortRig.h"

// Radios that do not do what they are told, over the real serial path:
// nothing may be reported read, stored or checked that was not, no store
// may reach a band other than the one named, and a slow band change is
// waited out.
class TestProvedTransfers : public QObject
{
    Q_OBJECT
private slots:
    void slowBandChangeIsWaitedOut_data();
    void slowBandChangeIsWaitedOut();
    void ignoredRecallIsNeverChecked_data();
    void ignoredRecallIsNeverChecked();
    void ignoredRecallFillsNoRow_data();
    void ignoredRecallFillsNoRow();
    void refusedRecallStopsAsBusy_data();
    void refusedRecallStopsAsBusy();
    void radioOnAnotherBandGetsNoStore_data();
    void radioOnAnotherBandGetsNoStore();
    void quickRecallIsProvedByFrequency_data();
    void quickRecallIsProvedByFrequency();
};

namespace {

enum Op
{
    WriteBand,
    WriteBandRow,
    WriteGroup,
    ReadBand,
    ReadGroup,
    CompareBandMemory,
    CompareChannel,
};

// Fixed pacing waits each of its waits out in full; a quarter of each still
// leaves the simulated radio, which answers within milliseconds, ample room.
// Quick pacing is bounded by the answers and keeps its ceilings as they stand.
double timeScale(bool quick)
{
    return quick ? 1.0 : 0.25;
}

bool start(Line &line, int op)
{
    switch (Op(op)) {
    case WriteBand:
        return line.transfer.writeAllBand(5);
    case WriteBandRow:
        return line.transfer.writeBandMem(3, 1);
    case WriteGroup:
        return line.transfer.writeGpGroup(3);
    case ReadBand:
        return line.transfer.readAllBand(3);
    case ReadGroup:
        return line.transfer.readGpGroup(3);
    case CompareBandMemory:
        return line.transfer.compareMemory({MemoryRef::Bank::Bands, 3, 2});
    case CompareChannel:
        return line.transfer.compareMemory({MemoryRef::Bank::Groups, 3, 4});
    }
    return false;
}

} // namespace

void TestProvedTransfers::ignoredRecallIsNeverChecked_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("op");
    QTest::newRow("fixed, 20 m") << false << int(WriteBand);
    QTest::newRow("quick, 20 m") << true << int(WriteBand);
    QTest::newRow("fixed, channels 30-39") << false << int(WriteGroup);
    QTest::newRow("quick, channels 30-39") << true << int(WriteGroup);
}

void TestProvedTransfers::ignoredRecallIsNeverChecked()
{
    QFETCH(bool, quick);
    QFETCH(int, op);
    Line line(timeScale(quick));
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    line.sim.setIgnoresRecalls(true);
    fillBand(line.bands, 5);
    storable(line.groups, 3);
    const TransferOutcome outcome = line.run([&] { return start(line, op); });
    const TransferResult &r = line.transfer.lastResult();
    QCOMPARE(outcome, TransferOutcome::NoReply);
    QVERIFY2(r.message.startsWith(QLatin1String("The radio did not recall ")),
             qPrintable(r.message));
    QVERIFY(r.storedChecked.isEmpty());
    QVERIFY(!r.message.contains(QLatin1String("checked it")));
    if (op == WriteGroup) {
        // The store's own recall is proved first: nothing reached channel 30.
        QVERIFY(r.storedUnchecked.isEmpty());
        QCOMPARE(keyPresses(line.sim), 0);
        QCOMPARE(r.stoppedAt, QStringLiteral("channel 30"));
    } else {
        // M1 went in; its check could not recall it, so it is not called checked.
        QCOMPARE(r.storedUnchecked, QStringList{QStringLiteral("20 m M1")});
        QVERIFY2(r.message.contains(QLatin1String("Stored, not checked: 20 m M1")),
                 qPrintable(r.message));
    }
}

void TestProvedTransfers::ignoredRecallFillsNoRow_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("op");
    QTest::newRow("fixed, channels 30-39") << false << int(ReadGroup);
    QTest::newRow("quick, channels 30-39") << true << int(ReadGroup);
    QTest::newRow("quick, 40 m") << true << int(ReadBand);
    QTest::newRow("fixed, checked, 40 m") << false << int(ReadBand);
    QTest::newRow("fixed, compare 40 m M3") << false << int(CompareBandMemory);
    QTest::newRow("quick, compare channel 34") << true << int(CompareChannel);
}

void TestProvedTransfers::ignoredRecallFillsNoRow()
{
    QFETCH(bool, quick);
    QFETCH(int, op);
    Line line(timeScale(quick));
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    line.sim.setIgnoresRecalls(true);
    line.sim.setVfos(vfos(14074000, 14074000, 2, 2));
    for (int s = 0; s < 10; ++s) {
        if (s != 3 && s != 8)
            line.sim.setChannel(30 + s, Sim::Channel::stored(vfos(7000000 + s, 7000000, 1, 1)));
    }
    const MemoryBank bands = line.bands;
    const MemoryBank groups = line.groups;
    QCOMPARE(line.run([&] { return start(line, op); }), TransferOutcome::NoReply);
    const TransferResult &r = line.transfer.lastResult();
    QVERIFY2(r.message.startsWith(QLatin1String("The radio did not recall ")),
             qPrintable(r.message));
    QVERIFY(r.read.isEmpty());
    QVERIFY(r.done.isEmpty());
    QVERIFY(line.bands == bands);
    QVERIFY(line.groups == groups);
}

void TestProvedTransfers::refusedRecallStopsAsBusy_data()
{
    QTest::addColumn<bool>("quick");
    QTest::newRow("fixed") << false;
    QTest::newRow("quick") << true;
}

void TestProvedTransfers::refusedRecallStopsAsBusy()
{
    QFETCH(bool, quick);
    Line line(timeScale(quick));
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    line.sim.setRefusesRecalls(true);
    storable(line.groups, 3);
    const MemoryBank groups = line.groups;
    QCOMPARE(line.run([&] { return line.transfer.readGpGroup(3); }), TransferOutcome::NoReply);
    const TransferResult &r = line.transfer.lastResult();
    QVERIFY2(r.message.startsWith(QLatin1String("The radio refused to recall channel 30 (busy)")),
             qPrintable(r.message));
    // Asked again after growing pauses before giving up.
    QVERIFY(line.sim.commandLog().count(QStringLiteral("MC030;")) >= 4);
    QVERIFY(line.groups == groups);
    QVERIFY(r.read.isEmpty());
}

void TestProvedTransfers::radioOnAnotherBandGetsNoStore_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("op");
    QTest::newRow("fixed, 40 m") << false << int(WriteBand);
    QTest::newRow("quick, 40 m") << true << int(WriteBand);
    QTest::newRow("fixed, 40 m M2") << false << int(WriteBandRow);
    QTest::newRow("quick, 40 m M2") << true << int(WriteBandRow);
}

void TestProvedTransfers::radioOnAnotherBandGetsNoStore()
{
    QFETCH(bool, quick);
    QFETCH(int, op);
    Line line(timeScale(quick));
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    line.sim.setIgnoresBandCommands(true); // stays on 20 m
    fillBand(line.bands, 3);
    // writeAllBand(5) is 20 m itself: ask for 40 m instead.
    const bool all = op == WriteBand;
    QCOMPARE(line.run([&] {
        return all ? line.transfer.writeAllBand(3) : line.transfer.writeBandMem(3, 1);
    }),
             TransferOutcome::Refused);
    const TransferResult &r = line.transfer.lastResult();
    QVERIFY2(r.message.startsWith(
                 QLatin1String("The radio stayed on 20 m when asked for 40 m; nothing was stored "
                               "into 20 m")),
             qPrintable(r.message));
    QCOMPARE(keyPresses(line.sim), 0);
    for (int b : {3, 5})
        for (int s = 0; s < 4; ++s)
            QVERIFY(line.sim.channel(Sim::quickChannel(b, s)).empty);
    QVERIFY(r.storedChecked.isEmpty() && r.storedUnchecked.isEmpty());
}

void TestProvedTransfers::slowBandChangeIsWaitedOut_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("check");
    QTest::addColumn<int>("changeMs");
    QTest::newRow("quick, 0.7 s") << true << true << 700;
    QTest::newRow("quick, 1.5 s") << true << true << 1500;
    QTest::newRow("fixed, 1.5 s") << false << true << 1500;
    // No probes: the recall the radio refused is sent again until taken.
    QTest::newRow("fixed, unchecked, 1.5 s") << false << false << 1500;
}

void TestProvedTransfers::slowBandChangeIsWaitedOut()
{
    QFETCH(bool, quick);
    QFETCH(bool, check);
    QFETCH(int, changeMs);
    Line line(timeScale(quick));
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    line.transfer.setCheckWrites(check);
    // Answered "?;" until the band change is done.
    line.sim.setBandChangeMs(int(changeMs * timeScale(quick)));
    for (int s = 0; s < 4; ++s)
        line.sim.setChannel(Sim::quickChannel(3, s),
                            Sim::Channel::stored(vfos(7020000 + 1000 * s, 7030000, 3, 3)));
    QCOMPARE(line.run([&] { return line.transfer.readAllBand(3); }), TransferOutcome::Done);
    for (int s = 0; s < 4; ++s)
        QCOMPARE(line.bands.record(3, s).frequencyA(), 7020.0 + s);
    QCOMPARE(line.transfer.lastResult().read.size(), 4);
}

void TestProvedTransfers::quickRecallIsProvedByFrequency_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("write");
    // The radio's way: "MC;" still names the last general-purpose channel.
    QTest::addColumn<bool>("keepsNumber");
    QTest::newRow("fixed, read 40 m") << false << false << true;
    QTest::newRow("quick, read 40 m") << true << false << true;
    QTest::newRow("fixed, checked write 40 m") << false << true << true;
    QTest::newRow("quick, checked write 40 m") << true << true << true;
    QTest::newRow("quick, read 40 m, MC names it") << true << false << false;
    QTest::newRow("quick, checked write 40 m, MC names it") << true << true << false;
}

void TestProvedTransfers::quickRecallIsProvedByFrequency()
{
    QFETCH(bool, quick);
    QFETCH(bool, write);
    QFETCH(bool, keepsNumber);
    Line line(timeScale(quick));
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    line.sim.setQuickRecallsKeepChannelNumber(keepsNumber);
    if (write) {
        fillBand(line.bands, 3);
        QCOMPARE(line.run([&] { return line.transfer.writeAllBand(3); }), TransferOutcome::Done);
        QCOMPARE(line.transfer.lastResult().storedChecked.size(), 4);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(line.sim.channel(Sim::quickChannel(3, s)).vfos.frequencyA, 7010000 + 1000 * s);
    } else {
        for (int s : {0, 1, 3})
            line.sim.setChannel(Sim::quickChannel(3, s),
                                Sim::Channel::stored(vfos(7020000 + 1000 * s, 7030000, 3, 3)));
        // M3 is empty in the radio: its recall leaves the VFOs as they were
        // and shows "NOT SET", which proves it as well.
        line.bands.record(3, 2).setFrequencyA(7099.0);
        QCOMPARE(line.run([&] { return line.transfer.readAllBand(3); }), TransferOutcome::Done);
        QCOMPARE(line.transfer.lastResult().read.size(), 4);
        for (int s : {0, 1, 3})
            QCOMPARE(line.bands.record(3, s).frequencyA(), 7020.0 + s);
        QCOMPARE(line.bands.record(3, 2).frequencyA(), 0.0);
    }
    // Each recall went out behind a 40 m frequency that no memory holds,
    // asked at once to show that reports are not older than the setting.
    const QStringList log = line.sim.commandLog();
    for (int s = 0; s < 4; ++s) {
        const qsizetype at = log.indexOf(QStringLiteral("MC11%1;").arg(2 + s));
        QVERIFY(at > 1);
        QCOMPARE(log.at(at - 2), QStringLiteral("FA00007000001;"));
        QCOMPARE(log.at(at - 1), QStringLiteral("FA;"));
        QCOMPARE(log.value(at + 1), QStringLiteral("MC;"));
    }
}

QTEST_GUILESS_MAIN(TestProvedTransfers)
#include "tst_provedtransfers.moc"
