// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferPlan.h"

#include <QList>
#include <QString>
#include <QStringList>

enum class TransferOutcome
{
    Done,
    Refused,     // nothing sent: a record that cannot be stored, a radio on the wrong band
    NoRadio,     // no port open; nothing sent, nothing changed
    NoReply,     // the radio did not answer in full, refused or ignored a recall or band change
    LinkLost,    // the port went away mid-transfer; what was done stays
    Cancelled,   // stopped by the user between two memories
    CheckFailed, // every memory sent, but some read back differently
};

// How a transfer ended, for the status bar and for marking table rows.
struct TransferResult
{
    TransferOutcome outcome = TransferOutcome::Done;
    QString message;
    QString stoppedAt;      // the memory it stopped at; empty when it ran through
    QStringList done;       // names of the memories read or stored
    QStringList notTouched; // names of the memories never begun
    // By what happened to them, in plan order.
    QStringList read;              // into the tables
    QStringList readIntoBackup;    // into the held banks, before a write
    QStringList storedChecked;     // stored and read back as the record says
    QStringList storedUnchecked;   // stored, not read back
    QList<MemoryRef> failedChecks; // records whose memory still read back differently
    // The record whose store a write stopped inside, or whose check it
    // stopped before it could end: the radio may hold anything there.
    MemoryRef stoppedInside;
};

// What happened to each memory of a plan, and how the end of a transfer
// says so: the lists of the result and the message, naming runs of
// memories ("20 m M1–M3", "channels 10–19") by what became of them.
class TransferReport
{
public:
    enum class Fate
    {
        NotTouched,
        Begun,
        Read,
        ReadIntoBackup,
        StoredUnchecked,
        StoredChecked,
        Differs,
    };
    // The memories by what happened to them, as indices into the plan's.
    struct ByFate
    {
        QList<int> read, backup, checked, unchecked, differs, unread, untouched;
    };

    // Reports on `plan`, which must outlive it.
    explicit TransferReport(const TransferPlan &plan) : m_plan(plan) {}

    // Every memory of the plan not touched yet.
    void reset();
    Fate fate(int memory) const { return m_fates.at(memory); }
    void setFate(int memory, Fate fate) { m_fates[memory] = fate; }

    // The memories by fate; also fills the result's lists.
    ByFate collect(TransferResult &result) const;
    // The plan ran through: done, or the checks that failed.
    TransferOutcome ranThrough(TransferResult &result, QString &message) const;
    // The message of a transfer stopped at step `index` for `why`, with
    // what became of every memory and the advice; fills the result's lists,
    // where it stopped and what it stopped inside. `rewriting` is the memory
    // being written again, `keySent` whether a store key went out.
    QString stopped(TransferResult &result, int index, int rewriting, bool keySent,
                    const QString &why, const QString &advice);

    // The memories as runs: "20 m M1–M4 and channels 10–19".
    QString describe(const QList<int> &memories) const;
    // The memory a step belongs to, or nothing.
    QString nameOf(const TransferStep &step) const;

private:
    const TransferPlan &m_plan;
    QList<Fate> m_fates;
};
