// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Frequencies as text in files and on the clipboard.
class FrequencyText
{
public:
    enum class Unit
    {
        kHz,
        MHz
    };

    // kHz as text: 3 decimals when that is exact ("14060.000"), else the
    // shortest text that reads back as the same double; the empty text for 0
    // (no frequency).
    static QString kHzText(double kHz);
    // MHz with 6 decimals (1 Hz), as CHIRP writes them: "14.060000".
    static QString mhzText(double kHz);

    // Reads a number as people and spreadsheets write it: "7040.5",
    // "7040,5" (a decimal comma), "14,060.000" or "14.060,000" (grouped),
    // "14 060,5"; an optional unit after it ("kHz", "MHz", any case) wins
    // over `unit`. The result is in kHz. The empty text is 0. Returns false
    // with a reason for anything else (letters, two decimal points, NaN).
    static bool parse(const QString &text, Unit unit, double *kHz, QString *reason);
};
