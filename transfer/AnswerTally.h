// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

struct RadioSnapshot;

// Replies counted so far, by kind.
struct AnswerCounts
{
    quint64 fa = 0, fb = 0, md = 0, mdB = 0, ft = 0, db = 0, busy = 0, bn = 0, mc = 0, dt = 0;
};

// What a step must hear before it ends.
struct OwedAnswers
{
    bool query = false; // the step's own query
    bool withDb = false;
    bool fa = false;    // "FA;" behind commands, marking them taken
    bool mc = false;    // "MC;" behind a recall
    bool db = false;    // "DB;" behind a store's proved recall: "NOT SET" for an empty channel
    bool bn = false;    // "BN;" behind a band command or a band store's settings
    QStringList probes; // what goes behind the commands
    bool any() const { return query || fa || mc || bn || db; }
};

// A query whose answer had not come when its wait ended: it may still be on
// its way and must not be taken for the next one's.
struct LateAnswer
{
    bool pending = false;
    double wait = 0;
    AnswerCounts at;
    AnswerCounts need; // how many of each are still to come after `at`
    bool lead = false; // VFO A asked before the first step: ends when it comes
    // Whether everything still to come has come by `now`.
    bool cameBy(const AnswerCounts &now) const;
};

// The radio's answers as a transfer hears them: the counts the snapshot
// keeps and the ones it does not ("BN", "MC", "DT"), the band and channel
// last reported, and whether the radio answered anything but "?".
class AnswerTally
{
public:
    // A transfer begins: nothing has been answered in it yet. The counts
    // go on rising, so earlier ones are never taken for its own.
    void newTransfer() { m_radioAnswered = false; }
    void heard(const QString &reply);
    AnswerCounts counts(const RadioSnapshot &snapshot) const;

    int lastBand() const { return m_lastBand; }
    int lastChannel() const { return m_lastChannel; }
    quint64 mcReplies() const { return m_mcReplies; }
    bool radioAnswered() const { return m_radioAnswered; }

    // A memory or VFO query answered in full since `before`.
    static bool answeredSince(const AnswerCounts &now, const AnswerCounts &before, bool withDb);
    // The queries `asked` behind a step, in the order they were sent:
    // those answered since `before`, and those still missing.
    static void sort(const OwedAnswers &asked, const AnswerCounts &before, const AnswerCounts &now,
                     QStringList &answered, QStringList &missing);

private:
    int m_lastBand = -1;    // of the last "BN" reply
    int m_lastChannel = -1; // of the last "MC" reply
    quint64 m_bnReplies = 0;
    quint64 m_mcReplies = 0;
    quint64 m_dtReplies = 0;
    bool m_radioAnswered = false; // anything but "?" came in this transfer
};
