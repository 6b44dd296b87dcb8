// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Rearranging memories as an editor does: moving rows, inserting an empty
// row, deleting a row, sorting a selection. Each builds the record changes
// for one undo step and names it; nothing here changes a bank.
//
// A memory's place is a position in its run: the general-purpose channels
// 00-99 are one run (a channel moves freely between the groups), the four
// quick memories of a band another (they stay in their band). A memory's
// contents, its name included, move; each place keeps its own idNumber.
// Whatever the radio is known to hold stays with the place, so a memory
// moved there differs from the radio until it is written.
class RowArrangement
{
    Q_DECLARE_TR_FUNCTIONS(RowArrangement)
public:
    struct Run
    {
        BankKind bank = BankKind::Groups;
        int band = 0; // for the band memories only
    };
    // The general-purpose channels, or one band's quick memories.
    static Run channels() { return {BankKind::Groups, 0}; }
    static Run bandMemories(int band) { return {BankKind::Bands, band}; }

    struct Result
    {
        RecordChanges changes; // empty when refused or already so
        QString title;         // the undo step: "Move channel 05 to 12"
        QString refusal;       // why nothing was done; empty when done
        QList<int> positions;  // where the rows worked on are now
        bool refused() const { return !refusal.isEmpty(); }
    };

    // 100 for the channels, 4 for a band.
    static int length(const Run &run);
    // The list and slot of a position.
    static int listOf(const Run &run, int position);
    static int slotOf(const Run &run, int position);
    // The position of a list and slot (a table's row).
    static int positionOf(const Run &run, int list, int slot);
    // Holds nothing: no frequency and no name.
    static bool isEmpty(const MemoryDataSet &record);

    // The rows one place up (delta -1) or down (+1), each over its
    // unselected neighbour; refused at the run's end.
    static Result moveBy(const MemoryBank &bank, const Run &run, QList<int> positions, int delta);
    // The rows taken out and put in before `before` (0..length), in their
    // order; the rows between close up. Drag and drop does this.
    static Result moveTo(const MemoryBank &bank, const Run &run, QList<int> positions, int before);
    // An empty row at `position`: the rows from there down to the next
    // empty one move one place down. Refused when there is no empty row
    // below, since a memory would be pushed past the run's end.
    static Result insertEmpty(const MemoryBank &bank, const Run &run, int position);
    // The rows emptied and the rows below each, down to the next empty
    // one, moved up into its place: the reverse of insertEmpty().
    static Result deleteRows(const MemoryBank &bank, const Run &run, QList<int> positions);

    enum class SortKey
    {
        Frequency, // VFO A; memories without a frequency last
        Name,      // as the user's language sorts; unnamed ones last
    };
    // The selected rows' memories in order among the same places.
    static Result sort(const MemoryBank &bank, const Run &run, QList<int> positions, SortKey key);

private:
    static QString placeName(const Run &run, int position);
    // "04" or "M2": where a named memory went.
    static QString shortName(const Run &run, int position);
    static QString rowsName(const Run &run, const QList<int> &sortedPositions);
    static QList<MemoryDataSet> contents(const MemoryBank &bank, const Run &run);
    static RecordChanges changesTo(const MemoryBank &bank, const Run &run,
                                   const QList<MemoryDataSet> &arranged);
    static bool normalise(const Run &run, QList<int> *positions);
};
