// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreRig.h"
#include "transfer/BandWait.h"

// Quick pacing and checked writes on virtual time: what ends each wait,
// the ceilings, the busy retries, the read-back after every store, and
// where a transfer stops.
class TestQuickPacing : public QObject
{
    Q_OBJECT
private slots:
    void quickReadEndsEachWaitOnItsAnswer();
    void quickReadCopiesWhatFixedCopies();
    void silentRadioStopsAtTheCeiling();
    void busyAnswerIsAskedAgainUntilTheDeadline();
    void bandChangeIsAskedAboutWhenDue_data();
    void bandChangeIsAskedAboutWhenDue();
    void refusedRecallStopsTheRead();
    void anotherQuickMemoryNamedStopsTheRead();
    void checkedWriteReadsBackEveryMemory_data();
    void checkedWriteReadsBackEveryMemory();
    void failedCheckIsWrittenOnceMoreThenNamed();
    void lateKeysTeachAPauseBeforeTheCheck();
    void emptiedChannelIsCheckedByNotSet();
    void bandMemoryWithoutFrequencyIsNotCompared();
    void wrongBandStopsTheVfoRead();
    void bandReadGoesOnOnlyOnItsBand_data();
    void bandReadGoesOnOnlyOnItsBand();
    void cancelStopsBetweenMemories();
    void linkLostInAStoreSaysTheChannelMayBeEmpty();
    void refusedTransferGivesTheLinksReason_data();
    void refusedTransferGivesTheLinksReason();
    void slowLinkIsSlowNotSilent_data();
    void slowLinkIsSlowNotSilent();
    void readSendsTheNextMemoryAhead_data();
    void readSendsTheNextMemoryAhead();
    void writeSendsTheSameCommandsAhead();
    void busyAnswerAmongStepsSentAhead_data();
    void busyAnswerAmongStepsSentAhead();
    void windowBeyondTheRadiosBufferLosesCommands_data();
    void windowBeyondTheRadiosBufferLosesCommands();
    void readsPipelineWithinTheWindow_data();
    void readsPipelineWithinTheWindow();
    void cancelAmongReadsSentAheadReadsNoMore();
    void checkedWritesTakeTwoRoundTripsAMemory_data();
    void checkedWritesTakeTwoRoundTripsAMemory();
};

namespace {

void storableGroup(CoreRig &rig, int group)
{
    for (int s = 0; s < 10; ++s)
        rig.groups.record(group, s) = makeRecord(7000.0 + s, 7100.0 + s, 2, 1, s % 2 == 1);
}

QStringList texts(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *t : list)
        out.append(QString::fromLatin1(t));
    return out;
}

int count(const QStringList &commands, const QString &text)
{
    return int(commands.count(text));
}

} // namespace

void TestQuickPacing::quickReadEndsEachWaitOnItsAnswer()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setLatency(0.02);
    QCOMPARE(rig.run([&] { rig.transfer.readAllBand(5); }), TransferOutcome::Done);
    // The band command is followed by "BN;", each recall by "MC;", which
    // marks it taken; the next command goes out as soon as the answer is in.
    // A quick memory's recall is proved by the 20 m frequency set before
    // it, asked at once: a report that does not show it proves nothing.
    QCOMPARE(rig.radio.commands().mid(0, 7), texts({"BN05;", "BN;", "FA00014000001;", "FA;",
                                                    "MC120;", "MC;", "FA;FB;MD;MD$;DT;FT;DB;"}));
    QCOMPARE(rig.radio.timedLog().value(4), QStringLiteral("0.020 MC120;"));
    // Nine round trips of 20 ms instead of 6.6 s of waits.
    QVERIFY2(rig.clock.now() < 0.2, qPrintable(QString::number(rig.clock.now())));
    QCOMPARE(rig.tables, QList<MemoryRef>(4, MemoryRef::bandList(5)));
}

void TestQuickPacing::quickReadCopiesWhatFixedCopies()
{
    CoreRig fixed, quick;
    quick.transfer.setPacing(TransferPacing::Quick);
    for (CoreRig *rig : {&fixed, &quick}) {
        rig->radio.setChannel(30, contents(14060123, 14061500, 3, 2, 0, true));
        rig->radio.setChannel(32, contents(7040000, 7040000, 6, 6, 1));
        rig->radio.setVfos(contents(28000000, 28100000, 5, 4));
        QCOMPARE(rig->run([&] { rig->transfer.readGpGroup(3); }), TransferOutcome::Done);
    }
    QVERIFY(fixed.groups == quick.groups);
    QCOMPARE(withoutId(quick.groups.record(3, 0)), makeRecord(14060.123, 14061.5, 0, 2, true));
    QCOMPARE(withoutId(quick.groups.record(3, 1)), emptyForm());
}

void TestQuickPacing::silentRadioStopsAtTheCeiling()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setSilent(true);
    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(3); }), TransferOutcome::NoReply);
    // VFO A, asked first for the recalls' proof, is not answered within
    // its ceiling: nothing more is sent.
    QCOMPARE(rig.clock.now(), TransferRunner::ConfirmCeiling);
    QCOMPARE(rig.radio.commands(), texts({"FA;"}));
    QVERIFY(
        rig.messages.value(0).startsWith(QLatin1String("No reply from the radio for channel 30")));
}

void TestQuickPacing::busyAnswerIsAskedAgainUntilTheDeadline()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setRefused({QStringLiteral("FA"), QStringLiteral("FB"), QStringLiteral("MD"),
                          QStringLiteral("DT"), QStringLiteral("FT"), QStringLiteral("DB")});
    QCOMPARE(rig.run([&] { rig.transfer.readVfoIntoGpMem(3, 7); }), TransferOutcome::NoReply);
    // Asked again after pauses that grow, for as long as a slow band
    // change may take, then stopped as busy.
    const QList<ScriptedRadio::Sent> &sent = rig.radio.sent();
    QVERIFY(sent.size() >= 5);
    for (int i = 2; i < sent.size(); ++i)
        QVERIFY(sent.at(i).time - sent.at(i - 1).time > sent.at(i - 1).time - sent.at(i - 2).time);
    QVERIFY(sent.last().time <= TransferRunner::BusyDeadline + 1e-9);
    QVERIFY2(rig.clock.now() >= TransferRunner::BusyDeadline - 0.5,
             qPrintable(QString::number(rig.clock.now())));
    QVERIFY(rig.clock.now() <= TransferRunner::BusyDeadline + 0.5 + 1e-9);
    QVERIFY2(rig.messages.value(0).contains(QLatin1String("busy")),
             qPrintable(rig.messages.value(0)));
    QCOMPARE(rig.groups.record(3, 7), MemoryBank::emptyGpBank().record(3, 7));
}

void TestQuickPacing::bandChangeIsAskedAboutWhenDue_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<double>("change");
    QTest::addColumn<double>("latency");
    QTest::newRow("quick, 0.5 s, 5 ms") << true << 0.5 << 0.005;
    QTest::newRow("quick, 0.5 s, 20 ms") << true << 0.5 << 0.02;
    QTest::newRow("quick, 0.5 s, 250 ms") << true << 0.5 << 0.25;
    QTest::newRow("quick, 1.2 s, 20 ms") << true << 1.2 << 0.02;
    QTest::newRow("fixed, 1.2 s, 20 ms") << false << 1.2 << 0.02;
}

void TestQuickPacing::bandChangeIsAskedAboutWhenDue()
{
    // The radio answers "?;" while it changes band: asking sooner than the
    // change can end only earns more of them, and pauses that grow find
    // the end of a change late.
    QFETCH(bool, quick);
    QFETCH(double, change);
    QFETCH(double, latency);
    CoreRig rig;
    rig.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    rig.transfer.setCheckWrites(true);
    rig.radio.setLatency(latency);
    rig.radio.setBandChangeTime(change);
    QCOMPARE(rig.run([&] { rig.transfer.readAllBand(5); }), TransferOutcome::Done);
    QList<double> asks;
    double next = -1;
    for (const ScriptedRadio::Sent &s : rig.radio.sent()) {
        if (s.text == QLatin1String("BN;"))
            asks.append(s.time);
        else if (!s.text.startsWith(QLatin1String("BN"))) {
            next = s.time;
            break;
        }
    }
    QVERIFY(asks.size() >= 2);
    // Asked with the command, then not before the change is due.
    QCOMPARE(asks.at(0), 0.0);
    QVERIFY2(asks.at(1) >= BandWait::ChangeTime, qPrintable(QString::number(asks.at(1))));
    // From then on at the pace of the link, never slower.
    for (int i = 2; i < asks.size(); ++i)
        QVERIFY2(asks.at(i) - asks.at(i - 1) <= latency + BandWait::LongestPause + 1e-9,
                 qPrintable(QString::number(asks.at(i) - asks.at(i - 1))));
    if (quick) {
        // The change is seen within a round trip of its end, and a pause.
        const double overshoot =
            std::max(change - BandWait::ChangeTime, 0.0) > 0 ? latency + BandWait::LongestPause : 0;
        QVERIFY2(next <= change + BandWait::Margin + latency + overshoot + 1e-9,
                 qPrintable(QString::number(next)));
    }
    QCOMPARE(rig.radio.band(), 5);
}

void TestQuickPacing::refusedRecallStopsTheRead()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setRefused({QStringLiteral("MC")});
    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(3); }), TransferOutcome::NoReply);
    QVERIFY2(rig.messages.value(0).startsWith(
                 QLatin1String("The radio refused to recall channel 30 (busy)")),
             qPrintable(rig.messages.value(0)));
    QVERIFY(rig.tables.isEmpty());
}

void TestQuickPacing::anotherQuickMemoryNamedStopsTheRead()
{
    // A radio whose "MC;" names quick memories too: naming another one than
    // the one recalled is a recall that did not happen, whatever VFO A shows.
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setQuickRecallsKeepChannelNumber(false);
    QCOMPARE(rig.run([&] { rig.transfer.readAllBand(5); }), TransferOutcome::Done);
    rig.radio.setIgnoresRecalls(true);
    const MemoryBank bands = rig.bands;
    QCOMPARE(rig.run([&] { rig.transfer.readAllBand(5); }), TransferOutcome::NoReply);
    const QString message = rig.transfer.lastResult().message;
    QVERIFY2(message.startsWith(QLatin1String("The radio did not recall 20 m M1")) &&
                 message.contains(QLatin1String("it stayed on channel 123")),
             qPrintable(message));
    QVERIFY(rig.bands == bands);
    QVERIFY(rig.transfer.lastResult().read.isEmpty());
}

void TestQuickPacing::checkedWriteReadsBackEveryMemory_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<ScriptedRadio::Model>("model");
    QTest::newRow("fixed K3") << false << ScriptedRadio::Model::K3;
    QTest::newRow("quick K3") << true << ScriptedRadio::Model::K3;
    QTest::newRow("quick KX3") << true << ScriptedRadio::Model::KX3;
}

void TestQuickPacing::checkedWriteReadsBackEveryMemory()
{
    QFETCH(bool, quick);
    QFETCH(ScriptedRadio::Model, model);
    CoreRig rig;
    rig.radio.identifyAs(model);
    rig.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    rig.transfer.setCheckWrites(true);
    storableGroup(rig, 2);
    QCOMPARE(rig.run([&] { rig.transfer.writeGpGroup(2); }), TransferOutcome::Done);
    QCOMPARE(rig.messages, QStringList{QStringLiteral("Wrote channels 20\u201329 and checked it")});
    for (int s = 0; s < 10; ++s) {
        const ScriptedRadio::Contents c = rig.radio.channels().value(20 + s);
        QCOMPARE(c.aHz, qint64(7000000 + 1000 * s));
        QCOMPARE(c.bHz, qint64(7100000 + 1000 * s));
        QCOMPARE(c.split, s % 2 == 1);
    }
    // Each store is followed by its recall and the memory query.
    const QStringList sent = rig.radio.commands();
    QCOMPARE(count(sent, QStringLiteral("MC025;")), 2);
    QCOMPARE(count(sent, TransferPlanner::memoryQuery()), 10);
    if (quick)
        QVERIFY2(rig.clock.now() < 2.0, qPrintable(QString::number(rig.clock.now())));
    else // VFO A asked first, for the recalls' proof: one round trip more
        QCOMPARE(rig.clock.now(), 31.0 + 10 * 2.1 + 0.001);
}

void TestQuickPacing::failedCheckIsWrittenOnceMoreThenNamed()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.transfer.setCheckWrites(true);
    rig.radio.setIgnoresStoreKeys(true);
    for (int s = 0; s < 4; ++s)
        rig.bands.record(0, s) = makeRecord(1830.0 + s, 1840.0, 2, 2);
    QCOMPARE(rig.run([&] { rig.transfer.writeAllBand(0); }), TransferOutcome::CheckFailed);
    // M1 was stored three times: in quick pacing, again with a pause before
    // its check, then with the fixed waits. A pause had not helped, so the
    // others went straight to the fixed waits.
    QCOMPARE(count(rig.radio.commands(), QStringLiteral("SWT21;")), 3);
    QCOMPARE(count(rig.radio.commands(), QStringLiteral("SWT39;")), 2);
    const TransferResult &r = rig.transfer.lastResult();
    QCOMPARE(r.failedChecks.size(), 4);
    QCOMPARE(r.failedChecks.value(2), (MemoryRef{MemoryRef::Bank::Bands, 0, 2}));
    QVERIFY2(r.message.contains(QLatin1String("160 m M1, 160 m M2, 160 m M3, 160 m M4")),
             qPrintable(r.message));
    QVERIFY(r.message.contains(QLatin1String("marked")));
    // Nothing in the bank changed.
    QCOMPARE(rig.bands.record(0, 3), makeRecord(1833.0, 1840.0, 2, 2));
}

void TestQuickPacing::lateKeysTeachAPauseBeforeTheCheck()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.transfer.setCheckWrites(true);
    rig.radio.setLatency(0.02);
    rig.radio.setKeyEffectDelay(0.15);
    storableGroup(rig, 2);
    QCOMPARE(rig.run([&] { rig.transfer.writeGpGroup(2); }), TransferOutcome::Done);
    // The first check came before the keys had acted, and its recall
    // spoilt the store: channel 20 was stored again in quick pacing with a
    // pause after its keys, and that pause served the other nine.
    QCOMPARE(rig.transfer.runner().learnedSettle(), TransferRunner::FirstSettle);
    QCOMPARE(rig.progress.filter(QStringLiteral("again")),
             QStringList{QStringLiteral("Writing channel 20 again 1/10")});
    const QStringList sent = rig.radio.commands();
    QCOMPARE(count(sent, QStringLiteral("MC020;")), 4);
    // Channel 21's recall went out behind channel 20's first check, and
    // was made anew when channel 20 was stored again.
    QCOMPARE(count(sent, QStringLiteral("MC021;")), 3);
    for (int s = 2; s < 10; ++s)
        QCOMPARE(count(sent, QStringLiteral("MC02%1;").arg(s)), 2);
    for (int s = 0; s < 10; ++s)
        QCOMPARE(rig.radio.channels().value(20 + s).aHz, qint64(7000000 + 1000 * s));
    // Quick pacing still: far from the fixed waits' 31 s.
    QVERIFY2(rig.clock.now() < 10.0, qPrintable(QString::number(rig.clock.now())));
}

void TestQuickPacing::emptiedChannelIsCheckedByNotSet()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.transfer.setCheckWrites(true);
    rig.radio.setChannel(37, contents(7000000, 7000000, 2, 2));
    rig.groups.record(3, 7) = makeRecord(7040.0, 0.0, -1, -1); // no mode: cannot be stored
    QCOMPARE(rig.run([&] { rig.transfer.writeGpMem(3, 7, 37); }), TransferOutcome::Done);
    QVERIFY(!rig.radio.channels().contains(37));
    QCOMPARE(withoutId(rig.groups.record(3, 7)), emptyForm());
    QCOMPARE(count(rig.radio.commands(), QStringLiteral("MC037;")), 2);

    // A radio that keeps the channel fails the check.
    CoreRig kept;
    kept.transfer.setCheckWrites(true);
    kept.radio.setIgnoresStoreKeys(true);
    kept.radio.setChannel(37, contents(7000000, 7000000, 2, 2));
    kept.groups.record(3, 7) = emptyForm();
    QCOMPARE(kept.run([&] { kept.transfer.writeGpMem(3, 7, 37); }), TransferOutcome::CheckFailed);
}

void TestQuickPacing::bandMemoryWithoutFrequencyIsNotCompared()
{
    CoreRig rig;
    rig.transfer.setCheckWrites(true);
    for (int s = 0; s < 4; ++s)
        rig.bands.record(1, s) = makeRecord(3550.0 + s, 0.0, 2, -1);
    rig.bands.record(1, 2) = makeRecord(0.0, 0.0, 2, -1);
    QCOMPARE(rig.run([&] { rig.transfer.writeAllBand(1); }), TransferOutcome::Done);
    QCOMPARE(count(rig.radio.commands(), TransferPlanner::memoryQuery()), 3);
    QVERIFY2(rig.messages.value(0).contains(QLatin1String("1 without a frequency")),
             qPrintable(rig.messages.value(0)));
}

void TestQuickPacing::wrongBandStopsTheVfoRead()
{
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setIgnoresBandCommands(true); // stays on 160 m
    rig.radio.setVfos(contents(1830000, 1830000, 3, 3));
    const MemoryDataSet before = rig.bands.record(5, 1);
    QCOMPARE(rig.run([&] { rig.transfer.readVfoIntoBandMem(5, 1); }), TransferOutcome::Refused);
    QCOMPARE(rig.bands.record(5, 1), before);
    QVERIFY(rig.tables.isEmpty());
    const QString m = rig.messages.value(0);
    QVERIFY2(m.contains(QLatin1String("160 m")) && m.contains(QLatin1String("20 m")),
             qPrintable(m));
    QCOMPARE(rig.radio.commands(), texts({"BN05;", "BN;"}));
}

void TestQuickPacing::bandReadGoesOnOnlyOnItsBand_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("ignored");
    QTest::addColumn<int>("outcome");
    QTest::newRow("band command answered busy once") << 1 << false << int(TransferOutcome::Done);
    QTest::newRow("busy twice") << 2 << false << int(TransferOutcome::Done);
    QTest::newRow("band command ignored") << 0 << true << int(TransferOutcome::Refused);
}

void TestQuickPacing::bandReadGoesOnOnlyOnItsBand()
{
    // A band command the radio refused leaves it on the band before: it is
    // sent again, and no quick memory is recalled until the radio shows
    // the band asked for.
    QFETCH(int, refusals);
    QFETCH(bool, ignored);
    QFETCH(int, outcome);
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setLatency(0.02);
    rig.radio.setBandChangeTime(0.5);
    rig.radio.refuseTimes(QStringLiteral("BN05"), refusals);
    rig.radio.setIgnoresBandCommands(ignored); // stays on 160 m
    const MemoryBank before = rig.bands;
    QCOMPARE(int(rig.run([&] { rig.transfer.readAllBand(5); })), outcome);
    const QStringList commands = rig.radio.commands();
    const int recall = int(commands.indexOf(QStringLiteral("MC120;")));
    if (outcome == int(TransferOutcome::Done)) {
        QVERIFY(recall > 0);
        QCOMPARE(count(commands.mid(0, recall), QStringLiteral("BN05;")), refusals + 1);
        QCOMPARE(rig.radio.band(), 5);
        QCOMPARE(rig.tables, QList<MemoryRef>(4, MemoryRef::bandList(5)));
        return;
    }
    QCOMPARE(recall, -1);
    QVERIFY(rig.bands == before);
    QVERIFY(rig.transfer.lastResult().read.isEmpty());
    const QString m = rig.messages.value(0);
    QVERIFY2(m.contains(QLatin1String("160 m")) && m.contains(QLatin1String("20 m")),
             qPrintable(m));
}

void TestQuickPacing::cancelStopsBetweenMemories()
{
    CoreRig rig;
    rig.transfer.setCheckWrites(false);
    storableGroup(rig, 2);
    rig.transfer.writeGpGroup(2);
    // Three channels and part of the fourth's store take 11.5 s.
    rig.clock.runUntilIdle(11.5);
    QVERIFY(rig.transfer.isRunning());
    rig.transfer.cancel();
    rig.clock.runUntilIdle();
    QCOMPARE(rig.outcomes, QList<TransferOutcome>{TransferOutcome::Cancelled});
    // Channel 23's store ran to its end.
    const QStringList sent = rig.radio.commands();
    QCOMPARE(sent.last(), QStringLiteral("SWT15;"));
    QCOMPARE(count(sent, QStringLiteral("MC023;")), 1);
    QCOMPARE(count(sent, QStringLiteral("MC024;")), 0);
    const TransferResult &r = rig.transfer.lastResult();
    QCOMPARE(r.done, texts({"channel 20", "channel 21", "channel 22", "channel 23"}));
    QCOMPARE(r.notTouched.size(), 6);
    QVERIFY2(r.message.startsWith(QStringLiteral(
                 "Cancelled before channel 24. Stored, not checked: channels 20\u201323. Not "
                 "touched: channels 24\u201329")),
             qPrintable(r.message));
}

void TestQuickPacing::linkLostInAStoreSaysTheChannelMayBeEmpty()
{
    CoreRig rig;
    storableGroup(rig, 3);
    // Waits of channel 30: recall, three opening keys, FB, FA ...
    rig.radio.loseLinkDuringWait(5);
    QCOMPARE(rig.run([&] { rig.transfer.writeGpGroup(3); }), TransferOutcome::LinkLost);
    QVERIFY2(rig.messages.value(0).contains(
                 QLatin1String("Channel 30 may now be empty in the radio: write it again")),
             qPrintable(rig.messages.value(0)));

    // Before the opening keys nothing was erased.
    CoreRig early;
    storableGroup(early, 3);
    early.radio.loseLinkDuringWait(1);
    QCOMPARE(early.run([&] { early.transfer.writeGpGroup(3); }), TransferOutcome::LinkLost);
    QVERIFY(!early.messages.value(0).contains(QLatin1String("may now be empty")));
}

void TestQuickPacing::refusedTransferGivesTheLinksReason_data()
{
    QTest::addColumn<int>("problem");
    QTest::addColumn<QString>("says");
    using P = LinkStatus::Problem;
    QTest::newRow("not configured") << int(P::NotConfigured) << "choose the serial port";
    QTest::newRow("not present") << int(P::NotPresent) << "is not present";
    QTest::newRow("busy") << int(P::Busy) << "another program holds it";
    QTest::newRow("not permitted") << int(P::PermissionDenied) << "group \"dialout\"";
    QTest::newRow("removed") << int(P::Removed) << "was removed";
}

void TestQuickPacing::refusedTransferGivesTheLinksReason()
{
    QFETCH(int, problem);
    QFETCH(QString, says);
    CoreRig rig;
    rig.radio.setConnected(false);
    rig.radio.setClosedBecause(LinkStatus::Problem(problem));
    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(0); }), TransferOutcome::NoRadio);
    QVERIFY2(rig.messages.value(0).contains(says), qPrintable(rig.messages.value(0)));
    QVERIFY(rig.radio.sent().isEmpty());
}

void TestQuickPacing::slowLinkIsSlowNotSilent_data()
{
    QTest::addColumn<double>("roundTrip");
    QTest::addColumn<bool>("probed");
    for (const double rtt : {0.005, 0.02, 0.1, 0.25, 0.4})
        QTest::addRow("%d ms", int(rtt * 1000)) << rtt << false;
    // Longer than the first wait's ceiling: the link's probe tells.
    QTest::newRow("800 ms, probed") << 0.8 << true;
}

void TestQuickPacing::slowLinkIsSlowNotSilent()
{
    // Every wait's ceiling stays above the round trip measured, so answers
    // that keep coming, however late, carry every operation through.
    QFETCH(double, roundTrip);
    QFETCH(bool, probed);
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.transfer.setCheckWrites(true);
    rig.radio.setLatency(roundTrip);
    if (probed)
        rig.radio.setProbeRoundTrip(roundTrip);
    storableGroup(rig, 2);
    for (int s = 0; s < 4; ++s)
        rig.bands.record(0, s) = makeRecord(1830.0 + s, 1840.0, 2, 2);
    rig.radio.setChannel(31, contents(14060123, 14061500, 3, 2, 0, true));

    QCOMPARE(rig.run([&] { rig.transfer.writeGpGroup(2); }), TransferOutcome::Done);
    QCOMPARE(rig.run([&] { rig.transfer.writeAllBand(0); }), TransferOutcome::Done);
    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(3); }), TransferOutcome::Done);
    QCOMPARE(rig.run([&] { rig.transfer.writeEverything(true); }), TransferOutcome::Done);
    QCOMPARE(rig.messages.size(), 4);
    for (int s = 0; s < 10; ++s)
        QCOMPARE(rig.radio.channels().value(20 + s).aHz, qint64(7000000 + 1000 * s));
    for (int s = 0; s < 4; ++s)
        QCOMPARE(rig.radio.channels().value(100 + s).aHz, qint64(1830000 + 1000 * s));
    QCOMPARE(withoutId(rig.groups.record(3, 1)), makeRecord(14060.123, 14061.5, 0, 2, true));
    QVERIFY2(rig.transfer.runner().roundTrip() >= roundTrip - 1e-9,
             qPrintable(QString::number(rig.transfer.runner().roundTrip())));
}

void TestQuickPacing::readSendsTheNextMemoryAhead_data()
{
    QTest::addColumn<double>("roundTrip");
    for (const double rtt : {0.005, 0.1, 0.25})
        QTest::addRow("%d ms", int(rtt * 1000)) << rtt;
}

void TestQuickPacing::readSendsTheNextMemoryAhead()
{
    // The same commands in the same order as one step at a time, and the
    // same records, in about one round trip a memory instead of two.
    QFETCH(double, roundTrip);
    CoreRig ahead, oneByOne;
    oneByOne.transfer.runner().setWindowBytes(0);
    for (CoreRig *rig : {&ahead, &oneByOne}) {
        rig->transfer.setPacing(TransferPacing::Quick);
        rig->radio.setLatency(roundTrip);
        for (int n = 30; n < 40; n += 2)
            rig->radio.setChannel(n, contents(14060000 + 1000 * n, 14061500, 3, 2, 0, n % 4 == 0));
        rig->radio.setChannel(140, contents(50100000, 50100000, 2, 2));
        QCOMPARE(rig->run([&] { rig->transfer.readGpGroup(3); }), TransferOutcome::Done);
        QCOMPARE(rig->run([&] { rig->transfer.readAllBand(10); }), TransferOutcome::Done);
    }
    QCOMPARE(ahead.radio.commands(), oneByOne.radio.commands());
    QVERIFY(ahead.groups == oneByOne.groups);
    QVERIFY(ahead.bands == oneByOne.bands);
    // 14 memories and a band change: 29 round trips one by one.
    const double slowest = (14 + 1) * roundTrip + 0.01;
    QVERIFY2(ahead.clock.now() <= slowest, qPrintable(QString::number(ahead.clock.now())));
    QVERIFY2(oneByOne.clock.now() >= 28 * roundTrip,
             qPrintable(QString::number(oneByOne.clock.now())));
}

void TestQuickPacing::writeSendsTheSameCommandsAhead()
{
    // Keys and settings of a store go out together once its recall is
    // answered; the commands and their order stay those of one step at a
    // time, an emptied channel's included.
    CoreRig ahead, oneByOne;
    oneByOne.transfer.runner().setWindowBytes(0);
    for (CoreRig *rig : {&ahead, &oneByOne}) {
        rig->transfer.setPacing(TransferPacing::Quick);
        rig->transfer.setCheckWrites(true);
        rig->radio.setLatency(0.1);
        storableGroup(*rig, 3);
        rig->groups.record(3, 7) = makeRecord(7040.0, 0.0, -1, -1); // no mode: emptied
        rig->radio.setChannel(37, contents(7000000, 7000000, 2, 2));
        QCOMPARE(rig->run([&] { rig->transfer.writeGpGroup(3); }), TransferOutcome::Done);
    }
    // Inside a store only its last step asks "FA;" behind it when the
    // rest goes out together; one step at a time each asks.
    auto settings = [](QStringList commands) {
        commands.removeAll(QStringLiteral("FA;"));
        return commands;
    };
    QCOMPARE(settings(ahead.radio.commands()), settings(oneByOne.radio.commands()));
    QVERIFY(ahead.radio.commands().size() < oneByOne.radio.commands().size());
    QStringList sent = oneByOne.radio.commands();
    qsizetype at = sent.indexOf(QStringLiteral("MC037;"));
    QCOMPARE(sent.mid(at, 10), texts({"MC037;", "MC;", "SWT15;", "FA;", "SWT53;", "FA;", "SWT37;",
                                      "FA;", "FA;", "MC037;"}));
    sent = ahead.radio.commands();
    at = sent.indexOf(QStringLiteral("MC037;"));
    QCOMPARE(sent.mid(at, 7),
             texts({"MC037;", "MC;", "SWT15;", "SWT53;", "SWT37;", "FA;", "MC037;"}));
    QVERIFY(!ahead.radio.channels().contains(37));
    QVERIFY2(ahead.clock.now() < 0.6 * oneByOne.clock.now(),
             qPrintable(QStringLiteral("%1 %2").arg(ahead.clock.now()).arg(oneByOne.clock.now())));
}

void TestQuickPacing::busyAnswerAmongStepsSentAhead_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("wait"); // during which the radio answers "?"
    for (const int wait : {3, 6, 9, 14}) {
        QTest::addRow("read, wait %d", wait) << false << wait;
        QTest::addRow("checked write, wait %d", wait) << true << wait;
    }
}

void TestQuickPacing::busyAnswerAmongStepsSentAhead()
{
    // A "?" cannot be told apart among the answers of steps sent ahead. A
    // read is sent again from the step under way, one step at a time; a
    // store goes on without pressing any key twice, and its check judges it.
    QFETCH(bool, write);
    QFETCH(int, wait);
    CoreRig busy, calm;
    for (CoreRig *rig : {&busy, &calm}) {
        rig->transfer.setPacing(TransferPacing::Quick);
        rig->transfer.setCheckWrites(true);
        rig->radio.setLatency(0.05);
        for (int n = 30; n < 40; ++n)
            rig->radio.setChannel(n, contents(14060000 + 1000 * n, 14061500, 2, 3, 0, n % 3 == 0));
        storableGroup(*rig, 2);
    }
    busy.radio.replyDuringWait(wait, QStringLiteral("?"));
    for (CoreRig *rig : {&busy, &calm}) {
        QCOMPARE(
            rig->run([&] { write ? rig->transfer.writeGpGroup(2) : rig->transfer.readGpGroup(3); }),
            TransferOutcome::Done);
    }
    QVERIFY(busy.groups == calm.groups);
    for (int s = 0; s < 10; ++s)
        QCOMPARE(busy.radio.channels().value(20 + s).aHz, calm.radio.channels().value(20 + s).aHz);
    for (const char *key : {"SWT15;", "SWT53;", "SWT37;"})
        QCOMPARE(count(busy.radio.commands(), QLatin1String(key)),
                 count(calm.radio.commands(), QLatin1String(key)));
}

void TestQuickPacing::windowBeyondTheRadiosBufferLosesCommands_data()
{
    QTest::addColumn<int>("buffer");
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("fits");
    QTest::newRow("default window, 80 bytes")
        << 80 << int(TransferRunner::DefaultWindowBytes) << true;
    QTest::newRow("40 bytes, window as large") << 40 << 40 << true;
    QTest::newRow("40 bytes, window of 400") << 40 << 400 << false;
}

void TestQuickPacing::windowBeyondTheRadiosBufferLosesCommands()
{
    // A radio slow to handle commands, whose input buffer drops what does
    // not fit: a window no larger than the buffer never overflows it.
    QFETCH(int, buffer);
    QFETCH(int, window);
    QFETCH(bool, fits);
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.transfer.setCheckWrites(true);
    rig.transfer.runner().setWindowBytes(window);
    rig.radio.setLatency(0.01);
    rig.radio.setInputBuffer(buffer, 0.004);
    storableGroup(rig, 2);
    const TransferOutcome read = rig.run([&] { rig.transfer.readGpGroup(3); });
    const TransferOutcome write = rig.run([&] { rig.transfer.writeGpGroup(2); });
    if (fits) {
        QCOMPARE(read, TransferOutcome::Done);
        QCOMPARE(write, TransferOutcome::Done);
        QCOMPARE(rig.radio.droppedBytes(), 0);
    } else {
        QVERIFY(rig.radio.droppedBytes() > 0);
        QCOMPARE(read, TransferOutcome::NoReply);
    }
}

void TestQuickPacing::readsPipelineWithinTheWindow_data()
{
    QTest::addColumn<double>("roundTrip");
    for (const double rtt : {0.1, 0.25})
        QTest::addRow("%d ms", int(rtt * 1000)) << rtt;
}

void TestQuickPacing::readsPipelineWithinTheWindow()
{
    // Reading every memory, several memories' commands are in flight at
    // once, within a window the radio's input buffer takes: the same
    // commands in the same order as one step at a time, the same records,
    // nothing dropped, in well under a round trip a memory.
    QFETCH(double, roundTrip);
    CoreRig ahead, oneByOne;
    oneByOne.transfer.runner().setWindowBytes(0);
    for (CoreRig *rig : {&ahead, &oneByOne}) {
        rig->transfer.setPacing(TransferPacing::Quick);
        rig->radio.setLatency(roundTrip);
        // Each command takes about what 38400 baud needs for it.
        rig->radio.setInputBuffer(TransferRunner::DefaultWindowBytes, 0.002);
        for (int n = 0; n < 100; n += 3)
            rig->radio.setChannel(n, contents(14060000 + 1000 * n, 14061500, 3, 2, 0, n % 2 == 0));
        for (int n = 100; n < 144; n += 5)
            rig->radio.setChannel(n, contents(1830000 + 10000 * n, 0, 2, 2));
        QCOMPARE(rig->run([&] { rig->transfer.readEverything(); }), TransferOutcome::Done);
        QCOMPARE(rig->radio.droppedBytes(), 0);
    }
    QCOMPARE(ahead.radio.commands(), oneByOne.radio.commands());
    QVERIFY(ahead.groups == oneByOne.groups);
    QVERIFY(ahead.bands == oneByOne.bands);
    QCOMPARE(withoutId(ahead.groups.record(0, 3)), makeRecord(14063.0, 14061.5, 0, 2, false));
    // 144 memories and 11 band changes: one round trip each would take
    // 155; the window holds about two memories' commands.
    const double limit = 0.75 * (144 + 11) * roundTrip;
    QVERIFY2(ahead.clock.now() < limit,
             qPrintable(QStringLiteral("%1 s, limit %2 s").arg(ahead.clock.now()).arg(limit)));
    QVERIFY(oneByOne.clock.now() > 2 * 144 * roundTrip);
}

void TestQuickPacing::cancelAmongReadsSentAheadReadsNoMore()
{
    // Cancelled while channel 33 is under way and later channels' commands
    // have gone out ahead: nothing more is sent, what went ahead is answered
    // before the transfer ends and read into nothing, so the next transfer
    // reads its own.
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.radio.setLatency(0.1);
    for (int n = 30; n < 50; ++n)
        rig.radio.setChannel(n, contents(7000000 + 1000 * n, 7100000, 2, 1));
    qsizetype sentAtCancel = -1;
    QObject::connect(&rig.transfer, &MemoryTransfer::progress, &rig.transfer,
                     [&](const QString &step, int, int) {
                         if (step == QLatin1String("Reading channel 33")) {
                             rig.transfer.cancel();
                             sentAtCancel = rig.radio.commands().size();
                         }
                     });
    quint64 answersAtEnd = 0;
    QObject::connect(&rig.transfer, &MemoryTransfer::finished, &rig.transfer,
                     [&] { answersAtEnd = rig.radio.snapshot().dbReplies; });
    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(3); }), TransferOutcome::Cancelled);
    // The answers sent ahead came before the end.
    QCOMPARE(rig.radio.snapshot().dbReplies, answersAtEnd);
    const QStringList sent = rig.radio.commands();
    // Channel 34 had gone out ahead; nothing went out after the cancel.
    QCOMPARE(count(sent, QStringLiteral("MC034;")), 1);
    QCOMPARE(sent.size(), sentAtCancel);
    const TransferResult &r = rig.transfer.lastResult();
    QCOMPARE(r.read, texts({"channel 30", "channel 31", "channel 32", "channel 33"}));
    QVERIFY2(r.message.startsWith(QStringLiteral("Cancelled before channel 34. Read: "
                                                 "channels 30\u201333. Not touched: "
                                                 "channels 34\u201339")),
             qPrintable(r.message));
    for (int s = 0; s < 4; ++s)
        QCOMPARE(withoutId(rig.groups.record(3, s)).frequencyA(), 7030.0 + s);
    for (int s = 4; s < 10; ++s)
        QCOMPARE(rig.groups.record(3, s), MemoryBank::emptyGpBank().record(3, s));
    QCOMPARE(rig.run([&] { rig.transfer.readGpGroup(4); }), TransferOutcome::Done);
    for (int s = 0; s < 10; ++s)
        QCOMPARE(withoutId(rig.groups.record(4, s)).frequencyA(), 7040.0 + s);
}

void TestQuickPacing::checkedWritesTakeTwoRoundTripsAMemory_data()
{
    QTest::addColumn<double>("roundTrip");
    QTest::addColumn<bool>("band");
    for (const double rtt : {0.1, 0.25}) {
        QTest::addRow("channels, %d ms", int(rtt * 1000)) << rtt << false;
        QTest::addRow("band, %d ms", int(rtt * 1000)) << rtt << true;
    }
}

void TestQuickPacing::checkedWritesTakeTwoRoundTripsAMemory()
{
    // A store's keys and settings go out together once its recall is
    // proved, its check follows, and the next store's recall goes out
    // with the check: two round trips a memory, within the window, and
    // never a key before the answer to its own recall.
    QFETCH(double, roundTrip);
    QFETCH(bool, band);
    CoreRig rig;
    rig.transfer.setPacing(TransferPacing::Quick);
    rig.transfer.setCheckWrites(true);
    rig.radio.setLatency(roundTrip);
    rig.radio.setInputBuffer(TransferRunner::DefaultWindowBytes, 0.002);
    storableGroup(rig, 3);
    for (int s = 0; s < 4; ++s)
        rig.bands.record(1, s) = makeRecord(3550.0 + s, 3560.0, 2, 1);
    QCOMPARE(rig.run([&] { band ? rig.transfer.writeAllBand(1) : rig.transfer.writeGpGroup(3); }),
             TransferOutcome::Done);
    QCOMPARE(rig.radio.droppedBytes(), 0);
    const int memories = band ? 4 : 10;
    for (int s = 0; s < memories; ++s) {
        const int channel = band ? 104 + s : 30 + s;
        QCOMPARE(rig.radio.channels().value(channel).aHz,
                 band ? qint64(3550000 + 1000 * s) : qint64(7000000 + 1000 * s));
    }
    // The lead "FA;" or the band command, then two a memory, and the time
    // the radio takes for each command.
    const double limit = (2 * memories + 2) * roundTrip +
                         0.002 * double(rig.radio.commands().join(QString()).count(u';')) + 0.01;
    QVERIFY2(rig.clock.now() < limit,
             qPrintable(QStringLiteral("%1 s, limit %2 s").arg(rig.clock.now()).arg(limit)));
    // Each store's first key reached the radio a round trip after what
    // proves where it stores: a channel's recall, a quick memory's band.
    double provedAt = -1;
    bool keyed = false;
    for (const QString &line : rig.radio.timedLog()) {
        const double at = line.section(u' ', 0, 0).toDouble();
        const QString command = line.section(u' ', 1);
        if (band ? command == QLatin1String("BN;")
                 : command.startsWith(QLatin1String("MC0")) && command.size() == 6) {
            provedAt = at;
            keyed = false;
        } else if (command.startsWith(QLatin1String("SW")) && !keyed) {
            QVERIFY2(provedAt >= 0 && at >= provedAt + roundTrip - 1e-6, qPrintable(line));
            keyed = true;
        }
    }
}

QTEST_GUILESS_MAIN(TestQuickPacing)
#include "tst_quickpacing.moc"
