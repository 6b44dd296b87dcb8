// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/TransferPlanner.h"

#include "link/ReplyParser.h"
#include "memory/model/MemoryBank.h"
#include "memory/model/MemoryName.h"
#include "transfer/DigitFormatter.h"
#include "transfer/PlanSteps.h"
#include "transfer/TransferMessages.h"

#include <cmath>
#include <iterator>

using namespace PlanSteps;

double TransferPlan::totalWait(bool kx3) const
{
    double total = 0;
    for (const TransferStep &s : steps)
        total += kx3 && s.modelDependent ? s.kx3Wait : s.wait;
    return total;
}

QString TransferPlanner::memoryQuery()
{
    // DB comes last so that an empty memory's "NOT SET" overrides the
    // replies before it; DT follows both mode queries so it can complete a
    // data mode.
    return QStringLiteral("FA;FB;MD;MD$;DT;FT;DB;");
}

QString TransferPlanner::vfoQuery()
{
    return QStringLiteral("FA;FB;MD;MD$;DT;FT;");
}

QString TransferPlanner::bandName(int band)
{
    const QString name = MemoryName::bandName(band);
    return name.isEmpty() ? TransferMessages::tr("band %1").arg(band) : name;
}

// --- Band quick memories ------------------------------------------------------

TransferPlan TransferPlanner::readAllBand(const MemoryBank &bands, int band)
{
    if (!bands.contains(band, 0))
        return noSuchMemory();
    Builder b;
    // A quick memory's recall on another band reads that band's slots, or
    // moves the radio itself: nothing is recalled until the band is shown.
    b.addLead(bandStep(band, 1.0, true));
    for (int slot = 0; slot < MemoryBank::BandSlots; ++slot)
        addBandRead(b, band, slot);
    b.plan.doneMessage = TransferMessages::tr("Read %1").arg(bandMemoriesName(band));
    return b.plan;
}

TransferPlan TransferPlanner::writeAllBand(const MemoryBank &bands, int band, bool checkWrites)
{
    if (!bands.contains(band, 0))
        return noSuchMemory();
    Builder b;
    b.plan.checked = checkWrites;
    // The slot keys store into the band the radio is on: a radio left on
    // another band would overwrite that band's memories.
    b.addLead(bandStep(band, 1.0, true));
    int uncheckable = 0;
    for (int slot = 0; slot < MemoryBank::BandSlots; ++slot) {
        const QString name = MemoryName::shown(BankKind::Bands, band, slot);
        b.beginMemory(name, TransferMessages::tr("Writing %1").arg(name), bandRef(band, slot),
                      quickMemoryChannel(band, slot), true);
        // No record is skipped: an unset one still gets its store and slot keys.
        addBandStore(b, bands.record(band, slot), band, slot, 1.0, checkWrites);
        uncheckable += b.plan.memories.last().uncheckable ? 1 : 0;
    }
    b.plan.doneMessage = sentMessage(bandMemoriesName(band), checkWrites);
    if (uncheckable > 0)
        b.plan.doneMessage +=
            TransferMessages::tr("; %1 without a frequency took what the VFOs held, not checked")
                .arg(uncheckable);
    return b.plan;
}

TransferPlan TransferPlanner::readVfoIntoBandMem(const MemoryBank &bands, int band, int slot)
{
    if (!bands.contains(band, slot))
        return noSuchMemory();
    Builder b;
    const QString name = MemoryName::shown(BankKind::Bands, band, slot);
    b.beginMemory(name, TransferMessages::tr("Reading the VFOs into %1").arg(name),
                  bandRef(band, slot), -1, false);
    Step change = bandStep(band, 0.4, true);
    // Refused, the VFOs still show another band.
    change.refusable = true;
    b.add(change);
    b.add(queryStep(false, 0.2, Step::Use::Copy, bandRef(band, slot)));
    b.plan.doneMessage = TransferMessages::tr("Read the VFOs into %1").arg(name);
    return b.plan;
}

TransferPlan TransferPlanner::writeBandMem(const MemoryBank &bands, int band, int slot,
                                           bool checkWrites)
{
    if (!bands.contains(band, slot))
        return noSuchMemory();
    const MemoryDataSet &record = bands.record(band, slot);
    // Refused before the port is looked at: the record is at fault whether
    // or not a radio is there, and the user should hear about that first.
    if (!record.isStorable())
        return refused(TransferMessages::tr("M%1 of %2 has no frequency or mode to store")
                           .arg(slot + 1)
                           .arg(bandName(band)));
    Builder b;
    b.plan.checked = checkWrites;
    // Unchecked, no band command: the band only locates the record.
    // Checked, the radio is put on the record's band and must report it
    // before anything is stored.
    if (checkWrites)
        b.addLead(bandStep(band, 1.0, true));
    const QString name = MemoryName::shown(BankKind::Bands, band, slot);
    b.beginMemory(name, TransferMessages::tr("Writing %1").arg(name), bandRef(band, slot),
                  quickMemoryChannel(band, slot), true);
    addBandStore(b, record, band, slot, 0.1, checkWrites);
    b.plan.doneMessage = sentMessage(name, checkWrites);
    if (b.plan.memories.last().uncheckable)
        b.plan.doneMessage +=
            TransferMessages::tr("; without a frequency it took what the VFOs held");
    return b.plan;
}

// --- General-purpose memories -------------------------------------------------

TransferPlan TransferPlanner::readGpGroup(const MemoryBank &groups, int group)
{
    if (!groups.contains(group, 0))
        return noSuchMemory();
    Builder b;
    for (int slot = 0; slot < MemoryBank::GroupSlots; ++slot)
        addGpRead(b, group, slot);
    b.plan.doneMessage = TransferMessages::tr("Read %1").arg(
        channelsName(gpChannel(group, 0), gpChannel(group, MemoryBank::GroupSlots - 1)));
    return b.plan;
}

TransferPlan TransferPlanner::writeGpGroup(const MemoryBank &groups, int group, bool checkWrites)
{
    if (!groups.contains(group, 0))
        return noSuchMemory();
    Builder b;
    b.plan.checked = checkWrites;
    int emptied = 0;
    for (int slot = 0; slot < MemoryBank::GroupSlots; ++slot) {
        const qint64 channel = gpChannel(group, slot);
        const QString name = MemoryName::shownChannel(int(channel));
        b.beginMemory(name, TransferMessages::tr("Writing %1").arg(name), groupRef(group, slot),
                      int(channel), true);
        const MemoryDataSet &r = groups.record(group, slot);
        emptied += r.isStorable() ? 0 : 1;
        addGpStore(b, r, channel, groupRef(group, slot), checkWrites);
    }
    b.plan.reloadAtEnd = {MemoryRef::groupList(group)};
    b.plan.doneMessage =
        sentMessage(channelsName(gpChannel(group, 0), gpChannel(group, MemoryBank::GroupSlots - 1)),
                    checkWrites);
    if (emptied > 0)
        b.plan.doneMessage +=
            TransferMessages::tr("; emptied %1 without frequency or mode").arg(emptied);
    return b.plan;
}

TransferPlan TransferPlanner::writeGpMem(const MemoryBank &groups, int group, int slot,
                                         qint64 channel, bool checkWrites)
{
    if (!groups.contains(group, slot))
        return noSuchMemory();
    const MemoryDataSet &record = groups.record(group, slot);
    Builder b;
    b.plan.checked = checkWrites;
    const QString name = MemoryName::shownChannel(int(channel));
    b.beginMemory(name, TransferMessages::tr("Writing %1").arg(name), groupRef(group, slot),
                  int(channel), true);
    addGpStore(b, record, channel, groupRef(group, slot), checkWrites);
    // A record that cannot be stored is emptied on the way.
    b.plan.reloadAtEnd = {MemoryRef::groupList(group)};
    b.plan.doneMessage =
        record.isStorable()
            ? sentMessage(name, checkWrites)
            : TransferMessages::tr("Emptied %1: it had no frequency or mode").arg(name);
    return b.plan;
}

TransferPlan TransferPlanner::readVfoIntoGpMem(const MemoryBank &groups, int group, int slot)
{
    if (!groups.contains(group, slot))
        return noSuchMemory();
    Builder b;
    const QString name = MemoryName::shownChannel(int(gpChannel(group, slot)));
    b.beginMemory(name, TransferMessages::tr("Reading the VFOs into %1").arg(name),
                  groupRef(group, slot), -1, false);
    // The VFOs always hold something, so there is no empty-form test here.
    b.add(queryStep(false, 0.2, Step::Use::Copy, groupRef(group, slot)));
    b.plan.doneMessage = TransferMessages::tr("Read the VFOs into %1").arg(name);
    return b.plan;
}

// --- The whole radio ----------------------------------------------------------

TransferPlan TransferPlanner::readEverything(const MemoryBank &bands, const MemoryBank &groups)
{
    TransferPlan plan;
    for (int band = 0; band < MemoryBank::BandCount; ++band)
        append(plan, readAllBand(bands, band));
    for (int group = 0; group < FileGroups; ++group)
        append(plan, readGpGroup(groups, group));
    plan.doneMessage = TransferMessages::tr("Read every memory: %1 M1\u2013%2 M4 and %3")
                           .arg(bandName(0), bandName(MemoryBank::BandCount - 1),
                                channelsName(0, FileGroups * MemoryBank::GroupSlots - 1));
    return plan;
}

namespace {

// A read plan turned into one that reads into the held banks.
TransferPlan intoHeld(TransferPlan plan)
{
    for (TransferStep &s : plan.steps) {
        if (s.target.bank == MemoryRef::Bank::Bands)
            s.target.bank = MemoryRef::Bank::HeldBands;
        else if (s.target.bank == MemoryRef::Bank::Groups)
            s.target.bank = MemoryRef::Bank::HeldGroups;
    }
    plan.reloadAtEnd.clear();
    return plan;
}

} // namespace

TransferPlan TransferPlanner::compareBand(const MemoryBank &bands, int band)
{
    TransferPlan plan = intoHeld(readAllBand(bands, band));
    if (!plan.isRefused())
        plan.doneMessage =
            TransferMessages::tr("Compared %1 with the radio").arg(bandMemoriesName(band));
    return plan;
}

TransferPlan TransferPlanner::compareGroup(const MemoryBank &groups, int group)
{
    TransferPlan plan = intoHeld(readGpGroup(groups, group));
    if (!plan.isRefused())
        plan.doneMessage = TransferMessages::tr("Compared %1 with the radio")
                               .arg(channelsName(gpChannel(group, 0),
                                                 gpChannel(group, MemoryBank::GroupSlots - 1)));
    return plan;
}

TransferPlan TransferPlanner::compareMemory(const MemoryBank &bands, const MemoryBank &groups,
                                            const MemoryRef &ref)
{
    Builder b;
    QString name;
    if (ref.bank == MemoryRef::Bank::Bands && bands.contains(ref.list, ref.slot)) {
        // The recall of a quick memory reaches only the band the radio is on.
        b.addLead(bandStep(ref.list, 1.0, true));
        addBandRead(b, ref.list, ref.slot);
        name = MemoryName::shown(BankKind::Bands, ref.list, ref.slot);
    } else if (ref.bank == MemoryRef::Bank::Groups && groups.contains(ref.list, ref.slot)) {
        addGpRead(b, ref.list, ref.slot);
        name = MemoryName::shownChannel(int(gpChannel(ref.list, ref.slot)));
    } else {
        return noSuchMemory();
    }
    TransferPlan plan = intoHeld(b.plan);
    plan.doneMessage = TransferMessages::tr("Compared %1 with the radio").arg(name);
    return plan;
}

TransferPlan TransferPlanner::compareEverything(const MemoryBank &bands, const MemoryBank &groups)
{
    TransferPlan plan = intoHeld(readEverything(bands, groups));
    plan.doneMessage = TransferMessages::tr("Compared every memory with the radio");
    return plan;
}

TransferPlan TransferPlanner::writeMemories(const MemoryBank &bands, const MemoryBank &groups,
                                            const QList<MemoryRef> &refs, bool checkWrites)
{
    TransferPlan plan;
    plan.checked = checkWrites;
    const auto named = [&refs](MemoryRef::Bank bank, int list, int slot) {
        return refs.contains(MemoryRef{bank, list, slot});
    };
    QStringList names;
    for (int band = 0; band < MemoryBank::BandCount; ++band) {
        Builder b;
        b.plan.checked = checkWrites;
        for (int slot = 0; slot < MemoryBank::BandSlots; ++slot) {
            if (!named(MemoryRef::Bank::Bands, band, slot))
                continue;
            // The slot keys store into the band the radio is on.
            if (b.plan.steps.isEmpty())
                b.addLead(bandStep(band, 1.0, true));
            const QString name = MemoryName::shown(BankKind::Bands, band, slot);
            b.beginMemory(name, TransferMessages::tr("Writing %1").arg(name), bandRef(band, slot),
                          quickMemoryChannel(band, slot), true);
            addBandStore(b, bands.record(band, slot), band, slot, 1.0, checkWrites);
            names << name;
        }
        append(plan, b.plan);
    }
    for (int group = 0; group < MemoryBank::GroupCount; ++group) {
        for (int slot = 0; slot < MemoryBank::GroupSlots; ++slot) {
            if (!named(MemoryRef::Bank::Groups, group, slot))
                continue;
            const qint64 channel = gpChannel(group, slot);
            append(plan, writeGpMem(groups, group, slot, channel, checkWrites));
            names << MemoryName::shownChannel(int(channel));
        }
    }
    if (names.isEmpty())
        return refused(TransferMessages::tr("No memory to write"));
    plan.doneMessage = sentMessage(names.join(QStringLiteral(", ")), checkWrites);
    return plan;
}

TransferPlan TransferPlanner::writeEverything(const MemoryBank &bands, const MemoryBank &groups,
                                              bool checkWrites, bool readFirst)
{
    TransferPlan plan;
    if (readFirst) {
        plan = readEverything(bands, groups);
        for (TransferStep &s : plan.steps) {
            if (s.target.bank == MemoryRef::Bank::Bands)
                s.target.bank = MemoryRef::Bank::HeldBands;
            else if (s.target.bank == MemoryRef::Bank::Groups)
                s.target.bank = MemoryRef::Bank::HeldGroups;
        }
        for (PlannedMemory &m : plan.memories)
            m.action = TransferMessages::tr("%1 for the backup").arg(m.action);
        TransferStep held;
        held.kind = TransferStep::Kind::HeldRead;
        held.memory = int(plan.memories.size());
        held.safePoint = true;
        plan.steps.append(held);
    }
    plan.checked = checkWrites;
    int uncheckable = 0;
    int emptied = 0;
    for (int band = 0; band < MemoryBank::BandCount; ++band)
        append(plan, writeAllBand(bands, band, checkWrites));
    for (const PlannedMemory &m : std::as_const(plan.memories))
        uncheckable += m.uncheckable ? 1 : 0;
    for (int group = 0; group < FileGroups; ++group) {
        append(plan, writeGpGroup(groups, group, checkWrites));
        for (int slot = 0; slot < MemoryBank::GroupSlots; ++slot)
            emptied += groups.record(group, slot).isStorable() ? 0 : 1;
    }
    int written = 0;
    for (const PlannedMemory &m : std::as_const(plan.memories))
        written += m.write ? 1 : 0;
    plan.doneMessage =
        sentMessage(TransferMessages::tr("every memory (%1)").arg(written), checkWrites);
    if (uncheckable > 0)
        plan.doneMessage +=
            TransferMessages::tr("; %1 band memories without a frequency took what the VFOs held, "
                                 "not checked")
                .arg(uncheckable);
    if (emptied > 0)
        plan.doneMessage +=
            TransferMessages::tr("; emptied %1 channels without frequency or mode").arg(emptied);
    return plan;
}
