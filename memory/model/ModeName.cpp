// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/ModeName.h"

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
    // The radio's reversed modes have no mode index: a memory written from
    // one would come back as the plain mode, so they are refused by name.
    if (t == QLatin1String("CW REV") || t == QLatin1String("CWR") ||
        t == QLatin1String("DATA REV")) {
        if (reason)
            *reason = QCoreApplication::translate(
                          "ModeName", "mode \"%1\" (reversed) cannot be kept: memdeck's memories "
                                      "hold %2; choose one of them")
                          .arg(text.trimmed(), names().join(QStringLiteral(", ")));
        return false;
    }
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok && n >= -1 && n < names().size()) {
        *modeIndex = n;
        return true;
    }
    if (ok) {
        if (reason)
            *reason = QCoreApplication::translate(
                          "ModeName", "mode %1 is not one the radio has; the modes are %2")
                          .arg(QString::number(n), names().join(QStringLiteral(", ")));
        return false;
    }
    if (reason)
        *reason = QCoreApplication::translate("ModeName", "unknown mode \"%1\"; the modes are %2")
                      .arg(text.trimmed(), names().join(QStringLiteral(", ")));
    return false;
}
