// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReplyParser.h"

#include <limits>

namespace {

bool fits(QStringView reply, const char *prefix, qsizetype minLength)
{
    return reply.size() >= minLength && reply.startsWith(QLatin1String(prefix));
}

// Sub-mode code 0..3 to mode index.
qint64 subModeIndex(qint64 n)
{
    static const qint64 table[] = {6, 5, 3, 4};
    return table[n];
}

} // namespace

qint64 ReplyParser::numberAt(QStringView text, qsizetype position)
{
    qsizetype i = position;
    const qsizetype n = text.size();
    // strtol-style: skip C white space.
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v')
            ++i;
        else
            break;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr qint64 maxValue = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            break;
        const int digit = c - u'0';
        if (value > (maxValue - digit) / 10)
            value = maxValue;
        else
            value = value * 10 + digit;
    }
    return negative ? -value : value;
}

void ReplyParser::analyseCommand(QStringView reply)
{
    RadioSnapshot &s = m_snapshot;
    ++s.replies;
    if (reply.startsWith(QLatin1String("DB")))
        ++s.dbReplies;
    if (reply.startsWith(QLatin1String("FT")))
        ++s.ftReplies;
    if (reply == QLatin1String("?"))
        ++s.busyReplies;

    if (fits(reply, "FA", 5)) {
        s.aVfoQrg = numberAt(reply, 2);
        ++s.faReplies;
    } else if (fits(reply, "FB", 5)) {
        s.bVfoQrg = numberAt(reply, 2);
        ++s.fbReplies;
    } else if (fits(reply, "FT", 3)) {
        s.splitIsOn = numberAt(reply, 2) > 0;
    } else if (fits(reply, "MD$", 4)) {
        applyModeRule(numberAt(reply, 3), s.bMode, s.bDataModeIsOn);
        ++s.mdBReplies;
    } else if (fits(reply, "MD", 3)) {
        applyModeRule(numberAt(reply, 2), s.aMode, s.aDataModeIsOn);
        // A bare "MD$" lands here too, yet reports no VFO A mode.
        if (!reply.startsWith(QLatin1String("MD$")))
            ++s.mdReplies;
    } else if (fits(reply, "DT", 3)) {
        applySubModeRule(numberAt(reply, 2));
    } else if (fits(reply, "OM", 15)) {
        s.kX3isConnected = numberAt(reply, 13) == 2;
        s.modelReported = true;
    } else if (fits(reply, "DB", 3)) {
        if (reply.mid(2).startsWith(QLatin1String("NOT SET"))) {
            s.aVfoQrg = 0;
            s.bVfoQrg = 0;
            s.aMode = -1;
            s.bMode = -1;
        }
    }
}

void ReplyParser::applyModeRule(qint64 n, qint64 &mode, bool &dataFlag)
{
    dataFlag = false;
    switch (n) {
    case 1:
        mode = 1;
        break;
    case 2:
        mode = 2;
        break;
    case 3:
    case 7:
        mode = 0;
        break;
    case 4:
        mode = 7;
        break;
    case 5:
        mode = 8;
        break;
    default:
        // A data mode (6, 9) or an unknown code: the sub-mode decides later.
        dataFlag = true;
        break;
    }
}

void ReplyParser::applySubModeRule(qint64 n)
{
    if (n < 0 || n > 3)
        return;
    if (m_snapshot.aDataModeIsOn)
        m_snapshot.aMode = subModeIndex(n);
    if (m_snapshot.bDataModeIsOn)
        m_snapshot.bMode = subModeIndex(n);
}

QString ReplyParser::getMDstringForIdx(qint64 modeIndex)
{
    switch (modeIndex) {
    case 0:
        return QStringLiteral("MD3;");
    case 1:
        return QStringLiteral("MD1;");
    case 2:
        return QStringLiteral("MD2;");
    case 3:
        return QStringLiteral("MD6;DT2;");
    case 4:
        return QStringLiteral("MD6;DT3;");
    case 5:
        return QStringLiteral("MD6;DT1;");
    case 6:
        return QStringLiteral("MD6;DT0;");
    case 7:
        return QStringLiteral("MD4;");
    case 8:
        return QStringLiteral("MD5;");
    default:
        return {};
    }
}

QString ReplyParser::getMD2stringForIdx(qint64 modeIndex)
{
    switch (modeIndex) {
    case 0:
        return QStringLiteral("MD$3;");
    case 1:
        return QStringLiteral("MD$1;");
    case 2:
        return QStringLiteral("MD$2;");
    case 3:
    case 4:
    case 5:
    case 6:
        return QStringLiteral("MD$6;");
    case 7:
        return QStringLiteral("MD$4;");
    case 8:
        return QStringLiteral("MD$5;");
    default:
        return {};
    }
}
