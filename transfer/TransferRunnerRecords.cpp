// SPDX-License-Identifier: GPL-3.0-or-later
// What the radio's answers become: a record of the tables or the held
// banks, a memory reported, a store's check.
#include "transfer/TransferRunner.h"

#include "memory/model/MemoryBank.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferRunnerParts.h"

using namespace TransferRunnerParts;

namespace {

// The five values the radio reports, as a record.
MemoryDataSet reported(const RadioSnapshot &s)
{
    MemoryDataSet radio;
    radio.setFrequencyA(double(s.aVfoQrg) / 1000.0);
    radio.setFrequencyB(double(s.bVfoQrg) / 1000.0);
    radio.setModeA(s.aMode);
    radio.setModeB(s.bMode);
    radio.setSplit(s.splitIsOn);
    return radio;
}

} // namespace

bool TransferRunner::compare(const StoreEffect &e) const
{
    return e.heldBy(reported(m_radio.snapshot()));
}

MemoryDataSet &TransferRunner::record(const MemoryRef &ref)
{
    switch (ref.bank) {
    case MemoryRef::Bank::Bands:
        return m_bands.record(ref.list, ref.slot);
    case MemoryRef::Bank::HeldBands:
        return m_heldBands->record(ref.list, ref.slot);
    case MemoryRef::Bank::HeldGroups:
        return m_heldGroups->record(ref.list, ref.slot);
    case MemoryRef::Bank::None:
    case MemoryRef::Bank::Groups:
        break;
    }
    return m_groups.record(ref.list, ref.slot);
}

void TransferRunner::copyInto(const MemoryRef &ref, bool unlessEmpty)
{
    // Taken as it stands: a field no reply refreshed keeps its old value.
    const RadioSnapshot &s = m_radio.snapshot();
    MemoryDataSet &r = record(ref);
    if (unlessEmpty && !(s.aVfoQrg > 0)) {
        r.setEmptyForm();
    } else {
        r.setRadioValues(reported(s));
    }
    if (!isHeld(ref.bank))
        emit listChanged(ref.wholeList());
}

void TransferRunner::reportMemory(const MemoryRef &ref, bool unlessEmpty)
{
    const RadioSnapshot &s = m_radio.snapshot();
    MemoryDataSet radio;
    if (unlessEmpty && !(s.aVfoQrg > 0)) {
        radio.setEmptyForm();
    } else {
        radio = reported(s);
    }
    MemoryRef own = ref;
    if (own.bank == MemoryRef::Bank::HeldBands)
        own.bank = MemoryRef::Bank::Bands;
    else if (own.bank == MemoryRef::Bank::HeldGroups)
        own.bank = MemoryRef::Bank::Groups;
    emit memoryReported(own, radio);
}

// --- Verdicts: a read that echoes the one before, a store's check ----------

bool TransferRunner::rereadOnEcho(const PlannedMemory *memory, int index)
{
    const RadioSnapshot &s = m_radio.snapshot();
    Reported now{index, s.aVfoQrg, s.bVfoQrg, s.aMode, s.bMode, s.splitIsOn};
    const Reported before = std::exchange(m_lastRead, now);
    // An empty memory reports nothing of its own to echo; and with the
    // commands as planned (fixed pacing, nothing checked) nothing is added.
    if (!memory || !proving() || !(now.a > 0) || before.memory != index - 1 || !(before == now) ||
        m_echoReads.at(index) >= EchoRereads || isRead(index) != isRead(before.memory))
        return false;
    // The same values twice in a row: the recall of this one, or of the
    // one before, may not have shown yet. Both are read again before
    // either counts; the same values each time are what they hold.
    const PlannedMemory &earlier = m_plan.memories.at(before.memory);
    ++m_echoReads[index];
    if (!redoFrom(earlier.firstStep, RedoWhy::NotRecalled))
        return !m_running; // its recall was tried often enough: the values count
    m_lastRead = Reported();
    m_report.setFate(before.memory, Fate::Begun);
    return true;
}

void TransferRunner::compareStored(const Step &step, const PlannedMemory *memory)
{
    const int mem = step.memory;
    if (memory && m_recheck.memory == mem) {
        // Checked again for the store after it; that store's own tries
        // go on as they stood.
        const Recheck r = std::exchange(m_recheck, Recheck());
        if (compare(step.expected)) {
            reportMemory(step.target, step.expected.empty || isGroupBank(step.target.bank));
            m_report.setFate(mem, Fate::StoredChecked);
            // The later one is stored again, as it was to be.
            if (r.resume < m_plan.memories.at(r.asker).endStep)
                m_report.setFate(r.asker, Fate::StoredUnchecked);
            m_index = r.resume;
            return;
        }
        // The later store landed here: this one is stored again with the
        // fixed waits and checked, and the plan goes on from the store
        // after it.
        m_progressed = -1;
        m_settle.pausedAt = -1;
        m_settle.memory = -1;
        m_rewriting = mem;
        m_report.setFate(mem, Fate::Begun);
        m_index = memory->firstStep;
        return;
    }
    if (compare(step.expected)) {
        // A store that checked after a pause teaches the pause.
        if (m_settle.memory == mem && m_rewriting != mem)
            m_settle.learned = m_settle.trying;
        m_settle.memory = -1;
        m_rewriting = -1;
        reportMemory(step.target, step.expected.empty || isGroupBank(step.target.bank));
        if (memory)
            m_report.setFate(mem, Fate::StoredChecked);
        ++m_index;
        return;
    }
    if (!memory) {
        ++m_index;
        return;
    }
    m_progressed = -1;
    m_settle.pausedAt = -1;
    // Once a pause has not helped and none has, the fault lies elsewhere.
    if (m_settle.memory == mem && m_settle.learned <= 0)
        m_settle.useless = true;
    if (quick() && m_settle.memory != mem && !m_settle.useless) {
        // The keys may still have been taking effect, and the check's own
        // recall may then have spoilt the store: stored again in quick
        // pacing, with a longer pause before its check.
        m_settle.memory = mem;
        m_settle.trying =
            m_settle.learned > 0 ? std::min(2 * m_settle.learned, LongestSettle) : FirstSettle;
        recheckBefore(mem, memory->firstStep);
        return;
    }
    if (m_rewriting != mem) {
        // Once more, with the fixed waits, then checked again.
        m_rewriting = mem;
        recheckBefore(mem, memory->firstStep);
        return;
    }
    m_report.setFate(mem, Fate::Differs);
    m_rewriting = -1;
    m_settle.memory = -1;
    recheckBefore(mem, memory->endStep);
}

bool TransferRunner::recheckBefore(int memory, int resume)
{
    m_index = resume;
    const int before = memory - 1;
    if (before < 0 || m_report.fate(before) != Fate::StoredChecked)
        return false;
    const PlannedMemory &m = m_plan.memories.at(before);
    if (!m.write || m.uncheckable || m.checkStep >= m.endStep)
        return false;
    if (m_rechecks.at(memory) >= MostRechecks) {
        // Asked too often: its check no longer says what it holds.
        m_report.setFate(before, Fate::Differs);
        return false;
    }
    ++m_rechecks[memory];
    m_recheck = {before, resume, memory};
    // Its check failed: said so if the transfer stops meanwhile.
    m_report.setFate(memory, Fate::Differs);
    // Not called checked until it has been checked again.
    m_report.setFate(before, Fate::StoredUnchecked);
    m_index = m.checkStep;
    return true;
}
