// SPDX-License-Identifier: GPL-3.0-or-later
// How the runner's waits end: the step's timers, a busy radio asked again,
// what a step is owed and whether it came, and the answers counted.
#include "transfer/TransferRunner.h"

#include "link/Clock.h"
#include "transfer/BandWait.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferRunnerParts.h"

#include <algorithm>

using namespace TransferRunnerParts;

void TransferRunner::beginWait(const Step &step, double length)
{
    m_phase = Phase::StepWait;
    m_began = m_clock.now();
    m_deadline = m_anchor + length;
    m_ceiling = m_deadline;
    if (step.kind != Step::Kind::Query && m_owed.any()) {
        // A band change may hold every answer for well over a second; a
        // step without a wait of its own still gives its answers time.
        double least = 0;
        if (m_owed.bn && step.earlyEnd == Step::EarlyEnd::FollowingBn)
            least = BusyDeadline;
        else if (!(length > 0))
            least = ConfirmCeiling;
        m_ceiling = std::max(m_deadline, m_began + least);
    }
    // A slow link is slow: its answers get their round trips.
    if (quick() && m_owed.any())
        m_ceiling = std::max(m_ceiling, m_began + roundTripCeiling());
    m_busy.deadline = std::max(m_deadline, m_began + BusyDeadline);
    armTimer(quick() ? m_ceiling : m_deadline);
}

void TransferRunner::armTimer(double at)
{
    if (m_timer)
        m_clock.cancel(m_timer);
    m_timerAt = at;
    m_timer = m_clock.callAt(at, [this] {
        m_timer = 0;
        timerFired();
    });
}

void TransferRunner::pauseFor(Phase phase, double seconds)
{
    m_phase = phase;
    m_deadline = m_anchor + seconds;
    armTimer(m_deadline);
}

void TransferRunner::timerFired()
{
    if (!m_running)
        return;
    switch (m_phase) {
    case Phase::Idle:
        return;
    case Phase::OwedAnswer:
        if (m_late.lead && !lateAnswerCame()) {
            // Not even VFO A is answered.
            m_late = LateAnswer();
            stop(TransferOutcome::NoReply, Msg::noReplyFor(m_report.nameOf(current())),
                 silentAdvice());
            return;
        }
        m_late.pending = false;
        [[fallthrough]];
    case Phase::Settle:
        m_phase = Phase::Idle;
        m_anchor = m_deadline;
        runSteps();
        return;
    case Phase::Drain:
        // Quiet: what was sent ahead has been answered or is lost. The
        // step under way goes out again, and one step at a time from now.
        m_phase = Phase::Idle;
        m_window.ahead().clear();
        m_busyOn.clear();
        m_anchor = m_clock.now();
        runSteps();
        return;
    case Phase::Redo:
        // Nothing owed and the pause over, or given up waiting for it.
        endRedo();
        return;
    case Phase::StepWait:
        break;
    }
    if (owedMet()) {
        // The fixed wait is over and everything owed has come.
        waitEnded(m_timerAt);
        return;
    }
    if (m_clock.now() < m_ceiling - Epsilon) {
        armTimer(m_ceiling);
        return;
    }
    if (m_busy.timer)
        return; // asking again; that answer decides
    waitEnded(m_clock.now());
}

void TransferRunner::drain()
{
    // Until no answer has come for a while.
    armTimer(m_clock.now() + roundTripCeiling());
}

double TransferRunner::roundTripCeiling() const
{
    return m_window.ceiling(m_radio.answerAllowance());
}

void TransferRunner::busyAnswered()
{
    m_busy.seen = answers().busy;
    if (m_busy.timer)
        return;
    // A band change is waited out at its own pace; anything else busy
    // gets pauses that grow.
    const Step &step = current();
    const bool bandChange = step.earlyEnd == Step::EarlyEnd::FollowingBn && step.band >= 0;
    const double at = bandChange ? BandWait::nextAsk(m_sentAt, m_clock.now(), m_window.roundTrip())
                                 : m_busy.nextAt(m_clock.now());
    if (at > m_busy.deadline + Epsilon)
        return; // the ceiling ends it as busy
    m_busy.timer = m_clock.callAt(at, [this] {
        m_busy.timer = 0;
        askAgain();
    });
    const double answerTime =
        quick() ? std::max(RetryAnswerTime, roundTripCeiling()) : RetryAnswerTime;
    m_ceiling = std::max(m_ceiling, at + answerTime);
    if (m_timer && m_timerAt < m_ceiling && (quick() || m_clock.now() >= m_deadline - Epsilon))
        armTimer(m_ceiling);
}

void TransferRunner::askAgain()
{
    if (!m_running || m_phase != Phase::StepWait)
        return;
    if (owedMet()) {
        if (quick() || m_clock.now() >= m_deadline - Epsilon)
            waitEnded(m_clock.now());
        return;
    }
    const Step &step = current();
    const bool bandAgain = bandRefused();
    ++m_busy.count;
    m_busy.atLastSend = answers().busy;
    m_busyOn.remove(m_index);
    // A query, a band or a recall is sent again whole; key codes never
    // are (a second press is another key), only the probe behind them.
    if (step.kind == Step::Kind::Query || step.refusable || bandAgain) {
        for (const QString &c : std::as_const(m_commands)) {
            if (!c.isEmpty())
                sendCommand(c, m_index);
        }
        // A band command sent again is given its change before "BN;" is
        // asked once more.
        if (bandAgain) {
            m_sentAt = m_clock.now();
            m_busy.bandShownAtSend = answers().bn;
        }
    }
    for (const QString &p : std::as_const(m_owed.probes))
        sendCommand(p, m_index);
}

bool TransferRunner::owedMet() const
{
    const Answers now = answers();
    if (m_owed.query && !answeredSince(m_before, m_owed.withDb))
        return false;
    // What goes behind commands is answered when the matching has nothing
    // owed up to this step and no "?" fell on it since it was last asked:
    // its answer may have come while it was sent ahead.
    if ((m_owed.fa || m_owed.mc || m_owed.bn || m_owed.db) &&
        (m_matcher.owedThrough(m_index) > 0 || m_busyOn.contains(m_index) || m_busy.timer))
        return false;
    // A band or recall refused when last sent (its "?" came before any
    // probe's answer) is to be sent again.
    if (!m_owed.query && m_index < m_plan.steps.size() && current().refusable &&
        now.busy > m_busy.atLastSend)
        return false;
    return !bandRefused();
}

bool TransferRunner::bandRefused() const
{
    // "BN;" asked since the band command went out shows the band before,
    // and a "?" came meanwhile: the command was refused, not merely slow.
    if (!m_owed.bn || m_index >= m_plan.steps.size())
        return false;
    const Step &step = current();
    const Answers now = answers();
    return step.earlyEnd == Step::EarlyEnd::FollowingBn && step.band >= 0 &&
           now.bn > m_busy.bandShownAtSend && m_tally.lastBand() != step.band &&
           now.busy > m_busy.atLastSend;
}

bool TransferRunner::lateAnswerCame() const
{
    return m_late.cameBy(answers());
}

void TransferRunner::stopWaiting()
{
    if (m_timer) {
        m_clock.cancel(m_timer);
        m_timer = 0;
    }
    if (m_busy.timer) {
        m_clock.cancel(m_busy.timer);
        m_busy.timer = 0;
    }
    m_phase = Phase::Idle;
}

void TransferRunner::waitEnded(double anchor)
{
    stopWaiting();
    // Fixed waits chain from the plan's start; one that ended early or
    // late starts the next from then.
    m_anchor = anchor;
    if (!m_running)
        return;
    endStep(current());
    runSteps();
}

void TransferRunner::noteLateAnswers()
{
    // The answers of steps sent ahead may still come, and must not be taken
    // for the next transfer's.
    if (m_window.ahead().isEmpty())
        return;
    if (!m_late.pending) {
        m_late = LateAnswer();
        m_late.at = answers();
    }
    m_late.pending = true;
    m_late.wait = std::max(m_late.wait, roundTripCeiling());
    m_window.addOwed(m_late.need);
    m_window.ahead().clear();
}

TransferRunner::Answers TransferRunner::answers() const
{
    return m_tally.counts(m_radio.snapshot());
}

bool TransferRunner::answeredSince(const Answers &before, bool withDb) const
{
    return AnswerTally::answeredSince(answers(), before, withDb);
}
