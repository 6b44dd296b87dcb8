// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Pairs the radio's replies with the queries sent, in the order sent. A
// busy "?" or a reply that is not the next one owed is a disturbance: from
// then on no reply can be known to answer a given query until every owed
// answer has come or been given up (clear()).
class AnswerMatcher
{
public:
    enum class Match
    {
        Answer,    // the next owed query's own answer
        Busy,      // "?": a query refused, or a setting command
        Unmatched, // not the next one owed: late, overtaken or unasked
        Noise,     // no reply at all (line noise); changes nothing
    };

    // Notes the queries among `commands` ("FA;FB;MD;" or one command),
    // owed to plan step `step`.
    void sent(const QString &commands, int step);
    Match arrived(const QString &reply);
    // Forgets what is owed, once it has come or will not.
    void clear() { m_owed.clear(); }

    int owed() const { return int(m_owed.size()); }
    // The queries still owed, in the order sent.
    QStringList owedQueries() const;
    // Answers still owed to plan steps up to `step`.
    int owedThrough(int step) const;
    // Busy and unmatched replies since the transfer began.
    quint64 disturbances() const { return quint64(m_disturbed.size()); }
    // Whether any disturbance after the first `since` fell on a plan step
    // up to `step`, or on none known.
    bool disturbedThrough(quint64 since, int step) const;
    // The query the last Answer answered, and its plan step.
    QString answeredQuery() const { return m_answered.query; }
    int answeredStep() const { return m_answered.step; }
    // The plan step the last disturbance fell on; -1 when unknown.
    int disturbedStep() const { return m_disturbedStep; }
    // The queries passed over by the last unmatched reply: unanswered, or
    // answered late.
    QStringList skipped() const { return m_skipped; }
    void reset();

    // A command with no argument: the radio answers it with its value.
    static bool isQuery(const QString &command);

private:
    struct Owed
    {
        QString query;
        int step;
    };
    static bool answers(const QString &reply, const QString &query);

    QList<Owed> m_owed;
    Owed m_answered{QString(), -1};
    QList<int> m_disturbed; // the step each disturbance fell on, -1 for none known
    int m_disturbedStep = -1;
    QStringList m_skipped;
    QStringList m_kinds; // every query sent since reset()
};
