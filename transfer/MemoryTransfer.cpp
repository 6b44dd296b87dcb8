// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/MemoryTransfer.h"

#include "memory/model/MemoryBank.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferMessages.h"

MemoryTransfer::MemoryTransfer(RadioInterface &radio, Clock &clock, MemoryBank &bands,
                               MemoryBank &groups, QObject *parent)
    : QObject(parent), m_radio(radio), m_bands(bands), m_groups(groups),
      m_runner(radio, clock, bands, groups)
{
    connect(&m_runner, &TransferRunner::started, this, &MemoryTransfer::started);
    connect(&m_runner, &TransferRunner::listChanged, this, &MemoryTransfer::listChanged);
    connect(&m_runner, &TransferRunner::progress, this, &MemoryTransfer::progress);
    connect(&m_runner, &TransferRunner::finished, this, &MemoryTransfer::finished);
}

bool MemoryTransfer::run(const TransferPlan &plan)
{
    // Checking proves every recall and band, reads included.
    return m_runner.start(plan, m_pacing, checking() || plan.checked);
}

bool MemoryTransfer::checking() const
{
    return m_checkWrites || m_radio.isShared();
}

bool MemoryTransfer::isShared() const
{
    return m_radio.isShared();
}

bool MemoryTransfer::readAllBand(int band)
{
    return run(TransferPlanner::readAllBand(m_bands, band));
}

bool MemoryTransfer::writeAllBand(int band)
{
    return run(writeAllBandPlan(band));
}

bool MemoryTransfer::readVfoIntoBandMem(int band, int slot)
{
    return run(TransferPlanner::readVfoIntoBandMem(m_bands, band, slot));
}

bool MemoryTransfer::writeBandMem(int band, int slot)
{
    return run(writeBandMemPlan(band, slot));
}

bool MemoryTransfer::readGpGroup(int group)
{
    return run(TransferPlanner::readGpGroup(m_groups, group));
}

bool MemoryTransfer::writeGpGroup(int group)
{
    return run(writeGpGroupPlan(group));
}

bool MemoryTransfer::writeGpMem(int group, int slot, qint64 channel)
{
    return run(writeGpMemPlan(group, slot, channel));
}

bool MemoryTransfer::readVfoIntoGpMem(int group, int slot)
{
    return run(TransferPlanner::readVfoIntoGpMem(m_groups, group, slot));
}

bool MemoryTransfer::readEverything()
{
    return run(TransferPlanner::readEverything(m_bands, m_groups));
}

bool MemoryTransfer::writeEverything(bool readFirst)
{
    return run(writeEverythingPlan(readFirst));
}

bool MemoryTransfer::compareBand(int band)
{
    return run(TransferPlanner::compareBand(m_bands, band));
}

bool MemoryTransfer::compareGroup(int group)
{
    return run(TransferPlanner::compareGroup(m_groups, group));
}

bool MemoryTransfer::compareEverything()
{
    return run(TransferPlanner::compareEverything(m_bands, m_groups));
}

bool MemoryTransfer::compareMemory(const MemoryRef &ref)
{
    return run(TransferPlanner::compareMemory(m_bands, m_groups, ref));
}

bool MemoryTransfer::writeMemories(const QList<MemoryRef> &refs)
{
    return run(writeMemoriesPlan(refs));
}

TransferPlan MemoryTransfer::writeAllBandPlan(int band) const
{
    return TransferPlanner::writeAllBand(m_bands, band, checking());
}

TransferPlan MemoryTransfer::writeBandMemPlan(int band, int slot) const
{
    return TransferPlanner::writeBandMem(m_bands, band, slot, checking());
}

TransferPlan MemoryTransfer::writeGpGroupPlan(int group) const
{
    return TransferPlanner::writeGpGroup(m_groups, group, checking());
}

TransferPlan MemoryTransfer::writeGpMemPlan(int group, int slot, qint64 channel) const
{
    return TransferPlanner::writeGpMem(m_groups, group, slot, channel, checking());
}

TransferPlan MemoryTransfer::writeEverythingPlan(bool readFirst) const
{
    return TransferPlanner::writeEverything(m_bands, m_groups, checking(), readFirst);
}

TransferPlan MemoryTransfer::writeMemoriesPlan(const QList<MemoryRef> &refs) const
{
    // Always checked: what the check reads back is what the next one compares with.
    return TransferPlanner::writeMemories(m_bands, m_groups, refs, true);
}

RadioKnownState::Model MemoryTransfer::radioModel() const
{
    return m_radio.snapshot().kX3isConnected ? RadioKnownState::Model::KX3
                                             : RadioKnownState::Model::K3;
}

RadioKnownState::Model MemoryTransfer::portModel() const
{
    if (!m_radio.isConnected() || !m_radio.snapshot().modelReported)
        return RadioKnownState::Model::None;
    return radioModel();
}

bool MemoryTransfer::isConnected() const
{
    return m_radio.isConnected();
}

QString MemoryTransfer::noRadioMessage() const
{
    return TransferMessages::noRadio(m_radio.linkStatus());
}
