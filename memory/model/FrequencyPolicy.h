// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryDataSet.h"
#include "memory/model/RecordChange.h"

#include <QList>

class MemoryBank;
#include <QString>

// Which values a memory of the K3 or KX3 can hold, for every way a value
// enters a bank (typed, pasted, imported, restored) and before a write.
//
// The radios tune 500 kHz to 30 MHz and 48 to 54 MHz. A frequency command
// outside those ranges, and outside a transverter band the owner set up on
// the radio, moves the radio to the nearest band and keeps that band's last
// VFOs, so a store saves something nobody asked for. A frequency command in
// another amateur band moves the radio to that band, so a band memory's
// store lands in that band's quick memory.
//
// So:
// - a frequency below 500 kHz, between 30 and 48 MHz, or above 54 MHz
//   outside every amateur band a transverter could serve, is refused;
// - above 54 MHz inside such a band (2 m, 70 cm, ...) it is allowed in a
//   general-purpose channel, to be asked about before a write;
// - in a band memory, VFO A must lie in the memory's own band: inside
//   another amateur band it is refused, naming that band; inside the radio's
//   range but in no amateur band it is asked about before a write; VFO B
//   must lie inside the radio's range;
// - a mode index is -1 (no mode) or one of the mode table's 0 to 8;
// - a memory that has a frequency A needs a mode A (a store without one
//   keeps whatever mode the radio had, and a general-purpose write empties
//   the channel).
// Frequencies below 1 kHz are "no frequency" and pass, except negative or
// not-a-number ones.
class FrequencyPolicy
{
public:
    enum class Field
    {
        FrequencyA,
        ModeA,
        FrequencyB,
        ModeB,
        Row, // the row as a whole
    };

    enum class Level
    {
        Ask,    // taken, marked, and asked about before a write
        Refuse, // never taken into a bank, never sent
    };

    struct Finding
    {
        Field field = Field::Row;
        Level level = Level::Refuse;
        QString reason;
    };

    enum class Use
    {
        Entry, // a row pasted, imported or restored: it must be whole
        Edit,  // one cell typed: the row may be half-filled on the way
        Write, // about to be sent: only what a write sends is looked at
        // What a radio reported, or a backup of it holds: taken and marked
        // whatever its range or band; refused only when no radio reports it
        // (not a number, negative, a mode outside the table).
        Reported,
    };

    struct Band
    {
        double lowKHz;
        double highKHz;
        const char *name; // "20 m", "70 cm"
    };

    // The radio's tuning ranges, in kHz.
    static constexpr double LowestKHz = 500.0;
    static constexpr double HfTopKHz = 30000.0;
    static constexpr double SixMetreBottomKHz = 48000.0;
    static constexpr double HighestKHz = 54000.0;

    // The eleven bands of the band memories, index 0 (160 m) to 10 (6 m).
    static const QList<Band> &memoryBands();
    // The amateur bands above 54 MHz that a transverter band can serve.
    static const QList<Band> &transverterBands();

    // Whether the radio tunes kHz itself (0.5-30, 48-54 MHz).
    static bool isTunable(double kHz);
    // The band memory index whose band holds kHz; -1 if none.
    static int memoryBandOf(double kHz);
    // The transverter-capable band holding kHz, or null.
    static const Band *transverterBandOf(double kHz);

    // Everything wrong or doubtful with a record of `bank` at `list` (band
    // index or memory group), in field order.
    static QList<Finding> check(BankKind bank, int list, const MemoryDataSet &record, Use use);
    // The first refusal among the records of lists first..last of `bank`,
    // as "20 m M2: <reason>"; empty when there is none.
    static QString firstRefusalIn(BankKind kind, const MemoryBank &bank, int firstList,
                                  int lastList, Use use);
    // The first refusal among them, or null.
    static const Finding *firstRefusal(const QList<Finding> &findings);
    // The ones to ask about, joined for a message; empty when none.
    static QString questions(const QList<Finding> &findings);

    // For a frequency read from text: when it is refused but 1000 times
    // smaller or larger would be a frequency the radio tunes, the likely
    // locale mistake, as a sentence; else empty.
    static QString localeHint(double kHz);
    // For a frequency that is taken but only a transverter band holds: when
    // 1000 times smaller it would lie in one of the radio's amateur bands
    // (10136000 kHz for 10136 kHz), the likely locale mistake; else empty.
    // Real transverter frequencies (10368 MHz, 1296 MHz) never fall there.
    static QString transverterHint(double kHz);
    // The records of lists first..last of `bank` with such a frequency, one
    // line each ("channel 12: 10136000.000 kHz is in the 3 cm band. As
    // ..."); empty when there is none.
    static QStringList transverterHintsIn(BankKind kind, const MemoryBank &bank, int firstList,
                                          int lastList);

    // "14070.150 kHz" for messages.
    static QString kHzText(double kHz);
};
