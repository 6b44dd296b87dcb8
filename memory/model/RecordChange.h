// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"

#include <QList>

// Which of the two banks a record belongs to.
enum class BankKind
{
    Bands,  // the band memory bank: 11 bands of 4
    Groups, // the general-purpose memory bank: 11 groups of 10
};

// One record set to new values: the record at `list`, `slot` of `bank`
// becomes `record` (its idNumber included).
struct RecordChange
{
    BankKind bank = BankKind::Bands;
    int list = 0;
    int slot = 0;
    MemoryDataSet record;

    bool operator==(const RecordChange &o) const
    {
        return bank == o.bank && list == o.list && slot == o.slot && record == o.record;
    }
};

using RecordChanges = QList<RecordChange>;

// Whether the tables show `a` and `b` alike: a VFO without a frequency
// shows neither frequency nor mode (VFO B none while VFO A has none), so
// what those hold does not count.
inline bool showsTheSame(const MemoryDataSet &a, const MemoryDataSet &b)
{
    const bool aShown = a.frequencyA() >= 1.0;
    if (aShown != (b.frequencyA() >= 1.0))
        return false;
    const bool bShown = aShown && a.frequencyB() >= 1.0;
    if (bShown != (aShown && b.frequencyB() >= 1.0))
        return false;
    MemoryDataSet x = a, y = b;
    for (MemoryDataSet *r : {&x, &y}) {
        if (!aShown) {
            r->setFrequencyA(0.0);
            r->setModeA(-1);
        }
        if (!bShown) {
            r->setFrequencyB(0.0);
            r->setModeB(-1);
        }
        r->setIdNumber(0);
    }
    return x == y;
}

// How many records of `after` the tables would show otherwise than those of
// `before`: what the user sees change.
inline int shownChangesBetween(const MemoryBank &before, const MemoryBank &after)
{
    if (!before.hasShape(after.listCount(), after.slotCount()))
        return 0;
    int n = 0;
    for (int l = 0; l < after.listCount(); ++l)
        for (int s = 0; s < after.slotCount(); ++s)
            n += showsTheSame(before.record(l, s), after.record(l, s)) ? 0 : 1;
    return n;
}

// The records of `after` that differ from `before` (banks of one shape), as
// changes of `kind`: what replacing `before` with `after` changes.
inline RecordChanges recordChangesBetween(BankKind kind, const MemoryBank &before,
                                          const MemoryBank &after)
{
    RecordChanges changes;
    if (!before.hasShape(after.listCount(), after.slotCount()))
        return changes;
    for (int l = 0; l < after.listCount(); ++l) {
        for (int s = 0; s < after.slotCount(); ++s) {
            if (before.record(l, s) != after.record(l, s))
                changes.append({kind, l, s, after.record(l, s)});
        }
    }
    return changes;
}
