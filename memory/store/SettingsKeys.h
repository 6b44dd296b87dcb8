// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAnyStringView>
#include <QLatin1StringView>

// Every key memdeck keeps in the user's settings, in one place, each with
// what it reads as while absent. Read and written through `Settings` (and,
// for the banks' recovery, `BankStore`).
namespace SettingsKeys {

// A key and the value an absent key reads as. Used where a key's name is
// wanted, it is that name.
template <typename T> struct Key
{
    QLatin1StringView name;
    T absent;

    constexpr operator QLatin1StringView() const { return name; }
    constexpr operator QAnyStringView() const { return name; }
};

// Nothing stands in for an absent key of this kind: it reads as empty (no
// text, no bytes, no list) or as missing.
struct NoValue
{
};

using FlagKey = Key<bool>;
// Text; a null default reads an absent key as a null text.
using TextKey = Key<QLatin1StringView>;
using DataKey = Key<NoValue>;

inline constexpr TextKey portName{QLatin1StringView("PortName"), {}};
inline constexpr TextKey baudRate{QLatin1StringView("BaudRate"), {}};
// "Fixed" or "Quick".
inline constexpr TextKey transferPacing{QLatin1StringView("TransferPacing"),
                                        QLatin1StringView("Fixed")};
inline constexpr FlagKey checkWrites{QLatin1StringView("CheckWrites"), true};
// Only "Don't show again" sets it.
inline constexpr FlagKey alertSeen{QLatin1StringView("AlertSeen"), false};
// Set once the first transfer through rigctld has told what sharing the
// radio means.
inline constexpr FlagKey sharedRadioNoticeSeen{QLatin1StringView("SharedRadioNoticeSeen"), false};
// Set once a long transfer with fixed waits has offered quick pacing,
// whatever the answer.
inline constexpr FlagKey quickPacingOffered{QLatin1StringView("QuickPacingOffered"), false};
inline constexpr DataKey windowGeometry{QLatin1StringView("WindowGeometry"), {}};
inline constexpr DataKey windowSplitter{QLatin1StringView("WindowSplitter"), {}};
// The banks, as keyed archives; absent, the banks start empty.
inline constexpr DataKey bandMemories{QLatin1StringView("AllBandMemories"), {}};
inline constexpr DataKey gpMemories{QLatin1StringView("AllGpMemories"), {}};
// The memories' names, as JSON, kept apart from the banks' archives.
inline constexpr DataKey memoryNames{QLatin1StringView("MemoryNames"), {}};
// What the radio last held, per memory, as JSON; beside the banks.
inline constexpr DataKey radioKnownMemories{QLatin1StringView("RadioKnownMemories"), {}};
// The last ten memory and CSV files imported or exported, newest first,
// each "kind:path" (see RecentFiles); absent, none.
inline constexpr DataKey recentFiles{QLatin1StringView("RecentFiles"), {}};

} // namespace SettingsKeys
