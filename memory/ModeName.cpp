// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/ModeName.h"

#include <QCoreApplication>

#include <QHash>

const QStringList &ModeName::names()
{
    static const QStringList list{
        QStringLiteral("CW"),         QStringLiteral("LSB"),        QStringLiteral("USB"),
        QStringLiteral("DATA FSK D"), QStringLiteral("DATA PSK D"), QStringLiteral("DATA AFSK A"),
        QStringLiteral("DATA A"),     QStringLiteral("FM"),         QStringLiteral("AM"),
    };
    return list;
}

QString ModeName::text(qint64 modeIndex)
{
    if (modeIndex < 0)
        return QString();
    if (modeIndex < names().size())
        return names().at(int(modeIndex));
    return QString::number(modeIndex);
}

namespace {

QString normalized(const QString &text)
{
    QString t = text.toUpper();
    t.replace(QLatin1Char('-'), QLatin1Char(' '));
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    return t.simplified();
}

const QHash<QString, qint64> &aliases()
{
    static const QHash<QString, qint64> table = [] {
        QHash<QString, qint64> t;
        for (int i = 0; i < ModeName::names().size(); ++i)
            t.insert(ModeName::names().at(i), i);
        t.insert(QStringLiteral("CW REV"), 0);
        t.insert(QStringLiteral("CWR"), 0);
        t.insert(QStringLiteral("FSK D"), 3);
        t.insert(QStringLiteral("RTTY"), 3);
        t.insert(QStringLiteral("PSK D"), 4);
        t.insert(QStringLiteral("AFSK A"), 5);
        t.insert(QStringLiteral("DATA"), 6);
        return t;
    }();
    return table;
}

} // namespace

bool ModeName::parse(const QString &text, qint64 *modeIndex, QString *reason)
{
    const QString t = normalized(text);
    if (t.isEmpty()) {
        *modeIndex = -1;
        return true;
    }
    const auto it = aliases().constFind(t);
    if (it != aliases().constEnd()) {
        *modeIndex = it.value();
        return true;
    }
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok) {
        *modeIndex = n;
        return true;
    }
    if (reason)
        *reason = QCoreApplication::translate("ModeName", "unknown mode \"%1\"; the modes are %2")
                      .arg(text.trimmed(), names().join(QStringLiteral(", ")));
    return false;
}
