// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/RecordComparison.h"

#include "memory/model/FrequencyText.h"
#include "memory/model/MemoryName.h"
#include "memory/model/ModeName.h"
#include "memory/model/RadioKnownState.h"

namespace {

bool sameValues(const MemoryDataSet &a, const MemoryDataSet &b, bool names)
{
    if (names && a.name() != b.name())
        return false;
    // Empty memories agree whatever their leftovers.
    if (!a.isStorable() && !b.isStorable())
        return true;
    return a.frequencyA() == b.frequencyA() && a.frequencyB() == b.frequencyB() &&
           a.modeA() == b.modeA() && a.modeB() == b.modeB() && a.split() == b.split();
}

QString modeText(qint64 mode)
{
    return mode >= 0 ? ModeName::text(mode) : QString();
}

QString splitText(bool split)
{
    return split ? QStringLiteral("on") : QStringLiteral("off");
}

} // namespace

namespace RecordComparison {

std::optional<ComparedMemory> compare(BankKind bank, int list, int slot, const MemoryDataSet &table,
                                      const MemoryDataSet &radio, Rule rule)
{
    const bool agree = rule == Rule::RadioHolds ? RadioKnownState::holds(radio, table)
                                                : sameValues(table, radio, rule == Rule::Exact);
    if (agree)
        return std::nullopt;
    return ComparedMemory{bank, list, slot, MemoryName::shown(bank, list, slot), table, radio};
}

QList<ComparedMemory> between(BankKind bank, const MemoryBank &table, const MemoryBank &radio,
                              int first, int last, Rule rule)
{
    QList<ComparedMemory> differing;
    for (int l = first; l <= last; ++l) {
        if (!table.contains(l, 0) || !radio.contains(l, 0))
            continue;
        for (int s = 0; s < table.slotCount(); ++s) {
            if (auto m = compare(bank, l, s, table.record(l, s), radio.record(l, s), rule))
                differing.append(*m);
        }
    }
    return differing;
}

QList<FieldDifference> fields(const ComparedMemory &m, Rule rule)
{
    QList<FieldDifference> out;
    const MemoryDataSet &a = m.table;
    const MemoryDataSet &b = m.radio;
    const auto add = [&out](const char *field, const QString &before, const QString &after) {
        if (before != after)
            out.append({QLatin1String(field), before, after});
    };
    const auto kHz = [](const MemoryDataSet &r, double v) {
        return r.isStorable() ? FrequencyText::kHzText(v) : QString();
    };
    const auto mode = [](const MemoryDataSet &r, qint64 v) {
        return r.isStorable() ? modeText(v) : QString();
    };
    add("frequencyA", kHz(a, a.frequencyA()), kHz(b, b.frequencyA()));
    add("modeA", mode(a, a.modeA()), mode(b, b.modeA()));
    add("frequencyB", kHz(a, a.frequencyB()), kHz(b, b.frequencyB()));
    add("modeB", mode(a, a.modeB()), mode(b, b.modeB()));
    add("split", a.isStorable() ? splitText(a.split()) : QString(),
        b.isStorable() ? splitText(b.split()) : QString());
    if (rule == Rule::Exact)
        add("name", a.name(), b.name());
    return out;
}

} // namespace RecordComparison
