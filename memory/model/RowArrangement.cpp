// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/RowArrangement.h"

#include "memory/model/MemoryName.h"

#include <QCollator>
#include <algorithm>

namespace {

// Channels 00-99: the groups with tables; channels 100-109 are not moved.
constexpr int ChannelRun = 100;

MemoryDataSet emptyMemory()
{
    MemoryDataSet record;
    record.setEmptyForm();
    return record;
}

} // namespace

int RowArrangement::length(const Run &run)
{
    return run.bank == BankKind::Bands ? MemoryBank::BandSlots : ChannelRun;
}

int RowArrangement::listOf(const Run &run, int position)
{
    return run.bank == BankKind::Bands ? run.band : position / MemoryBank::GroupSlots;
}

int RowArrangement::slotOf(const Run &run, int position)
{
    return run.bank == BankKind::Bands ? position : position % MemoryBank::GroupSlots;
}

int RowArrangement::positionOf(const Run &run, int list, int slot)
{
    return run.bank == BankKind::Bands ? slot : MemoryBank::GroupSlots * list + slot;
}

bool RowArrangement::isEmpty(const MemoryDataSet &record)
{
    return record.frequencyA() < 1.0 && record.frequencyB() < 1.0 &&
           record.name().trimmed().isEmpty();
}

QString RowArrangement::placeName(const Run &run, int position)
{
    return MemoryName::shown(run.bank, listOf(run, position), slotOf(run, position));
}

QString RowArrangement::shortName(const Run &run, int position)
{
    return run.bank == BankKind::Bands ? QStringLiteral("M%1").arg(position + 1)
                                       : MemoryName::channel(position);
}

QString RowArrangement::rowsName(const Run &run, const QList<int> &sorted)
{
    if (sorted.size() == 1)
        return placeName(run, sorted.first());
    if (sorted.last() - sorted.first() + 1 == sorted.size()) {
        // A run of channels may span groups: named as channel numbers.
        return run.bank == BankKind::Bands
                   ? MemoryName::shownRows(run.bank, run.band, sorted.first(), sorted.last())
                   : MemoryName::shownRows(run.bank, 0, sorted.first(), sorted.last());
    }
    return run.bank == BankKind::Bands
               ? tr("%n memories of %1", "", int(sorted.size())).arg(MemoryName::bandName(run.band))
               : tr("%n channels", "", int(sorted.size()));
}

QList<MemoryDataSet> RowArrangement::contents(const MemoryBank &bank, const Run &run)
{
    QList<MemoryDataSet> all;
    for (int p = 0; p < length(run); ++p)
        all.append(bank.record(listOf(run, p), slotOf(run, p)));
    return all;
}

RecordChanges RowArrangement::changesTo(const MemoryBank &bank, const Run &run,
                                        const QList<MemoryDataSet> &arranged)
{
    RecordChanges changes;
    for (int p = 0; p < length(run); ++p) {
        const int list = listOf(run, p), slot = slotOf(run, p);
        MemoryDataSet record = arranged.at(p);
        record.setIdNumber(bank.record(list, slot).idNumber());
        if (record != bank.record(list, slot) ||
            record.idNumber() != bank.record(list, slot).idNumber())
            changes.append({run.bank, list, slot, record});
    }
    return changes;
}

bool RowArrangement::normalise(const Run &run, QList<int> *positions)
{
    std::sort(positions->begin(), positions->end());
    positions->erase(std::unique(positions->begin(), positions->end()), positions->end());
    return !positions->isEmpty() && positions->first() >= 0 && positions->last() < length(run);
}

RowArrangement::Result RowArrangement::moveBy(const MemoryBank &bank, const Run &run,
                                              QList<int> positions, int delta)
{
    Result result;
    if (!normalise(run, &positions) || (delta != -1 && delta != 1)) {
        result.refusal = tr("Select the rows to move.");
        return result;
    }
    if (delta < 0 && positions.first() == 0) {
        result.refusal = tr("%1 is the first place; nothing was moved.").arg(placeName(run, 0));
        return result;
    }
    if (delta > 0 && positions.last() == length(run) - 1) {
        result.refusal =
            tr("%1 is the last place; nothing was moved.").arg(placeName(run, length(run) - 1));
        return result;
    }
    QList<MemoryDataSet> arranged = contents(bank, run);
    if (delta < 0) {
        for (int p : positions)
            arranged.swapItemsAt(p - 1, p);
    } else {
        for (auto it = positions.crbegin(); it != positions.crend(); ++it)
            arranged.swapItemsAt(*it, *it + 1);
    }
    for (int p : positions)
        result.positions.append(p + delta);
    result.changes = changesTo(bank, run, arranged);
    if (positions.size() == 1)
        result.title =
            tr("Move %1 to %2")
                .arg(placeName(run, positions.first()), shortName(run, positions.first() + delta));
    else
        result.title = delta < 0 ? tr("Move %1 up").arg(rowsName(run, positions))
                                 : tr("Move %1 down").arg(rowsName(run, positions));
    return result;
}

RowArrangement::Result RowArrangement::moveTo(const MemoryBank &bank, const Run &run,
                                              QList<int> positions, int before)
{
    Result result;
    if (!normalise(run, &positions) || before < 0 || before > length(run)) {
        result.refusal = tr("Select the rows to move.");
        return result;
    }
    const QList<MemoryDataSet> all = contents(bank, run);
    QList<MemoryDataSet> moved, rest;
    int insertAt = before;
    for (int p = 0; p < all.size(); ++p) {
        if (positions.contains(p)) {
            moved.append(all.at(p));
            if (p < before)
                --insertAt;
        } else {
            rest.append(all.at(p));
        }
    }
    QList<MemoryDataSet> arranged = rest.mid(0, insertAt) + moved + rest.mid(insertAt);
    for (int i = 0; i < moved.size(); ++i)
        result.positions.append(insertAt + i);
    result.changes = changesTo(bank, run, arranged);
    result.title = tr("Move %1 to %2")
                       .arg(rowsName(run, positions), positions.size() == 1
                                                          ? shortName(run, result.positions.first())
                                                          : rowsName(run, result.positions));
    return result;
}

RowArrangement::Result RowArrangement::insertEmpty(const MemoryBank &bank, const Run &run,
                                                   int position)
{
    Result result;
    if (position < 0 || position >= length(run)) {
        result.refusal = tr("Select the row to insert an empty row at.");
        return result;
    }
    QList<MemoryDataSet> arranged = contents(bank, run);
    if (isEmpty(arranged.at(position))) {
        result.refusal =
            tr("%1 is empty already; nothing was moved.").arg(placeName(run, position));
        return result;
    }
    int empty = position + 1;
    while (empty < length(run) && !isEmpty(arranged.at(empty)))
        ++empty;
    if (empty == length(run)) {
        result.refusal =
            tr("Nothing was inserted: %1 are all in use, and no memory may be pushed past %2.")
                .arg(MemoryName::shownRows(run.bank, run.bank == BankKind::Bands ? run.band : 0,
                                           position, length(run) - 1),
                     placeName(run, length(run) - 1));
        return result;
    }
    arranged.move(empty, position);
    arranged[position] = emptyMemory();
    result.positions = {position};
    result.changes = changesTo(bank, run, arranged);
    result.title = tr("Insert an empty row at %1").arg(placeName(run, position));
    return result;
}

RowArrangement::Result RowArrangement::deleteRows(const MemoryBank &bank, const Run &run,
                                                  QList<int> positions)
{
    Result result;
    if (!normalise(run, &positions)) {
        result.refusal = tr("Select the rows to delete.");
        return result;
    }
    QList<MemoryDataSet> arranged = contents(bank, run);
    for (auto it = positions.crbegin(); it != positions.crend(); ++it) {
        int end = *it + 1;
        while (end < length(run) && !isEmpty(arranged.at(end)))
            ++end;
        // The emptied row goes to where the block below it ends.
        arranged[*it] = emptyMemory();
        arranged.move(*it, end - 1);
    }
    result.positions = {positions.first()};
    result.changes = changesTo(bank, run, arranged);
    result.title = tr("Delete %1").arg(rowsName(run, positions));
    return result;
}

RowArrangement::Result RowArrangement::sort(const MemoryBank &bank, const Run &run,
                                            QList<int> positions, SortKey key)
{
    Result result;
    if (!normalise(run, &positions) || positions.size() < 2) {
        result.refusal = tr("Select at least two rows to sort.");
        return result;
    }
    QList<MemoryDataSet> arranged = contents(bank, run);
    QList<MemoryDataSet> picked;
    for (int p : positions)
        picked.append(arranged.at(p));
    const auto byFrequency = [](const MemoryDataSet &a, const MemoryDataSet &b) {
        const bool aHas = a.frequencyA() >= 1.0, bHas = b.frequencyA() >= 1.0;
        if (aHas != bHas)
            return aHas;
        return aHas && a.frequencyA() < b.frequencyA();
    };
    if (key == SortKey::Frequency) {
        std::stable_sort(picked.begin(), picked.end(), byFrequency);
    } else {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        std::stable_sort(picked.begin(), picked.end(),
                         [&](const MemoryDataSet &a, const MemoryDataSet &b) {
                             const QString an = a.name().trimmed(), bn = b.name().trimmed();
                             if (an.isEmpty() != bn.isEmpty())
                                 return bn.isEmpty();
                             const int order = collator.compare(an, bn);
                             return order != 0 ? order < 0 : byFrequency(a, b);
                         });
    }
    for (int i = 0; i < positions.size(); ++i)
        arranged[positions.at(i)] = picked.at(i);
    result.positions = positions;
    result.changes = changesTo(bank, run, arranged);
    result.title = key == SortKey::Frequency
                       ? tr("Sort %1 by frequency").arg(rowsName(run, positions))
                       : tr("Sort %1 by name").arg(rowsName(run, positions));
    return result;
}
