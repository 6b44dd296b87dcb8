// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/SimulatedRadio.h"

// A simulated radio stocked as the whole-radio transfer tests expect: most
// channels stored (every seventh from 3 empty), every quick memory stored.
namespace StockedRadio {

inline SimulatedRadio::Channel stored(qint64 a, qint64 b, int modeA, bool split)
{
    return SimulatedRadio::Channel::stored(SimulatedRadio::VfoState::of(a, b, modeA, 2, split));
}

inline void fill(SimulatedRadio &sim)
{
    for (int n = 0; n < 100; ++n) {
        if (n % 7 != 3)
            sim.setChannel(n, stored(7000000 + 1000 * n, 7100000 + 500 * n, 1 + n % 3, n % 2));
    }
    for (int b = 0; b < SimulatedRadio::BandCount; ++b) {
        const qint64 base = b == 10 ? 50100000 : 1800000 + 1000000 * b;
        for (int s = 0; s < 4; ++s)
            sim.setChannel(SimulatedRadio::quickChannel(b, s),
                           stored(base + 1000 * s, base + 500, 3, false));
    }
}

} // namespace StockedRadio
