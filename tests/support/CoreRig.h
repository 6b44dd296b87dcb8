// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "support/Records.h"
#include "support/ScriptedRadio.h"
#include "support/VirtualClock.h"
#include "transfer/MemoryTransfer.h"

#include <QtTest>

// A transfer wired to a scripted radio on a virtual clock, with everything
// it signals collected in order.
struct CoreRig
{
    VirtualClock clock;
    ScriptedRadio radio{clock};
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    MemoryTransfer transfer{radio, clock, bands, groups};

    QList<MemoryRef> tables; // lists redisplayed, in order
    QStringList progress;    // "Reading 20 m M3 3/4"
    QList<TransferOutcome> outcomes;
    QStringList messages;

    // Starts an operation and runs the clock until it has ended; its outcome.
    template <typename Operation> TransferOutcome run(Operation operation)
    {
        const qsizetype before = outcomes.size();
        operation();
        clock.runUntilIdle();
        if (outcomes.size() != before + 1) {
            qWarning("the transfer did not end once");
            return TransferOutcome(-1);
        }
        return outcomes.last();
    }

    CoreRig()
    {
        QObject::connect(&transfer, &MemoryTransfer::listChanged, &transfer,
                         [this](const MemoryRef &list) { tables.append(list); });
        QObject::connect(&transfer, &MemoryTransfer::progress, &transfer,
                         [this](const QString &step, int done, int total) {
                             progress.append(
                                 QStringLiteral("%1 %2/%3").arg(step).arg(done).arg(total));
                         });
        QObject::connect(&transfer, &MemoryTransfer::finished, &transfer,
                         [this](TransferOutcome outcome, const QString &message) {
                             outcomes.append(outcome);
                             messages.append(message);
                         });
    }
};

// The record's data alone; general-purpose records carry their channel number.
inline MemoryDataSet withoutId(MemoryDataSet r)
{
    r.setIdNumber(0);
    return r;
}

inline MemoryDataSet emptyForm()
{
    return makeRecord(0.0, 0.0, -1, -1, false);
}

inline ScriptedRadio::Contents contents(qint64 aHz, qint64 bHz, int aMode, int bMode,
                                        int dataSubMode = 0, bool split = false)
{
    return {aHz, bHz, aMode, bMode, dataSubMode, split};
}

inline char *toString(TransferOutcome outcome)
{
    static const char *const names[] = {"Done",     "Refused",   "NoRadio",    "NoReply",
                                        "LinkLost", "Cancelled", "CheckFailed"};
    const int i = int(outcome);
    return qstrdup(i >= 0 && i < 7 ? names[i] : "(none)");
}

namespace QTest {
template <> inline char *toString(const MemoryDataSet &r)
{
    return qstrdup(QStringLiteral("{A %1 kHz mode %2, B %3 kHz mode %4, split %5}")
                       .arg(r.frequencyA(), 0, 'f', 3)
                       .arg(r.modeA())
                       .arg(r.frequencyB(), 0, 'f', 3)
                       .arg(r.modeB())
                       .arg(r.split() ? 1 : 0)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

Q_DECLARE_METATYPE(MemoryDataSet)
Q_DECLARE_METATYPE(ScriptedRadio::Model)
