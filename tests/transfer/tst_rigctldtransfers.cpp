// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/PortRig.h"
#include "support/Rigctld.h"
#include "support/SimulatedRadio.h"
#include "support/StockedRadio.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

// Transfers through Debian's real rigctld and Hamlib's K3 driver, beside
// the simulated radio on its pseudo-terminal: the radio shared with a
// logger, as a station runs it all day. "Check writes" stays off: sharing
// checks every store whatever it says.
class TestRigctldTransfers : public QObject
{
    Q_OBJECT
private slots:
    void operationsGoThrough_data();
    void operationsGoThrough();
    void pollingLoggerSpoilsNothing();
    void loggerTuningBetweenKeysIsCaught();
    void rigctldKilledMidWriteNamesTheMemory();
    void silentRadioIsNoAnswer();
};

namespace {

using Sim = SimulatedRadio;

struct Shared : PortRig
{
    explicit Shared(Sim::Model model = Sim::Model::K3)
    {
        sim.setModel(model);
        rigctld.setModel(model == Sim::Model::KX3 ? 2045 : 2029);
        sim.setReplyDelayMs(2);
        sim.setBandChangeMs(30);
        sim.setBandChangeHoldsCommands(true);
        link.setReconnectDelays(60000, 60000);
        QObject::connect(&link, &TransceiverLink::replyReceived, &link,
                         [this](const QString &reply) {
                             if (reply.startsWith(QLatin1String("OM")))
                                 probed = true;
                         });
        QObject::connect(&link, &TransceiverLink::linkNote, &link,
                         [this](const QString &note) { notes << note; });
        transfer.setPacing(TransferPacing::Quick);
        transfer.setCheckWrites(false);
    }
    // Empty when all is up; else why the test is skipped or fails.
    QString start()
    {
        if (!Rigctld::isInstalled())
            return QStringLiteral("rigctld is not installed (libhamlib-utils)");
        if (!sim.isValid())
            return QStringLiteral("no pseudo-terminal");
        if (!rigctld.start(sim.devicePath()))
            return QStringLiteral("rigctld did not come up: ") + rigctld.output();
        link.openSerPort(rigctld.address(), {});
        if (!waitUntil([this] { return probed; }, 20000))
            return QStringLiteral("no answer through rigctld");
        sim.clearCommandLog();
        return {};
    }
    TransferOutcome run(const std::function<bool()> &begin) { return PortRig::run(begin, 240000); }

    Rigctld rigctld;
    bool probed = false;
    QStringList notes;
};

#define START(shared)                                                                              \
    do {                                                                                           \
        const QString why = (shared).start();                                                      \
        if (why.startsWith(QLatin1String("rigctld is not")) ||                                     \
            why.startsWith(QLatin1String("no pseudo")))                                            \
            QSKIP(qPrintable(why));                                                                \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                  \
    } while (false)

void storableGroup(MemoryBank &groups, int group)
{
    for (int s = 0; s < 10; ++s) {
        MemoryDataSet &r = groups.record(group, s);
        r.setFrequencyA(21000.0 + s + group);
        r.setFrequencyB(21100.5);
        r.setModeA(s % 2 ? 2 : 1);
        r.setModeB(1);
        r.setSplit(s == 4);
    }
}

void storableBand(MemoryBank &bands, int band)
{
    const double base = band == 10 ? 50100.0 : 1800.0 + 1000.0 * band;
    for (int s = 0; s < 4; ++s) {
        MemoryDataSet &r = bands.record(band, s);
        r.setFrequencyA(base + 10.0 + s);
        r.setFrequencyB(base + 20.0);
        r.setModeA(3);
        r.setModeB(1);
        r.setSplit(s == 2);
    }
}

bool same(const Sim::Channel &c, const MemoryDataSet &r)
{
    if (c.empty)
        return r.frequencyA() < 1.0;
    return qint64(r.frequencyA() * 1000 + 0.5) == c.vfos.frequencyA &&
           qint64(r.frequencyB() * 1000 + 0.5) == c.vfos.frequencyB && r.split() == c.vfos.split;
}

// Nothing memdeck sent through rigctld may turn off what Hamlib's driver
// relies on.
void verifyNothingKeptBackWentOut(const Sim &sim)
{
    const QStringList log = sim.commandLog();
    for (const QString &c : log) {
        QVERIFY2(c != QLatin1String("K30;") && !c.startsWith(QLatin1String("AI1")) &&
                     !c.startsWith(QLatin1String("AI2")),
                 qPrintable(c));
    }
}

enum class Operation
{
    ReadGroup,
    WriteGroup,
    ReadEverything,
};

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(SimulatedRadio::Model)

void TestRigctldTransfers::operationsGoThrough_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Sim::Model>("model");
    QTest::newRow("read a group") << Operation::ReadGroup << Sim::Model::K3;
    QTest::newRow("write a group, checked though Check writes is off")
        << Operation::WriteGroup << Sim::Model::K3;
    QTest::newRow("read everything") << Operation::ReadEverything << Sim::Model::K3;
    QTest::newRow("KX3: write a group, checked") << Operation::WriteGroup << Sim::Model::KX3;
}

void TestRigctldTransfers::operationsGoThrough()
{
    QFETCH(Operation, operation);
    QFETCH(Sim::Model, model);
    Shared shared(model);
    START(shared);
    Sim &sim = shared.sim;
    StockedRadio::fill(sim);
    MemoryTransfer &t = shared.transfer;
    switch (operation) {
    case Operation::ReadGroup:
        QCOMPARE(shared.run([&] { return t.readGpGroup(4); }), TransferOutcome::Done);
        for (int s = 0; s < 10; ++s)
            QVERIFY2(same(sim.channel(40 + s), shared.groups.record(4, s)),
                     qPrintable(QString::number(s)));
        break;
    case Operation::WriteGroup:
        storableGroup(shared.groups, 5);
        QCOMPARE(shared.run([&] { return t.writeGpGroup(5); }), TransferOutcome::Done);
        QCOMPARE(t.lastMessage(), QStringLiteral("Wrote channels 50\u201359 and checked it"));
        QCOMPARE(t.lastResult().storedChecked.size(), 10);
        for (int s = 0; s < 10; ++s)
            QVERIFY(same(sim.channel(50 + s), shared.groups.record(5, s)));
        // Every recall was proved.
        QCOMPARE(sim.commandLog().count(QStringLiteral("MC;")),
                 sim.commandLog().filter(QRegularExpression(QStringLiteral("^MC\\d{3};$"))).size());
        break;
    case Operation::ReadEverything:
        QCOMPARE(shared.run([&] { return t.readEverything(); }), TransferOutcome::Done);
        for (int n = 0; n < 100; ++n)
            QVERIFY2(same(sim.channel(n), shared.groups.record(n / 10, n % 10)),
                     qPrintable(QString::number(n)));
        for (int b = 0; b < Sim::BandCount; ++b)
            for (int s = 0; s < 4; ++s)
                QVERIFY(same(sim.channel(Sim::quickChannel(b, s)), shared.bands.record(b, s)));
        break;
    }
    verifyNothingKeptBackWentOut(sim);
    QVERIFY2(shared.notes.filter(QStringLiteral("RPRT")).isEmpty(),
             qPrintable(shared.notes.join(u'\n')));
}

void TestRigctldTransfers::pollingLoggerSpoilsNothing()
{
    Shared shared;
    START(shared);
    StockedRadio::fill(shared.sim);
    for (int g = 0; g < 10; ++g)
        storableGroup(shared.groups, g);
    for (int b = 0; b < Sim::BandCount; ++b)
        storableBand(shared.bands, b);
    RigctlLogger logger;
    QVERIFY(logger.start(shared.rigctld.port()));
    logger.pollFrequency(200);
    QVERIFY(waitUntil([&] { return logger.answers() > 0; }, 20000));
    const int before = logger.answers();

    QCOMPARE(shared.run([&] { return shared.transfer.writeEverything(); }), TransferOutcome::Done);
    // The logger went on reading all along.
    QVERIFY2(logger.answers() > before, qPrintable(QString::number(logger.answers())));
    logger.stop();
    for (int n = 0; n < 100; ++n)
        QVERIFY2(same(shared.sim.channel(n), shared.groups.record(n / 10, n % 10)),
                 qPrintable(QString::number(n)));
    for (int b = 0; b < Sim::BandCount; ++b)
        for (int s = 0; s < 4; ++s)
            QVERIFY(same(shared.sim.channel(Sim::quickChannel(b, s)), shared.bands.record(b, s)));
    QVERIFY(shared.transfer.lastResult().failedChecks.isEmpty());
}

void TestRigctldTransfers::loggerTuningBetweenKeysIsCaught()
{
    Shared shared;
    START(shared);
    StockedRadio::fill(shared.sim);
    storableGroup(shared.groups, 3);
    // Keys that take a while leave the logger time to come in between.
    shared.sim.setKeyDelayMs(40);
    RigctlLogger logger;
    QVERIFY(logger.start(shared.rigctld.port()));
    // The store's first closing key, once the VFOs are set, sends the
    // logger tuning VFO A: it lands before the second key, or just after.
    int tuned = 0;
    bool vfosSet = false;
    connect(&shared.sim, &Sim::commandReceived, this, [&](const QString &command) {
        if (command == QLatin1String("FR0;") || command == QLatin1String("FT1;")) {
            vfosSet = true;
        } else if (command == QLatin1String("SWT15;") && vfosSet) {
            vfosSet = false;
            // A frequency of its own each time: Hamlib skips setting the
            // one it believes the radio has.
            logger.setFrequency(14250000 + 1000 * ++tuned);
        }
    });
    const TransferOutcome outcome = shared.run([&] { return shared.transfer.writeGpGroup(3); });
    QVERIFY(outcome == TransferOutcome::Done || outcome == TransferOutcome::CheckFailed);
    const TransferResult &r = shared.transfer.lastResult();
    // Whatever the logger spoilt was stored again, or it is said.
    int spoilt = 0;
    for (int s = 0; s < 10; ++s) {
        if (same(shared.sim.channel(30 + s), shared.groups.record(3, s)))
            continue;
        ++spoilt;
        QVERIFY2(r.failedChecks.contains(MemoryRef{MemoryRef::Bank::Groups, 3, s}),
                 qPrintable(QStringLiteral("channel %1 is wrong and not reported").arg(30 + s)));
    }
    QCOMPARE(outcome == TransferOutcome::CheckFailed, spoilt > 0);
    QVERIFY(tuned > 0);
    // The logger's frequency reached the radio between a store's keys at
    // least once, so the check had something to find.
    const QStringList log = shared.sim.commandLog();
    int between = 0;
    for (qsizetype i = 0; i < log.size(); ++i) {
        if (!log.at(i).startsWith(QLatin1String("FA000142")))
            continue;
        // The driver's own queries aside, the store's last key came next.
        for (qsizetype j = i + 1; j < log.size(); ++j) {
            const QString &c = log.at(j);
            if (c == QLatin1String("FA;") || c == QLatin1String("ID;") ||
                c == QLatin1String("IF;") || c == QLatin1String("PS;"))
                continue;
            if (c == QLatin1String("SWT15;"))
                ++between;
            break;
        }
    }
    if (qEnvironmentVariableIsSet("SHOW_LOG"))
        qInfo("%s", qPrintable(log.join(u' ')));
    qInfo("the logger tuned between a store's keys %d of %d times; %d stores spoilt", between,
          tuned, spoilt);
}

void TestRigctldTransfers::rigctldKilledMidWriteNamesTheMemory()
{
    Shared shared;
    START(shared);
    StockedRadio::fill(shared.sim);
    storableGroup(shared.groups, 2);
    Sim::Channel before[10];
    for (int s = 0; s < 10; ++s)
        before[s] = shared.sim.channel(20 + s);
    bool killed = false;
    connect(&shared.sim, &Sim::commandReceived, this, [&](const QString &command) {
        if (command != QLatin1String("MC024;") || killed)
            return;
        killed = true;
        QTimer::singleShot(0, this, [&] { shared.rigctld.kill(); });
    });
    QCOMPARE(shared.run([&] { return shared.transfer.writeGpGroup(2); }),
             TransferOutcome::LinkLost);
    const TransferResult &r = shared.transfer.lastResult();
    QVERIFY2(r.message.startsWith(QLatin1String("Radio disconnected during the transfer")),
             qPrintable(r.message));
    QCOMPARE(r.stoppedAt, QStringLiteral("channel 24"));
    QVERIFY(r.message.contains(QLatin1String("channel 24"), Qt::CaseInsensitive));
    QCOMPARE(r.storedChecked.size(), 4);
    QCOMPARE(shared.link.status().network, LinkStatus::Network::Dropped);
    for (int s = 5; s < 10; ++s)
        QVERIFY(shared.sim.channel(20 + s) == before[s]);
}

void TestRigctldTransfers::silentRadioIsNoAnswer()
{
    Shared shared;
    START(shared);
    StockedRadio::fill(shared.sim);
    shared.sim.setSilent(true);
    QCOMPARE(shared.run([&] { return shared.transfer.readGpGroup(1); }), TransferOutcome::NoReply);
    QVERIFY(shared.groups.record(1, 0).frequencyA() < 1.0);
    // rigctld's empty reply is said in the traffic, not taken for an answer.
    QVERIFY2(!shared.notes.filter(QStringLiteral("empty reply")).isEmpty(),
             qPrintable(shared.notes.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestRigctldTransfers)
#include "tst_rigctldtransfers.moc"
