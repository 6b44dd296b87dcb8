// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/DigitFormatter.h"

#include <cmath>

QString DigitFormatter::format(double value) const
{
    if (!std::isfinite(value))
        return {};
    // nearbyint in the default rounding mode rounds half to even.
    const double rounded = std::nearbyint(value);
    if (!(rounded > -9.2233720368547758e18 && rounded < 9.2233720368547758e18))
        return {};
    return format(static_cast<qint64>(rounded));
}

QString DigitFormatter::format(qint64 value) const
{
    const bool negative = value < 0;
    // Work on the unsigned magnitude so the smallest qint64 has one too.
    const quint64 magnitude =
        negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = QString::number(magnitude);
    if (digits.size() < m_minimumDigits)
        digits.prepend(QString(m_minimumDigits - digits.size(), QLatin1Char('0')));
    if (negative)
        digits.prepend(QLatin1Char('-'));
    return digits;
}

QString frequencyText(double kHz)
{
    static const DigitFormatter formatter(11);
    return formatter.format(kHz * 1000.0);
}

QString channelText(qint64 channel)
{
    static const DigitFormatter formatter(3);
    return formatter.format(channel);
}
