// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/TransferRunner.h"

#include "link/Clock.h"
#include "memory/model/MemoryBank.h"
#include "memory/model/MemoryName.h"
#include "transfer/BandWait.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferPlanner.h"
#include "transfer/TransferRunnerParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace TransferRunnerParts;

TransferRunner::TransferRunner(RadioInterface &radio, Clock &clock, MemoryBank &bands,
                               MemoryBank &groups, QObject *parent)
    : QObject(parent), m_radio(radio), m_clock(clock), m_bands(bands), m_groups(groups),
      m_heldBands(std::make_unique<MemoryBank>(MemoryBank::emptyBandBank())),
      m_heldGroups(std::make_unique<MemoryBank>(MemoryBank::emptyGpBank()))
{
    m_radio.onReply = [this](const QString &reply) { replyArrived(reply); };
    m_radio.onLinkLost = [this] { linkLost(); };
}

TransferRunner::~TransferRunner()
{
    m_radio.onReply = nullptr;
    m_radio.onLinkLost = nullptr;
    stopWaiting();
}

const MemoryBank &TransferRunner::heldBands() const
{
    return *m_heldBands;
}

const MemoryBank &TransferRunner::heldGroups() const
{
    return *m_heldGroups;
}

bool TransferRunner::quick() const
{
    // A memory written again after a failed check gets the fixed waits.
    return m_pacing == TransferPacing::Quick && m_rewriting < 0;
}

const PlannedMemory *TransferRunner::memoryOf(const Step &step) const
{
    return step.memory >= 0 && step.memory < m_plan.memories.size()
               ? &m_plan.memories.at(step.memory)
               : nullptr;
}

bool TransferRunner::start(const TransferPlan &plan, TransferPacing pacing)
{
    return start(plan, pacing, plan.checked);
}

bool TransferRunner::start(const TransferPlan &plan, TransferPacing pacing, bool confirm)
{
    // Nothing starts inside another transfer; the running one goes on.
    if (m_running)
        return false;
    m_plan = plan;
    m_pacing = pacing;
    m_confirm = confirm;
    m_result = TransferResult();
    m_index = 0;
    m_progressed = -1;
    m_cancelRequested = false;
    m_channelOpen = false;
    m_rewriting = -1;
    m_recheck = Recheck();
    m_lastRead = Reported();
    m_echoReads = QList<int>(plan.memories.size(), 0);
    m_rechecks = QList<int>(plan.memories.size(), 0);
    m_toConfirm = ToConfirm();
    // The probe's round trip, until this transfer's answers tell more.
    m_window.reset(m_radio.probeRoundTrip());
    m_poisonHz = 0;
    m_proofStep = -1;
    m_proofShown.clear();
    m_proofAsked.clear();
    m_busy = BusyRetry();
    m_settle = Settle();
    m_matcher.reset();
    m_uncertain = false;
    m_busyOn.clear();
    m_stepBusy = false;
    m_section = Section();
    m_redo = Redo();
    m_vfoAtStart = std::max<qint64>(m_radio.snapshot().aVfoQrg, 0);
    m_poisonSent = false;
    m_keySent = false;
    m_unproved = Unproved();
    m_tally.newTransfer();
    m_report.reset();
    *m_heldBands = MemoryBank::emptyBandBank();
    *m_heldGroups = MemoryBank::emptyGpBank();
    if (plan.isRefused()) {
        finish(TransferOutcome::Refused, plan.refusal);
        return false;
    }
    if (!m_radio.isConnected()) {
        finish(TransferOutcome::NoRadio, Msg::noRadio(m_radio.linkStatus()));
        return false;
    }
    m_running = true;
    m_anchor = m_clock.now();
    emit started();
    // A channel's recall is proved by a frequency near VFO A's: when none
    // has been reported yet, it is asked first.
    bool channelRecall = false;
    for (const Step &s : std::as_const(m_plan.steps))
        channelRecall = channelRecall || (s.earlyEnd == Step::EarlyEnd::FollowingMc &&
                                          s.channel >= 0 && s.channel < 100);
    if (proving() && channelRecall && m_vfoAtStart <= 0) {
        m_late = LateAnswer();
        m_late.pending = m_late.lead = true;
        m_late.at = answers();
        m_late.need.fa = 1;
        m_late.wait = std::max(ConfirmCeiling, roundTripCeiling());
        sendCommand(FaProbe, -1);
        pauseFor(Phase::OwedAnswer, m_late.wait);
        return true;
    }
    runSteps();
    return true;
}

void TransferRunner::cancel()
{
    if (m_running)
        m_cancelRequested = true;
}

// --- Answers that become values ---------------------------------------------

int TransferRunner::sectionStart(int index) const
{
    if (index < 0 || index >= m_plan.steps.size())
        return -1;
    const PlannedMemory *m = memoryOf(m_plan.steps.at(index));
    if (!m || index < m->firstStep || index >= m->endStep)
        return -1;
    if (!m->write)
        return m->firstStep;
    return index >= m->checkStep ? m->checkStep : -1;
}

int TransferRunner::recallRedoStart(int index) const
{
    const int section = sectionStart(index);
    if (section >= 0)
        return section;
    // A store's recall, before any key has gone out.
    const Step &step = m_plan.steps.at(index);
    const PlannedMemory *m = memoryOf(step);
    return m && m->write && index == m->firstStep && step.channel >= 0 ? index : -1;
}

bool TransferRunner::sectionSound() const
{
    if (m_section.start < 0)
        return true;
    // A disturbance on a later memory's steps, sent ahead, leaves this one's
    // answers in order: the radio answered them before.
    return m_section.clean && !m_matcher.disturbedThrough(m_section.disturbances, m_index) &&
           m_matcher.owedThrough(m_index) == 0;
}

void TransferRunner::sendCommand(const QString &command, int step)
{
    m_radio.send(command);
    const int owed = m_matcher.owed();
    m_matcher.sent(command, step);
    // A proof set: the "FA;" behind it must show it.
    if (step >= 0 && command.size() > 3 && command.startsWith(QLatin1String("FA"))) {
        m_proofShown.remove(step);
        m_proofAsked.insert(step);
    }
    if (m_unproved.bytes > 0 && m_matcher.owed() > owed)
        m_unproved.asked = true;
}

bool TransferRunner::redoFrom(int start, RedoWhy why)
{
    const double now = m_clock.now();
    const int memory = m_plan.steps.at(start).memory;
    if (m_redo.memory != memory) {
        m_redo = Redo();
        m_redo.memory = memory;
        // Busy from when the memory was first asked.
        m_redo.since = m_section.start == start ? m_section.sentAt : now;
    }
    const PlannedMemory *m = memoryOf(m_plan.steps.at(start));
    const QString name = m ? m->name : QString();
    if (why == RedoWhy::NotRecalled && ++m_redo.recalls > RecallRetries)
        return false;
    if (why == RedoWhy::Unmatched) {
        for (const QString &q : m_matcher.skipped()) {
            if (!m_redo.skipped.contains(q))
                m_redo.skipped << q;
        }
        if (++m_redo.unmatched > RecallRetries) {
            // Answers that never come in turn: the queries are named.
            QStringList answered;
            for (int i = start; i <= m_index && i < m_plan.steps.size(); ++i) {
                const QStringList parts =
                    (m_plan.steps.at(i).commands + owedFor(m_plan.steps.at(i), 0).probes)
                        .join(QString())
                        .split(u';', Qt::SkipEmptyParts);
                for (const QString &c : parts) {
                    if (AnswerMatcher::isQuery(c) && !m_redo.skipped.contains(c) &&
                        !answered.contains(c))
                        answered << c;
                }
            }
            stop(TransferOutcome::NoReply, Msg::partlyAnswered(answered, m_redo.skipped, name),
                 Msg::partlyAnsweredAdvice());
            return false;
        }
    }
    // Busy answers are asked again after pauses that grow, counted from
    // when nothing is owed any more; in quick pacing from the link's round
    // trip.
    double pause = quick() ? BusyRetries::firstPause(m_window.roundTrip()) : FirstBusyPause;
    if (why == RedoWhy::Busy)
        pause *= std::pow(BusyPauseGrowth, m_redo.busy);
    // Asked again for as long as a slow band change may take (the last
    // time at that deadline), and a few times at least, however long the
    // fixed waits between.
    const double busyEnd = m_redo.since + BusyDeadline;
    if (why == RedoWhy::Busy && now + pause > busyEnd + Epsilon && m_redo.busy >= LeastBusyRedos) {
        // A recall answered "?" is a refused one.
        const int busyStep = m_matcher.disturbedStep();
        const bool recall = busyStep >= 0 && busyStep < m_plan.steps.size() &&
                            m_plan.steps.at(busyStep).earlyEnd == Step::EarlyEnd::FollowingMc;
        m_redo.busyMessage = recall          ? Msg::refusedRecall(name)
                             : m && m->write ? Msg::stayedBusyChecking(name)
                                             : Msg::stayedBusyReading(name);
        if (now + Epsilon >= busyEnd) {
            stop(TransferOutcome::NoReply, m_redo.busyMessage, Msg::busyAdvice());
            return false;
        }
        // Not asked again: the deadline is waited out, then it stops.
        pause = busyEnd - now;
        m_redo.last = true;
    }
    m_redo.pause = pause;
    if (why == RedoWhy::Busy)
        ++m_redo.busy;
    stopWaiting();
    // Nothing new goes out until what is owed has come: the answers of
    // steps sent ahead included.
    m_window.ahead().clear();
    m_late = LateAnswer();
    m_toConfirm = ToConfirm();
    m_poisonHz = 0;
    m_redo.start = start;
    m_redo.why = why;
    m_redo.began = now;
    m_phase = Phase::Redo;
    armTimer(m_matcher.owed() > 0 ? now + RedoDrainCeiling : now + m_redo.pause);
    return true;
}

void TransferRunner::endRedo()
{
    stopWaiting();
    if (m_redo.last) {
        stop(TransferOutcome::NoReply, m_redo.busyMessage, Msg::busyAdvice());
        return;
    }
    // What is still owed now was never answered: not to be listed among
    // the answered if the memory ends up stopped.
    for (const QString &q : m_matcher.owedQueries()) {
        if (!m_redo.skipped.contains(q))
            m_redo.skipped << q;
    }
    m_matcher.clear();
    m_busyOn.clear();
    m_uncertain = false;
    m_index = m_redo.start;
    m_settle.pausedAt = -1;
    m_anchor = m_clock.now();
    runSteps();
}

// --- Steps ----------------------------------------------------------------------

void TransferRunner::replyArrived(const QString &reply)
{
    m_tally.heard(reply);
    // The frequency a proof sets is taken from VFO A as first reported.
    if (m_late.pending && m_late.lead && m_vfoAtStart <= 0 && reply.startsWith(QLatin1String("FA")))
        m_vfoAtStart = std::max<qint64>(m_radio.snapshot().aVfoQrg, 0);
    const AnswerMatcher::Match match = m_matcher.arrived(reply);
    if (match == AnswerMatcher::Match::Answer && m_matcher.answeredQuery() == QLatin1String("FA") &&
        m_proofAsked.remove(m_matcher.answeredStep()))
        m_proofShown.insert(m_matcher.answeredStep(), m_radio.snapshot().aVfoQrg);
    // Every query answered, one of them sent after the steps that owe no
    // answer: the radio has taken those too.
    if (m_unproved.asked && m_matcher.owed() == 0)
        m_unproved = Unproved();
    const bool disturbed =
        match == AnswerMatcher::Match::Busy || match == AnswerMatcher::Match::Unmatched;
    if (disturbed)
        m_uncertain = true;
    if (match == AnswerMatcher::Match::Busy && m_matcher.disturbedStep() >= 0)
        m_busyOn.insert(m_matcher.disturbedStep());
    if (!m_running)
        return;
    if (m_phase == Phase::Redo) {
        // Every answer owed has come (or none could be matched): a pause,
        // then asked again.
        if (m_matcher.owed() == 0)
            armTimer(m_clock.now() + m_redo.pause);
        return;
    }
    // A busy or unmatched answer inside a memory's read or check: which
    // query it answers is not known, and what was sent since the recall
    // may all have gone to another memory. It is asked again from the
    // recall once what is owed has passed.
    if (disturbed && m_phase != Phase::Idle && m_phase != Phase::Settle &&
        m_index < m_plan.steps.size() && !isKeyStep(current())) {
        const int start = sectionStart(m_index);
        const PlannedMemory *memory = memoryOf(current());
        const int on = m_matcher.disturbedStep();
        // One on a later memory sent ahead is that memory's to ask again.
        if (start >= 0 && (on < 0 || !memory || on < memory->endStep)) {
            redoFrom(start,
                     match == AnswerMatcher::Match::Busy ? RedoWhy::Busy : RedoWhy::Unmatched);
            return;
        }
    }
    switch (m_phase) {
    case Phase::Idle:
    case Phase::Settle:
    case Phase::Redo:
        return;
    case Phase::Drain:
        drain();
        return;
    case Phase::OwedAnswer:
        // Fixed pacing gives the late answer its whole time.
        if ((quick() || m_late.lead) && lateAnswerCame()) {
            stopWaiting();
            m_late.pending = false;
            m_anchor = m_clock.now();
            runSteps();
        }
        return;
    case Phase::StepWait:
        break;
    }
    // A step that owes nothing waits its length; a band or recall among
    // them that the radio answers busy is sent again.
    if (!m_owed.any() && !current().refusable)
        return;
    if (answers().busy > m_busy.seen && !m_window.ahead().isEmpty()) {
        // Which step the "?" answers is not known. A key is never sent
        // again (a second press is another key): inside a store the steps
        // go on, each on its own answer, and the check judges the store.
        // Anything else is sent again from the step under way once what
        // went ahead has been answered.
        m_window.stopAhead();
        bool keys = isKeyStep(current());
        for (const Flight &f : std::as_const(m_window.ahead()))
            keys = keys || isKeyStep(m_plan.steps.at(f.index));
        if (!keys) {
            stopWaiting();
            m_phase = Phase::Drain;
            drain();
            return;
        }
    }
    if (owedMet()) {
        // Fixed pacing waits its length; an answer later than that ends
        // the wait when it comes.
        if (quick()) {
            m_window.open();
            // A band change's answer waits for the change; one asked again
            // after a "?" came a pause later.
            if (current().earlyEnd != Step::EarlyEnd::FollowingBn && current().confirmBand < 0 &&
                m_busy.count == 0 && !m_stepBusy)
                m_window.learnRoundTrip(m_clock.now() - m_sentAt);
            waitEnded(m_clock.now());
        } else if (m_clock.now() >= m_deadline - Epsilon) {
            waitEnded(m_clock.now());
        }
        return;
    }
    if (answers().busy > m_busy.seen)
        busyAnswered();
}

// --- The end of a step, by kind ----------------------------------------------

void TransferRunner::endStep(const Step &step)
{
    const PlannedMemory *memory = memoryOf(step);
    switch (step.kind) {
    case Step::Kind::Query:
        endQuery(step, memory);
        return;
    case Step::Kind::Command:
    case Step::Kind::Empty:
        endCommand(step, memory);
        return;
    case Step::Kind::HeldRead:
        ++m_index;
        return;
    }
}

void TransferRunner::endCommand(const Step &step, const PlannedMemory *memory)
{
    const Answers now = answers();
    if (!owedMet()) {
        // The radio answers in order, so a query that follows within the
        // same memory closes this wait too: a radio that holds commands
        // during a band change answers them once it is done. What this
        // step's probe must report is then confirmed there.
        const bool queryNext = m_index + 1 < m_plan.steps.size() &&
                               m_plan.steps.at(m_index + 1).kind == Step::Kind::Query &&
                               m_plan.steps.at(m_index + 1).memory == step.memory;
        if (queryNext && now.busy == m_before.busy) {
            if (m_owed.mc || m_owed.bn) {
                m_toConfirm.pending = true;
                m_toConfirm.channel = m_owed.mc ? step.channel : -1;
                m_toConfirm.band = -1;
                if (m_owed.bn) {
                    const bool mustMatch = step.earlyEnd == Step::EarlyEnd::FollowingBn
                                               ? step.bandMustMatch
                                               : step.confirmBand >= 0;
                    if (mustMatch)
                        m_toConfirm.band = step.earlyEnd == Step::EarlyEnd::FollowingBn
                                               ? step.band
                                               : step.confirmBand;
                }
                m_toConfirm.before = m_before;
            }
            ++m_index;
            return;
        }
        stopUnanswered(step);
        return;
    }
    int band = -1;
    if (m_owed.bn) {
        if (step.earlyEnd == Step::EarlyEnd::FollowingBn && step.bandMustMatch)
            band = step.band;
        else if (step.earlyEnd != Step::EarlyEnd::FollowingBn && step.confirmBand >= 0)
            band = step.confirmBand;
    }
    if (!confirmed(m_owed.mc ? step.channel : -1, band, memory))
        return;
    if (m_owed.fa && step.earlyEnd == Step::EarlyEnd::FollowingMc &&
        !recallShown(memory, recallRedoStart(m_index)))
        return;
    if (step.closesChannel)
        m_channelOpen = false;
    // The last step of a store: the memory holds what was sent.
    if (memory && memory->write && m_index + 1 == memory->checkStep)
        m_report.setFate(step.memory, Fate::StoredUnchecked);
    ++m_index;
}

void TransferRunner::endQuery(const Step &step, const PlannedMemory *memory)
{
    if (!owedMet()) {
        stopUnanswered(step);
        return;
    }
    if (step.use != Step::Use::None && !sectionSound()) {
        redoFrom(m_section.start, RedoWhy::Busy);
        return;
    }
    if (m_toConfirm.pending) {
        const ToConfirm c = m_toConfirm;
        m_toConfirm = ToConfirm();
        const Answers now = answers();
        QStringList missing;
        if (c.channel >= 0 && now.mc == c.before.mc)
            missing << QStringLiteral("MC");
        if (c.band >= 0 && now.bn == c.before.bn)
            missing << QStringLiteral("BN");
        if (!missing.isEmpty()) {
            stop(TransferOutcome::NoReply,
                 Msg::partlyAnswered({QStringLiteral("FA"), QStringLiteral("FB"),
                                      QStringLiteral("MD"), QStringLiteral("FT")},
                                     missing, m_report.nameOf(step)),
                 Msg::partlyAnsweredAdvice());
            return;
        }
        if (!confirmed(c.channel, c.band, memory))
            return;
    }
    if (!recallShown(memory, recallRedoStart(m_index)))
        return;
    switch (step.use) {
    case Step::Use::None:
        break;
    case Step::Use::Copy:
    case Step::Use::CopyUnlessEmpty:
        if (step.withDb && rereadOnEcho(memory, step.memory))
            return;
        copyInto(step.target, step.use == Step::Use::CopyUnlessEmpty);
        // A VFO query reports no memory.
        if (step.withDb)
            reportMemory(step.target, step.use == Step::Use::CopyUnlessEmpty);
        if (memory)
            m_report.setFate(step.memory,
                             isHeld(step.target.bank) ? Fate::ReadIntoBackup : Fate::Read);
        break;
    case Step::Use::Compare:
        compareStored(step, memory);
        return;
    }
    ++m_index;
}

QString TransferRunner::recalledName(int channel, const PlannedMemory *memory) const
{
    QString what = memory ? memory->name : MemoryName::shownChannel(channel);
    if (!memory || !isGroupBank(memory->ref.bank) || memory->channel != channel)
        what = Msg::withChannel(what, MemoryName::shownChannel(channel));
    return what;
}

bool TransferRunner::confirmed(int channel, int band, const PlannedMemory *memory)
{
    // A quick memory's recall does not change the channel number the radio
    // reports: a general-purpose one there says nothing, and the frequency
    // set before the recall decides. Another quick memory is a wrong one.
    const bool numberSaysNothing = m_poisonHz > 0 && channel >= 100 && m_tally.lastChannel() >= 0 &&
                                   m_tally.lastChannel() < 100;
    if (channel >= 0 && m_tally.lastChannel() != channel && !numberSaysNothing) {
        const int redo = recallRedoStart(m_index);
        if (redo >= 0 && redoFrom(redo, RedoWhy::NotRecalled))
            return false;
        if (!m_running)
            return false;
        stop(TransferOutcome::NoReply,
             Msg::notRecalled(recalledName(channel, memory),
                              m_tally.mcReplies() ? m_tally.lastChannel() : -1),
             Msg::notRecalledAdvice());
        return false;
    }
    if (band >= 0 && m_tally.lastBand() != band) {
        stopOnWrongBand(band, memory);
        return false;
    }
    return true;
}

bool TransferRunner::recallShown(const PlannedMemory *memory, int redoStart)
{
    const qint64 poison = std::exchange(m_poisonHz, 0);
    if (poison <= 0)
        return true;
    if (m_proofShown.value(m_proofStep, -1) != poison) {
        // The setting was not shown: ignored, or the reports lag behind.
        // Set and recalled again; still not shown, nothing is taken.
        if (redoStart >= 0 && redoFrom(redoStart, RedoWhy::NotRecalled))
            return false;
        if (!m_running)
            return false;
        stop(TransferOutcome::NoReply, Msg::reportsLag(m_report.nameOf(current())),
             Msg::notRecalledAdvice());
        return false;
    }
    // "NOT SET" (an empty memory recalled) zeroes the frequency reported.
    if (m_radio.snapshot().aVfoQrg != poison)
        return true;
    // A recall the radio did not carry out yet, or at all: once more.
    if (redoStart >= 0 && redoFrom(redoStart, RedoWhy::NotRecalled))
        return false;
    if (!m_running)
        return false;
    const int channel = memory ? memory->channel : -1;
    stop(TransferOutcome::NoReply, Msg::recallLeftVfo(recalledName(channel, memory)),
         Msg::notRecalledAdvice());
    return false;
}
