#include "transfer/TransferRunner.h"

#include "link/Clock.h"
#include "link/ReplyParser.h"
#include "memory/MemoryBank.h"
#include "memory/TagScheme.h"
#include "transfer/RadioInterface.h"
#include "transfer/TransferPlanner.h"

#include <algorithm>

namespace {

// What a user can do when the radio refused ("?") or did not answer.
QString busyAdvice()
{
    return QStringLiteral("Close any menu on the radio and stop transmitting, then try again.");
}
QString silentAdvice()
{
    return QStringLiteral("Check that the radio is on and its cable is in, then try again.");
}

using Step = TransferStep;

int tagOf(const MemoryRef &ref)
{
    return ref.bank == MemoryRef::Bank::Bands ? TagScheme::bandTable(ref.list)
                                              : TagScheme::groupTable(ref.list);
}

bool isDataMode(qint64 index)
{
    return index >= 3 && index <= 6;
}

// "20 m M1–M3", "channels 30–36", "160 m M1 to 20 m M2": runs of the
// plan's memories, first and last of each.
QString describe(const QList<PlannedMemory> &memories, int first, int last)
{
    QStringList parts;
    int runStart = first;
    auto close = [&](int from, int to) {
        const PlannedMemory &a = memories.at(from);
        const PlannedMemory &b = memories.at(to);
        if (from == to) {
            parts << a.name;
        } else if (a.ref.bank == MemoryRef::Bank::Groups && b.ref.bank == MemoryRef::Bank::Groups &&
                   a.channel >= 0 && b.channel >= 0) {
            parts << QStringLiteral("channels %1\u2013%2").arg(a.channel).arg(b.channel);
        } else if (a.ref.list == b.ref.list) {
            parts << QStringLiteral("%1\u2013M%2").arg(a.name).arg(b.ref.slot + 1);
        } else {
            parts << QStringLiteral("%1 to %2").arg(a.name, b.name);
        }
    };
    for (int i = first + 1; i <= last + 1; ++i) {
        if (i > last || memories.at(i).ref.bank != memories.at(runStart).ref.bank) {
            close(runStart, i - 1);
            runStart = i;
        }
    }
    return parts.join(QStringLiteral(", "));
}

QString sentence(const QString &text)
{
    if (text.isEmpty() || text.endsWith(u'.'))
        return text;
    return text + u'.';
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
    if (m_timer)
        m_clock.cancel(m_timer);
    if (m_retryTimer)
        m_clock.cancel(m_retryTimer);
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

bool TransferRunner::start(const TransferPlan &plan, TransferPacing pacing)
{
    // Nothing starts inside another transfer; the running one goes on.
    if (m_running)
        return false;
    m_plan = plan;
    m_pacing = pacing;
    m_result = TransferResult();
    m_index = 0;
    m_progressed = -1;
    m_cancelRequested = false;
    m_channelOpen = false;
    m_rewriting = -1;
    m_failed.clear();
    m_bandToConfirm.reset();
    *m_heldBands = MemoryBank::emptyBandBank();
    *m_heldGroups = MemoryBank::emptyGpBank();
    if (plan.isRefused()) {
        finish(TransferOutcome::Refused, plan.refusal);
        return false;
    }
    if (!m_radio.isConnected()) {
        finish(TransferOutcome::NoRadio, refusalFor());
        return false;
    }
    m_running = true;
    m_anchor = m_clock.now();
    emit started();
    // In quick pacing a late answer would end the first wait; it gets
    // its time first.
    if (quick() && m_answerOwed) {
        const Answers now = answers();
        const bool arrived = m_owedWithDb ? now.db != m_owedAt.db : now.ft != m_owedAt.ft;
        if (!arrived) {
            m_wait = Wait::Owed;
            m_deadline = m_anchor + m_owedWait;
            m_timer = m_clock.callAt(m_deadline, [this] {
                m_timer = 0;
                m_answerOwed = false;
                m_wait = Wait::None;
                m_anchor = m_deadline;
                runSteps();
            });
            return true;
        }
        m_answerOwed = false;
    }
    runSteps();
    return true;
}

void TransferRunner::cancel()
{
    if (m_running)
        m_cancelRequested = true;
}

void TransferRunner::runSteps()
{
    while (m_running) {
        if (m_index >= m_plan.steps.size()) {
            // Every memory was gone through; the window backs up after a
            // read by this list.
            for (qsizetype i = 0; i < m_plan.memories.size(); ++i)
                m_result.done << m_plan.memories.at(i).name;
            if (m_failed.isEmpty()) {
                finish(TransferOutcome::Done, m_plan.doneMessage);
                return;
            }
            QStringList names;
            for (int i : std::as_const(m_failed)) {
                names << m_plan.memories.at(i).name;
                m_result.failedChecks << m_plan.memories.at(i).ref;
            }
            finish(
                TransferOutcome::CheckFailed,
                QStringLiteral("Every memory was sent, but %1 read back differently even after "
                               "a second write; %2 marked in the table. Check the radio "
                               "(a menu open, a memory locked) and write %3 again.")
                    .arg(names.join(QStringLiteral(", ")),
                         names.size() == 1 ? QStringLiteral("it is") : QStringLiteral("they are"),
                         names.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
            return;
        }
        const Step &step = current();
        if (step.safePoint && m_cancelRequested) {
            stop(TransferOutcome::Cancelled, QStringLiteral("Cancelled"), QString());
            return;
        }
        if (step.memory >= 0 && step.memory < m_plan.memories.size() &&
            step.memory != m_progressed) {
            m_progressed = step.memory;
            QString action = m_plan.memories.at(step.memory).action;
            if (m_rewriting == step.memory)
                action =
                    QStringLiteral("Writing %1 again").arg(m_plan.memories.at(step.memory).name);
            emit progress(action, step.memory + 1, int(m_plan.memories.size()));
        }
        // A port that went away between two waits ends the transfer too.
        if (!m_radio.isConnected()) {
            linkLost();
            return;
        }
        if (!beginStep(step))
            return; // waiting, or stopped
        endStep(step);
    }
}

bool TransferRunner::beginStep(const Step &step)
{
    QStringList commands = step.commands;
    double length = step.wait;
    if (step.modelDependent) {
        // One decision for a store key and the keys that go with it, taken
        // now: the radio may have identified itself since the transfer began.
        if (step.decidesModel)
            m_kx3 = m_radio.snapshot().kX3isConnected;
        if (m_kx3) {
            commands = step.kx3Commands;
            length = step.kx3Wait;
        }
    }
    if (step.kind == Step::Kind::Query && m_answerOwed) {
        m_answerOwed = false;
        // The late answer ends with DB (memory query) or FT (VFO query).
        // If it has not come yet, it gets its own query's time to come now,
        // before the counting starts, rather than be counted as this one's.
        const Answers now = answers();
        const bool arrived = m_owedWithDb ? now.db != m_owedAt.db : now.ft != m_owedAt.ft;
        if (!arrived) {
            m_wait = Wait::Owed;
            m_deadline = m_anchor + m_owedWait;
            m_timer = m_clock.callAt(m_deadline, [this] {
                m_timer = 0;
                m_wait = Wait::None;
                m_anchor = m_deadline;
                if (m_running && beginStep(current())) {
                    endStep(current());
                    runSteps();
                }
            });
            return false;
        }
    }
    if (step.kind == Step::Kind::Empty)
        record(step.target).setEmptyForm();
    if (step.kind == Step::Kind::HeldRead) {
        m_probes = 0;
        m_before = answers();
        emit heldRead();
        return true;
    }
    m_before = answers();
    for (const QString &c : std::as_const(commands)) {
        if (!c.isEmpty())
            m_radio.send(c);
    }
    if (step.opensChannel)
        m_channelOpen = true;
    m_probes = step.kind == Step::Kind::Query ? 1 : 0;
    if (!(length > 0))
        return true;
    beginWait(step, length);
    return false;
}

void TransferRunner::beginWait(const Step &step, double length)
{
    m_wait = Wait::Step;
    m_deadline = m_anchor + length;
    if (quick() && step.kind != Step::Kind::Query) {
        // Commands without a reply of their own are marked taken by the
        // answer to a query sent behind them: the radio answers in order.
        if (step.earlyEnd == Step::EarlyEnd::FollowingFa) {
            m_radio.send(QStringLiteral("FA;"));
            m_probes = 1;
        } else if (step.earlyEnd == Step::EarlyEnd::FollowingBn) {
            m_radio.send(QStringLiteral("BN;"));
            m_probes = 1;
        }
    }
    m_timer = m_clock.callAt(m_deadline, [this] {
        m_timer = 0;
        waitEnded(false);
    });
}

bool TransferRunner::stepAnswered(const Step &step) const
{
    const Answers now = answers();
    switch (step.kind) {
    case Step::Kind::Query:
        return answeredSince(m_before, step.withDb);
    case Step::Kind::HeldRead:
        return false;
    case Step::Kind::Command:
    case Step::Kind::Empty:
        if (m_probes == 0)
            return false;
        if (step.earlyEnd == Step::EarlyEnd::FollowingBn)
            return now.bn != m_before.bn;
        return now.fa != m_before.fa;
    }
    return false;
}

void TransferRunner::replyArrived(const QString &reply)
{
    if (reply.startsWith(QLatin1String("BN")) && reply.size() >= 4) {
        ++m_bnReplies;
        m_lastBand = int(ReplyParser::numberAt(reply, 2));
    }
    if (!m_running || !quick())
        return;
    if (m_wait == Wait::Owed) {
        const Answers now = answers();
        if (m_owedWithDb ? now.db != m_owedAt.db : now.ft != m_owedAt.ft) {
            m_clock.cancel(m_timer);
            m_timer = 0;
            m_answerOwed = false;
            m_wait = Wait::None;
            m_anchor = m_clock.now();
            runSteps();
        }
        return;
    }
    if (m_wait != Wait::Step)
        return;
    const Step &step = current();
    if (step.earlyEnd == Step::EarlyEnd::None)
        return;
    if (stepAnswered(step)) {
        waitEnded(true);
        return;
    }
    // A "?": the radio is busy. Asked again after a pause, at most twice,
    // within the step's ceiling.
    const quint64 busy = answers().busy - m_before.busy;
    const bool due = step.kind == Step::Kind::Query ? busy > 0 : busy >= quint64(m_probes);
    const int retriesLeft = BusyRetries + 1 - m_probes;
    if (!due || m_retryTimer || retriesLeft <= 0 || m_probes == 0)
        return;
    const double pause =
        std::min(0.3, std::max(0.0, (m_deadline - m_clock.now()) / (retriesLeft + 1)));
    m_retryTimer = m_clock.callAt(m_clock.now() + pause, [this] {
        m_retryTimer = 0;
        retryTimeout();
    });
}

void TransferRunner::retryTimeout()
{
    if (!m_running || m_wait != Wait::Step)
        return;
    const Step &step = current();
    if (stepAnswered(step)) {
        waitEnded(true);
        return;
    }
    const quint64 busy = answers().busy - m_before.busy;
    if (step.kind != Step::Kind::Query && step.refusable && busy > quint64(m_probes)) {
        // The command itself was refused, and the query behind it too.
        waitEnded(true);
        return;
    }
    ++m_probes;
    if (step.kind == Step::Kind::Query) {
        for (const QString &c : step.commands)
            m_radio.send(c);
    } else {
        m_radio.send(step.earlyEnd == Step::EarlyEnd::FollowingBn ? QStringLiteral("BN;")
                                                                  : QStringLiteral("FA;"));
    }
}

void TransferRunner::stopWaiting()
{
    if (m_timer) {
        m_clock.cancel(m_timer);
        m_timer = 0;
    }
    if (m_retryTimer) {
        m_clock.cancel(m_retryTimer);
        m_retryTimer = 0;
    }
    m_wait = Wait::None;
}

void TransferRunner::waitEnded(bool early)
{
    stopWaiting();
    // Fixed waits chain from the plan's start; one that ended early starts
    // the next from now.
    m_anchor = early ? m_clock.now() : m_deadline;
    if (!m_running)
        return;
    endStep(current());
    runSteps();
}

void TransferRunner::endStep(const Step &step)
{
    const PlannedMemory *memory = step.memory >= 0 && step.memory < m_plan.memories.size()
                                      ? &m_plan.memories.at(step.memory)
                                      : nullptr;
    const QString name = memory ? memory->name : QString();
    const bool probed = quick() && m_probes > 0 && step.kind != Step::Kind::Query;
    const quint64 busy = answers().busy - m_before.busy;

    if (step.kind == Step::Kind::Query) {
        if (!answeredSince(m_before, step.withDb)) {
            m_answerOwed = true;
            m_owedWithDb = step.withDb;
            m_owedWait = step.wait;
            m_owedAt = m_before;
            if (busy > 0)
                stop(TransferOutcome::NoReply,
                     QStringLiteral("The radio answered busy (\"?\") for %1").arg(name),
                     busyAdvice());
            else
                stop(TransferOutcome::NoReply,
                     QStringLiteral("No reply from the radio for %1").arg(name), silentAdvice());
            return;
        }
        // A band command whose "BN;" had not been answered when its wait
        // ended: its answer came before this query's, or never.
        if (m_bandToConfirm) {
            const Step &band = *m_bandToConfirm;
            m_bandToConfirm.reset();
            if (m_bnReplies == m_bnBeforeBand) {
                stop(TransferOutcome::NoReply,
                     QStringLiteral("No reply from the radio for %1").arg(name), silentAdvice());
                return;
            }
            if (m_lastBand != band.band) {
                stopOnWrongBand(band, memory);
                return;
            }
        }
        switch (step.use) {
        case Step::Use::None:
            break;
        case Step::Use::Copy:
        case Step::Use::CopyUnlessEmpty:
            copyInto(step.target, step.use == Step::Use::CopyUnlessEmpty);
            break;
        case Step::Use::Compare:
            if (!compare(step.expected)) {
                if (m_rewriting != step.memory && memory) {
                    // Once more, with the fixed waits, then checked again.
                    m_rewriting = step.memory;
                    m_progressed = -1;
                    m_index = memory->firstStep;
                    return;
                }
                m_failed.append(step.memory);
            }
            m_rewriting = -1;
            break;
        }
        ++m_index;
        return;
    }

    if (step.refusable) {
        // Band and channel commands have no reply of their own, so a "?"
        // in their wait is theirs (or, in quick pacing, beyond those the
        // queries behind them got).
        const bool answered = stepAnswered(step);
        const quint64 probeBusy = probed ? quint64(m_probes - (answered ? 1 : 0)) : 0;
        if (busy > probeBusy) {
            if (step.earlyEnd == Step::EarlyEnd::FollowingBn)
                stop(TransferOutcome::NoReply,
                     QStringLiteral("The radio refused to change to %1")
                         .arg(TransferPlanner::bandName(step.band)),
                     busyAdvice());
            else
                stop(TransferOutcome::NoReply,
                     QStringLiteral("The radio refused to recall %1 (busy)").arg(name),
                     busyAdvice());
            return;
        }
    }
    if (probed && !stepAnswered(step)) {
        // The radio answers in order, so a query that follows within the
        // same memory closes this wait too: a radio that holds commands
        // during a band change answers them once it is done.
        const bool queryNext = m_index + 1 < m_plan.steps.size() &&
                               m_plan.steps.at(m_index + 1).kind == Step::Kind::Query &&
                               m_plan.steps.at(m_index + 1).memory == step.memory;
        if (queryNext && busy == 0) {
            if (step.earlyEnd == Step::EarlyEnd::FollowingBn && step.bandMustMatch) {
                m_bandToConfirm = step;
                m_bnBeforeBand = m_before.bn;
            }
            ++m_index;
            return;
        }
        stop(TransferOutcome::NoReply,
             busy > 0 ? QStringLiteral("The radio answered busy (\"?\") for %1").arg(name)
                      : QStringLiteral("No reply from the radio for %1").arg(name),
             QStringLiteral("Check that the radio is on, out of its menus and its cable in, then "
                            "try again."));
        return;
    }
    if (probed && step.earlyEnd == Step::EarlyEnd::FollowingBn && step.bandMustMatch &&
        m_lastBand != step.band) {
        stopOnWrongBand(step, memory);
        return;
    }
    if (step.closesChannel)
        m_channelOpen = false;
    ++m_index;
}

void TransferRunner::stopOnWrongBand(const Step &step, const PlannedMemory *memory)
{
    stop(TransferOutcome::Refused,
         QStringLiteral("The radio stayed on %1 when asked for %2; nothing was %3 %2")
             .arg(TransferPlanner::bandName(m_lastBand), TransferPlanner::bandName(step.band),
                  memory && memory->write ? QStringLiteral("stored into")
                                          : QStringLiteral("read into")),
         QStringLiteral("Select %1 on the radio (or check that it takes band commands), "
                        "then try again.")
             .arg(TransferPlanner::bandName(step.band)));
}

bool TransferRunner::compare(const StoredExpectation &e) const
{
    const RadioSnapshot &s = m_radio.snapshot();
    // "NOT SET" zeroes the VFO A frequency.
    if (e.empty)
        return s.aVfoQrg == 0;
    if (e.aHz >= 0 && s.aVfoQrg != e.aHz)
        return false;
    if (e.bHz >= 0 && s.bVfoQrg != e.bHz)
        return false;
    if (e.modeA >= 0 && s.aMode != e.modeA)
        return false;
    // VFO B takes a data mode without its sub-mode, which it shares with A.
    if (e.modeB >= 0 && !(isDataMode(e.modeB) ? isDataMode(s.bMode) : s.bMode == e.modeB))
        return false;
    if (e.compareSplit && s.splitIsOn != e.split)
        return false;
    return true;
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
    if (ref.bank == MemoryRef::Bank::Bands || ref.bank == MemoryRef::Bank::Groups)
        emit tableChanged(tagOf(ref));
}

void TransferRunner::linkLost()
{
    if (!m_running)
        return;
    QString advice = QStringLiteral("Plug the radio in again, then start the transfer again.");
    if (m_channelOpen && m_index < m_plan.steps.size()) {
        const int mem = current().memory;
        if (mem >= 0 && mem < m_plan.memories.size())
            advice = QStringLiteral("%1 may now be empty in the radio: write it again once the "
                                    "radio is back.")
                         .arg(m_plan.memories.at(mem).name);
        advice[0] = advice[0].toUpper();
    }
    stop(TransferOutcome::LinkLost, QStringLiteral("Radio disconnected during the transfer"),
         advice);
}

void TransferRunner::stop(TransferOutcome outcome, const QString &why, const QString &advice)
{
    const int count = int(m_plan.memories.size());
    int at = m_index < m_plan.steps.size() ? m_plan.steps.at(m_index).memory : count;
    at = std::clamp(at, 0, count);
    // The memory it stopped at is neither done nor untouched, unless the
    // stop came before its first step.
    const bool atFirst =
        at < count && m_index <= m_plan.memories.at(at).firstStep && m_rewriting != at;
    const int untouchedFrom = atFirst ? at : at + 1;
    QString message = why;
    if (at < count) {
        m_result.stoppedAt = m_plan.memories.at(at).name;
        if (count > 1 && !why.contains(m_result.stoppedAt))
            message += (atFirst ? QStringLiteral(" before %1") : QStringLiteral(" at %1"))
                           .arg(m_result.stoppedAt);
    }
    for (int i = 0; i < std::min(at, count); ++i)
        m_result.done << m_plan.memories.at(i).name;
    for (int i = untouchedFrom; i < count; ++i)
        m_result.notTouched << m_plan.memories.at(i).name;
    if (count > 1) {
        QStringList parts;
        if (at > 0)
            parts << QStringLiteral("Done: %1").arg(describe(m_plan.memories, 0, at - 1));
        if (untouchedFrom < count)
            parts << QStringLiteral("%1: %2")
                         .arg(parts.isEmpty() ? QStringLiteral("Not touched")
                                              : QStringLiteral("not touched"))
                         .arg(describe(m_plan.memories, untouchedFrom, count - 1));
        if (!parts.isEmpty())
            message = sentence(message) + u' ' + parts.join(QStringLiteral("; "));
    }
    if (!advice.isEmpty())
        message = sentence(message) + u' ' + advice;
    finish(outcome, message);
}

void TransferRunner::finish(TransferOutcome outcome, const QString &message)
{
    const bool ran = m_running;
    m_running = false;
    stopWaiting();
    m_result.outcome = outcome;
    m_result.message = message;
    if (ran) {
        // Records emptied or read so far stay so; show them.
        for (int tag : std::as_const(m_plan.reloadAtEnd))
            emit tableChanged(tag);
    }
    emit finished(outcome, message);
}

QString TransferRunner::refusalFor() const
{
    const LinkStatus s = m_radio.linkStatus();
    const QString port = s.portName.isEmpty() ? s.devicePath : s.portName;
    switch (s.problem) {
    case LinkStatus::Problem::None:
    case LinkStatus::Problem::NotConfigured:
        break;
    case LinkStatus::Problem::NotPresent:
        return QStringLiteral("No radio connected: the port %1 is not present. Plug in the "
                              "radio's cable, or choose its port in Preferences")
            .arg(port);
    case LinkStatus::Problem::Busy:
        return QStringLiteral("No radio connected: the port %1 is busy, another program holds "
                              "it. Close that program; memdeck opens the port once it is free")
            .arg(port);
    case LinkStatus::Problem::PermissionDenied:
        return QStringLiteral("No radio connected: you may not open %1. Add yourself to the "
                              "group \"%2\" and log in again")
            .arg(port, s.ownerGroup.isEmpty() ? QStringLiteral("dialout") : s.ownerGroup);
    case LinkStatus::Problem::OpenFailed:
        return QStringLiteral("No radio connected: %1 could not be opened (%2). Check the cable "
                              "and the port in Preferences")
            .arg(port, s.detail);
    case LinkStatus::Problem::Removed:
        return QStringLiteral("No radio connected: the port %1 was removed. Plug the radio in "
                              "again")
            .arg(port);
    case LinkStatus::Problem::Garbage:
        return QStringLiteral("No radio connected: memdeck closed the port %1, %2. Check the "
                              "port in Preferences")
            .arg(port, s.detail);
    }
    return QStringLiteral("No radio connected: choose the serial port in Preferences");
}

TransferRunner::Answers TransferRunner::answers() const
{
    const RadioSnapshot &s = m_radio.snapshot();
    return {s.faReplies, s.fbReplies, s.mdReplies,   s.mdBReplies,
            s.ftReplies, s.dbReplies, s.busyReplies, m_bnReplies};
}

bool TransferRunner::answeredSince(const Answers &before, bool withDb) const
{
    // DT is left out: it only completes a data mode, and a radio may not
    // answer it in other modes.
    const Answers now = answers();
    return now.fa != before.fa && now.fb != before.fb && now.md != before.md &&
           now.mdB != before.mdB && now.ft != before.ft && (!withDb || now.db != before.db);
}
