// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreRig.h"

#include <limits>

namespace {

const QString memoryQuery = QStringLiteral("FA;FB;MD;MD$;DT;FT;DB;");

QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out.append(QString::fromLatin1(t));
    return out;
}

} // namespace

class TestBandTransfer : public QObject
{
    Q_OBJECT
private slots:
    void readAllBandSequence();
    void bandAndChannelCommands_data();
    void bandAndChannelCommands();
    void readAllBandCopiesReplies();
    void writeAllBand_data();
    void writeAllBand();
    void keyCodesFollowTheModelAtEachStore();
    void readVfoIntoBandMem();
    void writeBandMem_data();
    void writeBandMem();
    void writeBandMemRefused_data();
    void writeBandMemRefused();
};

void TestBandTransfer::readAllBandSequence()
{
    CoreRig rig;
    QCOMPARE(rig.run([&] { rig.transfer.readAllBand(5); }), TransferOutcome::Done);

    QCOMPARE(rig.radio.timedLog(), lines({
                                       "0.000 BN05;",
                                       "1.000 MC120;",
                                       "1.200 FA;FB;MD;MD$;DT;FT;DB;",
                                       "2.400 MC121;",
                                       "2.600 FA;FB;MD;MD$;DT;FT;DB;",
                                       "3.800 MC122;",
                                       "4.000 FA;FB;MD;MD$;DT;FT;DB;",
                                       "5.200 MC123;",
                                       "5.400 FA;FB;MD;MD$;DT;FT;DB;",
                                   }));
    // QCOMPARE on doubles is fuzzy: the waits are sums of tenths.
    QCOMPARE(rig.clock.totalWaited(), 6.6);
    QCOMPARE(rig.clock.waits().size(), 9);
    QCOMPARE(rig.tables, QList<MemoryRef>(4, MemoryRef::bandList(5)));
    QCOMPARE(rig.progress, lines({"Reading 20 m M1 1/4", "Reading 20 m M2 2/4",
                                  "Reading 20 m M3 3/4", "Reading 20 m M4 4/4"}));
    QCOMPARE(rig.outcomes, QList<TransferOutcome>{TransferOutcome::Done});
    QCOMPARE(rig.messages, QStringList{QStringLiteral("Read 20 m M1\u2013M4")});
    QCOMPARE(rig.transfer.lastMessage(), QStringLiteral("Read 20 m M1\u2013M4"));
}

void TestBandTransfer::bandAndChannelCommands_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("bandCommand");
    QTest::addColumn<QStringList>("channels");
    QTest::newRow("160 m") << 0 << "BN00;" << lines({"MC100;", "MC101;", "MC102;", "MC103;"});
    QTest::newRow("10 m") << 9 << "BN09;" << lines({"MC136;", "MC137;", "MC138;", "MC139;"});
    QTest::newRow("6 m") << 10 << "BN10;" << lines({"MC140;", "MC141;", "MC142;", "MC143;"});
}

void TestBandTransfer::bandAndChannelCommands()
{
    QFETCH(int, band);
    QFETCH(QString, bandCommand);
    QFETCH(QStringList, channels);

    CoreRig reading;
    reading.run([&] { reading.transfer.readAllBand(band); });
    QStringList expected{bandCommand};
    for (const QString &channel : channels)
        expected << channel << memoryQuery;
    QCOMPARE(reading.radio.commands(), expected);
    QCOMPARE(reading.tables, QList<MemoryRef>(4, MemoryRef::bandList(band)));

    CoreRig writing;
    writing.run([&] { writing.transfer.writeAllBand(band); });
    QCOMPARE(writing.radio.commands().value(0), bandCommand);

    CoreRig vfo;
    vfo.run([&] { vfo.transfer.readVfoIntoBandMem(band, 0); });
    QCOMPARE(vfo.radio.commands().value(0), bandCommand);
}

void TestBandTransfer::readAllBandCopiesReplies()
{
    CoreRig rig;
    // 20 m: M1 CW/USB split, M2 DATA FSK D on both VFOs, M3 empty, M4 LSB/AM.
    rig.radio.setChannel(120, contents(14060123, 14061500, 3, 2, 0, true));
    rig.radio.setChannel(121, contents(14070000, 14070500, 6, 6, 2, true));
    rig.radio.setChannel(123, contents(7040500, 7200000, 1, 5));
    QCOMPARE(rig.run([&] { rig.transfer.readAllBand(5); }), TransferOutcome::Done);

    QCOMPARE(rig.bands.record(5, 0), makeRecord(14060.123, 14061.5, 0, 2, true));
    QCOMPARE(rig.bands.record(5, 1), makeRecord(14070.0, 14070.5, 3, 3, true));
    // The recall of an empty memory leaves the VFOs, and so split, as M2 set
    // them; the band read keeps the reported split.
    QCOMPARE(rig.bands.record(5, 2), makeRecord(0.0, 0.0, -1, -1, true));
    QCOMPARE(rig.bands.record(5, 3), makeRecord(7040.5, 7200.0, 1, 8, false));
    QCOMPARE(rig.bands.record(4, 0), MemoryDataSet());
}

void TestBandTransfer::writeAllBand_data()
{
    QTest::addColumn<ScriptedRadio::Model>("model");
    QTest::addColumn<int>("band");
    QTest::addColumn<QList<MemoryDataSet>>("records");
    QTest::addColumn<QStringList>("log");

    // Full, unset, new (frequencies 0, modes 0), and frequency A exactly
    // 1.0 kHz with no VFO B mode but split on.
    const QList<MemoryDataSet> mixed{makeRecord(14074.0, 7040.5, 2, 3, true), emptyForm(),
                                     makeRecord(0.0, 0.0, 0, 0), makeRecord(1.0, 0.0, 1, -1, true)};
    QTest::newRow("K3 mixed") << ScriptedRadio::Model::K3 << 5 << mixed
                              << lines({
                                     "0.000 BN05;",
                                     "1.000 FA00014074000;",
                                     "1.000 FB00007040500;",
                                     "1.000 MD2;",
                                     "1.000 MD$6;",
                                     "1.000 FT1;",
                                     "1.000 SWT15;",
                                     "2.000 SWT21;",
                                     "2.000 SWT15;",
                                     "3.000 SWT31;",
                                     "3.000 MD3;",
                                     "3.000 MD$3;",
                                     "3.000 FR0;",
                                     "3.000 SWT15;",
                                     "4.000 SWT35;",
                                     "4.000 MD1;",
                                     "4.000 SWT15;",
                                     "5.000 SWT39;",
                                 });
    QTest::newRow("KX3 mixed") << ScriptedRadio::Model::KX3 << 5 << mixed
                               << lines({
                                      "0.000 BN05;",
                                      "1.000 FA00014074000;",
                                      "1.000 FB00007040500;",
                                      "1.000 MD2;",
                                      "1.000 MD$6;",
                                      "1.000 FT1;",
                                      "1.000 SWH41;",
                                      "2.000 SWT19;",
                                      "2.000 SWH41;",
                                      "3.000 SWT27;",
                                      "3.000 MD3;",
                                      "3.000 MD$3;",
                                      "3.000 FR0;",
                                      "3.000 SWH41;",
                                      "4.000 SWT20;",
                                      "4.000 MD1;",
                                      "4.000 SWH41;",
                                      "5.000 SWT28;",
                                  });
    QTest::newRow("K3 all unset") << ScriptedRadio::Model::K3 << 0
                                  << QList<MemoryDataSet>(4, emptyForm())
                                  << lines({
                                         "0.000 BN00;",
                                         "1.000 SWT15;",
                                         "2.000 SWT21;",
                                         "2.000 SWT15;",
                                         "3.000 SWT31;",
                                         "3.000 SWT15;",
                                         "4.000 SWT35;",
                                         "4.000 SWT15;",
                                         "5.000 SWT39;",
                                     });
}

void TestBandTransfer::writeAllBand()
{
    QFETCH(ScriptedRadio::Model, model);
    QFETCH(int, band);
    QFETCH(QList<MemoryDataSet>, records);
    QFETCH(QStringList, log);

    CoreRig rig;
    rig.radio.identifyAs(model);
    for (int s = 0; s < 4; ++s)
        rig.bands.record(band, s) = records[s];
    const MemoryBank before = rig.bands;

    QCOMPARE(rig.run([&] { rig.transfer.writeAllBand(band); }), TransferOutcome::Done);
    QCOMPARE(rig.radio.timedLog(), log);
    QCOMPARE(rig.clock.totalWaited(), 5.0);
    QVERIFY(rig.bands == before);
    QVERIFY(rig.tables.isEmpty());
    QCOMPARE(rig.progress.value(3),
             QStringLiteral("Writing %1 M4 4/4").arg(TransferPlanner::bandName(band)));
    QCOMPARE(rig.messages, QStringList{QStringLiteral("%1 M1\u2013M4 sent, not checked")
                                           .arg(TransferPlanner::bandName(band))});
}

void TestBandTransfer::keyCodesFollowTheModelAtEachStore()
{
    // The option report comes in late, during M1's store wait: M1 is stored
    // with K3 keys throughout, M2 to M4 with KX3 keys.
    CoreRig rig;
    for (int s = 0; s < 4; ++s)
        rig.bands.record(1, s) = emptyForm();
    rig.radio.replyDuringWait(2, QStringLiteral("OM APF---TB--02"));
    QCOMPARE(rig.run([&] { rig.transfer.writeAllBand(1); }), TransferOutcome::Done);
    QCOMPARE(rig.radio.timedLog(), lines({
                                       "0.000 BN01;",
                                       "1.000 SWT15;",
                                       "2.000 SWT21;",
                                       "2.000 SWH41;",
                                       "3.000 SWT27;",
                                       "3.000 SWH41;",
                                       "4.000 SWT20;",
                                       "4.000 SWH41;",
                                       "5.000 SWT28;",
                                   }));
}

void TestBandTransfer::readVfoIntoBandMem()
{
    CoreRig rig;
    // DATA PSK D on VFO A, LSB on VFO B, split on.
    rig.radio.setVfos(contents(14060000, 14061000, 6, 1, 3, true));
    rig.bands.record(3, 0) = makeRecord(7000.0, 7000.0, 2, 2);

    QCOMPARE(rig.run([&] { rig.transfer.readVfoIntoBandMem(3, 1); }), TransferOutcome::Done);
    QCOMPARE(rig.radio.timedLog(), lines({"0.000 BN03;", "0.400 FA;FB;MD;MD$;DT;FT;"}));
    QCOMPARE(rig.clock.totalWaited(), 0.6);
    QCOMPARE(rig.radio.band(), 3);
    QCOMPARE(rig.bands.record(3, 1), makeRecord(14060.0, 14061.0, 4, 1, true));
    QCOMPARE(rig.bands.record(3, 0), makeRecord(7000.0, 7000.0, 2, 2));
    QCOMPARE(rig.tables, QList<MemoryRef>{MemoryRef::bandList(3)});
    QCOMPARE(rig.progress, QStringList{QStringLiteral("Reading the VFOs into 40 m M2 1/1")});
    QCOMPARE(rig.messages, QStringList{QStringLiteral("Read the VFOs into 40 m M2")});
}

void TestBandTransfer::writeBandMem_data()
{
    QTest::addColumn<ScriptedRadio::Model>("model");
    QTest::addColumn<int>("slot");
    QTest::addColumn<MemoryDataSet>("record");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<double>("waited");

    using M = ScriptedRadio::Model;
    const MemoryDataSet plain = makeRecord(14074.0, 7040.5, 2, 2);
    const QStringList plainCommands = lines({"0.000 FA00014074000;", "0.000 FB00007040500;",
                                             "0.000 MD2;", "0.000 MD$2;", "0.000 FR0;"});
    const struct
    {
        const char *name;
        M model;
        int slot;
        const char *store;
        const char *slotKey;
    } keys[] = {
        {"K3 M1", M::K3, 0, "0.000 SWT15;", "0.100 SWT21;"},
        {"K3 M2", M::K3, 1, "0.000 SWT15;", "0.100 SWT31;"},
        {"K3 M3", M::K3, 2, "0.000 SWT15;", "0.100 SWT35;"},
        {"K3 M4", M::K3, 3, "0.000 SWT15;", "0.100 SWT39;"},
        {"KX3 M1", M::KX3, 0, "0.000 SWH41;", "1.000 SWT19;"},
        {"KX3 M2", M::KX3, 1, "0.000 SWH41;", "1.000 SWT27;"},
        {"KX3 M3", M::KX3, 2, "0.000 SWH41;", "1.000 SWT20;"},
        {"KX3 M4", M::KX3, 3, "0.000 SWH41;", "1.000 SWT28;"},
    };
    for (const auto &k : keys) {
        QTest::newRow(k.name) << k.model << k.slot << plain
                              << plainCommands + lines({k.store, k.slotKey})
                              << (k.model == M::KX3 ? 1.0 : 0.1);
    }

    // Split off is sent even without a VFO B mode: the radio may be in split.
    QTest::newRow("frequency A exactly 1.0 kHz")
        << M::K3 << 0 << makeRecord(1.0, 0.0, 2, -1)
        << lines({"0.000 MD2;", "0.000 FR0;", "0.000 SWT15;", "0.100 SWT21;"}) << 0.1;
    QTest::newRow("no VFO B mode, split on")
        << M::K3 << 0 << makeRecord(7000.0, 7001.0, 1, -1, true)
        << lines({"0.000 FA00007000000;", "0.000 FB00007001000;", "0.000 MD1;", "0.000 SWT15;",
                  "0.100 SWT21;"})
        << 0.1;
    QTest::newRow("data modes") << M::KX3 << 1 << makeRecord(14070.0, 14071.0, 3, 5)
                                << lines({"0.000 FA00014070000;", "0.000 FB00014071000;",
                                          "0.000 MD6;DT2;", "0.000 MD$6;", "0.000 FR0;",
                                          "0.000 SWH41;", "1.000 SWT27;"})
                                << 1.0;
    QTest::newRow("frequency B 1.0 kHz, split on")
        << M::K3 << 3 << makeRecord(14000.0, 1.0, 0, 0, true)
        << lines({"0.000 FA00014000000;", "0.000 MD3;", "0.000 MD$3;", "0.000 FT1;", "0.000 SWT15;",
                  "0.100 SWT39;"})
        << 0.1;
    QTest::newRow("infinite frequency B left out")
        << M::K3 << 0 << makeRecord(14000.0, std::numeric_limits<double>::infinity(), 0, 0)
        << lines({"0.000 FA00014000000;", "0.000 MD3;", "0.000 MD$3;", "0.000 FR0;", "0.000 SWT15;",
                  "0.100 SWT21;"})
        << 0.1;
}

void TestBandTransfer::writeBandMem()
{
    QFETCH(ScriptedRadio::Model, model);
    QFETCH(int, slot);
    QFETCH(MemoryDataSet, record);
    QFETCH(QStringList, log);
    QFETCH(double, waited);

    CoreRig rig;
    rig.radio.identifyAs(model);
    rig.bands.record(5, slot) = record;
    const MemoryBank before = rig.bands;

    QCOMPARE(rig.run([&] { rig.transfer.writeBandMem(5, slot); }), TransferOutcome::Done);
    QCOMPARE(rig.radio.timedLog(), log);
    QCOMPARE(rig.clock.totalWaited(), waited);
    QVERIFY(rig.bands == before);
    QVERIFY(rig.tables.isEmpty());
    const QString name = QStringLiteral("20 m M%1").arg(slot + 1);
    QCOMPARE(rig.progress, QStringList{QStringLiteral("Writing %1 1/1").arg(name)});
    QCOMPARE(rig.messages, QStringList{QStringLiteral("%1 sent, not checked").arg(name)});
}

void TestBandTransfer::writeBandMemRefused_data()
{
    QTest::addColumn<MemoryDataSet>("record");
    QTest::addColumn<bool>("connected");
    QTest::newRow("frequency just below 1 kHz") << makeRecord(0.999, 7040.0, 2, 2) << true;
    QTest::newRow("new record") << makeRecord(0.0, 0.0, 0, 0) << true;
    QTest::newRow("no mode A") << makeRecord(7040.0, 7040.0, -1, 2) << true;
    QTest::newRow("NaN frequency")
        << makeRecord(std::numeric_limits<double>::quiet_NaN(), 0.0, 2, 2) << true;
    // The record's fault is reported before the missing radio.
    QTest::newRow("no radio either") << makeRecord(7040.0, 0.0, -1, -1) << false;
}

void TestBandTransfer::writeBandMemRefused()
{
    QFETCH(MemoryDataSet, record);
    QFETCH(bool, connected);

    CoreRig rig;
    rig.radio.setConnected(connected);
    rig.bands.record(5, 1) = record;
    const MemoryBank before = rig.bands;

    QCOMPARE(rig.run([&] { rig.transfer.writeBandMem(5, 1); }), TransferOutcome::Refused);
    QVERIFY(rig.radio.sent().isEmpty());
    QVERIFY(rig.clock.waits().isEmpty());
    QVERIFY(rig.bands == before);
    QVERIFY(rig.progress.isEmpty());
    QCOMPARE(rig.transfer.lastMessage(),
             QStringLiteral("M2 of 20 m has no frequency or mode to store"));
}

QTEST_GUILESS_MAIN(TestBandTransfer)
#include "tst_bandtransfer.moc"
