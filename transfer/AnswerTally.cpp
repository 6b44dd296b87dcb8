// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/AnswerTally.h"

#include "link/RadioSnapshot.h"
#include "link/ReplyParser.h"

bool LateAnswer::cameBy(const AnswerCounts &now) const
{
    // A query's answer ends with DB (memory query) or FT (VFO query).
    return now.fa - at.fa >= need.fa && now.ft - at.ft >= need.ft && now.db - at.db >= need.db &&
           now.mc - at.mc >= need.mc && now.bn - at.bn >= need.bn;
}

void AnswerTally::heard(const QString &reply)
{
    if (reply.startsWith(QLatin1String("BN")) && reply.size() >= 4) {
        ++m_bnReplies;
        m_lastBand = int(ReplyParser::numberAt(reply, 2));
    } else if (reply.startsWith(QLatin1String("MC")) && reply.size() >= 5) {
        ++m_mcReplies;
        m_lastChannel = int(ReplyParser::numberAt(reply, 2));
    } else if (reply.startsWith(QLatin1String("DT")) && reply.size() >= 3) {
        ++m_dtReplies;
    }
    // Anything but "?" shows a radio that is on and cabled.
    if (reply != QLatin1String("?"))
        m_radioAnswered = true;
}

AnswerCounts AnswerTally::counts(const RadioSnapshot &s) const
{
    AnswerCounts a;
    a.fa = s.faReplies;
    a.fb = s.fbReplies;
    a.md = s.mdReplies;
    a.mdB = s.mdBReplies;
    a.ft = s.ftReplies;
    a.db = s.dbReplies;
    a.busy = s.busyReplies;
    a.bn = m_bnReplies;
    a.mc = m_mcReplies;
    a.dt = m_dtReplies;
    return a;
}

bool AnswerTally::answeredSince(const AnswerCounts &now, const AnswerCounts &before, bool withDb)
{
    // DT is left out: it only completes a data mode, and a radio may not
    // answer it in other modes.
    return now.fa != before.fa && now.fb != before.fb && now.md != before.md &&
           now.mdB != before.mdB && now.ft != before.ft && (!withDb || now.db != before.db);
}

void AnswerTally::sort(const OwedAnswers &asked, const AnswerCounts &before,
                       const AnswerCounts &now, QStringList &answered, QStringList &missing)
{
    struct Letter
    {
        const char *name;
        quint64 before, now;
        bool asked;
    };
    const Letter letters[] = {
        {"FA", before.fa, now.fa, asked.query || asked.fa},
        {"FB", before.fb, now.fb, asked.query},
        {"MD", before.md, now.md, asked.query},
        {"MD$", before.mdB, now.mdB, asked.query},
        {"DT", before.dt, now.dt, asked.query},
        {"FT", before.ft, now.ft, asked.query},
        {"DB", before.db, now.db, (asked.query && asked.withDb) || asked.db},
        {"MC", before.mc, now.mc, asked.mc},
        {"BN", before.bn, now.bn, asked.bn},
    };
    for (const Letter &l : letters) {
        if (!l.asked)
            continue;
        if (l.now != l.before)
            answered << QLatin1String(l.name);
        else if (qstrcmp(l.name, "DT") != 0) // a radio may leave DT unanswered
            missing << QLatin1String(l.name);
    }
}
