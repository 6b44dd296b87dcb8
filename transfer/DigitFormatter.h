// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Writes a number as a whole number of decimal digits with leading zeros to
// a minimum width, no grouping, no fraction: "00000000000" for frequencies in
// Hz, "000" for channel numbers. Rounds half to even, as a number formatter
// does by default.
class DigitFormatter
{
public:
    explicit DigitFormatter(int minimumDigits) : m_minimumDigits(minimumDigits) {}

    // Empty text for NaN, infinities and magnitudes no 64-bit integer holds:
    // callers then send no command rather than a malformed one.
    QString format(double value) const;
    QString format(qint64 value) const;

    int minimumDigits() const { return m_minimumDigits; }

private:
    int m_minimumDigits;
};

// The frequency text of a command: kHz times 1000, 11 digits at least.
QString frequencyText(double kHz);
// The channel text of a memory recall: at least 3 digits ("007").
QString channelText(qint64 channel);
