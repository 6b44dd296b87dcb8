// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's steps as they go out: each begun, its commands prepared
// (the proof of a recall set before it) and sent, and later steps sent
// ahead within the window.
#include "transfer/TransferRunner.h"

#include "link/Clock.h"
#include "memory/model/MemoryBank.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferRunnerParts.h"

#include <algorithm>
#include <utility>

using namespace TransferRunnerParts;

void TransferRunner::runSteps()
{
    while (m_running && m_phase == Phase::Idle) {
        if (m_index >= m_plan.steps.size()) {
            finishPlan();
            return;
        }
        const Step &step = current();
        // The plan went back (a store sent again after its check) past
        // steps sent ahead: their answers pass first.
        if (!m_window.ahead().isEmpty() && m_window.ahead().constFirst().index != m_index)
            noteLateAnswers();
        // A store whose keys have gone out ahead runs to its end; a read,
        // or a store's recall, sent ahead is left unread, its answers let
        // pass first.
        const bool sent =
            !m_window.ahead().isEmpty() && m_window.ahead().constFirst().index == m_index;
        if (step.safePoint && m_cancelRequested &&
            (!sent || isRead(step.memory) || !isKeyStep(step))) {
            if (!m_window.ahead().isEmpty())
                noteLateAnswers();
            if (m_late.pending && quick() && !lateAnswerCame()) {
                pauseFor(Phase::OwedAnswer, m_late.wait);
                return;
            }
            stop(TransferOutcome::Cancelled, Msg::cancelled(), QString());
            return;
        }
        const PlannedMemory *memory = memoryOf(step);
        if (memory && step.memory != m_progressed) {
            m_progressed = step.memory;
            QString action = memory->action;
            if (m_rewriting == step.memory || m_settle.memory == step.memory)
                action = Msg::writingAgain(memory->name);
            emit progress(action, step.memory + 1, int(m_plan.memories.size()));
        }
        // A port that went away between two waits ends the transfer too.
        if (!m_radio.isConnected()) {
            linkLost();
            return;
        }
        // A late answer would be taken for this step's; it gets its own
        // query's time to come first. In quick pacing any step's probe
        // would be mistaken for it.
        if (m_late.pending && (step.kind == Step::Kind::Query || quick())) {
            if (!lateAnswerCame()) {
                pauseFor(Phase::OwedAnswer, m_late.wait);
                return;
            }
            m_late.pending = false;
        }
        // In quick pacing the keys may need a moment before a check: the
        // pause being tried for this memory, or the one learned.
        if (memory && quick() && m_index == memory->checkStep &&
            memory->checkStep < memory->endStep && m_settle.pausedAt != m_index) {
            // Counted from the last key code sent.
            const double pause =
                m_settle.memory == step.memory ? m_settle.trying : m_settle.learned;
            const double wait = m_lastKeyAt + pause - m_clock.now();
            if (pause > 0 && wait > 0) {
                m_settle.pausedAt = m_index;
                m_anchor = m_clock.now();
                pauseFor(Phase::Settle, wait);
                return;
            }
        }
        if (!beginStep(step))
            return; // waiting
        endStep(step);
    }
}

bool TransferRunner::beginStep(const Step &step)
{
    Flight flight;
    if (!m_window.ahead().isEmpty() && m_window.ahead().constFirst().index == m_index) {
        // Sent ahead: its answers may be on their way already.
        flight = m_window.ahead().takeFirst();
    } else {
        flight = prepare(m_index);
        if (step.kind != Step::Kind::HeldRead)
            transmit(flight);
    }
    m_commands = flight.commands;
    m_sentAt = flight.sentAt;
    m_bytes = flight.bytes;
    m_before = answers();
    m_busy = BusyRetry();
    m_busy.seen = m_busy.atLastSend = m_before.busy;
    m_busy.bandShownAtSend = m_before.bn;
    if (quick())
        m_busy.first = BusyRetries::firstPause(m_window.roundTrip());
    m_owed = Owed();
    // The query after a recall checks its frequency; any other step ends that.
    if (step.kind != Step::Kind::Query)
        m_poisonHz = 0;
    if (flight.poisonHz > 0) {
        m_poisonHz = flight.poisonHz;
        m_proofStep = m_index;
    }
    const int section = sectionStart(m_index);
    if (section < 0)
        m_section = Section();
    else if (section == m_index)
        m_section = {m_index, flight.disturbances, flight.clean, flight.sentAt};
    switch (step.kind) {
    case Step::Kind::HeldRead:
        emit heldRead();
        return true;
    case Step::Kind::Empty:
        record(step.target).setEmptyForm();
        break;
    case Step::Kind::Command:
    case Step::Kind::Query:
        break;
    }
    if (step.opensChannel)
        m_channelOpen = true;
    m_owed = flight.owed;
    if (!(flight.length > 0) && !m_owed.any())
        return true;
    beginWait(step, flight.length);
    // A "?" that fell on this step's queries while it was sent ahead: they
    // are asked again, as for one that comes now.
    m_stepBusy = m_busyOn.contains(m_index);
    if (m_stepBusy && sectionStart(m_index) < 0)
        busyAnswered();
    sendAhead();
    // Sent ahead and answered already (the answers matched to it once a
    // "?" among them was asked again): no answer is left to end the wait.
    if (quick() && m_owed.any() && !m_owed.query && m_phase == Phase::StepWait && owedMet()) {
        stopWaiting();
        m_anchor = m_clock.now();
        return true;
    }
    return false;
}

namespace {

// A frequency `offset` hertz from `hz` that "FA" can carry: a radio may
// report anything, and the proof must still be a valid command that differs
// from what it reported.
qint64 proofBeside(qint64 hz, qint64 offset)
{
    const qint64 base = std::min(hz, largestFa);
    return base <= largestFa - offset ? base + offset : base - offset;
}

} // namespace

TransferRunner::Flight TransferRunner::prepare(int index)
{
    const Step &step = m_plan.steps.at(index);
    Flight f;
    f.index = index;
    f.commands = step.commands;
    f.length = step.wait;
    if (step.modelDependent) {
        // One decision for a store key and the keys that go with it, taken
        // now: the radio may have identified itself since the transfer began.
        if (step.decidesModel)
            m_kx3 = m_radio.snapshot().kX3isConnected;
        if (m_kx3) {
            f.commands = step.kx3Commands;
            f.length = step.kx3Wait;
        }
    }
    // A recall is proved by VFO A as well: set first to a frequency the
    // memory does not hold (a quick memory's is planned; a channel's is one
    // hertz above VFO A as the transfer found it, three when tried again,
    // for a channel that holds the first), it must not still show it after
    // the recall, so a recall that did nothing cannot pass.
    if (proving() && step.earlyEnd == Step::EarlyEnd::FollowingMc && step.channel >= 0) {
        if (step.poisonHz > 0)
            f.poisonHz = step.poisonHz;
        else if (step.channel < 100 && m_vfoAtStart > 0)
            f.poisonHz = proofBeside(m_vfoAtStart, m_redo.recalls % 2 ? 3 : 1);
    }
    if (f.poisonHz > 0) {
        // Sent again with the recall when the radio is busy: a VFO A left
        // as it was would let an ignored recall pass. Asked at once: a
        // radio whose reports lag behind shows the value from before, and
        // nothing it reports after the recall could be told from older.
        f.commands.prepend(FaProbe);
        f.commands.prepend(QStringLiteral("FA%1;").arg(f.poisonHz, 11, 10, QLatin1Char('0')));
    }
    if (coveredByStoreEnd(index)) {
        // Only when the rest of the store, with the answer asked behind it,
        // fits the window: what the radio has not shown it took may all
        // still be in its input buffer.
        const PlannedMemory *memory = memoryOf(step);
        int bytes = int(FaProbe.size());
        for (int i = index; i < memory->checkStep; ++i) {
            const Step &s = m_plan.steps.at(i);
            const bool kx3 = s.modelDependent && m_kx3;
            for (const QString &c : kx3 ? s.kx3Commands : s.commands)
                bytes += int(c.size());
        }
        if (bytesInFlight() + bytes <= m_window.bytes()) {
            f.length = 0;
            f.covered = true;
        }
    }
    f.owed = owedFor(step, f.length);
    // With no query of the memory behind it (a store's recall), VFO A is
    // asked behind the recall itself.
    const bool queryNext = index + 1 < m_plan.steps.size() &&
                           m_plan.steps.at(index + 1).kind == Step::Kind::Query &&
                           m_plan.steps.at(index + 1).memory == step.memory;
    if (f.poisonHz > 0 && !queryNext && !f.owed.fa) {
        // DB last: an empty channel recalled leaves VFO A as it was and
        // shows "NOT SET".
        f.owed.fa = f.owed.db = true;
        f.owed.probes << FaProbe << DbProbe;
    }
    for (const QString &c : std::as_const(f.commands))
        f.bytes += int(c.size());
    for (const QString &p : std::as_const(f.owed.probes))
        f.bytes += int(p.size());
    return f;
}

void TransferRunner::transmit(Flight &flight)
{
    flight.sentAt = m_clock.now();
    flight.disturbances = m_matcher.disturbances();
    flight.clean = !m_uncertain;
    m_poisonSent = m_poisonSent || flight.poisonHz > 0;
    if (flight.covered) {
        // Unanswered until a query sent after it has been.
        m_unproved.bytes += std::exchange(flight.bytes, 0);
        m_unproved.asked = false;
    }
    // Once the opening keys have gone out the channel may be empty.
    if (m_plan.steps.at(flight.index).opensChannel)
        m_channelOpen = true;
    for (const QString &c : std::as_const(flight.commands)) {
        if (c.isEmpty())
            continue;
        sendCommand(c, flight.index);
        if (c.startsWith(QLatin1String("SW"))) {
            m_lastKeyAt = m_clock.now();
            m_keySent = true;
        }
    }
    for (const QString &p : std::as_const(flight.owed.probes))
        sendCommand(p, flight.index);
}

bool TransferRunner::coveredByStoreEnd(int index) const
{
    // In quick pacing the keys and settings inside a store need no answer
    // each: they go out together once the recall is proved, and the "FA;"
    // behind the store's last step, answered after all of them (the radio
    // handles commands in order), says they were taken.
    const Step &step = m_plan.steps.at(index);
    const PlannedMemory *memory = memoryOf(step);
    if (!quick() || !proving() || !memory || !memory->write || step.kind != Step::Kind::Command ||
        step.earlyEnd != Step::EarlyEnd::FollowingFa || index <= memory->firstStep ||
        index + 1 >= memory->checkStep)
        return false;
    const Step &last = m_plan.steps.at(memory->checkStep - 1);
    const double lastWait = last.modelDependent && m_kx3 ? last.kx3Wait : last.wait;
    return last.earlyEnd == Step::EarlyEnd::FollowingFa && lastWait > 0;
}

bool TransferRunner::isKeyStep(const Step &step) const
{
    if (step.modelDependent || step.opensChannel || step.closesChannel)
        return true;
    for (const QString &c : step.commands) {
        if (c.startsWith(QLatin1String("SW")))
            return true;
    }
    return false;
}

bool TransferRunner::isBarrier(int index) const
{
    // Nothing goes out behind these until they have ended: a band change
    // (the radio holds or refuses commands meanwhile, and the band must be
    // confirmed), the last step of a store, a check (its outcome may send
    // the store again) and the runner's own steps.
    const Step &step = m_plan.steps.at(index);
    if (step.kind != Step::Kind::Command && step.kind != Step::Kind::Query)
        return true;
    if (step.earlyEnd == Step::EarlyEnd::FollowingBn || step.confirmBand >= 0 ||
        step.use == Step::Use::Compare)
        return true;
    const PlannedMemory *memory = memoryOf(step);
    if (memory && memory->write && index + 1 == memory->checkStep)
        return !checkMayFollowStore(*memory);
    // So is a wait with nothing to end it early: a pause that must pass.
    return step.kind == Step::Kind::Command && step.wait > 0 && !owedFor(step, step.wait).any();
}

bool TransferRunner::recallAfterCheck(int check, int next) const
{
    // The next store's recall, with its proof, may follow a check: it
    // writes no memory, its answers come after the check's, and should the
    // check send its store again, the recall is let pass and made anew.
    // Its keys still wait for its own answers.
    const Step &c = m_plan.steps.at(check);
    const Step &recall = m_plan.steps.at(next);
    const PlannedMemory *memory = memoryOf(recall);
    return c.use == Step::Use::Compare && memory && memory->write && next == memory->firstStep &&
           recall.earlyEnd == Step::EarlyEnd::FollowingMc && recall.channel >= 0 &&
           recall.channel < 100 && recall.confirmBand < 0 && !isKeyStep(recall);
}

bool TransferRunner::checkMayFollowStore(const PlannedMemory &memory) const
{
    // A check's recall may go out right behind its store's keys in quick
    // pacing: the radio takes them in order, so it reads back what was
    // stored, unless keys are known to take effect late (the settle pause).
    // A quick memory's recall stays on the band its store confirmed.
    if (!quick() || !proving() || memory.checkStep >= memory.endStep || m_settle.learned > 0)
        return false;
    const Step &recall = m_plan.steps.at(memory.checkStep);
    return m_settle.memory != recall.memory && recall.kind == Step::Kind::Command &&
           recall.earlyEnd == Step::EarlyEnd::FollowingMc;
}

bool TransferRunner::isRead(int memory) const
{
    return memory >= 0 && memory < m_plan.memories.size() && !m_plan.memories.at(memory).write;
}

bool TransferRunner::mayGoAhead(int index) const
{
    const Step &step = m_plan.steps.at(index);
    if (step.kind != Step::Kind::Command && step.kind != Step::Kind::Query)
        return false;
    const PlannedMemory *memory = memoryOf(step);
    const bool checkRecall = memory && memory->write && index == memory->checkStep &&
                             index > memory->firstStep && checkMayFollowStore(*memory);
    if (step.earlyEnd == Step::EarlyEnd::FollowingBn || (step.confirmBand >= 0 && !checkRecall))
        return false;
    // Key codes go ahead only inside a store whose recall has been
    // answered: they act on the channel the radio has recalled.
    if (isKeyStep(step) && !(memory && memory->write && step.memory == current().memory &&
                             m_index > memory->firstStep && m_index < memory->checkStep))
        return false;
    // A check waits for its settle pause.
    if (memory && index == memory->checkStep &&
        (m_settle.learned > 0 || m_settle.memory == step.memory))
        return false;
    return true;
}

int TransferRunner::bytesInFlight() const
{
    return m_window.inFlight(m_phase == Phase::StepWait ? m_bytes : 0) + m_unproved.bytes;
}

void TransferRunner::sendAhead()
{
    // Only once the radio has answered in this transfer, never while a
    // busy radio is asked again, and never past a barrier.
    // Nor after a disturbance, until what is owed has passed.
    if (!quick() || !m_window.isOpen() || m_window.isStopped() || m_cancelRequested ||
        m_uncertain || m_phase != Phase::StepWait)
        return;
    for (;;) {
        const int last = m_window.ahead().isEmpty() ? m_index : m_window.ahead().constLast().index;
        const int next = last + 1;
        if (next >= m_plan.steps.size())
            return;
        // A check's query may follow its recall, whose band is confirmed
        // first: the answers come in order, and nothing is stored.
        const Step &before = m_plan.steps.at(last);
        const bool checkAfterRecall = before.earlyEnd == Step::EarlyEnd::FollowingMc &&
                                      before.confirmBand >= 0 &&
                                      m_plan.steps.at(next).kind == Step::Kind::Query;
        if (isBarrier(last) && !checkAfterRecall && !recallAfterCheck(last, next))
            return;
        if (!mayGoAhead(next))
            return;
        // Reads follow one another as far as the window goes: a cancel
        // stops at the next memory's start and leaves what went ahead
        // unread. Elsewhere no further than the next memory, and only once
        // the radio has taken the first step of this one.
        const int memory = m_plan.steps.at(next).memory;
        const int at = current().memory;
        if (memory != at && !(isRead(memory) && isRead(at))) {
            if (current().safePoint)
                return;
            for (const Flight &f : std::as_const(m_window.ahead())) {
                const int m = m_plan.steps.at(f.index).memory;
                if (m != at && m != memory)
                    return;
            }
        }
        Flight f = prepare(next);
        if (bytesInFlight() + f.bytes > m_window.bytes())
            return;
        transmit(f);
        m_window.ahead().append(f);
    }
}

TransferRunner::Owed TransferRunner::owedFor(const Step &step, double length) const
{
    Owed o;
    if (step.kind == Step::Kind::Query) {
        o.query = true;
        o.withDb = step.withDb;
        return o;
    }
    // With fixed pacing and nothing checked, commands go out as they stand.
    if (step.kind == Step::Kind::HeldRead || !proving())
        return o;
    switch (step.earlyEnd) {
    case Step::EarlyEnd::FollowingMc:
        o.mc = true;
        o.probes << McProbe;
        break;
    case Step::EarlyEnd::FollowingBn:
        o.bn = true;
        o.probes << BnProbe;
        break;
    case Step::EarlyEnd::FollowingFa:
        // Only to end the wait early; fixed pacing waits it out.
        if (quick() && length > 0) {
            o.fa = true;
            o.probes << FaProbe;
        }
        break;
    case Step::EarlyEnd::None:
    case Step::EarlyEnd::Answer:
        break;
    }
    if (m_confirm && step.confirmBand >= 0 && !o.bn) {
        o.bn = true;
        o.probes << BnProbe;
    }
    return o;
}
