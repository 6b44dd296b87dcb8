// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreRig.h"

namespace {

enum Op
{
    ReadAllBand,
    WriteAllBand,
    ReadVfoIntoBandMem,
    WriteBandMem,
    ReadGpGroup,
    WriteGpGroup,
    WriteGpMem,
    ReadVfoIntoGpMem,
};

enum LinkLoss
{
    DuringWait, // the device goes away while the transfer waits
    AfterWait,  // the port is found closed at the next send
};

// Band 5 (20 m) and group 3 (channels 30 to 39) hold storable records,
// except channel 37, which has no mode; the radio's memories and VFOs hold
// something else, so every copy shows.
void stock(CoreRig &rig)
{
    for (int s = 0; s < 4; ++s) {
        rig.bands.record(5, s) = makeRecord(21000.0 + s, 21001.0 + s, 2, 2);
        rig.radio.setChannel(120 + s, contents(14000000 + 1000 * s, 14000500, 3, 3));
    }
    for (int s = 0; s < 10; ++s) {
        MemoryDataSet &r = rig.groups.record(3, s);
        r.setFrequencyA(3500.0 + s);
        r.setFrequencyB(3600.0 + s);
        r.setModeA(s == 7 ? -1 : 1);
        r.setModeB(1);
        r.setSplit(true);
        rig.radio.setChannel(30 + s, contents(7000000 + 1000 * s, 7100000, 2, 2));
    }
    rig.radio.setVfos(contents(28000000, 28100000, 5, 4));
}

void start(CoreRig &rig, int op, int list, int slot)
{
    MemoryTransfer &t = rig.transfer;
    bool started = false;
    switch (Op(op)) {
    case ReadAllBand:
        started = t.readAllBand(list);
        break;
    case WriteAllBand:
        started = t.writeAllBand(list);
        break;
    case ReadVfoIntoBandMem:
        started = t.readVfoIntoBandMem(list, slot);
        break;
    case WriteBandMem:
        started = t.writeBandMem(list, slot);
        break;
    case ReadGpGroup:
        started = t.readGpGroup(list);
        break;
    case WriteGpGroup:
        started = t.writeGpGroup(list);
        break;
    case WriteGpMem:
        started = t.writeGpMem(list, slot, 10 * list + slot);
        break;
    case ReadVfoIntoGpMem:
        started = t.readVfoIntoGpMem(list, slot);
        break;
    }
    (void)started;
}

TransferOutcome run(CoreRig &rig, int op, int list, int slot)
{
    return rig.run([&] { start(rig, op, list, slot); });
}

bool isBandOp(int op)
{
    return op <= WriteBandMem;
}

// The usual arguments: 20 m M2, or channel 37.
TransferOutcome run(CoreRig &rig, int op)
{
    return isBandOp(op) ? run(rig, op, 5, 1) : run(rig, op, 3, 7);
}

int changedRecords(const MemoryBank &now, const MemoryBank &before)
{
    int changed = 0;
    for (int l = 0; l < now.listCount(); ++l) {
        for (int s = 0; s < now.slotCount(); ++s)
            changed += now.record(l, s) != before.record(l, s) ? 1 : 0;
    }
    return changed;
}

void addEveryOperation()
{
    QTest::addColumn<int>("op");
    QTest::newRow("readAllBand") << int(ReadAllBand);
    QTest::newRow("writeAllBand") << int(WriteAllBand);
    QTest::newRow("readVfoIntoBandMem") << int(ReadVfoIntoBandMem);
    QTest::newRow("writeBandMem") << int(WriteBandMem);
    QTest::newRow("readGpGroup") << int(ReadGpGroup);
    QTest::newRow("writeGpGroup") << int(WriteGpGroup);
    QTest::newRow("writeGpMem") << int(WriteGpMem);
    QTest::newRow("readVfoIntoGpMem") << int(ReadVfoIntoGpMem);
}

} // namespace

class TestTransferFaults : public QObject
{
    Q_OBJECT
private slots:
    void noRadio_data() { addEveryOperation(); }
    void noRadio();
    void noReply_data();
    void noReply();
    void stoppedWriteSaysWhatWasStored_data();
    void stoppedWriteSaysWhatWasStored();
    void linkLost_data();
    void linkLost();
    void outOfRange_data();
    void outOfRange();
};

void TestTransferFaults::noRadio()
{
    QFETCH(int, op);
    CoreRig rig;
    stock(rig);
    rig.radio.setConnected(false);
    const MemoryBank bands = rig.bands;
    const MemoryBank groups = rig.groups;

    QCOMPARE(run(rig, op), TransferOutcome::NoRadio);
    QVERIFY(rig.radio.sent().isEmpty());
    QVERIFY(rig.clock.waits().isEmpty());
    QCOMPARE(rig.radio.waitsWhileClosed(), 0);
    // Channel 37 cannot be stored, yet is not emptied without a radio.
    QVERIFY(rig.bands == bands);
    QVERIFY(rig.groups == groups);
    QVERIFY(rig.tables.isEmpty());
    QVERIFY(rig.progress.isEmpty());
    const QString message =
        QStringLiteral("No radio connected: choose the serial port in Preferences");
    QCOMPARE(rig.outcomes, QList<TransferOutcome>{TransferOutcome::NoRadio});
    QCOMPARE(rig.messages, QStringList{message});
    QCOMPARE(rig.transfer.lastMessage(), message);
}

void TestTransferFaults::noReply_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("answeredWaits"); // the radio falls silent after these
    QTest::addColumn<int>("sends");
    QTest::addColumn<int>("copied");
    QTest::addColumn<QString>("message");

    QTest::newRow("band read, silent")
        << int(ReadAllBand) << 0 << 3 << 0 << "No reply from the radio for 20 m M1";
    // Waits: band change, then recall and query per memory.
    QTest::newRow("band read, silent from M3")
        << int(ReadAllBand) << 6 << 7 << 2 << "No reply from the radio for 20 m M3";
    QTest::newRow("band VFO read")
        << int(ReadVfoIntoBandMem) << 0 << 2 << 0 << "No reply from the radio for 20 m M2";
    QTest::newRow("group read, silent")
        << int(ReadGpGroup) << 0 << 2 << 0 << "No reply from the radio for channel 30";
    QTest::newRow("group read, silent from channel 37")
        << int(ReadGpGroup) << 15 << 16 << 7 << "No reply from the radio for channel 37";
    QTest::newRow("group VFO read")
        << int(ReadVfoIntoGpMem) << 0 << 1 << 0 << "No reply from the radio for channel 37";
}

void TestTransferFaults::noReply()
{
    QFETCH(int, op);
    QFETCH(int, answeredWaits);
    QFETCH(int, sends);
    QFETCH(int, copied);
    QFETCH(QString, message);

    CoreRig rig;
    stock(rig);
    rig.radio.goSilentAfterWaits(answeredWaits);
    const MemoryBank bands = rig.bands;
    const MemoryBank groups = rig.groups;

    QCOMPARE(run(rig, op), TransferOutcome::NoReply);
    // The operation ends with the unanswered query's wait.
    QCOMPARE(rig.radio.sent().size(), sends);
    QCOMPARE(rig.clock.waits().size(), sends);
    QCOMPARE(changedRecords(rig.bands, bands) + changedRecords(rig.groups, groups), copied);
    QCOMPARE(rig.tables.size(), copied);
    // Then where it stopped and what to do.
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(rig.messages.first().startsWith(message), qPrintable(rig.messages.first()));
    QCOMPARE(rig.transfer.lastResult().done.size(), copied);
}

void TestTransferFaults::stoppedWriteSaysWhatWasStored_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<int>("answeredWaits"); // the radio falls silent after these
    QTest::addColumn<QStringList>("says");
    QTest::addColumn<QStringList>("saysNot");

    QTest::newRow("silent from the start")
        << false << 0
        << QStringList{QStringLiteral("No reply from the radio for channel 30"),
                       QStringLiteral("Nothing was stored"), QStringLiteral("cable is in")}
        << QStringList{QStringLiteral("answered earlier")};
    // It answered the lead "FA;", then not the recall.
    QTest::newRow("silent at channel 30's recall")
        << true << 1
        << QStringList{QStringLiteral("Nothing was stored"), QStringLiteral("answered earlier")}
        << QStringList{QStringLiteral("cable is in")};
    // Its keys went out; the probe behind them is not answered.
    QTest::newRow("silent inside channel 30's store")
        << true << 2
        << QStringList{QStringLiteral("The store of channel 30 was begun"),
                       QStringLiteral("answered earlier")}
        << QStringList{QStringLiteral("Nothing was stored"), QStringLiteral("cable is in")};
    QTest::newRow("silent in channel 30's check")
        << false << 2
        << QStringList{QStringLiteral("Stored, not checked: channel 30"),
                       QStringLiteral("answered earlier")}
        << QStringList{QStringLiteral("Nothing was stored"), QStringLiteral("cable is in")};
}

void TestTransferFaults::stoppedWriteSaysWhatWasStored()
{
    QFETCH(bool, quick);
    QFETCH(int, answeredWaits);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);

    CoreRig rig;
    stock(rig);
    rig.transfer.setCheckWrites(true);
    rig.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    rig.radio.goSilentAfterWaits(answeredWaits);
    QCOMPARE(run(rig, WriteGpGroup), TransferOutcome::NoReply);
    QCOMPARE(rig.messages.size(), 1);
    const QString &m = rig.messages.first();
    for (const QString &text : says)
        QVERIFY2(m.contains(text), qPrintable(m));
    for (const QString &text : saysNot)
        QVERIFY2(!m.contains(text), qPrintable(m));
}

void TestTransferFaults::linkLost_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("loss");
    QTest::addColumn<int>("wait");
    QTest::addColumn<int>("sends");
    QTest::addColumn<int>("waits");
    QTest::addColumn<int>("changed");
    QTest::addColumn<QList<MemoryRef>>("tables");

    const QList<MemoryRef> none;
    QTest::newRow("band read, lost in M1 query")
        << int(ReadAllBand) << int(DuringWait) << 3 << 3 << 3 << 0 << none;
    QTest::newRow("band read, closed after M1") << int(ReadAllBand) << int(AfterWait) << 3 << 3 << 3
                                                << 1 << QList<MemoryRef>{MemoryRef::bandList(5)};
    QTest::newRow("band read, lost in M2 recall")
        << int(ReadAllBand) << int(DuringWait) << 4 << 4 << 4 << 1
        << QList<MemoryRef>{MemoryRef::bandList(5)};
    QTest::newRow("band write, lost in band change")
        << int(WriteAllBand) << int(DuringWait) << 1 << 1 << 1 << 0 << none;
    // Band change, M1's five VFO commands and store key; no slot key.
    QTest::newRow("band write, closed after M1 store")
        << int(WriteAllBand) << int(AfterWait) << 2 << 7 << 2 << 0 << none;
    QTest::newRow("band row write, lost in store wait")
        << int(WriteBandMem) << int(DuringWait) << 1 << 6 << 1 << 0 << none;
    QTest::newRow("band VFO read, lost in band change")
        << int(ReadVfoIntoBandMem) << int(DuringWait) << 1 << 1 << 1 << 0 << none;
    QTest::newRow("group read, closed after channel 30")
        << int(ReadGpGroup) << int(AfterWait) << 2 << 2 << 2 << 1
        << QList<MemoryRef>{MemoryRef::groupList(3)};
    // Channels 30 to 36 take 11 sends and 9 waits each, the emptied 37 four
    // and five; then channel 38's recall.
    QTest::newRow("group write, lost at channel 38")
        << int(WriteGpGroup) << int(DuringWait) << 69 << 82 << 69 << 1
        << QList<MemoryRef>{MemoryRef::groupList(3)};
    QTest::newRow("row write, lost in opening keys")
        << int(WriteGpMem) << int(DuringWait) << 2 << 2 << 2 << 0
        << QList<MemoryRef>{MemoryRef::groupList(3)};
    QTest::newRow("row write, closed before emptying")
        << int(WriteGpMem) << int(AfterWait) << 4 << 4 << 4 << 0
        << QList<MemoryRef>{MemoryRef::groupList(3)};
    QTest::newRow("row write, lost after emptying")
        << int(WriteGpMem) << int(DuringWait) << 5 << 4 << 5 << 1
        << QList<MemoryRef>{MemoryRef::groupList(3)};
    QTest::newRow("group VFO read, lost")
        << int(ReadVfoIntoGpMem) << int(DuringWait) << 1 << 1 << 1 << 0 << none;
}

void TestTransferFaults::linkLost()
{
    QFETCH(int, op);
    QFETCH(int, loss);
    QFETCH(int, wait);
    QFETCH(int, sends);
    QFETCH(int, waits);
    QFETCH(int, changed);
    QFETCH(QList<MemoryRef>, tables);

    CoreRig rig;
    stock(rig);
    if (loss == DuringWait)
        rig.radio.loseLinkDuringWait(wait);
    else
        rig.radio.closePortAfterWait(wait);
    const MemoryBank bands = rig.bands;
    const MemoryBank groups = rig.groups;

    QCOMPARE(run(rig, op), TransferOutcome::LinkLost);
    QCOMPARE(rig.radio.sent().size(), sends);
    QCOMPARE(rig.clock.waits().size(), waits);
    QCOMPARE(rig.radio.waitsWhileClosed(), 0);
    QCOMPARE(changedRecords(rig.bands, bands) + changedRecords(rig.groups, groups), changed);
    if (changed > 0 && op == WriteGpMem)
        QCOMPARE(withoutId(rig.groups.record(3, 7)), emptyForm());
    QCOMPARE(rig.tables, tables);
    QCOMPARE(rig.messages.size(), 1);
    QVERIFY2(
        rig.messages.first().startsWith(QLatin1String("Radio disconnected during the transfer")),
        qPrintable(rig.messages.first()));
}

void TestTransferFaults::outOfRange_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("slot");
    QTest::newRow("band 11") << int(ReadAllBand) << 11 << 0;
    QTest::newRow("band -1") << int(WriteAllBand) << -1 << 0;
    QTest::newRow("M5") << int(ReadVfoIntoBandMem) << 5 << 4;
    QTest::newRow("row -1") << int(WriteBandMem) << 5 << -1;
    QTest::newRow("group 11") << int(ReadGpGroup) << 11 << 0;
    QTest::newRow("group -1") << int(WriteGpGroup) << -1 << 0;
    QTest::newRow("slot 10") << int(ReadVfoIntoGpMem) << 3 << 10;
}

void TestTransferFaults::outOfRange()
{
    QFETCH(int, op);
    QFETCH(int, list);
    QFETCH(int, slot);
    CoreRig rig;
    const MemoryBank bands = rig.bands;
    const MemoryBank groups = rig.groups;

    QCOMPARE(run(rig, op, list, slot), TransferOutcome::Refused);
    QVERIFY(rig.radio.sent().isEmpty());
    QVERIFY(rig.bands == bands);
    QVERIFY(rig.groups == groups);
}

QTEST_GUILESS_MAIN(TestTransferFaults)
#include "tst_transferfaults.moc"
