// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/RadioKnownState.h"
#include "transfer/TransferPlanner.h"
#include "transfer/TransferRunner.h"

#include <QObject>
#include <QString>

class Clock;
class MemoryBank;
class MemoryDataSet;
class RadioInterface;

// The transfer operations of the window: each builds its plan from the
// banks as they stand and hands it to the one runner. An operation returns
// at once; true when its transfer started, false when it was refused (then
// finished() has been emitted already, unless another transfer runs).
// A write's plan can be built first (the *Plan functions), checked
// (WritePreflight) and asked about, and then be the very plan run().
class MemoryTransfer : public QObject
{
    Q_OBJECT
public:
    MemoryTransfer(RadioInterface &radio, Clock &clock, MemoryBank &bands, MemoryBank &groups,
                   QObject *parent = nullptr);

    // Read when each transfer starts. Defaults: fixed waits, no checking.
    void setPacing(TransferPacing pacing) { m_pacing = pacing; }
    TransferPacing pacing() const { return m_pacing; }
    void setCheckWrites(bool check) { m_checkWrites = check; }
    bool checkWrites() const { return m_checkWrites; }
    // Whether stores are read back and recalls proved: always while the
    // radio is shared with other programs (through rigctld), which may talk
    // to it between any two commands, whatever checkWrites() says. A store
    // another program spoilt is stored again, and then reported.
    bool checking() const;
    // Whether the radio is shared with other programs (through rigctld).
    bool isShared() const;

    bool readAllBand(int band);
    bool writeAllBand(int band);
    bool readVfoIntoBandMem(int band, int slot);
    // A record that is not storable is Refused before the port is looked at.
    bool writeBandMem(int band, int slot);
    bool readGpGroup(int group);
    bool writeGpGroup(int group);
    // Record `slot` of `group` into `channel`. A record that is not storable
    // is turned into the empty form; the group's table is redisplayed at the end.
    bool writeGpMem(int group, int slot, qint64 channel);
    bool readVfoIntoGpMem(int group, int slot);
    bool readEverything();
    bool writeEverything(bool readFirst = false);
    // What the radio holds, into the runner's held banks only.
    bool compareBand(int band);
    bool compareGroup(int group);
    bool compareEverything();
    // One memory of the tables' banks (see TransferPlanner::compareMemory).
    bool compareMemory(const MemoryRef &ref);
    // The memories `refs` names (see TransferPlanner::writeMemories).
    bool writeMemories(const QList<MemoryRef> &refs);
    // Any plan, for example one built ahead to tell the user what it does.
    bool run(const TransferPlan &plan);

    // The writes' plans, from the banks as they stand and with checking()
    // as it is now.
    TransferPlan writeAllBandPlan(int band) const;
    TransferPlan writeBandMemPlan(int band, int slot) const;
    TransferPlan writeGpGroupPlan(int group) const;
    TransferPlan writeGpMemPlan(int group, int slot, qint64 channel) const;
    TransferPlan writeEverythingPlan(bool readFirst = false) const;
    TransferPlan writeMemoriesPlan(const QList<MemoryRef> &refs) const;

    void cancel() { m_runner.cancel(); }
    bool isRunning() const { return m_runner.isRunning(); }
    TransferRunner &runner() { return m_runner; }

    const TransferResult &lastResult() const { return m_runner.lastResult(); }
    // The text of the last outcome, for the status bar.
    QString lastMessage() const { return m_runner.lastResult().message; }

    // A port is open to the radio; when not, why, for the status bar.
    bool isConnected() const;
    QString noRadioMessage() const;

    // The model of the radio on the port, as its reply to "OM;" told.
    RadioKnownState::Model radioModel() const;
    // The model of the radio on the port now; None while no port is open
    // or before its "OM;" was answered.
    RadioKnownState::Model portModel() const;

signals:
    void started();
    // A list's records changed (a MemoryRef::wholeList()).
    void listChanged(const MemoryRef &list);
    // What the transfer is doing, e.g. "Reading 20 m M3", memory `done` of `total`.
    void progress(const QString &step, int done, int total);
    void finished(TransferOutcome outcome, const QString &message);

private:
    RadioInterface &m_radio;
    MemoryBank &m_bands;
    MemoryBank &m_groups;
    TransferRunner m_runner;
    TransferPacing m_pacing = TransferPacing::Fixed;
    bool m_checkWrites = false;
};
