// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// Every key memdeck keeps in the user's settings, in one place. Read and
// written through `Settings` (and, for the banks' recovery, `BankStore`).
namespace SettingsKeys {

inline constexpr QLatin1StringView portName("PortName");
inline constexpr QLatin1StringView baudRate("BaudRate");
// "Fixed" or "Quick"; absent means "Fixed".
inline constexpr QLatin1StringView transferPacing("TransferPacing");
// Boolean; absent means true.
inline constexpr QLatin1StringView checkWrites("CheckWrites");
// Boolean; absent means false. Only "Don't show again" sets it.
inline constexpr QLatin1StringView alertSeen("AlertSeen");
// Boolean; absent means false. Set once the first transfer through rigctld
// has told what sharing the radio means.
inline constexpr QLatin1StringView sharedRadioNoticeSeen("SharedRadioNoticeSeen");
// Boolean; absent means false. Set once a long transfer with fixed waits
// has offered quick pacing, whatever the answer.
inline constexpr QLatin1StringView quickPacingOffered("QuickPacingOffered");
inline constexpr QLatin1StringView windowGeometry("WindowGeometry");
inline constexpr QLatin1StringView windowSplitter("WindowSplitter");
// The banks, as keyed archives.
inline constexpr QLatin1StringView bandMemories("AllBandMemories");
inline constexpr QLatin1StringView gpMemories("AllGpMemories");
// The memories' names, as JSON, kept apart from the banks' archives.
inline constexpr QLatin1StringView memoryNames("MemoryNames");
// What the radio last held, per memory, as JSON; beside the banks.
inline constexpr QLatin1StringView radioKnownMemories("RadioKnownMemories");
// The last ten memory and CSV files imported or exported, newest first,
// each "kind:path" (see RecentFiles).
inline constexpr QLatin1StringView recentFiles("RecentFiles");

} // namespace SettingsKeys
