// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/text/MemoryImport.h"

#include "memory/model/FrequencyPolicy.h"

#include <QCoreApplication>

#include "memory/model/MemoryName.h"

bool MemoryImport::touches(BankKind bank) const
{
    for (const Entry &e : entries)
        if (e.bank == bank)
            return true;
    return false;
}

void MemoryImport::applyTo(MemoryBank &bands, MemoryBank &groups) const
{
    for (const Entry &e : entries) {
        MemoryBank &bank = e.bank == BankKind::Bands ? bands : groups;
        if (!bank.contains(e.list, e.slot))
            continue;
        MemoryDataSet &r = bank.record(e.list, e.slot);
        r.setRadioValues(e.values);
        if (e.hasName)
            r.setName(e.values.name());
    }
}

bool MemoryImport::moveToGroup(int group, QString *reason)
{
    int from = -1;
    int fromSlot = 0;
    for (const Entry &e : entries) {
        if (e.bank != BankKind::Groups) {
            *reason = QCoreApplication::translate(
                          "MemoryImport",
                          "it holds band memories (%1); a memory group takes channels only")
                          .arg(MemoryName::bandMemory(e.list, e.slot));
            return false;
        }
        if (from >= 0 && e.list != from) {
            *reason =
                QCoreApplication::translate(
                    "MemoryImport", "it holds channels of more than one memory group (%1 and %2); "
                                    "a memory group takes the channels of one group")
                    .arg(MemoryName::channel(from * 10 + fromSlot),
                         MemoryName::channel(e.list * 10 + e.slot));
            return false;
        }
        from = e.list;
        fromSlot = e.slot;
    }
    for (Entry &e : entries)
        e.list = group;
    return true;
}

RecordChanges MemoryImport::changes(const MemoryBank &bands, const MemoryBank &groups) const
{
    RecordChanges out;
    for (const Entry &e : entries) {
        const MemoryBank &bank = e.bank == BankKind::Bands ? bands : groups;
        if (!bank.contains(e.list, e.slot))
            continue;
        MemoryDataSet r = bank.record(e.list, e.slot);
        r.setRadioValues(e.values);
        if (e.hasName)
            r.setName(e.values.name());
        out.append({e.bank, e.list, e.slot, r});
    }
    return out;
}

namespace {

QString summaryOf(const QList<MemoryImport::LeftOut> &list)
{
    QStringList parts;
    for (const MemoryImport::LeftOut &l : list)
        parts.append(QStringLiteral("%1 %2").arg(l.rows.size()).arg(l.what));
    return parts.join(QStringLiteral(", "));
}

QString detailsOf(const QList<MemoryImport::LeftOut> &list)
{
    QStringList lines;
    for (const MemoryImport::LeftOut &l : list) {
        QStringList rows;
        for (int r : l.rows)
            rows.append(QString::number(r));
        lines.append(QCoreApplication::translate("MemoryImport", "%1 %2, rows %3")
                         .arg(l.rows.size())
                         .arg(l.what, rows.join(QStringLiteral(", "))));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString MemoryImport::leftOutSummary() const
{
    return summaryOf(leftOut);
}

QString MemoryImport::adjustedSummary() const
{
    return summaryOf(adjusted);
}

void MemoryImport::note(QList<LeftOut> &list, const QString &what, int row)
{
    for (LeftOut &l : list) {
        if (l.what == what) {
            l.rows.append(row);
            return;
        }
    }
    list.append({what, {row}});
}

int MemoryImport::thousandfoldCount() const
{
    int n = 0;
    for (const Entry &e : entries)
        if (!FrequencyPolicy::transverterHint(e.values.frequencyA()).isEmpty() ||
            !FrequencyPolicy::transverterHint(e.values.frequencyB()).isEmpty())
            ++n;
    return n;
}

QString MemoryImport::leftOutDetails() const
{
    return detailsOf(leftOut);
}

QString MemoryImport::adjustedDetails() const
{
    return detailsOf(adjusted);
}

QStringList MemoryImport::questions() const
{
    QStringList out;
    for (const Entry &e : entries) {
        QString asks = FrequencyPolicy::questions(
            FrequencyPolicy::check(e.bank, e.list, e.values, FrequencyPolicy::Use::Entry));
        if (asks.isEmpty())
            continue;
        // A 30 m value a spreadsheet made a thousandfold lands in the 3 cm
        // band and is taken: say what it likely was.
        for (const double kHz : {e.values.frequencyA(), e.values.frequencyB()}) {
            const QString hint = FrequencyPolicy::transverterHint(kHz);
            if (!hint.isEmpty()) {
                asks += QStringLiteral(". ") + hint;
                break;
            }
        }
        const QString name =
            e.bank == BankKind::Bands
                ? MemoryName::bandMemory(e.list, e.slot)
                : QCoreApplication::translate("MemoryImport", "channel %1")
                      .arg(MemoryName::channel(e.list * MemoryBank::GroupSlots + e.slot));
        out.append(QStringLiteral("%1: %2").arg(name, asks));
    }
    return out;
}
