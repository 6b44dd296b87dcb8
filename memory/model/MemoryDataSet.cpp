// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/MemoryDataSet.h"

#include <QMetaType>

const QStringList &MemoryDataSet::fieldNames()
{
    static const QStringList names = {
        QStringLiteral("idNumber"), QStringLiteral("frequencyA"), QStringLiteral("frequencyB"),
        QStringLiteral("modeA"),    QStringLiteral("modeB"),      QStringLiteral("split"),
        QStringLiteral("writeTrx"), QStringLiteral("readVfo"),
    };
    return names;
}

void MemoryDataSet::setRadioValues(const MemoryDataSet &from)
{
    m_frequencyA = from.m_frequencyA;
    m_frequencyB = from.m_frequencyB;
    m_modeA = from.m_modeA;
    m_modeB = from.m_modeB;
    m_split = from.m_split;
}

QVariant MemoryDataSet::valueForKey(const QString &name) const
{
    if (name == QLatin1String("idNumber"))
        return QVariant::fromValue<qlonglong>(m_idNumber);
    if (name == QLatin1String("frequencyA"))
        return m_frequencyA;
    if (name == QLatin1String("frequencyB"))
        return m_frequencyB;
    if (name == QLatin1String("modeA"))
        return QVariant::fromValue<qlonglong>(m_modeA);
    if (name == QLatin1String("modeB"))
        return QVariant::fromValue<qlonglong>(m_modeB);
    if (name == QLatin1String("split"))
        return m_split;
    if (name == QLatin1String("writeTrx"))
        return m_writeTrx;
    if (name == QLatin1String("readVfo"))
        return m_readVfo;
    if (name == QLatin1String("name"))
        return m_name;
    return {};
}

namespace {

bool toInteger(const QVariant &v, qint64 *out)
{
    bool ok = false;
    qint64 n = 0;
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        // Truncate towards zero like a C cast, but refuse what no qint64 holds.
        if (!(d > -9.2233720368547758e18 && d < 9.2233720368547758e18))
            return false;
        n = static_cast<qint64>(d);
        ok = true;
        break;
    }
    case QMetaType::Bool:
        n = v.toBool() ? 1 : 0;
        ok = true;
        break;
    default:
        n = v.toLongLong(&ok);
        break;
    }
    if (ok)
        *out = n;
    return ok;
}

bool toReal(const QVariant &v, double *out)
{
    bool ok = false;
    const double d =
        v.metaType().id() == QMetaType::Bool ? (v.toBool() ? 1.0 : 0.0) : v.toDouble(&ok);
    if (v.metaType().id() == QMetaType::Bool)
        ok = true;
    if (ok)
        *out = d;
    return ok;
}

bool toFlag(const QVariant &v, bool *out)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        *out = v.toBool();
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        *out = v.toDouble() != 0.0;
        return true;
    default: {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (ok)
            *out = n != 0;
        return ok;
    }
    }
}

} // namespace

bool MemoryDataSet::setValueForKey(const QString &name, const QVariant &value)
{
    if (name == QLatin1String("writeTrx")) {
        m_writeTrx = value;
        return true;
    }
    if (name == QLatin1String("readVfo")) {
        m_readVfo = value;
        return true;
    }
    if (name == QLatin1String("name")) {
        if (value.typeId() != QMetaType::QString)
            return false;
        m_name = value.toString();
        return true;
    }
    if (name == QLatin1String("idNumber"))
        return toInteger(value, &m_idNumber);
    if (name == QLatin1String("modeA"))
        return toInteger(value, &m_modeA);
    if (name == QLatin1String("modeB"))
        return toInteger(value, &m_modeB);
    if (name == QLatin1String("frequencyA"))
        return toReal(value, &m_frequencyA);
    if (name == QLatin1String("frequencyB"))
        return toReal(value, &m_frequencyB);
    if (name == QLatin1String("split"))
        return toFlag(value, &m_split);
    return false;
}

bool MemoryDataSet::isStorable() const
{
    return m_frequencyA >= 1.0 && m_modeA >= 0;
}

void MemoryDataSet::setEmptyForm()
{
    m_frequencyA = 0.0;
    m_frequencyB = 0.0;
    m_modeA = -1;
    m_modeB = -1;
    m_split = false;
}

bool MemoryDataSet::operator==(const MemoryDataSet &o) const
{
    // Bitwise-equal doubles would treat NaN as unequal to itself; a record
    // holding NaN still equals its own copy.
    auto same = [](double a, double b) { return a == b || (a != a && b != b); };
    return m_idNumber == o.m_idNumber && same(m_frequencyA, o.m_frequencyA) &&
           same(m_frequencyB, o.m_frequencyB) && m_modeA == o.m_modeA && m_modeB == o.m_modeB &&
           m_split == o.m_split && m_name == o.m_name;
}
