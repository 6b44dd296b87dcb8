// SPDX-License-Identifier: GPL-3.0-or-later
// Transfers over the network against over a pseudo-terminal, quick pacing,
// at several round trips: the simulated radio served through a TCP bridge
// on the loopback interface (as ser2net serves a port) with half the round
// trip added each way, beside the same radio on its pseudo-terminal
// answering one round trip late. Band changes take 0.5 s. Each figure sits
// beside the floor of a real line: the bytes both ways at 38400 baud plus
// the band changes. Neither the pseudo-terminal nor the bridge holds bytes
// to that speed, so a figure may fall below it.
//
//   bench_network           the group write at 5 ms, a smoke test for the suite
//   bench_network --full    Read Everything, the group write and Write
//                           Everything (read first, checked) at 5, 20, 100
//                           and 250 ms (takes about a quarter of an hour)
//   bench_network --write-everything   adds Write Everything to the smoke test
//
// Read Everything is measured against its goals too: within 1.2x the line
// floor at 5 ms, 1.5x at 100 ms, 2x at 250 ms, taking the floor as 12.2 kB
// at 38400 baud and 11 band changes (8.7 s).
//
// Exits non-zero when a transfer at 5 ms does not end as it should; at the
// longer round trips a failure is reported as the figure.

#include "bench/BenchStation.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/SimulatedRadio.h"
#include "support/TcpBridge.h"
#include "transfer/MemoryTransfer.h"

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int BandChangeMs = 500;
constexpr double BaudRate = 38400.0;

struct Result : BenchResult
{
    double floor = 0;
};

class Station : public BenchStation
{
public:
    Station(bool overTcp, int roundTripMs)
    {
        sim.setBandChangeMs(BandChangeMs);
        sim.setBandChangeHoldsCommands(true);
        QString port = sim.devicePath();
        if (overTcp) {
            m_bridge = std::make_unique<TcpBridge>(sim.devicePath());
            m_bridge->setLatencyMs(roundTripMs / 2, roundTripMs - roundTripMs / 2);
            if (!m_bridge->listen())
                return;
            port = m_bridge->address();
        } else {
            sim.setReplyDelayMs(roundTripMs);
        }
        QObject::connect(&link, &TransceiverLink::commandSent, &link,
                         [this](const QString &c) { m_bytes += c.size(); });
        QObject::connect(&link, &TransceiverLink::replyReceived, &link,
                         [this](const QString &r) { m_bytes += r.size() + 1; });
        openAndProbe(port, 10000);
    }

    Result run(const std::function<bool(MemoryTransfer &)> &start)
    {
        const qint64 bytesBefore = m_bytes;
        const int bandsBefore = sim.bandChanges();
        Result r;
        static_cast<BenchResult &>(r) = measure(start);
        r.floor = double(m_bytes - bytesBefore) * 10.0 / BaudRate +
                  (sim.bandChanges() - bandsBefore) * BandChangeMs / 1000.0;
        return r;
    }

private:
    std::unique_ptr<TcpBridge> m_bridge;
    qint64 m_bytes = 0;
};

// Read Everything's floor as the goals take it, and the goal at a round trip.
constexpr double ReadEverythingFloor = 12200 * 10.0 / BaudRate + 11 * BandChangeMs / 1000.0;

double readEverythingGoal(int roundTripMs)
{
    switch (roundTripMs) {
    case 5:
        return 1.2 * ReadEverythingFloor;
    case 100:
        return 1.5 * ReadEverythingFloor;
    case 250:
        return 2.0 * ReadEverythingFloor;
    default:
        return 0;
    }
}

void print(const char *what, int roundTripMs, const char *over, const Result &r, double goal = 0)
{
    if (r.ok && goal > 0)
        std::printf("%-26s %4d ms  %-4s %8.1f s  floor %6.1f s  %5.2fx  goal %.1f s %s\n", what,
                    roundTripMs, over, r.seconds, r.floor, r.floor > 0 ? r.seconds / r.floor : 0.0,
                    goal, r.seconds <= goal ? "met" : "missed");
    else if (r.ok)
        std::printf("%-26s %4d ms  %-4s %8.1f s  floor %6.1f s  %5.2fx\n", what, roundTripMs, over,
                    r.seconds, r.floor, r.floor > 0 ? r.seconds / r.floor : 0.0);
    else
        std::printf("%-26s %4d ms  %-4s   failed after %.1f s: %s\n", what, roundTripMs, over,
                    r.seconds, qPrintable(r.message));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool full = app.arguments().contains(QStringLiteral("--full"));
    const bool writeEverything =
        full || app.arguments().contains(QStringLiteral("--write-everything"));
    const QList<int> roundTrips = full ? QList<int>{5, 20, 100, 250} : QList<int>{5};

    std::printf("quick pacing, %d ms band changes; floor = bytes at 38400 baud + band changes\n",
                BandChangeMs);
    int failures = 0;
    for (const int rtt : roundTrips) {
        for (const bool tcp : {false, true}) {
            const char *over = tcp ? "tcp" : "pty";
            if (full) {
                Station station(tcp, rtt);
                if (!station.open()) {
                    std::printf("SKIP: no %s link\n", over);
                    return 0;
                }
                fillExampleRadio(station.sim);
                const Result r = station.run([](MemoryTransfer &t) { return t.readEverything(); });
                print("Read Everything", rtt, over, r, readEverythingGoal(rtt));
                failures += rtt == 5 && !r.ok;
            }
            {
                Station station(tcp, rtt);
                if (!station.open()) {
                    std::printf("SKIP: no %s link\n", over);
                    return 0;
                }
                fillExampleRadio(station.sim);
                fillGroup(station.groups, 3);
                const Result r = station.run([](MemoryTransfer &t) { return t.writeGpGroup(3); });
                print("write one group, checked", rtt, over, r);
                failures += rtt == 5 && !r.ok;
            }
            if (writeEverything) {
                Station station(tcp, rtt);
                if (!station.open()) {
                    std::printf("SKIP: no %s link\n", over);
                    return 0;
                }
                fillExampleRadio(station.sim);
                for (int g = 0; g < 10; ++g)
                    fillGroup(station.groups, g);
                for (int b = 0; b < MemoryBank::BandCount; ++b) {
                    for (int slot = 0; slot < MemoryBank::BandSlots; ++slot) {
                        MemoryDataSet &r = station.bands.record(b, slot);
                        r.setFrequencyA(1850.0 + 1000 * b + slot);
                        r.setFrequencyB(1851.0 + 1000 * b);
                        r.setModeA(2);
                        r.setModeB(1);
                    }
                }
                const Result r =
                    station.run([](MemoryTransfer &t) { return t.writeEverything(true); });
                print("Write Everything, read 1st", rtt, over, r);
                failures += rtt == 5 && !r.ok;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
