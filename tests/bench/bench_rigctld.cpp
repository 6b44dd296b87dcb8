// SPDX-License-Identifier: GPL-3.0-or-later
// Transfers through Debian's rigctld (Hamlib's K3 driver, model 2029)
// beside the same simulated radio direct on its pseudo-terminal, quick
// pacing, the radio answering 5 or 20 ms late. Band changes take 0.5 s.
// Through rigctld every store is checked and every recall proved whatever
// "Check writes" says; the direct runs check too, so like is set beside like.
//
//   bench_rigctld          the checked group write at 5 ms, a smoke test
//   bench_rigctld --full   Read Everything and the checked group write at
//                          5 and 20 ms, each direct, through rigctld as it
//                          comes ("rigctld"), and through rigctld with
//                          "-C post_write_delay=0" ("rigctld0") (about four
//                          minutes)
//
// Read Everything through rigctld is measured against its goal: within
// 2.5x the direct quick read at the same latency.
//
// Exits non-zero when a transfer does not end as it should; prints SKIP
// and exits 0 when rigctld is not installed (package libhamlib-utils).

#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/PortRig.h"
#include "support/Rigctld.h"
#include "support/SimulatedRadio.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Sim = SimulatedRadio;

constexpr int BandChangeMs = 500;

void fillGroup(MemoryBank &groups, int g)
{
    for (int s = 0; s < MemoryBank::GroupSlots; ++s) {
        MemoryDataSet &r = groups.record(g, s);
        r.setFrequencyA(14000.5 + 10 * g + s);
        r.setFrequencyB(14100.0 + s);
        r.setModeA(1);
        r.setModeB(2);
        r.setSplit(s % 2 == 1);
    }
}

struct Result
{
    double seconds = -1;
    bool ok = false;
    QString message;
};

class Station
{
public:
    // `extra`: options for rigctld's command line.
    Station(bool shared, int latencyMs, const QStringList &extra = {})
    {
        m_sim.setBandChangeMs(BandChangeMs);
        m_sim.setBandChangeHoldsCommands(true);
        m_sim.setReplyDelayMs(latencyMs);
        QString port = m_sim.devicePath();
        if (shared) {
            m_rigctld.setExtraArguments(extra);
            if (!m_rigctld.start(m_sim.devicePath()))
                return;
            port = m_rigctld.address();
        }
        QObject::connect(&m_link, &TransceiverLink::replyReceived, &m_link,
                         [this](const QString &r) {
                             if (r.startsWith(QLatin1String("OM")))
                                 m_probed = true;
                         });
        m_link.openSerPort(port, {});
        (void)QTest::qWaitFor([this] { return m_probed; }, 20000);
    }

    bool open() const { return m_sim.isValid() && m_link.isOpen() && m_probed; }

    Result run(const std::function<bool(MemoryTransfer &)> &start)
    {
        m_transfer.setPacing(TransferPacing::Quick);
        m_transfer.setCheckWrites(true);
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

    Sim &sim() { return m_sim; }
    MemoryBank &groups() { return m_groups; }

private:
    Sim m_sim{Sim::Model::K3};
    Rigctld m_rigctld;
    TransceiverLink m_link;
    ReplyParser m_parser;
    LinkedRadio m_radio{&m_link, &m_parser};
    EventLoopClock m_clock;
    MemoryBank m_bands = MemoryBank::emptyBandBank();
    MemoryBank m_groups = MemoryBank::emptyGpBank();
    MemoryTransfer m_transfer{m_radio, m_clock, m_bands, m_groups};
    bool m_probed = false;
};

void print(const char *what, int latencyMs, const char *over, const Result &r, double direct = 0,
           double goal = 0)
{
    if (!r.ok) {
        std::printf("%-26s %3d ms  %-8s   failed after %.1f s: %s\n", what, latencyMs, over,
                    r.seconds, qPrintable(r.message));
    } else if (direct > 0) {
        std::printf("%-26s %3d ms  %-8s %7.1f s  %5.2fx direct", what, latencyMs, over, r.seconds,
                    r.seconds / direct);
        if (goal > 0)
            std::printf("  goal %.1fx %s", goal, r.seconds <= goal * direct ? "met" : "missed");
        std::printf("\n");
    } else {
        std::printf("%-26s %3d ms  %-8s %7.1f s\n", what, latencyMs, over, r.seconds);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!Rigctld::isInstalled()) {
        std::printf("SKIP: rigctld is not installed (libhamlib-utils)\n");
        return 0;
    }
    const bool full = app.arguments().contains(QStringLiteral("--full"));
    const QList<int> latencies = full ? QList<int>{5, 20} : QList<int>{5};

    std::printf("quick pacing, checked, %d ms band changes; rigctld -m 2029 (Hamlib's K3 driver)\n",
                BandChangeMs);
    int failures = 0;
    // rigctld as it comes, and with the driver's 10 ms pause after every
    // write taken out, which a K3 does not need.
    const QStringList noPause{QStringLiteral("-C"), QStringLiteral("post_write_delay=0")};
    struct Way
    {
        const char *name;
        bool shared;
        QStringList extra;
    };
    const QList<Way> ways{
        {"direct", false, {}}, {"rigctld", true, {}}, {"rigctld0", true, noPause}};
    for (const int latency : latencies) {
        double direct[2] = {0, 0};
        for (const Way &way : ways) {
            if (full) {
                Station station(way.shared, latency, way.extra);
                if (!station.open()) {
                    std::printf("FAIL: no %s link\n", way.name);
                    return 1;
                }
                fillExampleRadio(station.sim());
                const Result r = station.run([](MemoryTransfer &t) { return t.readEverything(); });
                print("Read Everything", latency, way.name, r, way.shared ? direct[0] : 0,
                      way.shared ? 2.5 : 0);
                if (!way.shared)
                    direct[0] = r.seconds;
                failures += !r.ok;
            }
            Station station(way.shared, latency, way.extra);
            if (!station.open()) {
                std::printf("FAIL: no %s link\n", way.name);
                return 1;
            }
            fillExampleRadio(station.sim());
            fillGroup(station.groups(), 3);
            const Result r = station.run([](MemoryTransfer &t) { return t.writeGpGroup(3); });
            print("write one group, checked", latency, way.name, r, way.shared ? direct[1] : 0);
            if (!way.shared)
                direct[1] = r.seconds;
            failures += !r.ok;
        }
    }
    return failures == 0 ? 0 : 1;
}
