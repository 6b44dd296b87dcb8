// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TransferChain.h"

#include <QTest>

#include <functional>

// A transfer over the real serial path: the link opens the simulated
// radio's pseudo-terminal, in real time.
namespace serialline {

using Sim = SimulatedRadio;

inline Sim::VfoState vfos(qint64 a, qint64 b, int modeA, int modeB, bool split = false)
{
    Sim::VfoState v;
    v.frequencyA = a;
    v.frequencyB = b;
    v.modeA = modeA;
    v.modeB = modeB;
    v.split = split;
    return v;
}

struct Line : TransferChain
{
    // Real time: quick pacing is bounded by the radio's answers, and its
    // ceilings are the waits as they stand.
    explicit Line(double scale = 1.0) : TransferChain(scale)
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
        return TransferChain::run(start, timeoutMs);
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

} // namespace serialline

using namespace serialline;
