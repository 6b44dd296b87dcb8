// SPDX-License-Identifier: GPL-3.0-or-later
// What the radio's answers become: a record of the tables or the held
// banks, a memory reported, a store's check.
#include "transfer/TransferRunner.h"

#include "memory/model/MemoryBank.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferRunnerParts.h"

using namespace TransferRunnerParts;

bool TransferRunner::compare(const StoreEffect &e) const
{
    const RadioSnapshot &s = m_radio.snapshot();
    MemoryDataSet radio;
    radio.setFrequencyA(double(s.aVfoQrg) / 1000.0);
    radio.setFrequencyB(double(s.bVfoQrg) / 1000.0);
    radio.setModeA(s.aMode);
    radio.setModeB(s.bMode);
    radio.setSplit(s.splitIsOn);
    return e.heldBy(radio);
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
        r.setFrequencyA(double(s.aVfoQrg) / 1000.0);
        r.setFrequencyB(double(s.bVfoQrg) / 1000.0);
        r.setModeA(s.aMode);
        r.setModeB(s.bMode);
        r.setSplit(s.splitIsOn);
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
        radio.setFrequencyA(double(s.aVfoQrg) / 1000.0);
        radio.setFrequencyB(double(s.bVfoQrg) / 1000.0);
        radio.setModeA(s.aMode);
        radio.setModeB(s.bMode);
        radio.setSplit(s.splitIsOn);
    }
    MemoryRef own = ref;
    if (own.bank == MemoryRef::Bank::HeldBands)
        own.bank = MemoryRef::Bank::Bands;
    else if (own.bank == MemoryRef::Bank::HeldGroups)
        own.bank = MemoryRef::Bank::Groups;
    emit memoryReported(own, radio);
}
