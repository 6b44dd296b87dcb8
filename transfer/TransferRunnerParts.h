// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the runner's source files share: the probes it sends, its time
// bounds and a few questions about banks. Only they include this.

#include "transfer/BusyRetries.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferPlan.h"

#include <QString>

namespace TransferRunnerParts {

using Step = TransferStep;
using Msg = TransferMessages;

// The queries behind commands, which mark them taken or report what they did.
const QString FaProbe = QStringLiteral("FA;");
const QString BnProbe = QStringLiteral("BN;");
const QString McProbe = QStringLiteral("MC;");
const QString DbProbe = QStringLiteral("DB;");

// How long an answer may take after a busy radio was asked again.
constexpr double RetryAnswerTime = 0.5;
// Timer ends compare on the virtual clock's sums of seconds.
constexpr double Epsilon = 1e-9;

// The bounds of asking a memory again.
constexpr int RecallRetries = BusyRetries::RecallRetries;
constexpr double RedoDrainCeiling = BusyRetries::RedoDrainCeiling;
constexpr int LeastBusyRedos = BusyRetries::LeastBusyRedos;

inline bool isGroupBank(MemoryRef::Bank bank)
{
    return bank == MemoryRef::Bank::Groups || bank == MemoryRef::Bank::HeldGroups;
}

inline bool isHeld(MemoryRef::Bank bank)
{
    return bank == MemoryRef::Bank::HeldBands || bank == MemoryRef::Bank::HeldGroups;
}

// The largest frequency "FA" carries: eleven digits of hertz.
constexpr qint64 largestFa = 99'999'999'999;

} // namespace TransferRunnerParts
