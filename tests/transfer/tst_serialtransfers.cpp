// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PortRig.h"

// The runner over the real serial path: the link opens the simulated
// radio's pseudo-terminal, and quick pacing meets a radio that takes time
// to answer and to change band.
class TestSerialTransfers : public QObject
{
    Q_OBJECT
private slots:
    void quickReadOfAGroup();
    void quickCheckedWriteOfAGroup();
    void failingCheckIsReported();
    void cancelDuringWriteEverything();
    void wrongBandIsRefused();
    void bandChangeLongerThanItsWait();
    void compareAndWriteReportWhatTheRadioHolds();
};

using Sim = SimulatedRadio;

namespace {

// What the runner reported, by memory, in order.
struct Reports
{
    QList<MemoryRef> refs;
    QList<MemoryDataSet> records;
    explicit Reports(TransferRunner &runner)
    {
        QObject::connect(&runner, &TransferRunner::memoryReported, &runner,
                         [this](const MemoryRef &ref, const MemoryDataSet &radio) {
                             refs << ref;
                             records << radio;
                         });
    }
};

} // namespace

void TestSerialTransfers::quickReadOfAGroup()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    for (int s = 0; s < 10; ++s) {
        if (s != 6)
            line.sim.setChannel(
                40 + s, Sim::Channel::stored(vfos(7000000 + 1000 * s, 7200000, 2, 1, s == 2)));
    }
    // How fast it is lives in bench_transfers; here, that it reads right.
    QCOMPARE(line.run([&] { return line.transfer.readGpGroup(4); }), TransferOutcome::Done);
    QCOMPARE(line.groups.record(4, 0).frequencyA(), 7000.0);
    QCOMPARE(line.groups.record(4, 2).split(), true);
    QCOMPARE(line.groups.record(4, 6).frequencyA(), 0.0);
    QCOMPARE(line.groups.record(4, 6).modeA(), -1);
    QCOMPARE(line.groups.record(4, 9).frequencyB(), 7200.0);
    QCOMPARE(line.groups.record(4, 9).modeB(), 1);
}

void TestSerialTransfers::quickCheckedWriteOfAGroup()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    storable(line.groups, 5);
    QCOMPARE(line.run([&] { return line.transfer.writeGpGroup(5); }), TransferOutcome::Done);
    QCOMPARE(line.transfer.lastMessage(),
             QStringLiteral("Wrote channels 50\u201359 and checked it"));
    for (int s = 0; s < 10; ++s) {
        const Sim::Channel c = line.sim.channel(50 + s);
        QVERIFY(!c.empty);
        QCOMPARE(c.vfos.frequencyA, qint64(21000000 + 1000 * s));
        QCOMPARE(c.vfos.frequencyB, qint64(21100500));
        QCOMPARE(c.vfos.modeA, s % 2 ? 2 : 6);
        QCOMPARE(c.vfos.split, s == 4);
    }
    // Each channel recalled twice: to store it, then to check it.
    QCOMPARE(line.sim.commandLog().count(QStringLiteral("MC055;")), 2);
}

void TestSerialTransfers::failingCheckIsReported()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.sim.setIgnoresKeys(true);
    storable(line.groups, 1);
    QCOMPARE(line.run([&] { return line.transfer.writeGpMem(1, 3, 13); }),
             TransferOutcome::CheckFailed);
    const TransferResult &r = line.transfer.lastResult();
    QCOMPARE(r.failedChecks.size(), 1);
    QVERIFY2(r.message.contains(QLatin1String("channel 13")), qPrintable(r.message));
    // Stored and read back three times: in quick pacing, again in quick
    // pacing with a pause before the check, then with the fixed waits.
    QCOMPARE(line.sim.commandLog().count(QStringLiteral("MC013;")), 6);
    QVERIFY(line.sim.channel(13).empty);
}

void TestSerialTransfers::cancelDuringWriteEverything()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    storable(line.groups, 0);
    for (int b = 0; b < MemoryBank::BandCount; ++b)
        for (int s = 0; s < 4; ++s) {
            MemoryDataSet &r = line.bands.record(b, s);
            r.setFrequencyA(1900.0 + 1000 * b + s);
            r.setModeA(2);
        }
    // Cancelled once the third band's command has gone out.
    QMetaObject::Connection c =
        connect(&line.sim, &Sim::commandReceived, this, [&](const QString &command) {
            if (command == QLatin1String("BN02;"))
                line.transfer.cancel();
        });
    const TransferOutcome outcome = line.run([&] { return line.transfer.writeEverything(); });
    QVERIFY2(outcome == TransferOutcome::Cancelled, qPrintable(line.transfer.lastMessage()));
    disconnect(c);
    const TransferResult &r = line.transfer.lastResult();
    // It stopped at the next point between two memories: after the band
    // command, before 60 m M1's store.
    QCOMPARE(r.done.size(), 8);
    QCOMPARE(r.notTouched.size(), 144 - 8);
    QVERIFY2(r.message.startsWith(QLatin1String("Cancelled before 60 m M1")),
             qPrintable(r.message));
    QCOMPARE(line.sim.channel(Sim::quickChannel(1, 3)).vfos.frequencyA, qint64(2903000));
    QVERIFY(line.sim.channel(Sim::quickChannel(2, 0)).empty);
    QVERIFY(line.sim.channel(0).empty);
    QVERIFY(!line.sim.commandLog().contains(QStringLiteral("MC000;")));
}

void TestSerialTransfers::wrongBandIsRefused()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.sim.setIgnoresBandCommands(true); // stays on 20 m
    const MemoryDataSet before = line.bands.record(0, 2);
    QCOMPARE(line.run([&] { return line.transfer.readVfoIntoBandMem(0, 2); }),
             TransferOutcome::Refused);
    QCOMPARE(line.bands.record(0, 2), before);
    const QString m = line.transfer.lastMessage();
    QVERIFY2(m.startsWith(QLatin1String("The radio stayed on 20 m when asked for 160 m")),
             qPrintable(m));
}

void TestSerialTransfers::bandChangeLongerThanItsWait()
{
    // A radio that takes 0.5 s to change band and answers what came
    // meanwhile once it is done: the "BN;" behind the band command misses
    // its 0.4 s, and the VFO query's answer closes both waits.
    Line line(1.0);
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.sim.setBandChangeMs(500);
    line.sim.setBandChangeHoldsCommands(true);
    line.sim.setVfos(vfos(14074000, 14075000, 2, 2));
    QCOMPARE(line.run([&] { return line.transfer.readVfoIntoBandMem(0, 1); }),
             TransferOutcome::Done);
    QCOMPARE(line.sim.band(), 0);
    // 160 m's own VFOs, not the 20 m ones it was on.
    QCOMPARE(line.bands.record(0, 1).frequencyA(), 1830.0);

    // The same radio on a band it will not leave is still caught.
    Line stuck(1.0);
    stuck.sim.setBandChangeMs(500);
    stuck.sim.setBandChangeHoldsCommands(true);
    stuck.sim.setIgnoresBandCommands(true);
    QCOMPARE(stuck.run([&] { return stuck.transfer.readVfoIntoBandMem(0, 1); }),
             TransferOutcome::Refused);
}

QTEST_GUILESS_MAIN(TestSerialTransfers)
#include "tst_serialtransfers.moc"

void TestSerialTransfers::compareAndWriteReportWhatTheRadioHolds()
{
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    for (int s = 0; s < 10; ++s) {
        if (s != 3)
            line.sim.setChannel(
                20 + s, Sim::Channel::stored(vfos(3500000 + 1000 * s, 3600000, 1, 1, s == 5)));
    }
    line.sim.setChannel(Sim::quickChannel(6, 1),
                        Sim::Channel::stored(vfos(18100000, 18110000, 2, 2)));
    Reports reports(line.transfer.runner());

    // A comparison reads into the held banks only.
    QCOMPARE(line.run([&] { return line.transfer.compareGroup(2); }), TransferOutcome::Done);
    QVERIFY(line.groups == MemoryBank::emptyGpBank());
    QCOMPARE(line.transfer.lastMessage(),
             QStringLiteral("Compared channels 20\u201329 with the radio"));
    QCOMPARE(reports.refs.size(), 10);
    QCOMPARE(reports.refs.at(5), (MemoryRef{MemoryRef::Bank::Groups, 2, 5}));
    QCOMPARE(reports.records.at(5).frequencyA(), 3505.0);
    QCOMPARE(reports.records.at(5).modeA(), 1);
    QCOMPARE(reports.records.at(5).split(), true);
    QVERIFY(!reports.records.at(3).isStorable()); // empty in the radio
    QCOMPARE(line.transfer.runner().heldGroups().record(2, 9).frequencyA(), 3509.0);

    QCOMPARE(line.run([&] { return line.transfer.compareBand(6); }), TransferOutcome::Done);
    QVERIFY(line.bands == MemoryBank::emptyBandBank());
    QCOMPARE(reports.refs.at(11), (MemoryRef{MemoryRef::Bank::Bands, 6, 1}));
    QCOMPARE(reports.records.at(11).frequencyB(), 18110.0);

    // A checked write of two memories reports each as it read back.
    reports.refs.clear();
    reports.records.clear();
    line.groups.record(2, 3).setFrequencyA(3777.0);
    line.groups.record(2, 3).setModeA(0);
    line.bands.record(6, 2).setFrequencyA(18099.5);
    line.bands.record(6, 2).setModeA(2);
    const QList<MemoryRef> refs{{MemoryRef::Bank::Groups, 2, 3}, {MemoryRef::Bank::Bands, 6, 2}};
    QCOMPARE(line.run([&] { return line.transfer.writeMemories(refs); }), TransferOutcome::Done);
    QCOMPARE(line.sim.channel(23).vfos.frequencyA, qint64(3777000));
    QCOMPARE(line.sim.channel(Sim::quickChannel(6, 2)).vfos.frequencyA, qint64(18099500));
    // Band memories first, then the channels.
    QCOMPARE(reports.refs, (QList<MemoryRef>{refs.at(1), refs.at(0)}));
    QVERIFY(RadioKnownState::holds(reports.records.at(0), line.bands.record(6, 2)));
    QVERIFY(RadioKnownState::holds(reports.records.at(1), line.groups.record(2, 3)));
    // Nothing else was stored.
    QCOMPARE(line.sim.channel(22).vfos.frequencyA, qint64(3502000));
    QCOMPARE(line.sim.commandLog().count(QStringLiteral("MC024;")), 1);
}
