// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/archive/MemoryFile.h"
#include "memory/model/FrequencyPolicy.h"
#include "memory/model/MemoryBank.h"
#include "support/ScriptedRadio.h"
#include "ui/tables/TagScheme.h"

// What the kill helper does before it dies, shared with the test that
// works out what the next start must find.
namespace KillScript {

// Every channel holds something distinct, so a read shows where it landed.
inline void fillRadio(ScriptedRadio &radio)
{
    for (int ch = 0; ch < 144; ++ch) {
        ScriptedRadio::Contents c;
        c.aHz = 7000000 + 1000 * ch;
        c.bHz = 7500000 + 1000 * ch;
        c.aMode = 1 + ch % 4;
        c.bMode = 2;
        c.split = ch % 2;
        radio.setChannel(ch, c);
    }
}

// The bank a file to import comes from: every record different.
inline MemoryBank importSource(MemoryFileKind kind)
{
    MemoryBank bank =
        kind == MemoryFileKind::AllBand ? MemoryBank::emptyBandBank() : MemoryBank::emptyGpBank();
    for (int l = 0; l < bank.listCount(); ++l) {
        for (int s = 0; s < bank.slotCount(); ++s) {
            MemoryDataSet &r = bank.record(l, s);
            // A band memory holds a frequency of its own band.
            r.setFrequencyA(kind == MemoryFileKind::AllBand
                                ? FrequencyPolicy::memoryBands().at(l).lowKHz + s
                                : 1800.0 + 100 * l + s);
            r.setFrequencyB(3500.0 + 100 * l + s);
            r.setModeA(s % 9);
            r.setModeB((l + s) % 9);
            r.setSplit((l + s) % 2);
        }
    }
    return bank;
}

constexpr int editedBandTag = TagScheme::bandTable(5); // 20 m
constexpr int editedRow = 2;
constexpr int readBand = 5;
constexpr int readGroup = 2;
constexpr int importedGroup = 7;

} // namespace KillScript
