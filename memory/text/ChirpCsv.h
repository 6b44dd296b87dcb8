// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/text/ImportProblem.h"
#include "memory/text/MemoryImport.h"

#include <QByteArray>
#include <QStringList>

// CHIRP's generic CSV, for the general-purpose channels.
//
// Written as CHIRP writes it: its header
//     Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,
//     DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,
//     Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE
// then one row per channel that has a VFO A frequency (CHIRP leaves empty
// memories out): Location = channel number, Name = the memory's name (one
// that reads as a formula written as text), Frequency = VFO A in MHz with
// 6 decimals, Duplex "split" with Offset = VFO B in MHz when split is on
// (otherwise Duplex empty and Offset 0.000000), Mode from VFO A's mode (CW,
// LSB, USB, FM, AM; DATA FSK D as RTTY, the other data modes as DIG), and
// CHIRP's own defaults in the tone, step and power columns. Comment holds
//     memdeck: VFO A kHz=14070.000, mode A=DATA PSK D, VFO B kHz=14070.000,
//     mode B=USB
// so that the exact data mode and VFO B come back, as long as the row's
// Frequency and Mode still say what the comment says (a row retuned in
// CHIRP takes nothing from it, and the import says so; a comment without
// VFO A, as earlier versions wrote, is checked by its mode alone). No byte-order mark,
// CRLF line ends (Python's csv module, which CHIRP uses).
//
// Read by header names: columns in any order, unknown columns ignored, a
// UTF-8 byte-order mark and CHIRP's comment lines (a row whose first cell
// begins with "#", before or after the header) skipped; rows with
// Frequency 0 or empty are skipped and counted. Duplex "split" takes Offset
// as VFO B; "+" and "-" are a split with VFO B = Frequency ± Offset; empty
// (or CHIRP's "off") is no split with VFO B = VFO A. Modes: CW, NCW, CWR
// -> CW; LSB; USB; RTTY, RTTYR, FSK, FSKR -> DATA FSK D; DIG, PKT ->
// DATA A; FM, NFM, WFM -> FM; AM, NAM -> AM (the narrow and wide ones
// counted for the user); the Comment written above refines them. A Location above 99, a mode the
// radio does not have (DV, DMR, ...) or an unreadable cell refuses the whole file with row, column
// and reason, and so does a Name longer than a memory's name may be or
// holding control characters; a file with a Name column sets the names of
// its channels. Channels without a row are left as they are.
class ChirpCsv
{
public:
    static const QStringList &header();
    // CHIRP's Mode for a mode index; empty for no mode.
    static QString chirpMode(qint64 modeIndex);

    // Channels of memory groups first..last (0..9 for all of them; group 10
    // is never written).
    static QByteArray write(const MemoryBank &groups, int firstGroup, int lastGroup);

    static bool read(const QByteArray &data, MemoryImport *result, ImportProblem *problem);
    // For one memory group: channels of one group only, put into the same
    // slots of `group`.
    static bool readGroup(const QByteArray &data, int group, MemoryImport *result,
                          ImportProblem *problem);
};
