// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferPlan.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class Clock;
class MemoryBank;
class MemoryDataSet;
class RadioInterface;

enum class TransferOutcome
{
    Done,
    Refused,     // nothing sent: a record that cannot be stored, a radio on the wrong band
    NoRadio,     // no port open; nothing sent, nothing changed
    NoReply,     // the radio did not answer in full, or refused a recall or band change
    LinkLost,    // the port went away mid-transfer; what was done stays
    Cancelled,   // stopped by the user between two memories
    CheckFailed, // every memory sent, but some read back differently
};

// How waits end: at their full length, or as soon as the radio has
// answered, with the full length as a ceiling.
enum class TransferPacing
{
    Fixed,
    Quick,
};

// How a transfer ended, for the status bar and for marking table rows.
struct TransferResult
{
    TransferOutcome outcome = TransferOutcome::Done;
    QString message;
    QString stoppedAt;             // the memory it stopped at; empty when it ran through
    QStringList done;              // names of the memories gone through
    QStringList notTouched;        // names of the memories never begun
    QList<MemoryRef> failedChecks; // records whose memory still read back differently
};

// Executes transfer plans against the radio, one at a time, driven by the
// clock's callbacks and the radio's replies: nothing waits inside a call.
// Every wait's end is taken from the plan's start, so waits do not drift.
class TransferRunner : public QObject
{
    Q_OBJECT
public:
    TransferRunner(RadioInterface &radio, Clock &clock, MemoryBank &bands, MemoryBank &groups,
                   QObject *parent = nullptr);
    ~TransferRunner() override;

    // Starts the plan and runs its first step at once. False, after
    // finished(), when it is refused (the plan's own refusal, no radio, or
    // another transfer under way; that one goes on untouched).
    bool start(const TransferPlan &plan, TransferPacing pacing);
    // Stops at the next point between two memories; never inside a store.
    void cancel();
    bool isRunning() const { return m_running; }
    const TransferResult &lastResult() const { return m_result; }
    // What a plan read from the radio before writing it.
    const MemoryBank &heldBands() const;
    const MemoryBank &heldGroups() const;
    // The plan running, or the last one.
    const TransferPlan &plan() const { return m_plan; }

    // A "?" to a query is asked again this often at most.
    static constexpr int BusyRetries = 2;

signals:
    // A transfer began now (its first command goes out next).
    void started();
    // A table should redisplay; its tag follows memory/TagScheme.h.
    void tableChanged(int tag);
    // "Reading 20 m M3", memory `done` of `total`.
    void progress(const QString &step, int done, int total);
    // What the radio held has been read into heldBands() and heldGroups(),
    // before the plan writes; cancel() now stops it before the first write.
    void heldRead();
    void finished(TransferOutcome outcome, const QString &message);

private:
    struct Answers
    {
        quint64 fa, fb, md, mdB, ft, db, busy, bn;
    };
    enum class Wait
    {
        None,
        Owed, // for an earlier query's late answer
        Step,
        Retry, // a pause before asking again after a "?"
    };

    void runSteps();
    bool beginStep(const TransferStep &step);
    void beginWait(const TransferStep &step, double length);
    void replyArrived(const QString &reply);
    void linkLost();
    // Cancels the wait's timers; nothing is waited for afterwards.
    void stopWaiting();
    void waitEnded(bool early);
    void retryTimeout();
    bool stepAnswered(const TransferStep &step) const;
    void endStep(const TransferStep &step);
    void stopOnWrongBand(const TransferStep &step, const PlannedMemory *memory);
    bool compare(const StoredExpectation &expected) const;
    void copyInto(const MemoryRef &ref, bool unlessEmpty);
    MemoryDataSet &record(const MemoryRef &ref);
    void finish(TransferOutcome outcome, const QString &message);
    void stop(TransferOutcome outcome, const QString &why, const QString &advice);
    QString refusalFor() const;

    Answers answers() const;
    bool answeredSince(const Answers &before, bool withDb) const;
    bool quick() const;
    const TransferStep &current() const { return m_plan.steps.at(m_index); }

    RadioInterface &m_radio;
    Clock &m_clock;
    MemoryBank &m_bands;
    MemoryBank &m_groups;
    std::unique_ptr<MemoryBank> m_heldBands;
    std::unique_ptr<MemoryBank> m_heldGroups;

    TransferPlan m_plan;
    TransferPacing m_pacing = TransferPacing::Fixed;
    bool m_running = false;
    bool m_cancelRequested = false;
    int m_index = 0;
    int m_progressed = -1; // the memory last announced
    double m_anchor = 0;   // when the current step began, as planned
    double m_deadline = 0;
    bool m_kx3 = false;
    Wait m_wait = Wait::None;
    int m_timer = 0;
    int m_retryTimer = 0;
    Answers m_before{};
    quint64 m_bnBand = 0;
    int m_probes = 0;    // queries or "FA;"/"BN;" sent for this step
    int m_lastBand = -1; // band of the last "BN" reply
    // Set while a storable channel's opening keys have emptied it and its
    // store has not ended.
    bool m_channelOpen = false;
    // The memory being written again after a failed check, with fixed waits.
    int m_rewriting = -1;
    QList<int> m_failed;
    quint64 m_bnReplies = 0;
    // A band command still to be confirmed by the "BN" answer that comes
    // before the next query's answer.
    std::optional<TransferStep> m_bandToConfirm;
    quint64 m_bnBeforeBand = 0;

    // A query whose answer had not come when its wait ended: that answer
    // may still be on its way and must not be taken for the next one's.
    bool m_answerOwed = false;
    bool m_owedWithDb = false;
    double m_owedWait = 0;
    Answers m_owedAt{};

    TransferResult m_result;
};
