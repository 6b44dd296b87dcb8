// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferPlan.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <functional>

class MemoryDataSet;
class MemoryTransfer;
class RadioKnownState;

// What a transfer teaches about the radio's memories: every memory the
// runner reports (read, or read back after a store) is known to hold what
// it reported, learned now; a memory stored and not read back, or read back
// differently, or whose store the transfer stopped inside, may hold
// anything and is forgotten. Told of each transfer's start and end by the
// one who owns them, at its fixed points.
class KnownStateLearner : public QObject
{
    Q_OBJECT
public:
    // `now` gives the time a memory is learned (UTC; the wall clock unless
    // given).
    KnownStateLearner(MemoryTransfer &transfer, RadioKnownState &known,
                      std::function<QDateTime()> now = {}, QObject *parent = nullptr);

    // The memories reported by the transfer under way or the last one, each
    // once, in the order first reported.
    const QList<MemoryRef> &reported() const { return m_reported; }

    void transferStarted();
    // Forgets what the stores left uncertain; knownStateChanged() when the
    // transfer learned or forgot anything.
    void transferFinished();

signals:
    void knownStateChanged();

private:
    void memoryReported(const MemoryRef &ref, const MemoryDataSet &radio);

    MemoryTransfer &m_transfer;
    RadioKnownState &m_known;
    std::function<QDateTime()> m_now;
    QList<MemoryRef> m_reported;
    bool m_learned = false; // by the transfer under way
};
