// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/MemoryDataSet.h"

#include "support/Records.h"
#include "support/SimulatedRadio.h"

// Memories for the fault tests. Modes are LSB and USB, whose radio codes
// equal their mode indexes, so a record and a radio channel compare
// directly.
namespace Fixtures {

inline SimulatedRadio::Channel channel(qint64 aHz, qint64 bHz, int modeA, int modeB, bool split)
{
    return SimulatedRadio::Channel::stored(
        SimulatedRadio::VfoState::of(aHz, bHz, modeA, modeB, split));
}

inline MemoryDataSet record(double aKHz, double bKHz, int modeA, int modeB, bool split)
{
    return makeRecord(aKHz, bKHz, modeA, modeB, split);
}

// The memory a record holds, whatever its position number.
inline bool sameMemory(const MemoryDataSet &a, const MemoryDataSet &b)
{
    MemoryDataSet c = b;
    c.setIdNumber(a.idNumber());
    return a == c;
}

// What a record read from this radio channel holds.
inline MemoryDataSet asRecord(const SimulatedRadio::Channel &c)
{
    if (c.empty)
        return record(0, 0, -1, -1, false);
    return record(double(c.vfos.frequencyA) / 1000.0, double(c.vfos.frequencyB) / 1000.0,
                  c.vfos.modeA, c.vfos.modeB, c.vfos.split);
}

// The radio channel a storable record is written into.
inline SimulatedRadio::Channel asChannel(const MemoryDataSet &r)
{
    return channel(qint64(r.frequencyA() * 1000.0 + 0.5), qint64(r.frequencyB() * 1000.0 + 0.5),
                   int(r.modeA()), int(r.modeB()), r.split());
}

// Band 3 (40 m, quick channels 112 to 115) and group 2 (channels 20 to
// 29), in the radio and in the banks, all different from one another.
inline void stock(SimulatedRadio &radio, MemoryBank &bands, MemoryBank &groups)
{
    for (int s = 0; s < 4; ++s) {
        radio.setChannel(SimulatedRadio::quickChannel(3, s),
                         channel(7010000 + 1000 * s, 7110000 + 1000 * s, 2, 1, s % 2 == 1));
        bands.record(3, s) = record(7200.0 + s, 7300.0 + s, 1, 2, s % 2 == 0);
    }
    for (int s = 0; s < 10; ++s) {
        radio.setChannel(20 + s, channel(3510000 + 1000 * s, 3610000 + 1000 * s, 1, 2, s == 5));
        MemoryDataSet &r = groups.record(2, s);
        const qint64 id = r.idNumber();
        r = record(3700.0 + s, 3800.0 + s, 2, 1, s == 3);
        r.setIdNumber(id);
    }
    // Group 3 gives the reads a second group that differs from group 2.
    for (int s = 0; s < 10; ++s)
        radio.setChannel(30 + s, channel(10110000 + 1000 * s, 10120000, 2, 2, false));
}

} // namespace Fixtures
