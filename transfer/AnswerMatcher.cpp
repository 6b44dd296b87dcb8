// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/AnswerMatcher.h"

#include <algorithm>

bool AnswerMatcher::isQuery(const QString &command)
{
    if (command.size() < 2)
        return false;
    for (QChar c : command) {
        if (!(c.isUpper() || c == u'$'))
            return false;
    }
    return true;
}

bool AnswerMatcher::answers(const QString &reply, const QString &query)
{
    if (!reply.startsWith(query))
        return false;
    // "MD$1" answers "MD$;", not "MD;".
    return query != QLatin1String("MD") || !reply.startsWith(QLatin1String("MD$"));
}

void AnswerMatcher::sent(const QString &commands, int step)
{
    const QStringList parts = commands.split(u';', Qt::SkipEmptyParts);
    for (const QString &c : parts) {
        if (!isQuery(c))
            continue;
        m_owed.append({c, step});
        if (!m_kinds.contains(c))
            m_kinds.append(c);
    }
}

AnswerMatcher::Match AnswerMatcher::arrived(const QString &reply)
{
    if (reply != QLatin1String("?") && (reply.isEmpty() || !reply.at(0).isUpper()))
        return Match::Noise;
    // What answers nothing ever asked (reports the radio sends unasked,
    // garbage) tells nothing about the answers owed.
    if (reply != QLatin1String("?") &&
        std::none_of(m_kinds.cbegin(), m_kinds.cend(),
                     [&reply](const QString &q) { return answers(reply, q); }))
        return Match::Noise;
    // A radio may leave DT unanswered outside the data modes.
    while (m_owed.size() > 1 && m_owed.constFirst().query == QLatin1String("DT") &&
           reply != QLatin1String("?") && !answers(reply, m_owed.constFirst().query) &&
           answers(reply, m_owed.at(1).query))
        m_owed.removeFirst();
    if (!m_owed.isEmpty() && reply != QLatin1String("?") &&
        answers(reply, m_owed.constFirst().query)) {
        m_answered = m_owed.takeFirst();
        return Match::Answer;
    }
    m_disturbedStep = m_owed.isEmpty() ? -1 : m_owed.constFirst().step;
    m_disturbed.append(m_disturbedStep);
    if (reply == QLatin1String("?")) {
        // It may have replaced the next answer, or refused a command that
        // has none: which is not known. Either way it falls on the next
        // one owed or later, as the radio answers in order.
        if (!m_owed.isEmpty())
            m_owed.removeFirst();
        return Match::Busy;
    }
    // An answer further on: those before it are late or lost.
    m_skipped.clear();
    for (int i = 0; i < m_owed.size(); ++i) {
        if (answers(reply, m_owed.at(i).query)) {
            for (int k = 0; k < i; ++k)
                m_skipped << m_owed.at(k).query;
            m_owed.remove(0, i + 1);
            break;
        }
    }
    return Match::Unmatched;
}

bool AnswerMatcher::disturbedThrough(quint64 since, int step) const
{
    for (qsizetype i = qsizetype(since); i < m_disturbed.size(); ++i) {
        if (m_disturbed.at(i) < 0 || m_disturbed.at(i) <= step)
            return true;
    }
    return false;
}

QStringList AnswerMatcher::owedQueries() const
{
    QStringList q;
    for (const Owed &o : m_owed)
        q << o.query;
    return q;
}

int AnswerMatcher::owedThrough(int step) const
{
    int n = 0;
    for (const Owed &o : m_owed)
        n += o.step <= step ? 1 : 0;
    return n;
}

void AnswerMatcher::reset()
{
    m_owed.clear();
    m_disturbed.clear();
    m_kinds.clear();
    m_disturbedStep = -1;
    m_skipped.clear();
    m_answered = {QString(), -1};
}
