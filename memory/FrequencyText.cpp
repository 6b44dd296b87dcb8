// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/FrequencyText.h"

#include <QCoreApplication>

#include <QLocale>
#include <cmath>

QString FrequencyText::kHzText(double kHz)
{
    if (kHz == 0.0)
        return QString();
    const QString fixed = QString::number(kHz, 'f', 3);
    if (fixed.toDouble() == kHz)
        return fixed;
    return QString::number(kHz, 'g', QLocale::FloatingPointShortest);
}

QString FrequencyText::mhzText(double kHz)
{
    // Whole hertz first, so that 14060.0005 kHz does not print as 14.060000.
    const double hz = std::round(kHz * 1000.0);
    return QString::number(hz / 1e6, 'f', 6);
}

namespace {

bool isGroupSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) ||
           c == QChar(0x2009) || c == QLatin1Char('\'');
}

// A grouping mark must stand between groups of three digits.
bool groupsAreSound(const QString &integerPart, QChar mark)
{
    const QStringList groups = integerPart.split(mark);
    if (groups.size() < 2)
        return true;
    if (groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (int i = 1; i < groups.size(); ++i)
        if (groups.at(i).size() != 3)
            return false;
    return true;
}

} // namespace

bool FrequencyText::parse(const QString &text, Unit unit, double *kHz, QString *reason)
{
    QString t = text.trimmed();
    if (t.isEmpty()) {
        *kHz = 0.0;
        return true;
    }
    const QString lower = t.toLower();
    if (lower.endsWith(QLatin1String("khz"))) {
        unit = Unit::kHz;
        t.chop(3);
    } else if (lower.endsWith(QLatin1String("mhz"))) {
        unit = Unit::MHz;
        t.chop(3);
    }
    t = t.trimmed();

    // Spaces inside the number group thousands; drop them, keeping the
    // rest to check.
    QString n;
    for (QChar c : t) {
        if (isGroupSpace(c))
            continue;
        n.append(c);
    }

    const int lastDot = int(n.lastIndexOf(QLatin1Char('.')));
    const int lastComma = int(n.lastIndexOf(QLatin1Char(',')));
    const int dots = int(n.count(QLatin1Char('.')));
    const int commas = int(n.count(QLatin1Char(',')));
    QChar decimal;
    QChar grouping;
    if (dots && commas) {
        // The later one is the decimal mark; the other groups.
        decimal = lastDot > lastComma ? QLatin1Char('.') : QLatin1Char(',');
        grouping = lastDot > lastComma ? QLatin1Char(',') : QLatin1Char('.');
        if (n.count(decimal) != 1)
            decimal = QChar();
    } else if (dots == 1 || commas == 1) {
        decimal = dots ? QLatin1Char('.') : QLatin1Char(',');
    } else if (dots > 1 || commas > 1) {
        grouping = dots ? QLatin1Char('.') : QLatin1Char(',');
    }

    bool sound = !(dots && commas && decimal.isNull());
    if (sound && !grouping.isNull()) {
        const int at = decimal.isNull() ? int(n.size()) : int(n.indexOf(decimal));
        QString integerPart = n.left(at);
        if (integerPart.startsWith(QLatin1Char('-')) || integerPart.startsWith(QLatin1Char('+')))
            integerPart.remove(0, 1);
        sound = groupsAreSound(integerPart, grouping);
        n.remove(grouping);
    }
    if (sound && decimal == QLatin1Char(','))
        n.replace(QLatin1Char(','), QLatin1Char('.'));

    bool ok = false;
    double v = sound ? QLocale::c().toDouble(n, &ok) : 0.0;
    if (!ok || !std::isfinite(v)) {
        if (reason)
            *reason = QCoreApplication::translate("FrequencyText", "\"%1\" is not a frequency")
                          .arg(text.trimmed());
        return false;
    }
    // MHz text carries at most hertz; rounding there keeps 14.06 MHz at
    // 14060 kHz exactly instead of 14059.999999999998.
    if (unit == Unit::MHz)
        v = std::round(v * 1e6) / 1000.0;
    *kHz = v;
    return true;
}
