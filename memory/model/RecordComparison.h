// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"

#include <QList>
#include <QString>
#include <optional>

// One memory whose record in the tables the radio does not hold (or, between
// two files, whose records differ).
struct ComparedMemory
{
    BankKind bank = BankKind::Bands;
    int list = 0;
    int slot = 0;
    QString name;        // "20 m M3", "channel 25"
    MemoryDataSet table; // the record as the tables (or the first file) hold it
    MemoryDataSet radio; // what the radio (or the second file) holds there
};

// Comparing records, for Compare with Radio in the window and for
// memdeck-cli's compare and diff: one path for both.
namespace RecordComparison {

enum class Rule
{
    RadioHolds, // what a store would change (RadioKnownState::holds); names are not compared
    Values,     // every value; names are not compared (a memory file has none)
    Exact,      // every value and the name
};

// The memory compared: nothing when the records agree under `rule`.
std::optional<ComparedMemory> compare(BankKind bank, int list, int slot, const MemoryDataSet &table,
                                      const MemoryDataSet &radio, Rule rule);

// Every memory of lists first..last of two banks of one shape that differs.
QList<ComparedMemory> between(BankKind bank, const MemoryBank &table, const MemoryBank &radio,
                              int first, int last, Rule rule);

// One field of a compared memory whose values differ, by its column id
// ("frequencyA", "modeA", "frequencyB", "modeB", "split", "name") with the
// values as files write them (kHz, the radio's mode names, on/off).
struct FieldDifference
{
    QString field;
    QString before;
    QString after;
};
QList<FieldDifference> fields(const ComparedMemory &memory, Rule rule);

} // namespace RecordComparison
