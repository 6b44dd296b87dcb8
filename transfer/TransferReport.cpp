// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/TransferReport.h"

#include "transfer/TransferMessages.h"

#include <algorithm>

namespace {

using Msg = TransferMessages;

bool isBandBank(MemoryRef::Bank bank)
{
    return bank == MemoryRef::Bank::Bands || bank == MemoryRef::Bank::HeldBands;
}

bool isGroupBank(MemoryRef::Bank bank)
{
    return bank == MemoryRef::Bank::Groups || bank == MemoryRef::Bank::HeldGroups;
}

} // namespace

void TransferReport::reset()
{
    m_fates = QList<Fate>(m_plan.memories.size(), Fate::NotTouched);
}

QString TransferReport::nameOf(const TransferStep &step) const
{
    return step.memory >= 0 && step.memory < m_plan.memories.size()
               ? m_plan.memories.at(step.memory).name
               : QString();
}

QString TransferReport::describe(const QList<int> &indices) const
{
    QStringList parts;
    int i = 0;
    while (i < indices.size()) {
        int j = i;
        const PlannedMemory &a = m_plan.memories.at(indices.at(i));
        // A run: consecutive memories of the plan in one kind of bank.
        while (j + 1 < indices.size() && indices.at(j + 1) == indices.at(j) + 1 &&
               isGroupBank(m_plan.memories.at(indices.at(j + 1)).ref.bank) ==
                   isGroupBank(a.ref.bank))
            ++j;
        const PlannedMemory &b = m_plan.memories.at(indices.at(j));
        const bool channels =
            isGroupBank(a.ref.bank) && isGroupBank(b.ref.bank) && a.channel >= 0 && b.channel >= 0;
        parts << Msg::run(a.name, b.name, channels,
                          isBandBank(a.ref.bank) && a.ref.list == b.ref.list, a.channel, b.channel,
                          b.ref.slot);
        i = j + 1;
    }
    return Msg::runs(parts);
}

TransferReport::ByFate TransferReport::collect(TransferResult &result) const
{
    ByFate by;
    for (int i = 0; i < int(m_plan.memories.size()); ++i) {
        const PlannedMemory &m = m_plan.memories.at(i);
        switch (m_fates.at(i)) {
        case Fate::NotTouched:
            // A write's own read of what the radio held is listed apart.
            (m_plan.writes() && !m.write ? by.unread : by.untouched) << i;
            result.notTouched << m.name;
            continue;
        case Fate::Begun:
            continue;
        case Fate::Read:
            by.read << i;
            result.read << m.name;
            break;
        case Fate::ReadIntoBackup:
            by.backup << i;
            result.readIntoBackup << m.name;
            break;
        case Fate::StoredUnchecked:
            by.unchecked << i;
            result.storedUnchecked << m.name;
            break;
        case Fate::StoredChecked:
            by.checked << i;
            result.storedChecked << m.name;
            break;
        case Fate::Differs:
            by.differs << i;
            result.failedChecks << m.ref;
            break;
        }
        // The window backs up after a read by this list.
        result.done << m.name;
    }
    return by;
}

TransferOutcome TransferReport::ranThrough(TransferResult &result, QString &message) const
{
    const ByFate by = collect(result);
    if (by.differs.isEmpty()) {
        message = m_plan.doneMessage;
        return TransferOutcome::Done;
    }
    QStringList names;
    for (int i : by.differs)
        names << m_plan.memories.at(i).name;
    message = Msg::checksFailed(names);
    return TransferOutcome::CheckFailed;
}

QString TransferReport::stopped(TransferResult &result, int index, int rewriting, bool keySent,
                                const QString &why, const QString &advice)
{
    const int count = int(m_plan.memories.size());
    int at = index < m_plan.steps.size() ? m_plan.steps.at(index).memory : count;
    at = std::clamp(at, 0, count);
    // The memory it stopped at counts as begun, unless the stop came
    // before its first step.
    const bool atFirst = at < count && index <= m_plan.memories.at(at).firstStep &&
                         rewriting != at && m_fates.at(at) == Fate::NotTouched;
    if (at < count && !atFirst && m_fates.at(at) == Fate::NotTouched)
        m_fates[at] = Fate::Begun;
    // A store cut short, or one whose check was: the radio may hold
    // anything there.
    if (at < count && !atFirst && m_plan.memories.at(at).write &&
        (m_fates.at(at) == Fate::Begun ||
         (m_fates.at(at) == Fate::StoredUnchecked && m_plan.checked)))
        result.stoppedInside = m_plan.memories.at(at).ref;
    QString message = why;
    if (at < count) {
        result.stoppedAt = m_plan.memories.at(at).name;
        if (count > 1 && !why.contains(result.stoppedAt))
            message += atFirst ? Msg::before(result.stoppedAt) : Msg::at(result.stoppedAt);
    }
    const ByFate by = collect(result);
    if (count > 1) {
        QStringList parts;
        if (!by.read.isEmpty())
            parts << Msg::readInto(describe(by.read));
        if (!by.backup.isEmpty())
            parts << Msg::readIntoBackup(describe(by.backup));
        if (!by.checked.isEmpty())
            parts << Msg::storedChecked(describe(by.checked));
        if (!by.unchecked.isEmpty())
            parts << Msg::storedNotChecked(describe(by.unchecked));
        if (!by.differs.isEmpty())
            parts << Msg::readBackDifferently(describe(by.differs));
        // Once a key went out a store may have landed, whatever was
        // checked; the memory stopped inside is named and marked.
        if (m_plan.writes() && by.checked.isEmpty() && by.unchecked.isEmpty() &&
            by.differs.isEmpty())
            parts << (keySent ? Msg::storeCutShort(result.stoppedAt) : Msg::nothingStored());
        if (!by.unread.isEmpty())
            parts << Msg::notReadIntoBackup(describe(by.unread));
        if (!by.untouched.isEmpty())
            parts << Msg::notTouched(describe(by.untouched));
        for (const QString &part : std::as_const(parts))
            message = Msg::sentence(message) + u' ' + part;
    }
    if (!advice.isEmpty())
        message = Msg::sentence(message) + u' ' + advice;
    return message;
}
