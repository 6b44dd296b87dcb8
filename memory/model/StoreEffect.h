// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryDataSet.h"

#include <QtGlobal>

// What storing a record into one of the radio's memories sets there, and
// whether a memory as the radio reports it holds that: the one rule behind
// the commands and the check of a store (TransferPlanner, TransferRunner),
// Compare with Radio and the rows' marks (RadioKnownState::holds).
//
// A store sends only what the record has. A field it leaves out keeps
// whatever the radio held, so it is -1 here (frequencies, modes) or not
// compared (split, when no split command goes).
struct StoreEffect
{
    bool empty = false; // the memory holds nothing: a channel reads "NOT SET"
    qint64 aHz = -1;
    qint64 bHz = -1;
    qint64 modeA = -1;
    qint64 modeB = -1;
    bool compareSplit = false; // a split command goes: FT1 when `split`, else FR0
    bool split = false;

    // What the store commands of `record` set, whether or not it can be
    // stored: a band memory takes them as they are (a write is refused
    // before that when the record has a frequency but no mode).
    static StoreEffect sentBy(const MemoryDataSet &record);
    // A record that cannot be stored (no frequency A or no mode A) is held
    // only by an empty memory: a general-purpose store empties the channel.
    // Any other record, as `sentBy`.
    static StoreEffect of(const MemoryDataSet &record);

    // Whether a memory reported as `radio` (kHz, as a read copies it) holds
    // what the store set. VFO B takes a data mode without its sub-mode,
    // which it shares with VFO A, so any data mode there matches one.
    bool heldBy(const MemoryDataSet &radio) const;

    // A frequency a store sends: above 1 kHz and with a digit form
    // (finite, within 64 bits of hertz).
    static bool sendsFrequency(double kHz);
    // A mode a store sends: one of the mode table's 0..8.
    static bool sendsMode(qint64 modeIndex);
    // kHz to whole hertz, as commands send them and replies report them.
    static qint64 hertz(double kHz);
    // DATA FSK D, DATA PSK D, DATA AFSK A, DATA A.
    static bool isDataMode(qint64 modeIndex);

    bool operator==(const StoreEffect &o) const
    {
        return empty == o.empty && aHz == o.aHz && bHz == o.bHz && modeA == o.modeA &&
               modeB == o.modeB && compareSplit == o.compareSplit && split == o.split;
    }
};
