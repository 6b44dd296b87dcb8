// SPDX-License-Identifier: GPL-3.0-or-later
// Transfers over the real serial path (a pseudo-terminal opened by the
// link) against the simulated radio answering after 20 ms, with band
// changes of 0.5 s: fixed against quick pacing, for a read of the whole
// radio, a write of one group with checking and a write of the whole radio
// with checking, and Write Changes of three memories edited after a quick
// read.
//
//   bench_transfers            quick cases measured, fixed ones as planned
//   bench_transfers --slow     adds a slow radio: keys that act 0.15 s late,
//                              band changes of 1.0 s, replies after 100 ms
//   bench_transfers --full     everything measured (takes about 20 minutes;
//                              with --slow about an hour)
//   bench_transfers --write-everything   adds the quick whole-radio write
//   bench_transfers --fixed-group        only the fixed group write, with how
//                                        far its end falls from its planned total
//   bench_transfers --band-waits         only quick whole reads at 5 and 20 ms on a
//                                        radio answering "?;" during a band change
//                                        and on one holding commands, against the
//                                        line's floor
//   bench_transfers --write-trips        only quick checked writes (the whole radio
//                                        with its backup read, one group) at 5, 20,
//                                        100 and 250 ms against the line's floor, with
//                                        the round trips per memory stored
//
// Exits non-zero when a transfer does not end as it should or leaves the
// banks or the radio holding something else than the other.

#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "memory/model/RadioKnownState.h"
#include "support/PortRig.h"
#include "support/Records.h"
#include "support/SimulatedRadio.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

using Sim = SimulatedRadio;

constexpr int LatencyMs = 20;
constexpr int BandChangeMs = 500;

MemoryDataSet record(double kHzA, double kHzB, qint64 modeA, qint64 modeB, bool split)
{
    return makeRecord(kHzA, kHzB, modeA, modeB, split);
}

// Storable records everywhere, none like what the radio holds.
void fillBanks(MemoryBank &bands, MemoryBank &groups)
{
    for (int b = 0; b < MemoryBank::BandCount; ++b)
        for (int s = 0; s < MemoryBank::BandSlots; ++s)
            bands.record(b, s) = record(1850.0 + 1000 * b + s, 1851.0 + 1000 * b, 2, 1, s % 2);
    for (int g = 0; g < MemoryBank::GroupCount; ++g)
        for (int s = 0; s < MemoryBank::GroupSlots; ++s)
            groups.record(g, s) = record(14000.5 + 10 * g + s, 14100.0 + s, 1, 2, s % 2 == 1);
}

struct Result
{
    double seconds = -1;
    bool ok = false;
    QString message;
};

class Bench
{
public:
    Bench()
    {
        m_sim.setReplyDelayMs(LatencyMs);
        m_sim.setBandChangeMs(BandChangeMs);
        m_link.openSerPort(m_sim.devicePath(), {});
        QEventLoop settle;
        QTimer::singleShot(200, &settle, &QEventLoop::quit); // the probe and its answer
        settle.exec();
    }

    bool open() const { return m_sim.isValid() && m_link.isOpen(); }

    Result run(TransferPacing pacing, const std::function<bool(MemoryTransfer &)> &start)
    {
        m_transfer.setPacing(pacing);
        m_transfer.setCheckWrites(true); // unless `start` says otherwise
        Result r;
        QEventLoop loop;
        QObject::connect(&m_transfer, &MemoryTransfer::finished, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        if (start(m_transfer))
            loop.exec();
        r.seconds = double(timer.nsecsElapsed()) / 1e9;
        r.ok = m_transfer.lastResult().outcome == TransferOutcome::Done;
        r.message = m_transfer.lastResult().message;
        return r;
    }

    // The radio as the bench begins with it.
    void resetRadio()
    {
        m_sim.setReplyDelayMs(LatencyMs);
        m_sim.setBandChangeMs(BandChangeMs);
        m_sim.setKeyEffectDelayMs(0);
    }

    double learnedSettle() { return m_transfer.runner().learnedSettle(); }

    TransceiverLink &link() { return m_link; }

    Sim &sim() { return m_sim; }
    MemoryTransfer &transfer() { return m_transfer; }
    MemoryBank &bands() { return m_bands; }
    MemoryBank &groups() { return m_groups; }

private:
    Sim m_sim{Sim::Model::K3};
    TransceiverLink m_link;
    ReplyParser m_parser;
    LinkedRadio m_radio{&m_link, &m_parser};
    EventLoopClock m_clock;
    MemoryBank m_bands = MemoryBank::emptyBandBank();
    MemoryBank m_groups = MemoryBank::emptyGpBank();
    MemoryTransfer m_transfer{m_radio, m_clock, m_bands, m_groups};
};

// The bank's records read from the radio match it; the radio's memories
// written from the bank match it.
bool sameAsRadio(Sim &sim, const MemoryBank &bands, const MemoryBank &groups, int firstGroup,
                 int lastGroup, bool withBands)
{
    auto same = [](const Sim::Channel &c, const MemoryDataSet &r) {
        if (c.empty)
            return r.frequencyA() < 1.0;
        return qint64(r.frequencyA() * 1000 + 0.5) == c.vfos.frequencyA &&
               qint64(r.frequencyB() * 1000 + 0.5) == c.vfos.frequencyB;
    };
    for (int g = firstGroup; g <= lastGroup; ++g)
        for (int s = 0; s < MemoryBank::GroupSlots; ++s)
            if (!same(sim.channel(10 * g + s), groups.record(g, s)))
                return false;
    if (withBands)
        for (int b = 0; b < MemoryBank::BandCount; ++b)
            for (int s = 0; s < MemoryBank::BandSlots; ++s)
                if (!same(sim.channel(Sim::quickChannel(b, s)), bands.record(b, s)))
                    return false;
    return true;
}

void report(const char *what, double fixed, bool fixedMeasured, const Result &quick)
{
    std::printf("%-48s %9.1f s%s %9.1f s  %6.1fx\n", what, fixed, fixedMeasured ? " " : "*",
                quick.seconds, quick.seconds > 0 ? fixed / quick.seconds : 0.0);
    std::fflush(stdout);
}

// A busy radio ("?" to one query or recall in twenty) beside the clean run.
void reportBusy(const char *what, const Result &clean, const Result &busy, int busyAnswers)
{
    std::printf("%-48s %11s %9.1f s  %5.2fx clean (%d \"?\"%s)\n", what, "", busy.seconds,
                clean.seconds > 0 ? busy.seconds / clean.seconds : 0.0, busyAnswers,
                busy.ok ? "" : ", stopped");
    if (!busy.ok)
        std::printf("    %s\n", qPrintable(busy.message));
    std::fflush(stdout);
}

// The radio's way of being slow in one case, set before and undone after.
struct Slowness
{
    const char *what;
    int keyEffectMs = 0;
    int bandChangeMs = BandChangeMs;
    int latencyMs = LatencyMs;
};

// The line's floor: the bytes exchanged at 38400 baud 8N1, and every band
// change's own time. The band wait of a change is from the band command's
// arrival at the radio to the first command after it that is not about
// the band.
struct LineCount
{
    qint64 bytes = 0;
    int changes = 0;
    double bandWaits = 0;
    double longestBandWait = 0;
};

class LineCounter
{
public:
    LineCounter(Bench &bench) : m_bench(bench)
    {
        m_clock.start();
        m_connections << QObject::connect(&bench.link(), &TransceiverLink::commandSent,
                                          &bench.link(), [this](const QString &c) { sent(c); })
                      << QObject::connect(
                             &bench.link(), &TransceiverLink::replyReceived, &bench.link(),
                             [this](const QString &r) { m_count.bytes += r.size() + 1; })
                      << QObject::connect(&bench.sim(), &Sim::commandReceived, &bench.sim(),
                                          [this](const QString &c) { arrived(c); });
    }
    ~LineCounter()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_connections))
            QObject::disconnect(c);
    }
    LineCount count() const { return m_count; }

private:
    void sent(const QString &commands) { m_count.bytes += commands.size(); }

    void arrived(const QString &command)
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e9;
        const QString upper = command.toUpper();
        if (upper.startsWith(QLatin1String("BN"))) {
            if (upper.size() == 5 && m_changeAt < 0 &&
                upper.mid(2, 2).toInt() != m_bench.sim().band()) {
                m_changeAt = now;
                ++m_count.changes;
            }
            return;
        }
        if (m_changeAt >= 0) {
            const double wait = now - m_changeAt;
            m_count.bandWaits += wait;
            m_count.longestBandWait = std::max(m_count.longestBandWait, wait);
            m_changeAt = -1;
        }
    }

    Bench &m_bench;
    QElapsedTimer m_clock;
    QList<QMetaObject::Connection> m_connections;
    LineCount m_count;
    double m_changeAt = -1;
};

constexpr double BaudRate = 38400;

// Quick whole reads on both kinds of radio at the round trips given;
// false when one failed.
bool benchBandWaits(Bench &bench, const QList<int> &roundTrips)
{
    std::printf("%-34s %8s %8s %7s %9s %9s %7s\n", "quick whole read", "took", "floor", "changes",
                "band wait", "longest", "x goal");
    bool ok = true;
    for (const bool holds : {false, true}) {
        for (const int rtt : roundTrips) {
            bench.resetRadio();
            bench.sim().setReplyDelayMs(rtt);
            bench.sim().setBandChangeHoldsCommands(holds);
            fillExampleRadio(bench.sim());
            bench.bands() = MemoryBank::emptyBandBank();
            bench.groups() = MemoryBank::emptyGpBank();
            LineCounter counter(bench);
            const Result r = bench.run(TransferPacing::Quick,
                                       [](MemoryTransfer &t) { return t.readEverything(); });
            const LineCount c = counter.count();
            const bool same = sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 0, 9, true);
            const double floor =
                double(c.bytes) * 10.0 / BaudRate + c.changes * BandChangeMs / 1000.0;
            const double goal = floor + c.changes * rtt / 1000.0;
            const QByteArray what = QStringLiteral("%1, %2 ms")
                                        .arg(holds ? QStringLiteral("band change holds commands")
                                                   : QStringLiteral("\"?;\" during band change"))
                                        .arg(rtt)
                                        .toUtf8();
            std::printf("%-34s %6.2f s %6.2f s %7d %7.3f s %7.3f s %7.2f\n", what.constData(),
                        r.seconds, floor, c.changes, c.changes ? c.bandWaits / c.changes : 0.0,
                        c.longestBandWait, r.seconds / goal);
            std::fflush(stdout);
            if (!r.ok || !same) {
                ok = false;
                std::printf("FAILED: %s: %s\n", what.constData(), qPrintable(r.message));
            }
        }
    }
    bench.resetRadio();
    bench.sim().setBandChangeHoldsCommands(false);
    return ok;
}

// The round trips of a write: a burst is what goes out together, a new one
// begins when the link has been quiet for half a round trip or more. Only
// the store pass counts (after the backup read, when there is one).
class BurstCounter
{
public:
    BurstCounter(Bench &bench, int roundTripMs, bool afterHeldRead)
        : m_quietNs(std::max<qint64>(roundTripMs, 4) * 500000), m_counting(!afterHeldRead)
    {
        m_clock.start();
        m_connections << QObject::connect(&bench.link(), &TransceiverLink::commandSent,
                                          &bench.link(), [this](const QString &) { sent(); });
        if (afterHeldRead)
            m_connections << QObject::connect(&bench.transfer().runner(), &TransferRunner::heldRead,
                                              &bench.link(), [this] {
                                                  m_counting = true;
                                                  m_passFrom = m_clock.nsecsElapsed();
                                              });
    }
    ~BurstCounter()
    {
        for (const QMetaObject::Connection &c : std::as_const(m_connections))
            QObject::disconnect(c);
    }
    int bursts() const { return m_bursts; }
    // Seconds from the store pass's start until now.
    double pass() const { return double(m_clock.nsecsElapsed() - m_passFrom) / 1e9; }

private:
    void sent()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_counting && (m_last < 0 || now - m_last >= m_quietNs))
            ++m_bursts;
        m_last = now;
    }

    QElapsedTimer m_clock;
    QList<QMetaObject::Connection> m_connections;
    qint64 m_quietNs;
    bool m_counting;
    qint64 m_last = -1;
    qint64 m_passFrom = 0;
    int m_bursts = 0;
};

// Quick, checked writes of the whole radio (with its backup read) and of
// one group at the round trips given, against the line's floor, with the
// round trips the store pass took per memory written (the group alone
// unless `everything`); false when one failed.
bool benchWriteTrips(Bench &bench, const QList<int> &roundTrips, bool everything = true)
{
    std::printf("%-30s %9s %8s %7s %6s %8s %9s\n", "quick checked write", "took", "floor",
                "changes", "x floor", "trips/mem", "store pass");
    bool ok = true;
    for (const bool whole : {true, false}) {
        if (whole && !everything)
            continue;
        for (const int rtt : roundTrips) {
            bench.resetRadio();
            bench.sim().setReplyDelayMs(rtt);
            fillExampleRadio(bench.sim());
            fillBanks(bench.bands(), bench.groups());
            const TransferPlan plan = whole ? bench.transfer().writeEverythingPlan(true)
                                            : bench.transfer().writeGpGroupPlan(3);
            int written = 0;
            for (const PlannedMemory &m : plan.memories)
                written += m.write ? 1 : 0;
            LineCounter counter(bench);
            BurstCounter bursts(bench, rtt, whole);
            const Result r = bench.run(TransferPacing::Quick, [whole](MemoryTransfer &t) {
                return whole ? t.writeEverything(true) : t.writeGpGroup(3);
            });
            const double pass = bursts.pass();
            const LineCount c = counter.count();
            const bool same =
                whole ? sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 0, 9, true)
                      : sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 3, 3, false);
            const double floor =
                double(c.bytes) * 10.0 / BaudRate + c.changes * BandChangeMs / 1000.0;
            const QByteArray what =
                QStringLiteral("%1, %2 ms")
                    .arg(whole ? QStringLiteral("Write Everything") : QStringLiteral("one group"))
                    .arg(rtt)
                    .toUtf8();
            std::printf("%-30s %7.2f s %6.2f s %7d %6.2f %8.2f %8.2f s\n", what.constData(),
                        r.seconds, floor, c.changes, r.seconds / floor,
                        written ? double(bursts.bursts()) / written : 0.0, pass);
            std::fflush(stdout);
            if (!r.ok || !same) {
                ok = false;
                std::printf("FAILED: %s: %s\n", what.constData(), qPrintable(r.message));
            }
        }
    }
    bench.resetRadio();
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool full = args.contains(QStringLiteral("--full"));
    const bool writeEverything = full || args.contains(QStringLiteral("--write-everything"));
    const bool fixedGroup = args.contains(QStringLiteral("--fixed-group"));
    const bool slow = args.contains(QStringLiteral("--slow"));
    const bool bandWaits = args.contains(QStringLiteral("--band-waits"));
    const bool writeTrips = args.contains(QStringLiteral("--write-trips"));

    Bench bench;
    if (!bench.open()) {
        std::printf("SKIP: no pseudo-terminal\n");
        return 0;
    }
    int failures = 0;
    auto check = [&](bool ok, const char *what, const Result &r) {
        if (!ok) {
            ++failures;
            std::printf("FAILED: %s: %s\n", what, qPrintable(r.message));
        }
    };
    if (fixedGroup) {
        // Waits run against deadlines from the plan's start: the end should
        // fall within a few milliseconds of the planned total.
        fillBanks(bench.bands(), bench.groups());
        fillExampleRadio(bench.sim());
        const double planned =
            TransferPlanner::writeGpGroup(bench.groups(), 3, false).totalWait(false);
        const Result r = bench.run(TransferPacing::Fixed, [](MemoryTransfer &t) {
            t.setCheckWrites(false);
            return t.writeGpGroup(3);
        });
        std::printf("fixed group write: planned %.3f s, took %.3f s, %+.1f ms\n", planned,
                    r.seconds, (r.seconds - planned) * 1000.0);
        return r.ok ? 0 : 1;
    }
    if (bandWaits)
        return benchBandWaits(bench, {5, LatencyMs}) ? 0 : 1;
    if (writeTrips)
        return benchWriteTrips(bench, {5, LatencyMs, 100, 250}) ? 0 : 1;
    std::printf("%d ms replies, %d ms band changes; * = planned waits, not measured\n", LatencyMs,
                BandChangeMs);
    std::printf("%-48s %11s %11s %7s\n", "", "fixed", "quick", "speed-up");

    // Whole-radio read.
    {
        fillExampleRadio(bench.sim());
        const double planned =
            TransferPlanner::readEverything(bench.bands(), bench.groups()).totalWait(false);
        double fixed = planned;
        if (full) {
            const Result r = bench.run(TransferPacing::Fixed,
                                       [](MemoryTransfer &t) { return t.readEverything(); });
            check(r.ok, "fixed whole read", r);
            fixed = r.seconds;
        }
        bench.bands() = MemoryBank::emptyBandBank();
        bench.groups() = MemoryBank::emptyGpBank();
        const Result quick =
            bench.run(TransferPacing::Quick, [](MemoryTransfer &t) { return t.readEverything(); });
        check(quick.ok && sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 0, 9, true),
              "quick whole read", quick);
        report("read the whole radio", fixed, full, quick);
        bench.bands() = MemoryBank::emptyBandBank();
        bench.groups() = MemoryBank::emptyGpBank();
        bench.sim().setBusyRate(0.05, 1);
        const int before = bench.sim().busyAnswers();
        const Result busy =
            bench.run(TransferPacing::Quick, [](MemoryTransfer &t) { return t.readEverything(); });
        bench.sim().setBusyRate(0, 1);
        reportBusy("read the whole radio, 5 % busy", quick, busy,
                   bench.sim().busyAnswers() - before);
    }

    // One group written and checked.
    {
        fillBanks(bench.bands(), bench.groups());
        const double planned =
            TransferPlanner::writeGpGroup(bench.groups(), 3, true).totalWait(false);
        double fixed = planned;
        if (full) {
            fillExampleRadio(bench.sim());
            const Result r = bench.run(TransferPacing::Fixed,
                                       [](MemoryTransfer &t) { return t.writeGpGroup(3); });
            check(r.ok && sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 3, 3, false),
                  "fixed group write", r);
            fixed = r.seconds;
        }
        fillExampleRadio(bench.sim());
        const Result quick =
            bench.run(TransferPacing::Quick, [](MemoryTransfer &t) { return t.writeGpGroup(3); });
        check(quick.ok && sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 3, 3, false),
              "quick group write", quick);
        report("write one group, checked", fixed, full, quick);
        fillExampleRadio(bench.sim());
        bench.sim().setBusyRate(0.05, 1);
        const int before = bench.sim().busyAnswers();
        const Result busy =
            bench.run(TransferPacing::Quick, [](MemoryTransfer &t) { return t.writeGpGroup(3); });
        bench.sim().setBusyRate(0, 1);
        reportBusy("write one group, checked, 5 % busy", quick, busy,
                   bench.sim().busyAnswers() - before);
    }

    // The whole radio written and checked.
    if (writeEverything) {
        fillBanks(bench.bands(), bench.groups());
        const double planned =
            TransferPlanner::writeEverything(bench.bands(), bench.groups(), true).totalWait(false);
        double fixed = planned;
        if (full) {
            fillExampleRadio(bench.sim());
            const Result r = bench.run(TransferPacing::Fixed,
                                       [](MemoryTransfer &t) { return t.writeEverything(); });
            check(r.ok && sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 0, 9, true),
                  "fixed whole write", r);
            fixed = r.seconds;
        }
        fillExampleRadio(bench.sim());
        const Result quick =
            bench.run(TransferPacing::Quick, [](MemoryTransfer &t) { return t.writeEverything(); });
        check(quick.ok && sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 0, 9, true),
              "quick whole write", quick);
        report("write the whole radio, checked", fixed, full, quick);
    }
    // Three memories edited after a quick read: only they are written,
    // checked, as Write Changes to Radio does.
    {
        RadioKnownState known;
        // Only for this case: `known` goes at its end.
        const QMetaObject::Connection learning = QObject::connect(
            &bench.transfer().runner(), &TransferRunner::memoryReported, &bench.transfer(),
            [&known](const MemoryRef &ref, const MemoryDataSet &r) {
                known.learn(RadioKnownState::Model::K3,
                            ref.bank == MemoryRef::Bank::Bands ? BankKind::Bands : BankKind::Groups,
                            ref.list, ref.slot, r, QDateTime::currentDateTimeUtc());
            });
        fillExampleRadio(bench.sim());
        bench.bands() = MemoryBank::emptyBandBank();
        bench.groups() = MemoryBank::emptyGpBank();
        const Result read =
            bench.run(TransferPacing::Quick, [](MemoryTransfer &t) { return t.readEverything(); });
        check(read.ok, "quick whole read before Write Changes", read);
        bench.bands().record(4, 2).setFrequencyA(10125.0);
        bench.groups().record(1, 5).setFrequencyA(bench.groups().record(1, 5).frequencyA() + 1.5);
        bench.groups().record(7, 7).setSplit(!bench.groups().record(7, 7).split());
        if (bench.groups().record(7, 7).modeB() < 0)
            bench.groups().record(7, 7).setModeB(bench.groups().record(7, 7).modeA());
        QList<MemoryRef> changed;
        for (int b = 0; b < MemoryBank::BandCount; ++b)
            for (int s = 0; s < MemoryBank::BandSlots; ++s)
                if (known.match(BankKind::Bands, b, s, bench.bands().record(b, s)) !=
                    RadioKnownState::Match::Same)
                    changed.append({MemoryRef::Bank::Bands, b, s});
        for (int g = 0; g < TransferPlanner::FileGroups; ++g)
            for (int s = 0; s < MemoryBank::GroupSlots; ++s)
                if (known.match(BankKind::Groups, g, s, bench.groups().record(g, s)) !=
                    RadioKnownState::Match::Same)
                    changed.append({MemoryRef::Bank::Groups, g, s});
        const double fixed =
            TransferPlanner::writeMemories(bench.bands(), bench.groups(), changed, true)
                .totalWait(false);
        const Result quick = bench.run(TransferPacing::Quick, [&changed](MemoryTransfer &t) {
            return t.writeMemories(changed);
        });
        check(quick.ok && changed.size() == 3 &&
                  sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 0, 9, true),
              "quick Write Changes", quick);
        report("Write Changes, 3 edited after a quick read", fixed, false, quick);
        if (changed.size() != 3)
            std::printf("FAILED: %lld memories found changed, not 3\n",
                        static_cast<long long>(changed.size()));
        QObject::disconnect(learning);
    }
    if (slow) {
        const Slowness cases[] = {
            {"write one group, checked, keys 0.15 s late", 150},
            {"read the whole radio, band changes 1.0 s", 0, 1000},
            {"read the whole radio, replies after 100 ms", 0, BandChangeMs, 100},
            {"write one group, checked, replies after 100 ms", 0, BandChangeMs, 100},
        };
        for (const Slowness &c : cases) {
            const bool read = QByteArray(c.what).startsWith("read");
            auto slowRadio = [&] {
                bench.resetRadio();
                bench.sim().setKeyEffectDelayMs(c.keyEffectMs);
                bench.sim().setBandChangeMs(c.bandChangeMs);
                bench.sim().setReplyDelayMs(c.latencyMs);
            };
            auto start = [read](MemoryTransfer &t) {
                return read ? t.readEverything() : t.writeGpGroup(3);
            };
            auto same = [&] {
                return read ? sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 0, 9, true)
                            : sameAsRadio(bench.sim(), bench.bands(), bench.groups(), 3, 3, false);
            };
            fillExampleRadio(bench.sim());
            fillBanks(bench.bands(), bench.groups());
            double fixed =
                read ? TransferPlanner::readEverything(bench.bands(), bench.groups())
                           .totalWait(false)
                     : TransferPlanner::writeGpGroup(bench.groups(), 3, true).totalWait(false);
            if (full) {
                slowRadio();
                const Result r = bench.run(TransferPacing::Fixed, start);
                check(r.ok && same(), c.what, r);
                fixed = r.seconds;
                fillExampleRadio(bench.sim());
                fillBanks(bench.bands(), bench.groups());
            }
            if (read) {
                bench.bands() = MemoryBank::emptyBandBank();
                bench.groups() = MemoryBank::emptyGpBank();
            }
            slowRadio();
            const Result quick = bench.run(TransferPacing::Quick, start);
            check(quick.ok && same(), c.what, quick);
            report(c.what, fixed, full, quick);
            if (c.keyEffectMs > 0)
                std::printf("%-48s %.2f s\n", "  pause learned before each check",
                            bench.learnedSettle());
        }
        bench.resetRadio();
    }
    // Both kinds of band change, against the line's floor.
    if (!benchBandWaits(bench, {LatencyMs}))
        ++failures;
    // What a checked group write waits for, per memory.
    if (!benchWriteTrips(bench, {LatencyMs}, false))
        ++failures;
    return failures == 0 ? 0 : 1;
}
