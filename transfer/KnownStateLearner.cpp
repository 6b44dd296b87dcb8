// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/KnownStateLearner.h"

#include "memory/model/RadioKnownState.h"
#include "transfer/MemoryTransfer.h"

#include <utility>

namespace {

BankKind kindOf(const MemoryRef &ref)
{
    return ref.bank == MemoryRef::Bank::Bands ? BankKind::Bands : BankKind::Groups;
}

bool inBanks(const MemoryRef &ref)
{
    return ref.bank == MemoryRef::Bank::Bands || ref.bank == MemoryRef::Bank::Groups;
}

} // namespace

KnownStateLearner::KnownStateLearner(MemoryTransfer &transfer, RadioKnownState &known,
                                     std::function<QDateTime()> now, QObject *parent)
    : QObject(parent), m_transfer(transfer), m_known(known), m_now(std::move(now))
{
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTimeUtc(); };
    connect(&m_transfer.runner(), &TransferRunner::memoryReported, this,
            &KnownStateLearner::memoryReported);
}

void KnownStateLearner::memoryReported(const MemoryRef &ref, const MemoryDataSet &radio)
{
    m_known.learn(m_transfer.radioModel(), kindOf(ref), ref.list, ref.slot, radio, m_now());
    m_learned = true;
    if (!m_reported.contains(ref))
        m_reported.append(ref);
}

void KnownStateLearner::transferStarted()
{
    m_learned = false;
    m_reported.clear();
}

void KnownStateLearner::transferFinished()
{
    // A memory stored and not read back, or read back differently, may hold
    // anything now: what was known of it before is no longer so.
    const TransferResult &result = m_transfer.lastResult();
    for (const PlannedMemory &m : m_transfer.runner().plan().memories) {
        if (!m.write || !inBanks(m.ref))
            continue;
        if (result.storedUnchecked.contains(m.name) || result.failedChecks.contains(m.ref) ||
            result.stoppedInside == m.ref) {
            m_known.forget(kindOf(m.ref), m.ref.list, m.ref.slot);
            m_learned = true;
        }
    }
    if (std::exchange(m_learned, false))
        emit knownStateChanged();
}
