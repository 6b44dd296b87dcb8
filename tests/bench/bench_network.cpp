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

#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/PortRig.h"
#include "support/SimulatedRadio.h"
#include "support/TcpBridge.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Sim = SimulatedRadio;

constexpr int BandChangeMs = 500;
constexpr double BaudRate = 38400.0;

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
    double floor = 0;
    bool ok = false;
    QString message;
};

class Station
{
public:
    Station(bool overTcp, int roundTripMs)
    {
        m_sim.setBandChangeMs(BandChangeMs);
        m_sim.setBandChangeHoldsCommands(true);
        QString port = m_sim.devicePath();
        if (overTcp) {
            m_bridge = std::make_unique<TcpBridge>(m_sim.devicePath());
            m_bridge->setLatencyMs(roundTripMs / 2, roundTripMs - roundTripMs / 2);
            if (!m_bridge->listen())
                return;
            port = m_bridge->address();
        } else {
            m_sim.setReplyDelayMs(roundTripMs);
        }
        QObject::connect(&m_link, &TransceiverLink::commandSent, &m_link,
                         [this](const QString &c) { m_bytes += c.size(); });
        QObject::connect(&m_link, &TransceiverLink::replyReceived, &m_link,
                         [this](const QString &r) {
                             m_bytes += r.size() + 1;
                             if (r.startsWith(QLatin1String("OM")))
                                 m_probed = true;
                         });
        m_link.openSerPort(port, {});
        QEventLoop settle;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &settle, [&] {
            if (m_probed)
                settle.quit();
        });
        poll.start(5);
        QTimer::singleShot(10000, &settle, &QEventLoop::quit);
        settle.exec();
    }

    bool open() const { return m_sim.isValid() && m_link.isOpen() && m_probed; }

    Result run(const std::function<bool(MemoryTransfer &)> &start)
    {
        m_transfer.setPacing(TransferPacing::Quick);
        m_transfer.setCheckWrites(true);
        const qint64 bytesBefore = m_bytes;
        const int bandsBefore = m_sim.bandChanges();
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
        r.floor = double(m_bytes - bytesBefore) * 10.0 / BaudRate +
                  (m_sim.bandChanges() - bandsBefore) * BandChangeMs / 1000.0;
        return r;
    }

    Sim &sim() { return m_sim; }
    MemoryBank &bands() { return m_bands; }
    MemoryBank &groups() { return m_groups; }

private:
    Sim m_sim{Sim::Model::K3};
    std::unique_ptr<TcpBridge> m_bridge;
    TransceiverLink m_link;
    ReplyParser m_parser;
    LinkedRadio m_radio{&m_link, &m_parser};
    EventLoopClock m_clock;
    MemoryBank m_bands = MemoryBank::emptyBandBank();
    MemoryBank m_groups = MemoryBank::emptyGpBank();
    MemoryTransfer m_transfer{m_radio, m_clock, m_bands, m_groups};
    qint64 m_bytes = 0;
    bool m_probed = false;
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
                fillExampleRadio(station.sim());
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
                fillExampleRadio(station.sim());
                fillGroup(station.groups(), 3);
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
                fillExampleRadio(station.sim());
                for (int g = 0; g < 10; ++g)
                    fillGroup(station.groups(), g);
                for (int b = 0; b < MemoryBank::BandCount; ++b) {
                    for (int slot = 0; slot < MemoryBank::BandSlots; ++slot) {
                        MemoryDataSet &r = station.bands().record(b, slot);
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
