// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How files and the clipboard name memories: band quick memories as
// "160 m M1" ... "6 m M4", general-purpose channels as "00" ... "99".
class MemoryName
{
public:
    // "160 m", "80 m", ..., "6 m" for band index 0..10; empty otherwise.
    static QString bandName(int band);
    // "20 m M3" for band 5, slot 2.
    static QString bandMemory(int band, int slot);
    // Two digits at least: "07", "42", "105".
    static QString channel(int number);

    // Reads "20 m M3" back (case and spacing free: "20m m3"); false when it
    // names no band memory.
    static bool parseBandMemory(const QString &text, int *band, int *slot);
    // Reads a channel number: digits only, leading zeros allowed.
    static bool parseChannel(const QString &text, int *number);
};
