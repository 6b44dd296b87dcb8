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

#include "bench/BenchStation.h"
#include "support/Rigctld.h"
#include "transfer/MemoryTransfer.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int BandChangeMs = 500;

class Station : public BenchStation
{
public:
    // `extra`: options for rigctld's command line.
    Station(bool shared, int latencyMs, const QStringList &extra = {})
    {
        sim.setBandChangeMs(BandChangeMs);
        sim.setBandChangeHoldsCommands(true);
        sim.setReplyDelayMs(latencyMs);
        QString port = sim.devicePath();
        if (shared) {
            m_rigctld.setExtraArguments(extra);
            if (!m_rigctld.start(sim.devicePath()))
                return;
            port = m_rigctld.address();
        }
        openAndProbe(port, 20000);
    }

private:
    Rigctld m_rigctld;
};

void print(const char *what, int latencyMs, const char *over, const BenchResult &r,
           double direct = 0, double goal = 0)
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
                fillExampleRadio(station.sim);
                const BenchResult r =
                    station.measure([](MemoryTransfer &t) { return t.readEverything(); });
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
            fillExampleRadio(station.sim);
            fillGroup(station.groups, 3);
            const BenchResult r =
                station.measure([](MemoryTransfer &t) { return t.writeGpGroup(3); });
            print("write one group, checked", latency, way.name, r, way.shared ? direct[1] : 0);
            if (!way.shared)
                direct[1] = r.seconds;
            failures += !r.ok;
        }
    }
    return failures == 0 ? 0 : 1;
}
