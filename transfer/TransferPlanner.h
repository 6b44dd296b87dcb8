// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferPlan.h"

class MemoryBank;
class MemoryDataSet;

// Builds the plan of every transfer operation: the commands it sends, the
// wait after each and what each read copies where. The plans hold the
// commands of a store as the records stand now, so the records must not be
// edited while a plan runs. With `checkWrites` every store is followed by a
// recall and query of the memory it stored, compared with the record.
class TransferPlanner
{
public:
    static TransferPlan readAllBand(const MemoryBank &bands, int band);
    static TransferPlan writeAllBand(const MemoryBank &bands, int band, bool checkWrites);
    static TransferPlan readVfoIntoBandMem(const MemoryBank &bands, int band, int slot);
    static TransferPlan writeBandMem(const MemoryBank &bands, int band, int slot, bool checkWrites);
    static TransferPlan readGpGroup(const MemoryBank &groups, int group);
    static TransferPlan writeGpGroup(const MemoryBank &groups, int group, bool checkWrites);
    // Record `slot` of `group`, stored into `channel`.
    static TransferPlan writeGpMem(const MemoryBank &groups, int group, int slot, qint64 channel,
                                   bool checkWrites);
    static TransferPlan readVfoIntoGpMem(const MemoryBank &groups, int group, int slot);
    // Every band, then groups 0 to 9 (the channels of the memory file).
    static TransferPlan readEverything(const MemoryBank &bands, const MemoryBank &groups);
    // With `readFirst`, the radio is read into the runner's held banks
    // first, so what it held can be kept before it is overwritten.
    static TransferPlan writeEverything(const MemoryBank &bands, const MemoryBank &groups,
                                        bool checkWrites, bool readFirst = false);

    // The same reads into the runner's held banks, never into the tables:
    // what the radio holds, to compare with the tables.
    static TransferPlan compareBand(const MemoryBank &bands, int band);
    static TransferPlan compareGroup(const MemoryBank &groups, int group);
    static TransferPlan compareEverything(const MemoryBank &bands, const MemoryBank &groups);
    // One memory of the tables' banks (a band quick memory behind its band
    // command, or a channel), read the same way into the held banks.
    static TransferPlan compareMemory(const MemoryBank &bands, const MemoryBank &groups,
                                      const MemoryRef &ref);
    // The memories `refs` names (records of the tables' banks, groups 0 to
    // 10): the band memories band by band, each band behind its band
    // command, then the channels, in bank order.
    static TransferPlan writeMemories(const MemoryBank &bands, const MemoryBank &groups,
                                      const QList<MemoryRef> &refs, bool checkWrites);

    // Band names as the radio numbers them: 0 "160 m" .. 10 "6 m".
    static QString bandName(int band);
    // The groups the general-purpose memory file carries.
    static constexpr int FileGroups = 10;

    static QString memoryQuery();
    static QString vfoQuery();
};
