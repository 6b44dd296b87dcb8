// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/SimulatedRadio.h"

// Something different in every memory of the radio, with a few channels
// empty, so a whole read has real work in each memory.
inline void fillExampleRadio(SimulatedRadio &sim)
{
    using Sim = SimulatedRadio;
    for (int n = 0; n < 100; ++n) {
        if (n % 7 == 3)
            continue; // a few empty channels
        Sim::VfoState v;
        v.frequencyA = 7000000 + 1000 * n;
        v.frequencyB = 7100000 + 500 * n;
        v.modeA = 1 + n % 5;
        v.modeB = 2;
        v.split = n % 2 == 0;
        sim.setChannel(n, Sim::Channel::stored(v));
    }
    for (int b = 0; b < Sim::BandCount; ++b) {
        for (int s = 0; s < 4; ++s) {
            Sim::VfoState v;
            v.frequencyA = 1800000 + 1000000 * b + 1000 * s;
            v.frequencyB = v.frequencyA + 500;
            v.modeA = 3;
            v.modeB = 2;
            sim.setChannel(Sim::quickChannel(b, s), Sim::Channel::stored(v));
        }
    }
}
