// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/SimulatedRadio.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

// The rig for the real port path: the whole chain a transfer runs through,
// in real time: the simulated radio, the link (opened by the test on the
// radio's pseudo-terminal or a network address), the parser and the
// transfer on both banks. `Line` is the rig opened on the pseudo-terminal.
struct PortRig
{
    explicit PortRig(double scale = 1.0) : clock(scale) {}

    // Starts and waits for the end; the outcome.
    TransferOutcome run(const std::function<bool()> &start, int timeoutMs)
    {
        QSignalSpy done(&transfer, &MemoryTransfer::finished);
        if (start())
            done.wait(timeoutMs);
        return transfer.lastResult().outcome;
    }

    SimulatedRadio sim{SimulatedRadio::Model::K3};
    TransceiverLink link;
    ReplyParser parser;
    LinkedRadio radio{&link, &parser};
    EventLoopClock clock;
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    MemoryTransfer transfer{radio, clock, bands, groups};
};

// A transfer over the real serial path: the link opens the simulated
// radio's pseudo-terminal, in real time.
namespace portrig {

using Sim = SimulatedRadio;

inline Sim::VfoState vfos(qint64 a, qint64 b, int modeA, int modeB, bool split = false)
{
    return Sim::VfoState::of(a, b, modeA, modeB, split);
}

struct Line : PortRig
{
    // Real time: quick pacing is bounded by the radio's answers, and its
    // ceilings are the waits as they stand.
    explicit Line(double scale = 1.0) : PortRig(scale)
    {
        sim.setReplyDelayMs(5);
        sim.setBandChangeMs(30);
        sim.setKeyDelayMs(3);
        // The probe and its answer.
        QSignalSpy answered(&link, &TransceiverLink::replyReceived);
        link.openSerPort(sim.devicePath(), {});
        if (link.isOpen() && answered.isEmpty())
            answered.wait(5000);
        transfer.setPacing(TransferPacing::Quick);
        transfer.setCheckWrites(true);
    }
    bool open() const { return sim.isValid() && link.isOpen(); }

    // Starts and waits for the end; the outcome.
    TransferOutcome run(const std::function<bool()> &start, int timeoutMs = 30000)
    {
        return PortRig::run(start, timeoutMs);
    }
};

inline void storable(MemoryBank &groups, int group)
{
    for (int s = 0; s < 10; ++s) {
        MemoryDataSet &r = groups.record(group, s);
        r.setFrequencyA(21000.0 + s);
        r.setFrequencyB(21100.5);
        r.setModeA(s % 2 ? 2 : 3); // USB, DATA FSK D
        r.setModeB(1);
        r.setSplit(s == 4);
    }
}

inline void fillBand(MemoryBank &bands, int band)
{
    for (int s = 0; s < 4; ++s) {
        MemoryDataSet &r = bands.record(band, s);
        r.setFrequencyA(7010.0 + s);
        r.setFrequencyB(7110.0);
        r.setModeA(3);
        r.setModeB(2);
    }
}

// Key codes the radio took, whatever they did.
inline int keyPresses(const Sim &sim)
{
    int n = 0;
    for (const QString &c : sim.commandLog())
        n += c.startsWith(QLatin1String("SW")) ? 1 : 0;
    return n;
}

// Something different in every memory of the radio, with a few channels
// empty, so a whole read has real work in each memory.
inline void fillExampleRadio(SimulatedRadio &sim)
{
    using Sim = SimulatedRadio;
    for (int n = 0; n < 100; ++n) {
        if (n % 7 == 3)
            continue; // a few empty channels
        sim.setChannel(n, Sim::Channel::stored(Sim::VfoState::of(
                              7000000 + 1000 * n, 7100000 + 500 * n, 1 + n % 5, 2, n % 2 == 0)));
    }
    for (int b = 0; b < Sim::BandCount; ++b) {
        for (int s = 0; s < 4; ++s) {
            const qint64 a = 1800000 + 1000000 * b + 1000 * s;
            sim.setChannel(Sim::quickChannel(b, s),
                           Sim::Channel::stored(Sim::VfoState::of(a, a + 500, 3, 2)));
        }
    }
}

} // namespace portrig

using namespace portrig;
