// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/AnswerTally.h"

#include <QList>
#include <QStringList>

// A step whose commands went out, with what it owes.
struct SentStep
{
    int index = -1;
    QStringList commands;
    OwedAnswers owed;
    double length = 0;
    double sentAt = 0;
    int bytes = 0;
    qint64 poisonHz = 0; // VFO A set before its recall, to prove it
    // The disturbances counted when it went out, and whether every answer
    // owed before it could still be matched then.
    quint64 disturbances = 0;
    bool clean = true;
    // Sent without an answer of its own: a later step's answers for it.
    bool covered = false;
};

// Quick pacing's send-ahead window: the steps after the one under way whose
// commands have gone out, the bytes they may take, and the link's round
// trip, measured from the answers, that sets how long an answer may take.
class SendAheadWindow
{
public:
    // A quick wait's ceiling is at least this many round trips, and this
    // much more, after the step began.
    static constexpr double RoundTripsPerCeiling = 2.0;
    static constexpr double RoundTripSlack = 0.1;
    // What may be sent and not answered yet. The radio's input buffer is
    // said to hold about 80 characters; what is unanswered may all still be
    // in it.
    static constexpr int DefaultWindowBytes = 80;

    // A transfer begins with nothing ahead, the window closed until an
    // answer has ended a step, and the probe's round trip.
    void reset(double probeRoundTrip);

    // Steps after the current one whose commands have gone out, in order.
    QList<SentStep> &ahead() { return m_ahead; }
    const QList<SentStep> &ahead() const { return m_ahead; }

    // The most bytes sent ahead and not yet answered; 0 sends nothing ahead.
    void setBytes(int bytes);
    int bytes() const { return m_bytes; }
    // The bytes of the step under way (`stepBytes`) and of those ahead.
    int inFlight(int stepBytes) const;
    // Whether `more` bytes may go out beside what is in flight.
    bool fits(int stepBytes, int more) const { return inFlight(stepBytes) + more <= m_bytes; }

    // An answer has ended a step of this transfer.
    void open() { m_open = true; }
    bool isOpen() const { return m_open; }
    // A busy radio: one step at a time from now.
    void stopAhead() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

    double roundTrip() const { return m_rtt; }
    // Up at once with a slow answer, down slowly.
    void learnRoundTrip(double sample);
    // The latest an answer may come after its query, with what the link
    // adds to every answer.
    double ceiling(double answerAllowance) const;

    // What the steps ahead still owe, added to `need`.
    void addOwed(AnswerCounts &need) const;

private:
    QList<SentStep> m_ahead;
    int m_bytes = DefaultWindowBytes;
    bool m_open = false;
    bool m_stopped = false;
    double m_rtt = 0;
};
