// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/MemoryFinder.h"

#include "memory/model/ModeName.h"

#include <QRegularExpression>
#include <cmath>

MemoryFinder::MemoryFinder(const QString &text, QChar decimalPoint) : m_text(text.trimmed())
{
    if (m_text.isEmpty())
        return;
    const QString mark = QRegularExpression::escape(QString(decimalPoint));
    const QRegularExpression number(QStringLiteral("^(\\d+)(?:%1(\\d*))?\\s*(khz|mhz)?$").arg(mark),
                                    QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = number.match(m_text);
    if (m.hasMatch()) {
        const QString whole = m.captured(1), fraction = m.captured(2);
        const QString unit = m.captured(3).toLower();
        const double value =
            (whole + QLatin1Char('.') + (fraction.isEmpty() ? QStringLiteral("0") : fraction))
                .toDouble();
        const bool mhz = unit == QLatin1String("mhz") || (unit.isEmpty() && value < 1000.0);
        const double scale = mhz ? 1000.0 : 1.0;
        const double step = std::pow(10.0, -double(fraction.size()));
        m_isFrequency = true;
        m_fromKHz = value * scale;
        m_toKHz = (value + step) * scale;
    }
    // Not a number: perhaps a mode, as files and the clipboard name it.
    qint64 mode = -1;
    QString reason;
    if (!m_isFrequency && ModeName::parse(m_text, &mode, &reason))
        m_mode = mode;
}

QString MemoryFinder::matchedField(const MemoryDataSet &record) const
{
    if (m_text.isEmpty())
        return {};
    // Half a hertz of slack: the frequencies are doubles in kHz.
    constexpr double slack = 0.0005;
    const auto inRange = [this](double kHz) {
        return kHz >= 1.0 && kHz >= m_fromKHz - slack && kHz < m_toKHz - slack;
    };
    // The tables show no VFO B, nor any mode, without a VFO A frequency.
    const bool shown = record.frequencyA() >= 1.0;
    if (m_isFrequency && inRange(record.frequencyA()))
        return QStringLiteral("frequencyA");
    if (m_isFrequency && shown && inRange(record.frequencyB()))
        return QStringLiteral("frequencyB");
    if (m_mode >= 0 && shown && record.modeA() == m_mode)
        return QStringLiteral("modeA");
    if (m_mode >= 0 && shown && record.frequencyB() >= 1.0 && record.modeB() == m_mode)
        return QStringLiteral("modeB");
    if (record.name().contains(m_text, Qt::CaseInsensitive))
        return QStringLiteral("name");
    return {};
}

QList<MemoryFinder::Hit> MemoryFinder::findAll(const MemoryBank &bands,
                                               const MemoryBank &groups) const
{
    QList<Hit> hits;
    for (int b = 0; b < bands.listCount(); ++b) {
        for (int s = 0; s < bands.slotCount(); ++s) {
            if (const QString field = matchedField(bands.record(b, s)); !field.isEmpty())
                hits.append({BankKind::Bands, b, s, field});
        }
    }
    // Groups 0-9: the ones with tables.
    for (int g = 0; g < qMin(groups.listCount(), 10); ++g) {
        for (int s = 0; s < groups.slotCount(); ++s) {
            if (const QString field = matchedField(groups.record(g, s)); !field.isEmpty())
                hits.append({BankKind::Groups, g, s, field});
        }
    }
    return hits;
}
