// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/TransferRunner.h"

#include "link/Clock.h"
#include "link/ReplyParser.h"
#include "memory/model/MemoryBank.h"
#include "transfer/BandWait.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferMessages.h"
#include "transfer/TransferPlanner.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Step = TransferStep;
using Msg = TransferMessages;

// The queries behind commands, which mark them taken or report what they did.
const QString FaProbe = QStringLiteral("FA;");
const QString BnProbe = QStringLiteral("BN;");
const QString McProbe = QStringLiteral("MC;");
const QString DbProbe = QStringLiteral("DB;");

// How long an answer may take after a busy radio was asked again.
constexpr double RetryAnswerTime = 0.5;
// Timer ends compare on the virtual clock's sums of seconds.
constexpr double Epsilon = 1e-9;

bool isBandBank(MemoryRef::Bank bank)
{
    return bank == MemoryRef::Bank::Bands || bank == MemoryRef::Bank::HeldBands;
}

bool isGroupBank(MemoryRef::Bank bank)
{
    return bank == MemoryRef::Bank::Groups || bank == MemoryRef::Bank::HeldGroups;
}

bool isHeld(MemoryRef::Bank bank)
{
    return bank == MemoryRef::Bank::HeldBands || bank == MemoryRef::Bank::HeldGroups;
}

} // namespace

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
    m_ahead.clear();
    m_windowOpen = false;
    m_aheadStopped = false;
    // The probe's round trip, until this transfer's answers tell more.
    m_rtt = std::max(m_radio.probeRoundTrip(), 0.0);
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
    m_radioAnswered = false;
    m_fates = QList<Fate>(plan.memories.size(), Fate::NotTouched);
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
    m_matcher.sent(command, step);
    // A proof set: the "FA;" behind it must show it.
    if (step >= 0 && command.size() > 3 && command.startsWith(QLatin1String("FA"))) {
        m_proofShown.remove(step);
        m_proofAsked.insert(step);
    }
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
    // when nothing is owed any more.
    double pause = FirstBusyPause;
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
    m_ahead.clear();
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

void TransferRunner::runSteps()
{
    while (m_running && m_phase == Phase::Idle) {
        if (m_index >= m_plan.steps.size()) {
            finishPlan();
            return;
        }
        const Step &step = current();
        // A store whose commands have gone out ahead runs to its end; a
        // read sent ahead is left unread, its answers let pass first.
        const bool sent = !m_ahead.isEmpty() && m_ahead.constFirst().index == m_index;
        if (step.safePoint && m_cancelRequested && (!sent || isRead(step.memory))) {
            if (!m_ahead.isEmpty())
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
    if (!m_ahead.isEmpty() && m_ahead.constFirst().index == m_index) {
        // Sent ahead: its answers may be on their way already.
        flight = m_ahead.takeFirst();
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
    return false;
}

namespace {

// The largest frequency "FA" carries: eleven digits of hertz.
constexpr qint64 largestFa = 99'999'999'999;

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
        return true;
    // So is a wait with nothing to end it early: a pause that must pass.
    return step.kind == Step::Kind::Command && step.wait > 0 && !owedFor(step, step.wait).any();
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
    if (step.earlyEnd == Step::EarlyEnd::FollowingBn || step.confirmBand >= 0)
        return false;
    const PlannedMemory *memory = memoryOf(step);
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
    int n = m_phase == Phase::StepWait ? m_bytes : 0;
    for (const Flight &f : m_ahead)
        n += f.bytes;
    return n;
}

void TransferRunner::sendAhead()
{
    // Only once the radio has answered in this transfer, never while a
    // busy radio is asked again, and never past a barrier.
    // Nor after a disturbance, until what is owed has passed.
    if (!quick() || !m_windowOpen || m_aheadStopped || m_cancelRequested || m_uncertain ||
        m_phase != Phase::StepWait)
        return;
    for (;;) {
        const int last = m_ahead.isEmpty() ? m_index : m_ahead.constLast().index;
        const int next = last + 1;
        if (next >= m_plan.steps.size())
            return;
        // A check's query may follow its recall, whose band is confirmed
        // first: the answers come in order, and nothing is stored.
        const Step &before = m_plan.steps.at(last);
        const bool checkAfterRecall = before.earlyEnd == Step::EarlyEnd::FollowingMc &&
                                      before.confirmBand >= 0 &&
                                      m_plan.steps.at(next).kind == Step::Kind::Query;
        if (isBarrier(last) && !checkAfterRecall)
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
            for (const Flight &f : std::as_const(m_ahead)) {
                const int m = m_plan.steps.at(f.index).memory;
                if (m != at && m != memory)
                    return;
            }
        }
        Flight f = prepare(next);
        if (bytesInFlight() + f.bytes > m_windowBytes)
            return;
        transmit(f);
        m_ahead.append(f);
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
            stop(TransferOutcome::NoReply, Msg::noReplyFor(nameOf(current())), silentAdvice());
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
        m_ahead.clear();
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

void TransferRunner::replyArrived(const QString &reply)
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
    // The frequency a proof sets is taken from VFO A as first reported.
    if (m_late.pending && m_late.lead && m_vfoAtStart <= 0 && reply.startsWith(QLatin1String("FA")))
        m_vfoAtStart = std::max<qint64>(m_radio.snapshot().aVfoQrg, 0);
    const AnswerMatcher::Match match = m_matcher.arrived(reply);
    if (match == AnswerMatcher::Match::Answer && m_matcher.answeredQuery() == QLatin1String("FA") &&
        m_proofAsked.remove(m_matcher.answeredStep()))
        m_proofShown.insert(m_matcher.answeredStep(), m_radio.snapshot().aVfoQrg);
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
    if (answers().busy > m_busy.seen && !m_ahead.isEmpty()) {
        // Which step the "?" answers is not known. A key is never sent
        // again (a second press is another key): inside a store the steps
        // go on, each on its own answer, and the check judges the store.
        // Anything else is sent again from the step under way once what
        // went ahead has been answered.
        m_aheadStopped = true;
        bool keys = isKeyStep(current());
        for (const Flight &f : std::as_const(m_ahead))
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
            m_windowOpen = true;
            // A band change's answer waits for the change.
            if (current().earlyEnd != Step::EarlyEnd::FollowingBn && current().confirmBand < 0)
                learnRoundTrip(m_clock.now() - m_sentAt);
            waitEnded(m_clock.now());
        } else if (m_clock.now() >= m_deadline - Epsilon) {
            waitEnded(m_clock.now());
        }
        return;
    }
    if (answers().busy > m_busy.seen)
        busyAnswered();
}

void TransferRunner::drain()
{
    // Until no answer has come for a while.
    armTimer(m_clock.now() + roundTripCeiling());
}

void TransferRunner::learnRoundTrip(double sample)
{
    // Up at once, down slowly: a ceiling too long costs time only when
    // the radio has stopped answering.
    m_rtt = std::max(sample, 0.875 * m_rtt + 0.125 * sample);
}

double TransferRunner::roundTripCeiling() const
{
    return RoundTripsPerCeiling * m_rtt + RoundTripSlack + m_radio.answerAllowance();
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
    const double at =
        bandChange ? BandWait::nextAsk(m_sentAt, m_clock.now(), m_rtt)
                   : m_clock.now() + FirstBusyPause * std::pow(BusyPauseGrowth, m_busy.count);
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
    ++m_busy.count;
    m_busy.atLastSend = answers().busy;
    m_busyOn.remove(m_index);
    // A query, a band or a recall is sent again whole; key codes never
    // are (a second press is another key), only the probe behind them.
    if (step.kind == Step::Kind::Query || step.refusable) {
        for (const QString &c : std::as_const(m_commands)) {
            if (!c.isEmpty())
                sendCommand(c, m_index);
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
    return true;
}

bool TransferRunner::lateAnswerCame() const
{
    // A query's answer ends with DB (memory query) or FT (VFO query).
    const Answers now = answers();
    const Answers &at = m_late.at;
    const Answers &need = m_late.need;
    return now.fa - at.fa >= need.fa && now.ft - at.ft >= need.ft && now.db - at.db >= need.db &&
           now.mc - at.mc >= need.mc && now.bn - at.bn >= need.bn;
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
        m_fates[step.memory] = Fate::StoredUnchecked;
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
                                     missing, nameOf(step)),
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
            m_fates[step.memory] = isHeld(step.target.bank) ? Fate::ReadIntoBackup : Fate::Read;
        break;
    case Step::Use::Compare:
        compareStored(step, memory);
        return;
    }
    ++m_index;
}

bool TransferRunner::rereadOnEcho(const PlannedMemory *memory, int index)
{
    const RadioSnapshot &s = m_radio.snapshot();
    Reported now{index, s.aVfoQrg, s.bVfoQrg, s.aMode, s.bMode, s.splitIsOn};
    const Reported before = std::exchange(m_lastRead, now);
    // An empty memory reports nothing of its own to echo; and with the
    // commands as planned (fixed pacing, nothing checked) nothing is added.
    if (!memory || !proving() || !(now.a > 0) || before.memory != index - 1 || !(before == now) ||
        m_echoReads.at(index) >= EchoRereads || isRead(index) != isRead(before.memory))
        return false;
    // The same values twice in a row: the recall of this one, or of the
    // one before, may not have shown yet. Both are read again before
    // either counts; the same values each time are what they hold.
    const PlannedMemory &earlier = m_plan.memories.at(before.memory);
    ++m_echoReads[index];
    if (!redoFrom(earlier.firstStep, RedoWhy::NotRecalled))
        return !m_running; // its recall was tried often enough: the values count
    m_lastRead = Reported();
    m_fates[before.memory] = Fate::Begun;
    return true;
}

void TransferRunner::compareStored(const Step &step, const PlannedMemory *memory)
{
    const int mem = step.memory;
    if (memory && m_recheck.memory == mem) {
        // Checked again for the store after it; that store's own tries
        // go on as they stood.
        const Recheck r = std::exchange(m_recheck, Recheck());
        if (compare(step.expected)) {
            reportMemory(step.target, step.expected.empty || isGroupBank(step.target.bank));
            m_fates[mem] = Fate::StoredChecked;
            // The later one is stored again, as it was to be.
            if (r.resume < m_plan.memories.at(r.asker).endStep)
                m_fates[r.asker] = Fate::StoredUnchecked;
            m_index = r.resume;
            return;
        }
        // The later store landed here: this one is stored again with the
        // fixed waits and checked, and the plan goes on from the store
        // after it.
        m_progressed = -1;
        m_settle.pausedAt = -1;
        m_settle.memory = -1;
        m_rewriting = mem;
        m_fates[mem] = Fate::Begun;
        m_index = memory->firstStep;
        return;
    }
    if (compare(step.expected)) {
        // A store that checked after a pause teaches the pause.
        if (m_settle.memory == mem && m_rewriting != mem)
            m_settle.learned = m_settle.trying;
        m_settle.memory = -1;
        m_rewriting = -1;
        reportMemory(step.target, step.expected.empty || isGroupBank(step.target.bank));
        if (memory)
            m_fates[mem] = Fate::StoredChecked;
        ++m_index;
        return;
    }
    if (!memory) {
        ++m_index;
        return;
    }
    m_progressed = -1;
    m_settle.pausedAt = -1;
    // Once a pause has not helped and none has, the fault lies elsewhere.
    if (m_settle.memory == mem && m_settle.learned <= 0)
        m_settle.useless = true;
    if (quick() && m_settle.memory != mem && !m_settle.useless) {
        // The keys may still have been taking effect, and the check's own
        // recall may then have spoilt the store: stored again in quick
        // pacing, with a longer pause before its check.
        m_settle.memory = mem;
        m_settle.trying =
            m_settle.learned > 0 ? std::min(2 * m_settle.learned, LongestSettle) : FirstSettle;
        recheckBefore(mem, memory->firstStep);
        return;
    }
    if (m_rewriting != mem) {
        // Once more, with the fixed waits, then checked again.
        m_rewriting = mem;
        recheckBefore(mem, memory->firstStep);
        return;
    }
    m_fates[mem] = Fate::Differs;
    m_rewriting = -1;
    m_settle.memory = -1;
    recheckBefore(mem, memory->endStep);
}

bool TransferRunner::recheckBefore(int memory, int resume)
{
    m_index = resume;
    const int before = memory - 1;
    if (before < 0 || m_fates.at(before) != Fate::StoredChecked)
        return false;
    const PlannedMemory &m = m_plan.memories.at(before);
    if (!m.write || m.uncheckable || m.checkStep >= m.endStep)
        return false;
    if (m_rechecks.at(memory) >= MostRechecks) {
        // Asked too often: its check no longer says what it holds.
        m_fates[before] = Fate::Differs;
        return false;
    }
    ++m_rechecks[memory];
    m_recheck = {before, resume, memory};
    // Its check failed: said so if the transfer stops meanwhile.
    m_fates[memory] = Fate::Differs;
    // Not called checked until it has been checked again.
    m_fates[before] = Fate::StoredUnchecked;
    m_index = m.checkStep;
    return true;
}

QString TransferRunner::recalledName(int channel, const PlannedMemory *memory) const
{
    QString what = memory ? memory->name : TransferPlanner::channelName(channel);
    if (!memory || !isGroupBank(memory->ref.bank) || memory->channel != channel)
        what = Msg::withChannel(what, TransferPlanner::channelName(channel));
    return what;
}

bool TransferRunner::confirmed(int channel, int band, const PlannedMemory *memory)
{
    // A quick memory's recall does not change the channel number the radio
    // reports: a general-purpose one there says nothing, and the frequency
    // set before the recall decides. Another quick memory is a wrong one.
    const bool numberSaysNothing =
        m_poisonHz > 0 && channel >= 100 && m_lastChannel >= 0 && m_lastChannel < 100;
    if (channel >= 0 && m_lastChannel != channel && !numberSaysNothing) {
        const int redo = recallRedoStart(m_index);
        if (redo >= 0 && redoFrom(redo, RedoWhy::NotRecalled))
            return false;
        if (!m_running)
            return false;
        stop(TransferOutcome::NoReply,
             Msg::notRecalled(recalledName(channel, memory), m_mcReplies ? m_lastChannel : -1),
             Msg::notRecalledAdvice());
        return false;
    }
    if (band >= 0 && m_lastBand != band) {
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
        stop(TransferOutcome::NoReply, Msg::reportsLag(nameOf(current())),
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

void TransferRunner::stopUnanswered(const Step &step)
{
    const Answers now = answers();
    const QString name = nameOf(step);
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
        if (step.kind != Step::Kind::Query && step.refusable)
            why = step.earlyEnd == Step::EarlyEnd::FollowingBn
                      ? Msg::refusedBand(TransferPlanner::bandName(step.band))
                      : Msg::refusedRecall(name);
        stop(TransferOutcome::NoReply, why, Msg::busyAdvice());
        return;
    }
    // Which queries went unanswered, in the order they were sent.
    struct Letter
    {
        const char *name;
        quint64 before, now;
        bool asked;
    };
    const Letter letters[] = {
        {"FA", m_before.fa, now.fa, m_owed.query || m_owed.fa},
        {"FB", m_before.fb, now.fb, m_owed.query},
        {"MD", m_before.md, now.md, m_owed.query},
        {"MD$", m_before.mdB, now.mdB, m_owed.query},
        {"DT", m_before.dt, now.dt, m_owed.query},
        {"FT", m_before.ft, now.ft, m_owed.query},
        {"DB", m_before.db, now.db, (m_owed.query && m_owed.withDb) || m_owed.db},
        {"MC", m_before.mc, now.mc, m_owed.mc},
        {"BN", m_before.bn, now.bn, m_owed.bn},
    };
    QStringList answered, missing;
    for (const Letter &l : letters) {
        if (!l.asked)
            continue;
        if (l.now != l.before)
            answered << QLatin1String(l.name);
        else if (qstrcmp(l.name, "DT") != 0) // a radio may leave DT unanswered
            missing << QLatin1String(l.name);
    }
    if (answered.isEmpty())
        stop(TransferOutcome::NoReply, Msg::noReplyFor(name), silentAdvice());
    else
        stop(TransferOutcome::NoReply, Msg::partlyAnswered(answered, missing, name),
             Msg::partlyAnsweredAdvice());
}

QString TransferRunner::silentAdvice() const
{
    // A radio that answered earlier in this transfer is on and cabled.
    return m_radioAnswered ? Msg::stoppedAnsweringAdvice() : Msg::silentAdvice();
}

void TransferRunner::stopOnWrongBand(int band, const PlannedMemory *memory)
{
    stop(TransferOutcome::Refused,
         Msg::wrongBand(TransferPlanner::bandName(m_lastBand), TransferPlanner::bandName(band),
                        memory ? memory->write : m_plan.writes()),
         Msg::wrongBandAdvice(TransferPlanner::bandName(band)));
}

bool TransferRunner::compare(const StoredExpectation &e) const
{
    const RadioSnapshot &s = m_radio.snapshot();
    MemoryDataSet radio;
    radio.setFrequencyA(double(s.aVfoQrg) / 1000.0);
    radio.setFrequencyB(double(s.bVfoQrg) / 1000.0);
    radio.setModeA(s.aMode);
    radio.setModeB(s.bMode);
    radio.setSplit(s.splitIsOn);
    return e.heldBy(radio);
}

MemoryDataSet &TransferRunner::record(const MemoryRef &ref)
{
    switch (ref.bank) {
    case MemoryRef::Bank::Bands:
        return m_bands.record(ref.list, ref.slot);
    case MemoryRef::Bank::HeldBands:
        return m_heldBands->record(ref.list, ref.slot);
    case MemoryRef::Bank::HeldGroups:
        return m_heldGroups->record(ref.list, ref.slot);
    case MemoryRef::Bank::None:
    case MemoryRef::Bank::Groups:
        break;
    }
    return m_groups.record(ref.list, ref.slot);
}

void TransferRunner::copyInto(const MemoryRef &ref, bool unlessEmpty)
{
    // Taken as it stands: a field no reply refreshed keeps its old value.
    const RadioSnapshot &s = m_radio.snapshot();
    MemoryDataSet &r = record(ref);
    if (unlessEmpty && !(s.aVfoQrg > 0)) {
        r.setEmptyForm();
    } else {
        r.setFrequencyA(double(s.aVfoQrg) / 1000.0);
        r.setFrequencyB(double(s.bVfoQrg) / 1000.0);
        r.setModeA(s.aMode);
        r.setModeB(s.bMode);
        r.setSplit(s.splitIsOn);
    }
    if (!isHeld(ref.bank))
        emit listChanged(ref.wholeList());
}

void TransferRunner::reportMemory(const MemoryRef &ref, bool unlessEmpty)
{
    const RadioSnapshot &s = m_radio.snapshot();
    MemoryDataSet radio;
    if (unlessEmpty && !(s.aVfoQrg > 0)) {
        radio.setEmptyForm();
    } else {
        radio.setFrequencyA(double(s.aVfoQrg) / 1000.0);
        radio.setFrequencyB(double(s.bVfoQrg) / 1000.0);
        radio.setModeA(s.aMode);
        radio.setModeB(s.bMode);
        radio.setSplit(s.splitIsOn);
    }
    MemoryRef own = ref;
    if (own.bank == MemoryRef::Bank::HeldBands)
        own.bank = MemoryRef::Bank::Bands;
    else if (own.bank == MemoryRef::Bank::HeldGroups)
        own.bank = MemoryRef::Bank::Groups;
    emit memoryReported(own, radio);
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

QString TransferRunner::nameOf(const Step &step) const
{
    const PlannedMemory *memory = memoryOf(step);
    return memory ? memory->name : QString();
}

QString TransferRunner::describe(const QList<int> &indices) const
{
    QStringList parts;
    int i = 0;
    while (i < indices.size()) {
        int j = i;
        const PlannedMemory &a = m_plan.memories.at(indices.at(i));
        // A run: consecutive memories of the plan in one kind of bank.
        while (j + 1 < indices.size() && indices.at(j + 1) == indices.at(j) + 1 &&
               isGroupBank(m_plan.memories.at(indices.at(j + 1)).ref.bank) ==
                   isGroupBank(a.ref.bank))
            ++j;
        const PlannedMemory &b = m_plan.memories.at(indices.at(j));
        const bool channels =
            isGroupBank(a.ref.bank) && isGroupBank(b.ref.bank) && a.channel >= 0 && b.channel >= 0;
        parts << Msg::run(a.name, b.name, channels,
                          isBandBank(a.ref.bank) && a.ref.list == b.ref.list, a.channel, b.channel,
                          b.ref.slot);
        i = j + 1;
    }
    return Msg::runs(parts);
}

TransferRunner::ByFate TransferRunner::collectFates()
{
    ByFate by;
    for (int i = 0; i < int(m_plan.memories.size()); ++i) {
        const PlannedMemory &m = m_plan.memories.at(i);
        switch (m_fates.at(i)) {
        case Fate::NotTouched:
            // A write's own read of what the radio held is listed apart.
            (m_plan.writes() && !m.write ? by.unread : by.untouched) << i;
            m_result.notTouched << m.name;
            continue;
        case Fate::Begun:
            continue;
        case Fate::Read:
            by.read << i;
            m_result.read << m.name;
            break;
        case Fate::ReadIntoBackup:
            by.backup << i;
            m_result.readIntoBackup << m.name;
            break;
        case Fate::StoredUnchecked:
            by.unchecked << i;
            m_result.storedUnchecked << m.name;
            break;
        case Fate::StoredChecked:
            by.checked << i;
            m_result.storedChecked << m.name;
            break;
        case Fate::Differs:
            by.differs << i;
            m_result.failedChecks << m.ref;
            break;
        }
        // The window backs up after a read by this list.
        m_result.done << m.name;
    }
    return by;
}

void TransferRunner::finishPlan()
{
    const ByFate by = collectFates();
    if (by.differs.isEmpty()) {
        finish(TransferOutcome::Done, m_plan.doneMessage);
        return;
    }
    QStringList names;
    for (int i : by.differs)
        names << m_plan.memories.at(i).name;
    finish(TransferOutcome::CheckFailed, Msg::checksFailed(names));
}

void TransferRunner::stop(TransferOutcome outcome, const QString &why, const QString &advice)
{
    const int count = int(m_plan.memories.size());
    int at = m_index < m_plan.steps.size() ? m_plan.steps.at(m_index).memory : count;
    at = std::clamp(at, 0, count);
    // The memory it stopped at counts as begun, unless the stop came
    // before its first step.
    const bool atFirst = at < count && m_index <= m_plan.memories.at(at).firstStep &&
                         m_rewriting != at && m_fates.at(at) == Fate::NotTouched;
    if (at < count && !atFirst && m_fates.at(at) == Fate::NotTouched)
        m_fates[at] = Fate::Begun;
    // A store cut short, or one whose check was: the radio may hold
    // anything there.
    if (at < count && !atFirst && m_plan.memories.at(at).write &&
        (m_fates.at(at) == Fate::Begun ||
         (m_fates.at(at) == Fate::StoredUnchecked && m_plan.checked)))
        m_result.stoppedInside = m_plan.memories.at(at).ref;
    QString message = why;
    if (at < count) {
        m_result.stoppedAt = m_plan.memories.at(at).name;
        if (count > 1 && !why.contains(m_result.stoppedAt))
            message += atFirst ? Msg::before(m_result.stoppedAt) : Msg::at(m_result.stoppedAt);
    }
    const ByFate by = collectFates();
    if (count > 1) {
        QStringList parts;
        if (!by.read.isEmpty())
            parts << Msg::readInto(describe(by.read));
        if (!by.backup.isEmpty())
            parts << Msg::readIntoBackup(describe(by.backup));
        if (!by.checked.isEmpty())
            parts << Msg::storedChecked(describe(by.checked));
        if (!by.unchecked.isEmpty())
            parts << Msg::storedNotChecked(describe(by.unchecked));
        if (!by.differs.isEmpty())
            parts << Msg::readBackDifferently(describe(by.differs));
        // Once a key went out a store may have landed, whatever was
        // checked; the memory stopped inside is named and marked.
        if (m_plan.writes() && by.checked.isEmpty() && by.unchecked.isEmpty() &&
            by.differs.isEmpty())
            parts << (m_keySent ? Msg::storeCutShort(m_result.stoppedAt) : Msg::nothingStored());
        if (!by.unread.isEmpty())
            parts << Msg::notReadIntoBackup(describe(by.unread));
        if (!by.untouched.isEmpty())
            parts << Msg::notTouched(describe(by.untouched));
        for (const QString &part : std::as_const(parts))
            message = Msg::sentence(message) + u' ' + part;
    }
    if (!advice.isEmpty())
        message = Msg::sentence(message) + u' ' + advice;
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

void TransferRunner::noteLateAnswers()
{
    // The answers of steps sent ahead may still come, and must not be taken
    // for the next transfer's.
    if (m_ahead.isEmpty())
        return;
    if (!m_late.pending) {
        m_late = LateAnswer();
        m_late.at = answers();
    }
    m_late.pending = true;
    m_late.wait = std::max(m_late.wait, roundTripCeiling());
    for (const Flight &f : std::as_const(m_ahead)) {
        if (f.owed.query) {
            ++m_late.need.ft;
            m_late.need.db += f.owed.withDb ? 1 : 0;
        }
        m_late.need.fa += f.owed.fa ? 1 : 0;
        m_late.need.mc += f.owed.mc ? 1 : 0;
        m_late.need.bn += f.owed.bn ? 1 : 0;
    }
    m_ahead.clear();
}

TransferRunner::Answers TransferRunner::answers() const
{
    const RadioSnapshot &s = m_radio.snapshot();
    Answers a;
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

bool TransferRunner::answeredSince(const Answers &before, bool withDb) const
{
    // DT is left out: it only completes a data mode, and a radio may not
    // answer it in other modes.
    const Answers now = answers();
    return now.fa != before.fa && now.fb != before.fb && now.md != before.md &&
           now.mdB != before.mdB && now.ft != before.ft && (!withDb || now.db != before.db);
}
