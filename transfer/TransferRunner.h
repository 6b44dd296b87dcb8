// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/AnswerMatcher.h"
#include "transfer/AnswerTally.h"
#include "transfer/BusyRetries.h"
#include "transfer/SendAheadWindow.h"
#include "transfer/TransferPlan.h"
#include "transfer/TransferReport.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Clock;
class MemoryBank;
class MemoryDataSet;
class RadioInterface;

// How waits end: at their full length, or as soon as the radio has
// answered, with the full length as a ceiling.
enum class TransferPacing
{
    Fixed,
    Quick,
};

// Executes transfer plans against the radio, one at a time, driven by the
// clock's callbacks and the radio's replies: nothing waits inside a call.
// Every wait's end is taken from the plan's start, so waits do not drift.
//
// A step sends its commands and then waits in one phase at a time: for an
// earlier query's late answer, for its own wait and the answers it is owed
// (with pauses before asking again after a busy "?"), for a settle pause
// before a check, or for the answers of steps sent ahead to end after a
// busy "?".
//
// Quick pacing keeps each ceiling above a margin over the link's measured
// round trip, and sends the commands of later steps while earlier answers
// are on their way: the radio handles commands in order and answers in
// order, so answers are matched to steps as they come. Band changes, the
// end of a store and checks are barriers: nothing goes out behind them
// until they have ended. Key codes go ahead only inside a store whose
// recall has been answered. Reads of consecutive memories follow one
// another as far as the window goes; a cancel then stops at the next
// memory's start, and what went ahead is answered, unread, before the end.
class TransferRunner : public QObject
{
    Q_OBJECT
public:
    TransferRunner(RadioInterface &radio, Clock &clock, MemoryBank &bands, MemoryBank &groups,
                   QObject *parent = nullptr);
    ~TransferRunner() override;

    // Starts the plan and runs its first step at once. False, after
    // finished(), when it is refused (the plan's own refusal, no radio, or
    // another transfer under way; that one goes on untouched). With
    // `confirm` (default: when the plan checks its stores) fixed pacing too
    // proves every recall with "MC;" (a quick memory's by the frequency it
    // replaces) and every band with "BN;".
    bool start(const TransferPlan &plan, TransferPacing pacing);
    bool start(const TransferPlan &plan, TransferPacing pacing, bool confirm);
    // Stops at the next point between two memories; never inside a store.
    void cancel();
    bool isRunning() const { return m_running; }
    const TransferResult &lastResult() const { return m_result; }
    // What a plan read from the radio before writing it.
    const MemoryBank &heldBands() const;
    const MemoryBank &heldGroups() const;
    // The plan running, or the last one.
    const TransferPlan &plan() const { return m_plan; }
    // The pause before a check that quick pacing found the keys need; 0
    // until a check has needed one.
    double learnedSettle() const { return m_settle.learned; }
    // The link's round trip as quick pacing measured it, in seconds: from
    // the link's probe and every answered step, rising at once with a slow
    // answer and falling slowly.
    double roundTrip() const { return m_window.roundTrip(); }
    // The most bytes sent ahead and not yet answered; 0 sends nothing ahead.
    void setWindowBytes(int bytes) { m_window.setBytes(bytes); }
    int windowBytes() const { return m_window.bytes(); }

    // A busy "?" is asked again after pauses that grow from the first by
    // the factor, until this long after the step began (a band change can
    // take well over a second) or its own wait, whichever is longer.
    static constexpr double BusyDeadline = BusyRetries::Deadline;
    static constexpr double FirstBusyPause = BusyRetries::FirstPause;
    static constexpr double BusyPauseGrowth = BusyRetries::PauseGrowth;
    // How long an answer owed to a step without a wait of its own may take.
    static constexpr double ConfirmCeiling = 1.0;
    // The pauses before a check tried after a failed quick check.
    static constexpr double FirstSettle = 0.2;
    static constexpr double LongestSettle = 1.0;
    // A quick wait's ceiling is at least this many round trips, and this
    // much more, after the step began.
    static constexpr double RoundTripsPerCeiling = SendAheadWindow::RoundTripsPerCeiling;
    static constexpr double RoundTripSlack = SendAheadWindow::RoundTripSlack;
    // What may be sent and not answered yet.
    static constexpr int DefaultWindowBytes = SendAheadWindow::DefaultWindowBytes;

signals:
    // A transfer began now (its first command goes out next).
    void started();
    // A list's records changed (`list` is a MemoryRef::wholeList()): its
    // table should redisplay.
    void listChanged(const MemoryRef &list);
    // "Reading 20 m M3", memory `done` of `total`.
    void progress(const QString &step, int done, int total);
    // What the radio held has been read into heldBands() and heldGroups(),
    // before the plan writes; cancel() now stops it before the first write.
    void heldRead();
    // A memory's contents as the radio reported them: a memory read (into
    // the tables or the held banks) or a store that read back as written.
    // `ref` names the record of the tables' banks the memory belongs to.
    void memoryReported(const MemoryRef &ref, const MemoryDataSet &radio);
    void finished(TransferOutcome outcome, const QString &message);

private:
    using Answers = AnswerCounts;
    using Owed = OwedAnswers;
    using Flight = SentStep;
    using Redo = MemoryRedo;
    using Fate = TransferReport::Fate;
    enum class Phase
    {
        Idle,
        OwedAnswer, // an earlier query's late answer is given its time
        StepWait,   // the step's wait, and the answers owed to it
        Settle,     // a pause before a check's recall
        Drain,      // a busy "?" with steps sent ahead: their answers pass first
        Redo, // a memory's answers were disturbed: what is owed passes, then it is asked again
    };
    // The steps of a memory whose answers become its values (a read's, a
    // check's), from the recall that opens them.
    struct Section
    {
        int start = -1;
        quint64 disturbances = 0;
        bool clean = true;
        double sentAt = 0;
    };
    // A recall or band whose "MC;"/"BN;" had not been answered when its
    // wait ended: the radio answers in order, so the answer must come
    // before the next query's.
    struct ToConfirm
    {
        bool pending = false;
        int channel = -1;
        int band = -1;
        Answers before;
    };
    // Quick stores made again with a pause before their check, and the
    // pause that worked.
    struct Settle
    {
        int memory = -1; // being stored again
        double trying = 0;
        double learned = 0;
        int pausedAt = -1;    // step before which the learned pause was made
        bool useless = false; // a pause was tried and did not help
    };

    // Where the answers that become a memory's values begin for `index`,
    // or -1 when its answers are not values (stores, band changes).
    int sectionStart(int index) const;
    // The one rule for values: a memory's answers count only when every
    // one answered a query sent after its proved recall, matched in order,
    // with nothing owed before it left unmatched.
    bool sectionSound() const;
    // Sends nothing new; once what is owed has come or timed out, asks
    // again from `start`. False, after stopping, when the bound is spent.
    bool redoFrom(int start, RedoWhy why);
    void endRedo();
    // Where a recall that was not proved is tried again from, or -1.
    int recallRedoStart(int index) const;
    void sendCommand(const QString &command, int step);
    void runSteps();
    bool beginStep(const TransferStep &step);
    Flight prepare(int index);
    void transmit(Flight &flight);
    void sendAhead();
    bool coveredByStoreEnd(int index) const;
    bool recallAfterCheck(int check, int next) const;
    bool checkMayFollowStore(const PlannedMemory &memory) const;
    bool isKeyStep(const TransferStep &step) const;
    bool isBarrier(int index) const;
    bool mayGoAhead(int index) const;
    // The plan's memory `memory` is read, not written.
    bool isRead(int memory) const;
    int bytesInFlight() const;
    double roundTripCeiling() const;
    void drain();
    void noteLateAnswers();
    Owed owedFor(const TransferStep &step, double length) const;
    void beginWait(const TransferStep &step, double length);
    void armTimer(double at);
    void replyArrived(const QString &reply);
    void linkLost();
    // Cancels the wait's timers; nothing is waited for afterwards.
    void stopWaiting();
    void timerFired();
    void busyAnswered();
    void askAgain();
    void waitEnded(double anchor);
    void pauseFor(Phase phase, double seconds);
    bool owedMet() const;
    // The band command under way was answered "?" and the radio still
    // shows another band: it is to be sent again.
    bool bandRefused() const;
    bool lateAnswerCame() const;

    void endStep(const TransferStep &step);
    void endQuery(const TransferStep &step, const PlannedMemory *memory);
    void endCommand(const TransferStep &step, const PlannedMemory *memory);
    void compareStored(const TransferStep &step, const PlannedMemory *memory);
    void stopUnanswered(const TransferStep &step);
    bool confirmed(int channel, int band, const PlannedMemory *memory);
    // False, after stopping, when VFO A still holds what was set before a
    // quick memory's recall.
    bool recallShown(const PlannedMemory *memory, int redoStart);
    QString recalledName(int channel, const PlannedMemory *memory) const;
    QString silentAdvice() const;
    void stopOnWrongBand(int band, const PlannedMemory *memory);
    bool compare(const StoreEffect &expected) const;
    void copyInto(const MemoryRef &ref, bool unlessEmpty);
    void reportMemory(const MemoryRef &ref, bool unlessEmpty);
    MemoryDataSet &record(const MemoryRef &ref);
    void finishPlan();
    void finish(TransferOutcome outcome, const QString &message);
    void stop(TransferOutcome outcome, const QString &why, const QString &advice);

    Answers answers() const;
    bool answeredSince(const Answers &before, bool withDb) const;
    bool quick() const;
    bool proving() const { return quick() || m_confirm; }
    const TransferStep &current() const { return m_plan.steps.at(m_index); }
    const PlannedMemory *memoryOf(const TransferStep &step) const;

    RadioInterface &m_radio;
    Clock &m_clock;
    MemoryBank &m_bands;
    MemoryBank &m_groups;
    std::unique_ptr<MemoryBank> m_heldBands;
    std::unique_ptr<MemoryBank> m_heldGroups;

    TransferPlan m_plan;
    TransferPacing m_pacing = TransferPacing::Fixed;
    bool m_confirm = false;
    bool m_running = false;
    bool m_cancelRequested = false;
    int m_index = 0;
    int m_progressed = -1; // the memory last announced
    bool m_kx3 = false;

    Phase m_phase = Phase::Idle;
    int m_timer = 0;
    double m_anchor = 0;   // when the current step began, as planned
    double m_began = 0;    // when it began, in fact
    double m_deadline = 0; // its fixed wait's end
    double m_ceiling = 0;  // the latest its answers may come
    double m_timerAt = 0;
    QStringList m_commands; // what the step sent, for the model connected
    Answers m_before;
    Owed m_owed;
    double m_sentAt = 0; // when the step under way went out
    int m_bytes = 0;     // and how many bytes it sent
    // Bytes of steps sent without an answer of their own, until a query
    // sent after them has been answered.
    struct Unproved
    {
        int bytes = 0;
        bool asked = false; // a query went out behind them
    } m_unproved;
    SendAheadWindow m_window;
    LateAnswer m_late;
    AnswerMatcher m_matcher;
    // A disturbance has left the matching of answers uncertain until the
    // next redo's drain.
    bool m_uncertain = false;
    // Steps a busy "?" fell on, by the matching, not yet begun; and whether
    // the step under way was one.
    QSet<int> m_busyOn;
    bool m_stepBusy = false;
    Section m_section;
    Redo m_redo;
    // VFO A when the transfer began, to put back when a proof set it and
    // the transfer stops; 0 when unknown.
    qint64 m_vfoAtStart = 0;
    bool m_poisonSent = false;
    ToConfirm m_toConfirm;
    BusyRetry m_busy;
    Settle m_settle;
    // What VFO A was set to before the recall under way; 0 when none.
    qint64 m_poisonHz = 0;
    AnswerTally m_tally;
    bool m_keySent = false; // a store's key code went out in this transfer
    double m_lastKeyAt = 0; // when the last key code went out
    int m_proofStep = -1;   // the step that set it
    // By step: what "FA;" asked right after a proof was set reported; a
    // report older than the setting cannot show it, nor prove anything after.
    QHash<int, qint64> m_proofShown;
    QSet<int> m_proofAsked;

    // Set while a storable channel's opening keys have emptied it and its
    // store has not ended.
    bool m_channelOpen = false;
    // The memory being written again after a failed check, with fixed waits.
    int m_rewriting = -1;
    TransferReport m_report{m_plan};
    // A store that fails its check may have landed one slot off, in the
    // memory stored just before: that one is checked again, then the plan
    // goes on from `resume`. Bounded per failing memory.
    struct Recheck
    {
        int memory = -1;
        int resume = -1;
        int asker = -1; // the memory whose check failed
    };
    Recheck m_recheck;
    // What the memory read last reported, to tell a read that echoes it.
    struct Reported
    {
        int memory = -1;
        qint64 a = 0, b = 0, modeA = 0, modeB = 0;
        bool split = false;
        bool operator==(const Reported &o) const
        {
            return a == o.a && b == o.b && modeA == o.modeA && modeB == o.modeB && split == o.split;
        }
    };
    Reported m_lastRead;
    QList<int> m_echoReads; // by memory: read again with the one before for echoing it
    static constexpr int EchoRereads = 1;
    // A read that reports what the memory read just before did: both are
    // read again, when recalls are proved. False when it counts.
    bool rereadOnEcho(const PlannedMemory *memory, int index);
    QList<int> m_rechecks; // by memory: checks of the one before asked for it
    static constexpr int MostRechecks = 2;
    // Whether the memory stored just before `memory` is checked again, and
    // from where the plan goes on after it.
    bool recheckBefore(int memory, int resume);

    TransferResult m_result;
};
