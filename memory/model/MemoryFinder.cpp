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

bool MemoryFinder::matches(const MemoryDataSet &record) const
{
    if (m_text.isEmpty())
        return false;
    // Half a hertz of slack: the frequencies are doubles in kHz.
    constexpr double slack = 0.0005;
    const auto inRange = [this](double kHz) {
        return kHz >= 1.0 && kHz >= m_fromKHz - slack && kHz < m_toKHz - slack;
    };
    if (m_isFrequency && (inRange(record.frequencyA()) ||
                          (record.frequencyA() >= 1.0 && inRange(record.frequencyB()))))
        return true;
    if (m_mode >= 0 && record.frequencyA() >= 1.0 &&
        (record.modeA() == m_mode || record.modeB() == m_mode))
        return true;
    return record.name().contains(m_text, Qt::CaseInsensitive);
}

QList<MemoryFinder::Hit> MemoryFinder::findAll(const MemoryBank &bands,
                                               const MemoryBank &groups) const
{
    QList<Hit> hits;
    for (int b = 0; b < bands.listCount(); ++b) {
        for (int s = 0; s < bands.slotCount(); ++s) {
            if (matches(bands.record(b, s)))
                hits.append({BankKind::Bands, b, s});
        }
    }
    // Groups 0-9: the ones with tables.
    for (int g = 0; g < qMin(groups.listCount(), 10); ++g) {
        for (int s = 0; s < groups.slotCount(); ++s) {
            if (matches(groups.record(g, s)))
                hits.append({BankKind::Groups, g, s});
        }
    }
    return hits;
}
