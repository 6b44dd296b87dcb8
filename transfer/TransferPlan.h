// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/StoreEffect.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A record of one of the two banks.
struct MemoryRef
{
    enum class Bank
    {
        None,
        Bands,
        Groups,
        // The runner's own copies, for what the radio held before a write.
        HeldBands,
        HeldGroups,
    };
    Bank bank = Bank::None;
    int list = -1;
    int slot = -1;

    // A whole list (slot -1): a band's four memories, a group's ten channels.
    static MemoryRef bandList(int band) { return {Bank::Bands, band, -1}; }
    static MemoryRef groupList(int group) { return {Bank::Groups, group, -1}; }
    MemoryRef wholeList() const { return {bank, list, -1}; }

    bool operator==(const MemoryRef &o) const
    {
        return bank == o.bank && list == o.list && slot == o.slot;
    }
};

// One send and the wait after it. The commands of a step go out as
// separate writes, with no wait between them.
struct TransferStep
{
    enum class Kind
    {
        Command, // commands without a reply of their own
        Query,   // a memory or VFO query, whose answer closes the wait
        Empty,   // turns the target record into the empty form; nothing sent
        // Nothing sent: what the radio held has been read into the held
        // banks; the runner says so before it goes on.
        HeldRead,
    };
    // What ends the wait before its length in quick pacing.
    enum class EarlyEnd
    {
        None,        // no early end: the wait runs its length
        Answer,      // the query's own answer (DB for the memory query, FT for the VFO query)
        FollowingFa, // "FA;" sent behind the commands is answered
        FollowingBn, // "BN;" sent behind the commands is answered
        FollowingMc, // "MC;" sent behind a recall answers with its channel
    };
    // What a query's answer does when it has come.
    enum class Use
    {
        None,
        Copy,            // snapshot into the target record
        CopyUnlessEmpty, // the same, or the empty form when the channel is "NOT SET"
        Compare,         // against `expected`, after a store
    };

    Kind kind = Kind::Command;
    QStringList commands;
    double wait = 0; // seconds, as specified; the ceiling in quick pacing
    // The key codes differ between the models. When set, a KX3 gets these
    // instead, and `decidesModel` marks the step where the model is looked
    // at; the steps after it keep that decision until the next one.
    bool modelDependent = false;
    bool decidesModel = false;
    QStringList kx3Commands;
    double kx3Wait = 0;

    EarlyEnd earlyEnd = EarlyEnd::None;
    // A query with a DB: an empty memory answers "NOT SET".
    bool withDb = false;
    // A band or channel command: a "?" in its wait means it was refused.
    bool refusable = false;
    // The band this command selects, for the "BN;" that confirms it.
    int band = -1;
    // A radio reporting another band stops the transfer (in quick pacing,
    // and whenever stores are checked).
    bool bandMustMatch = false;
    // The channel a recall selects: its "MC;" must report it before
    // anything is read from the VFOs or compared with them (for a quick
    // memory, see `poisonHz`).
    int channel = -1;
    // A quick memory's recall leaves the radio's channel number as it was,
    // so an "MC;" naming a general-purpose channel proves nothing. When
    // recalls are proved, VFO A is first set to this frequency, inside the
    // memory's band and one the memory cannot hold; the query after the
    // recall must not report it. 0: none.
    qint64 poisonHz = 0;
    // When stores are checked, "BN;" goes behind these commands and must
    // report this band: the VFO settings of a band store (a frequency of
    // another band moves the radio there) and the recall of its check.
    int confirmBand = -1;
    // The recalled general-purpose channel may be empty in the radio from
    // this step until its store's last step.
    bool opensChannel = false;
    bool closesChannel = false;

    Use use = Use::None;
    MemoryRef target;
    StoreEffect expected;

    int memory = -1; // index into TransferPlan::memories
    // Cancel takes effect before this step.
    bool safePoint = false;
};

// One memory the plan reads or writes, in the order it does so.
struct PlannedMemory
{
    QString name;   // "20 m M3", "channel 37"
    QString action; // "Reading 20 m M3", for the progress
    MemoryRef ref;
    int channel = -1;
    bool write = false;
    // Steps [firstStep, checkStep) store it; [checkStep, endStep) check it.
    int firstStep = 0;
    int checkStep = 0;
    int endStep = 0;
    // Written from a band record without a frequency: the radio stored
    // whatever its VFO held, so there is nothing to compare.
    bool uncheckable = false;
};

struct TransferPlan
{
    // Refused before anything is sent (a caller's mistake, a record that
    // cannot be stored); the text says why.
    QString refusal;
    QList<TransferStep> steps;
    QList<PlannedMemory> memories;
    bool checked = false; // stores are read back
    // The outcome when every step has gone through.
    QString doneMessage;
    // Lists (MemoryRef::wholeList) to redisplay once the plan has ended,
    // however it ended (a read redisplays its list after every record it
    // copies).
    QList<MemoryRef> reloadAtEnd;

    bool isRefused() const { return !refusal.isEmpty(); }
    // Some memory of the radio is written.
    bool writes() const
    {
        for (const PlannedMemory &m : memories) {
            if (m.write)
                return true;
        }
        return false;
    }
    // The planned total of the fixed waits, for a K3 or a KX3.
    double totalWait(bool kx3) const;
};
