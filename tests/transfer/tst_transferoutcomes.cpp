// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PortRig.h"

// Slow radios and how a transfer tells what it did, over the real serial
// path: keys that act late, queries left
// unanswered, Cancel in either pass of a whole-radio write, split stored.
class TestTransferOutcomes : public QObject
{
    Q_OBJECT
private slots:
    void lateKeysAreCheckedAfterAPause();
    void cancelInTheBackupReadStoresNothing();
    void cancelInTheWritePassListsEachPass();
    void unansweredQueryIsNamed_data();
    void unansweredQueryIsNamed();
    void splitOffIsStored_data();
    void splitOffIsStored();
};

void TestTransferOutcomes::lateKeysAreCheckedAfterAPause()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.sim.setKeyDelayMs(0);
    line.sim.setKeyEffectDelayMs(150);
    storable(line.groups, 5);
    QCOMPARE(line.run([&] { return line.transfer.writeGpGroup(5); }), TransferOutcome::Done);
    for (int s = 0; s < 10; ++s)
        QCOMPARE(line.sim.channel(50 + s).vfos.frequencyA, qint64(21000000 + 1000 * s));
    // A pause before the checks was needed and found; how many stores it
    // took depends on the machine's load, and is held on virtual time in
    // tst_quickpacing.
    QVERIFY(line.transfer.runner().learnedSettle() > 0);
}

void TestTransferOutcomes::cancelInTheBackupReadStoresNothing()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    fillBand(line.bands, 0);
    storable(line.groups, 0);
    // Once channel 5 is the memory under way; later ones may have gone
    // out ahead by then.
    QMetaObject::Connection c = connect(
        &line.transfer, &MemoryTransfer::progress, this, [&](const QString &step, int, int) {
            if (step == QLatin1String("Reading channel 05 for the backup"))
                line.transfer.cancel();
        });
    QCOMPARE(line.run([&] { return line.transfer.writeEverything(true); }),
             TransferOutcome::Cancelled);
    disconnect(c);
    const TransferResult &r = line.transfer.lastResult();
    QVERIFY(r.storedChecked.isEmpty() && r.storedUnchecked.isEmpty());
    // Channel 5's read had begun and runs to its end.
    QCOMPARE(r.readIntoBackup.size(), 44 + 6);
    QVERIFY2(r.message.contains(QStringLiteral("Read into the backup: 160 m M1 to 6 m M4, "
                                               "channels 00\u201305. Nothing was stored. Not read "
                                               "into the backup: channels 06\u201399. Not "
                                               "touched: 160 m M1 to 6 m M4, channels 00\u201399")),
             qPrintable(r.message));
    QVERIFY2(r.message.contains(QLatin1String("Nothing was stored")), qPrintable(r.message));
    QVERIFY(!r.message.contains(QLatin1String("Done")));
    QCOMPARE(keyPresses(line.sim), 0);
}

void TestTransferOutcomes::cancelInTheWritePassListsEachPass()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    for (int b = 0; b < 11; ++b)
        fillBand(line.bands, b);
    storable(line.groups, 0);
    int bandCommands = 0;
    QMetaObject::Connection c =
        connect(&line.sim, &Sim::commandReceived, this, [&](const QString &command) {
            // The read pass sends BN02; once, the write pass again.
            if (command == QLatin1String("BN02;") && ++bandCommands == 2)
                line.transfer.cancel();
        });
    QCOMPARE(line.run([&] { return line.transfer.writeEverything(true); }, 60000),
             TransferOutcome::Cancelled);
    disconnect(c);
    const TransferResult &r = line.transfer.lastResult();
    QCOMPARE(r.readIntoBackup.size(), 144);
    QCOMPARE(r.storedChecked.size(), 8);
    QCOMPARE(r.notTouched.size(), 144 - 8);
    for (const QString &name : r.storedChecked)
        QVERIFY2(!r.notTouched.contains(name), qPrintable(name));
    QVERIFY2(r.message.contains(QLatin1String("Stored and checked: 160 m M1 to 80 m M4")),
             qPrintable(r.message));
}

void TestTransferOutcomes::unansweredQueryIsNamed_data()
{
    QTest::addColumn<QStringList>("unanswered");
    QTest::addColumn<bool>("band");
    QTest::addColumn<QString>("named");

    QTest::newRow("DB, channels") << QStringList{QStringLiteral("DB")} << false
                                  << "answered MC, FA, FB, MD, MD$, DT and FT but not DB";
    QTest::newRow("DB, band")
        << QStringList{QStringLiteral("DB")} << true
        << "For 20 m M1 the radio answered MC, FA, FB, MD, MD$, DT and FT but "
           "not DB";
    // Neither is listed among the answered, though the recall is asked again.
    QTest::newRow("MC and DB, channels")
        << QStringList{QStringLiteral("MC"), QStringLiteral("DB")} << false
        << "answered FA, FB, MD, MD$, DT and FT but not MC and DB";
}

void TestTransferOutcomes::unansweredQueryIsNamed()
{
    QFETCH(QStringList, unanswered);
    QFETCH(bool, band);
    QFETCH(QString, named);
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.sim.setUnanswered(unanswered);
    QCOMPARE(line.run([&] {
        return band ? line.transfer.readAllBand(5) : line.transfer.readGpGroup(3);
    }),
             TransferOutcome::NoReply);
    const QString m = line.transfer.lastMessage();
    QVERIFY2(m.contains(named), qPrintable(m));
    QVERIFY2(!m.contains(QLatin1String("cable is in")), qPrintable(m));
    QVERIFY(line.transfer.lastResult().read.isEmpty());
}

void TestTransferOutcomes::splitOffIsStored_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("band");
    QTest::newRow("fixed, unchecked, channel") << false << false << false;
    QTest::newRow("quick, checked, channel") << true << true << false;
    QTest::newRow("fixed, unchecked, band row") << false << false << true;
    QTest::newRow("quick, checked, band row") << true << true << true;
}

void TestTransferOutcomes::splitOffIsStored()
{
    QFETCH(bool, quick);
    QFETCH(bool, check);
    QFETCH(bool, band);
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    line.transfer.setCheckWrites(check);
    // The radio is in split with an old VFO B; the record (as a pasted
    // spreadsheet row makes it) has split off and no VFO B at all.
    line.sim.setVfos(vfos(14074000, 7102500, 2, 2, true));
    MemoryDataSet r;
    r.setFrequencyA(14074.0);
    r.setModeA(1); // USB
    r.setModeB(-1);
    r.setSplit(false);
    if (band)
        line.bands.record(5, 0) = r;
    else
        line.groups.record(3, 4) = r;
    QCOMPARE(line.run([&] {
        return band ? line.transfer.writeBandMem(5, 0) : line.transfer.writeGpMem(3, 4, 34);
    }),
             TransferOutcome::Done);
    const int n = band ? Sim::quickChannel(5, 0) : 34;
    // Unchecked, the last key may still be on its way when the transfer ends.
    QTRY_VERIFY2(!line.sim.channel(n).empty, qPrintable(line.sim.commandLog().join(u' ')));
    const Sim::Channel c = line.sim.channel(n);
    QCOMPARE(c.vfos.frequencyA, qint64(14074000));
    QCOMPARE(c.vfos.split, false);
}

QTEST_GUILESS_MAIN(TestTransferOutcomes)
#include "tst_transferoutcomes.moc"
