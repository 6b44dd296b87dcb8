// SPDX-License-Identifier: GPL-3.0-or-later
// How a transfer ends: a stop, with what was unanswered and the advice that
// fits what was seen, or the plan run through.
#include "transfer/TransferRunner.h"

#include "memory/model/MemoryName.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferPlanner.h"
#include "transfer/TransferRunnerParts.h"

using namespace TransferRunnerParts;

void TransferRunner::stopUnanswered(const Step &step)
{
    const Answers now = answers();
    const QString name = m_report.nameOf(step);
    const bool busy = now.busy > m_before.busy || m_stepBusy;
    if (step.kind == Step::Kind::Query) {
        m_late = LateAnswer();
        m_late.pending = true;
        m_late.wait = step.modelDependent && m_kx3 ? step.kx3Wait : step.wait;
        m_late.at = m_before;
        m_late.need.ft = 1;
        m_late.need.db = step.withDb ? 1 : 0;
    }
    if (busy) {
        QString why = Msg::busyFor(name);
        if (step.kind != Step::Kind::Query && (step.refusable || bandRefused()))
            why = step.earlyEnd == Step::EarlyEnd::FollowingBn
                      ? Msg::refusedBand(TransferPlanner::bandName(step.band))
                      : Msg::refusedRecall(name);
        stop(TransferOutcome::NoReply, why, Msg::busyAdvice());
        return;
    }
    // Which queries went unanswered, in the order they were sent.
    QStringList answered, missing;
    AnswerTally::sort(m_owed, m_before, now, answered, missing);
    if (answered.isEmpty())
        stop(TransferOutcome::NoReply, Msg::noReplyFor(name), silentAdvice());
    else
        stop(TransferOutcome::NoReply, Msg::partlyAnswered(answered, missing, name),
             Msg::partlyAnsweredAdvice());
}

QString TransferRunner::silentAdvice() const
{
    // A radio that answered earlier in this transfer is on and cabled.
    return m_tally.radioAnswered() ? Msg::stoppedAnsweringAdvice() : Msg::silentAdvice();
}

void TransferRunner::stopOnWrongBand(int band, const PlannedMemory *memory)
{
    stop(TransferOutcome::Refused,
         Msg::wrongBand(TransferPlanner::bandName(m_tally.lastBand()),
                        TransferPlanner::bandName(band), memory ? memory->write : m_plan.writes()),
         Msg::wrongBandAdvice(TransferPlanner::bandName(band)));
}

void TransferRunner::linkLost()
{
    if (!m_running)
        return;
    QString advice = Msg::plugInAgainAdvice();
    if (m_channelOpen && m_index < m_plan.steps.size()) {
        if (const PlannedMemory *memory = memoryOf(current()))
            advice = Msg::mayBeEmptyAdvice(memory->name);
    }
    stop(TransferOutcome::LinkLost, Msg::linkLost(), advice);
}

// --- Outcomes -----------------------------------------------------------------

void TransferRunner::finishPlan()
{
    QString message;
    const TransferOutcome outcome = m_report.ranThrough(m_result, message);
    finish(outcome, message);
}

void TransferRunner::stop(TransferOutcome outcome, const QString &why, const QString &advice)
{
    const QString message =
        m_report.stopped(m_result, m_index, m_rewriting, m_keySent, why, advice);
    // A proof's frequency is not left on VFO A.
    if (m_poisonSent && m_vfoAtStart > 0 && m_vfoAtStart <= largestFa &&
        outcome != TransferOutcome::LinkLost && m_radio.isConnected())
        sendCommand(QStringLiteral("FA%1;").arg(m_vfoAtStart, 11, 10, QLatin1Char('0')), -1);
    finish(outcome, message);
}

void TransferRunner::finish(TransferOutcome outcome, const QString &message)
{
    const bool ran = m_running;
    m_running = false;
    stopWaiting();
    noteLateAnswers();
    m_result.outcome = outcome;
    m_result.message = message;
    if (ran) {
        // Records emptied or read so far stay so; show them.
        for (const MemoryRef &list : std::as_const(m_plan.reloadAtEnd))
            emit listChanged(list);
    }
    emit finished(outcome, message);
}
