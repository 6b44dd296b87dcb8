// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/RadioSnapshot.h"

#include <QString>
#include <QStringView>

// Turns one radio reply (the text before its ";") into a snapshot update,
// and converts mode indexes to the radio's mode commands.
class ReplyParser
{
public:
    void analyseCommand(QStringView reply);

    const RadioSnapshot &snapshot() const { return m_snapshot; }
    RadioSnapshot &snapshot() { return m_snapshot; }

    // VFO A mode command(s) for a mode index 0..8, e.g. "MD6;DT2;"; empty otherwise.
    static QString getMDstringForIdx(qint64 modeIndex);
    // VFO B mode command for 0..8, e.g. "MD$6;" (no sub-mode for VFO B); empty otherwise.
    static QString getMD2stringForIdx(qint64 modeIndex);

    // The leading decimal integer of `text` from `position` on: white space
    // skipped, optional sign, digits; 0 when no digit follows. Saturates
    // instead of overflowing on absurdly long digit runs.
    static qint64 numberAt(QStringView text, qsizetype position);

private:
    void applyModeRule(qint64 n, qint64 &mode, bool &dataFlag);
    void applySubModeRule(qint64 n);

    RadioSnapshot m_snapshot;
};
