// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferPlan.h"

#include <QString>
#include <QStringList>

class MemoryBank;

// What the frequency policy says about a write before anything of it is
// sent: a memory the radio would store elsewhere or not at all (a band row
// in another band, a frequency the radio cannot tune, a frequency without
// a mode) refuses the whole write; a frequency only a transverter band
// holds, or a band row in no amateur band, is asked about.
class WritePreflight
{
public:
    // One line per memory, "20 m M2: 7030.000 kHz is in the 40 m band, ...".
    QStringList refusals;
    QStringList questions;

    bool isRefused() const { return !refusals.isEmpty(); }

    // Every memory `plan` writes, as the banks hold it now.
    static WritePreflight check(const TransferPlan &plan, const MemoryBank &bands,
                                const MemoryBank &groups);
};
