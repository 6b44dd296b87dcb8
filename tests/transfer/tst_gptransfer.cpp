// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreRig.h"

#include <limits>

namespace {

QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out.append(QString::fromLatin1(t));
    return out;
}

// Gives a bank record new data while it keeps its channel number.
void fill(MemoryDataSet &target, const MemoryDataSet &data)
{
    const qint64 id = target.idNumber();
    target = data;
    target.setIdNumber(id);
}

QStringList channelLines(const QStringList &log)
{
    QStringList out;
    for (const QString &line : log) {
        if (line.contains(QLatin1String(" MC")))
            out.append(line);
    }
    return out;
}

} // namespace

class TestGpTransfer : public QObject
{
    Q_OBJECT
private slots:
    void readGpGroupSequence();
    void channelCommands_data();
    void channelCommands();
    void readGpGroupCopiesReplies();
    void writeGpMem_data();
    void writeGpMem();
    void writeGpGroup();
    void readVfoIntoGpMem();
};

void TestGpTransfer::readGpGroupSequence()
{
    CoreRig rig;
    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(3); }), TransferOutcome::Done);

    QCOMPARE(rig.radio.timedLog(), lines({
                                       "0.000 MC030;",  "0.600 FA;FB;MD;MD$;DT;FT;DB;",
                                       "2.100 MC031;",  "2.700 FA;FB;MD;MD$;DT;FT;DB;",
                                       "4.200 MC032;",  "4.800 FA;FB;MD;MD$;DT;FT;DB;",
                                       "6.300 MC033;",  "6.900 FA;FB;MD;MD$;DT;FT;DB;",
                                       "8.400 MC034;",  "9.000 FA;FB;MD;MD$;DT;FT;DB;",
                                       "10.500 MC035;", "11.100 FA;FB;MD;MD$;DT;FT;DB;",
                                       "12.600 MC036;", "13.200 FA;FB;MD;MD$;DT;FT;DB;",
                                       "14.700 MC037;", "15.300 FA;FB;MD;MD$;DT;FT;DB;",
                                       "16.800 MC038;", "17.400 FA;FB;MD;MD$;DT;FT;DB;",
                                       "18.900 MC039;", "19.500 FA;FB;MD;MD$;DT;FT;DB;",
                                   }));
    QCOMPARE(rig.clock.totalWaited(), 21.0);
    QCOMPARE(rig.tables, QList<MemoryRef>(10, MemoryRef::groupList(3)));
    QCOMPARE(rig.progress.size(), 10);
    QCOMPARE(rig.progress.value(7), QStringLiteral("Reading channel 37 8/10"));
    QCOMPARE(rig.messages, QStringList{QStringLiteral("Read channels 30\u201339")});
}

void TestGpTransfer::channelCommands_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("command");
    QTest::newRow("group 0 slot 7") << 0 << 7 << "MC007;";
    QTest::newRow("group 9 slot 9") << 9 << 9 << "MC099;";
    QTest::newRow("group 4 slot 0") << 4 << 0 << "MC040;";
    // Group 10 shares its channel numbers with the first quick memories.
    QTest::newRow("group 10 slot 0") << 10 << 0 << "MC100;";
    QTest::newRow("group 10 slot 9") << 10 << 9 << "MC109;";
}

void TestGpTransfer::channelCommands()
{
    QFETCH(int, group);
    QFETCH(int, slot);
    QFETCH(QString, command);

    CoreRig reading;
    reading.run([&] { reading.transfer.readGpGroup(group); });
    QCOMPARE(reading.radio.commands().value(2 * slot), command);
    QCOMPARE(reading.tables.value(0), MemoryRef::groupList(group));

    CoreRig writing;
    writing.run([&] { writing.transfer.writeGpGroup(group); });
    QStringList recalls;
    for (const QString &c : writing.radio.commands()) {
        if (c.startsWith(QLatin1String("MC")))
            recalls.append(c);
    }
    QCOMPARE(recalls.size(), 10);
    QCOMPARE(recalls.value(slot), command);
}

void TestGpTransfer::readGpGroupCopiesReplies()
{
    CoreRig rig;
    for (int s = 0; s < 10; ++s)
        fill(rig.groups.record(3, s), makeRecord(21000.0, 21000.0, 2, 2));
    rig.radio.setChannel(30, contents(14060123, 14061500, 3, 2, 0, true));
    // 31 is empty: its recall leaves the VFOs, split on included, as 30 set them.
    rig.radio.setChannel(32, contents(7040000, 7040000, 6, 6, 1));
    // CW reversed reads as CW; DATA reversed takes its sub-mode.
    rig.radio.setChannel(33, contents(3500000, 0, 7, 9, 3));

    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(3); }), TransferOutcome::Done);
    QCOMPARE(withoutId(rig.groups.record(3, 0)), makeRecord(14060.123, 14061.5, 0, 2, true));
    QCOMPARE(withoutId(rig.groups.record(3, 1)), emptyForm());
    QCOMPARE(withoutId(rig.groups.record(3, 2)), makeRecord(7040.0, 7040.0, 5, 5));
    QCOMPARE(withoutId(rig.groups.record(3, 3)), makeRecord(3500.0, 0.0, 0, 4));
    for (int s = 4; s < 10; ++s)
        QCOMPARE(withoutId(rig.groups.record(3, s)), emptyForm());
    for (int s = 0; s < 10; ++s)
        QCOMPARE(rig.groups.record(3, s).idNumber(), qint64(30 + s));
}

void TestGpTransfer::writeGpMem_data()
{
    QTest::addColumn<ScriptedRadio::Model>("model");
    QTest::addColumn<MemoryDataSet>("record");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<double>("waited");
    QTest::addColumn<QString>("message");

    using M = ScriptedRadio::Model;
    const MemoryDataSet full = makeRecord(14074.0, 7040.5, 2, 3, true);
    const MemoryDataSet noB = makeRecord(14074.0, 0.0, 2, 2);
    const QString wrote = QStringLiteral("channel 37 sent, not checked");
    const QString emptied = QStringLiteral("Emptied channel 37: it had no frequency or mode");

    QTest::newRow("K3 full") << M::K3 << full
                             << lines({
                                    "0.000 MC037;",
                                    "0.500 SWT15;",
                                    "0.700 SWT53;",
                                    "0.900 SWT37;",
                                    "1.100 FB00007040500;",
                                    "1.600 FA00014074000;",
                                    "2.100 MD2;",
                                    "2.100 MD$6;",
                                    "2.100 FT1;",
                                    "2.400 SWT15;",
                                    "2.700 SWT15;",
                                })
                             << 3.1 << wrote;
    QTest::newRow("KX3 full") << M::KX3 << full
                              << lines({
                                     "0.000 MC037;",
                                     "0.500 SWH41;",
                                     "0.700 SWT35;",
                                     "0.700 SWT08;",
                                     "0.900 FB00007040500;",
                                     "1.400 FA00014074000;",
                                     "1.900 MD2;",
                                     "1.900 MD$6;",
                                     "1.900 FT1;",
                                     "2.200 SWH41;",
                                     "2.500 SWH41;",
                                 })
                              << 2.9 << wrote;
    QTest::newRow("K3 no frequency B")
        << M::K3 << noB
        << lines({"0.000 MC037;", "0.500 SWT15;", "0.700 SWT53;", "0.900 SWT37;",
                  "1.100 FA00014074000;", "1.600 MD2;", "1.600 MD$2;", "1.600 FR0;", "1.900 SWT15;",
                  "2.200 SWT15;"})
        << 2.6 << wrote;
    // A frequency with no digit form is left out together with its wait.
    QTest::newRow("K3 infinite frequency B")
        << M::K3 << makeRecord(14074.0, std::numeric_limits<double>::infinity(), 2, 2)
        << lines({"0.000 MC037;", "0.500 SWT15;", "0.700 SWT53;", "0.900 SWT37;",
                  "1.100 FA00014074000;", "1.600 MD2;", "1.600 MD$2;", "1.600 FR0;", "1.900 SWT15;",
                  "2.200 SWT15;"})
        << 2.6 << wrote;
    QTest::newRow("KX3 no frequency B")
        << M::KX3 << noB
        << lines({"0.000 MC037;", "0.500 SWH41;", "0.700 SWT35;", "0.700 SWT08;",
                  "0.900 FA00014074000;", "1.400 MD2;", "1.400 MD$2;", "1.400 FR0;", "1.700 SWH41;",
                  "2.000 SWH41;"})
        << 2.4 << wrote;
    QTest::newRow("frequency A exactly 1.0 kHz")
        << M::K3 << makeRecord(1.0, 0.0, 1, -1, true)
        << lines({"0.000 MC037;", "0.500 SWT15;", "0.700 SWT53;", "0.900 SWT37;", "1.100 MD1;",
                  "1.400 SWT15;", "1.700 SWT15;"})
        << 2.1 << wrote;
    QTest::newRow("K3 no mode A") << M::K3 << makeRecord(7040.0, 7040.0, -1, 2, true)
                                  << lines({"0.000 MC037;", "0.500 SWT15;", "0.700 SWT53;",
                                            "0.900 SWT37;"})
                                  << 1.4 << emptied;
    QTest::newRow("KX3 new record")
        << M::KX3 << makeRecord(0.0, 0.0, 0, 0)
        << lines({"0.000 MC037;", "0.500 SWH41;", "0.700 SWT35;", "0.700 SWT08;"}) << 1.2
        << emptied;
}

void TestGpTransfer::writeGpMem()
{
    QFETCH(ScriptedRadio::Model, model);
    QFETCH(MemoryDataSet, record);
    QFETCH(QStringList, log);
    QFETCH(double, waited);
    QFETCH(QString, message);

    CoreRig rig;
    rig.radio.identifyAs(model);
    MemoryDataSet &target = rig.groups.record(3, 7);
    fill(target, record);

    QCOMPARE(rig.run([&] { rig.transfer.writeGpMem(3, 7, 37); }), TransferOutcome::Done);
    QCOMPARE(rig.radio.timedLog(), log);
    QCOMPARE(rig.clock.totalWaited(), waited);
    QCOMPARE(withoutId(target), record.isStorable() ? record : emptyForm());
    QCOMPARE(target.idNumber(), qint64(37));
    // Once, at the end: the window cannot know when a transfer ends.
    QCOMPARE(rig.tables, QList<MemoryRef>{MemoryRef::groupList(3)});
    QCOMPARE(rig.progress, QStringList{QStringLiteral("Writing channel 37 1/1")});
    QCOMPARE(rig.messages, QStringList{message});
}

void TestGpTransfer::writeGpGroup()
{
    CoreRig rig;
    const MemoryDataSet first = makeRecord(14074.0, 7040.5, 2, 3, true);
    const MemoryDataSet sixth = makeRecord(7040.0, 0.0, 1, -1);
    fill(rig.groups.record(2, 0), first);
    fill(rig.groups.record(2, 5), sixth);
    // The other eight are new records, which cannot be stored.

    QCOMPARE(rig.run([&] { rig.transfer.writeGpGroup(2); }), TransferOutcome::Done);
    QCOMPARE(channelLines(rig.radio.timedLog()),
             lines({"0.000 MC020;", "3.100 MC021;", "4.500 MC022;", "5.900 MC023;", "7.300 MC024;",
                    "8.700 MC025;", "11.300 MC026;", "12.700 MC027;", "14.100 MC028;",
                    "15.500 MC029;"}));
    // The sixth, split off without a VFO B mode, also gets "FR0;".
    QCOMPARE(rig.radio.commands().size(), 11 + 8 + 8 * 4 + 1);
    QVERIFY(rig.radio.commands().contains(QStringLiteral("FR0;")));
    QCOMPARE(rig.clock.totalWaited(), 16.9);

    QCOMPARE(withoutId(rig.groups.record(2, 0)), first);
    QCOMPARE(withoutId(rig.groups.record(2, 5)), sixth);
    for (int s : {1, 2, 3, 4, 6, 7, 8, 9})
        QCOMPARE(withoutId(rig.groups.record(2, s)), emptyForm());
    QCOMPARE(rig.groups.record(2, 9).idNumber(), qint64(29));

    QCOMPARE(rig.tables, QList<MemoryRef>{MemoryRef::groupList(2)});
    QCOMPARE(rig.progress.size(), 10);
    QCOMPARE(rig.progress.value(0), QStringLiteral("Writing channel 20 1/10"));
    QCOMPARE(rig.progress.value(9), QStringLiteral("Writing channel 29 10/10"));
    QCOMPARE(rig.messages,
             QStringList{QStringLiteral(
                 "channels 20\u201329 sent, not checked; emptied 8 without frequency or mode")});
}

void TestGpTransfer::readVfoIntoGpMem()
{
    CoreRig rig;
    // VFO A reports no frequency: copied as it stands, modes included.
    rig.radio.setVfos(contents(0, 14000000, 2, 4, 0, true));

    QCOMPARE(rig.run([&] { rig.transfer.readVfoIntoGpMem(4, 2); }), TransferOutcome::Done);
    QCOMPARE(rig.radio.timedLog(), QStringList{QStringLiteral("0.000 FA;FB;MD;MD$;DT;FT;")});
    QCOMPARE(rig.clock.totalWaited(), 0.2);
    QCOMPARE(withoutId(rig.groups.record(4, 2)), makeRecord(0.0, 14000.0, 2, 7, true));
    QCOMPARE(rig.groups.record(4, 2).idNumber(), qint64(42));
    QCOMPARE(rig.tables, QList<MemoryRef>{MemoryRef::groupList(4)});
    QCOMPARE(rig.progress, QStringList{QStringLiteral("Reading the VFOs into channel 42 1/1")});
    QCOMPARE(rig.messages, QStringList{QStringLiteral("Read the VFOs into channel 42")});
}

QTEST_GUILESS_MAIN(TestGpTransfer)
#include "tst_gptransfer.moc"
