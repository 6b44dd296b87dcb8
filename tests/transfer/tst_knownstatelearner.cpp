// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreRig.h"

#include "memory/model/RadioKnownState.h"
#include "transfer/KnownStateLearner.h"

// What a transfer teaches about the radio's memories, without a window: the
// learner is told of each start and end as the window's transfer tells it.
class TestKnownStateLearner : public QObject
{
    Q_OBJECT
private slots:
    void aReadTeachesWhatEachMemoryHolds();
    void anUncertainStoreForgetsWhatWasKnown_data();
    void anUncertainStoreForgetsWhatWasKnown();
    void aCheckedStoreIsKnownAsReadBack();
    void aTransferThatLearnsNothingSaysNothing();
};

namespace {

const QDateTime learnedAt = QDateTime(QDate(2026, 12, 19), QTime(2, 55), Qt::UTC);

struct LearnerRig
{
    CoreRig rig;
    RadioKnownState known;
    KnownStateLearner learner{rig.transfer, known, [] { return learnedAt; }};
    int changes = 0;

    LearnerRig()
    {
        QObject::connect(&learner, &KnownStateLearner::knownStateChanged, &learner,
                         [this] { ++changes; });
        QObject::connect(&rig.transfer, &MemoryTransfer::started, &learner,
                         [this] { learner.transferStarted(); });
        QObject::connect(&rig.transfer, &MemoryTransfer::finished, &learner,
                         [this] { learner.transferFinished(); });
        // Group 3 (channels 30 to 39) holds storable records; the radio
        // holds something else.
        for (int s = 0; s < MemoryBank::GroupSlots; ++s) {
            rig.groups.record(3, s) = makeRecord(3500.0 + s, 3600.0 + s, 1, 1, true);
            rig.radio.setChannel(30 + s, contents(7000000 + 1000 * s, 7100000, 2, 2));
        }
    }

    // What the radio held in group 3 before this run, as once learned.
    void knowGroup()
    {
        for (int s = 0; s < MemoryBank::GroupSlots; ++s)
            known.learn(RadioKnownState::Model::K3, BankKind::Groups, 3, s,
                        makeRecord(7000.0 + s, 7100.0, 2, 2), learnedAt.addDays(-1));
    }
};

} // namespace

void TestKnownStateLearner::aReadTeachesWhatEachMemoryHolds()
{
    LearnerRig t;
    QCOMPARE(t.rig.run([&] { t.rig.transfer.readGpGroup(3); }), TransferOutcome::Done);
    QCOMPARE(t.changes, 1);
    QCOMPARE(t.known.model(), RadioKnownState::Model::K3);
    QCOMPARE(t.known.size(), MemoryBank::GroupSlots);
    QCOMPARE(t.learner.reported().size(), MemoryBank::GroupSlots);
    for (int s = 0; s < MemoryBank::GroupSlots; ++s) {
        QCOMPARE(t.learner.reported().at(s), (MemoryRef{MemoryRef::Bank::Groups, 3, s}));
        const RadioKnownState::Entry *entry = t.known.find(BankKind::Groups, 3, s);
        QVERIFY(entry);
        QCOMPARE(entry->radio, makeRecord(7000.0 + s, 7100.0, 2, 2));
        QCOMPARE(entry->learned, learnedAt);
    }
    // The next transfer reports afresh.
    QCOMPARE(t.rig.run([&] {
        t.rig.transfer.compareMemory({MemoryRef::Bank::Groups, 3, 4});
    }),
             TransferOutcome::Done);
    QCOMPARE(t.learner.reported(), (QList<MemoryRef>{{MemoryRef::Bank::Groups, 3, 4}}));
}

void TestKnownStateLearner::anUncertainStoreForgetsWhatWasKnown_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("storesIgnored");
    QTest::addColumn<int>("outcome");
    // Sent, not read back: the radio may hold the record or what it held.
    QTest::newRow("not checked") << false << false << int(TransferOutcome::Done);
    // Read back differently, even after a second store.
    QTest::newRow("check failed") << true << true << int(TransferOutcome::CheckFailed);
}

void TestKnownStateLearner::anUncertainStoreForgetsWhatWasKnown()
{
    QFETCH(bool, checked);
    QFETCH(bool, storesIgnored);
    QFETCH(int, outcome);
    LearnerRig t;
    t.knowGroup();
    t.rig.transfer.setCheckWrites(checked);
    t.rig.radio.setIgnoresStoreKeys(storesIgnored);
    QCOMPARE(t.rig.run([&] { t.rig.transfer.writeGpGroup(3); }), TransferOutcome(outcome));
    QCOMPARE(t.changes, 1);
    const TransferResult &result = t.rig.transfer.lastResult();
    if (!checked)
        QCOMPARE(t.known.size(), 0);
    else
        QVERIFY(!result.failedChecks.isEmpty());
    for (const MemoryRef &ref : result.failedChecks)
        QVERIFY(!t.known.find(BankKind::Groups, ref.list, ref.slot));
}

void TestKnownStateLearner::aCheckedStoreIsKnownAsReadBack()
{
    LearnerRig t;
    t.knowGroup();
    t.rig.transfer.setCheckWrites(true);
    QCOMPARE(t.rig.run([&] { t.rig.transfer.writeGpGroup(3); }), TransferOutcome::Done);
    QCOMPARE(t.changes, 1);
    QCOMPARE(t.known.size(), MemoryBank::GroupSlots);
    for (int s = 0; s < MemoryBank::GroupSlots; ++s) {
        const RadioKnownState::Entry *entry = t.known.find(BankKind::Groups, 3, s);
        QVERIFY(entry);
        QCOMPARE(entry->learned, learnedAt);
        QVERIFY(RadioKnownState::holds(entry->radio, t.rig.groups.record(3, s)));
    }
}

void TestKnownStateLearner::aTransferThatLearnsNothingSaysNothing()
{
    LearnerRig t;
    t.knowGroup();
    t.rig.radio.setConnected(false);
    QCOMPARE(t.rig.run([&] { t.rig.transfer.writeGpGroup(3); }), TransferOutcome::NoRadio);
    QCOMPARE(t.changes, 0);
    QCOMPARE(t.known.size(), MemoryBank::GroupSlots);
    QVERIFY(t.learner.reported().isEmpty());
}

QTEST_GUILESS_MAIN(TestKnownStateLearner)
#include "tst_knownstatelearner.moc"
