// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"
#include "transfer/TransferPlan.h"

#include <QObject>
#include <QPointer>
#include <functional>

class CompareFlow;
class KnownStateLearner;
class MemoryTables;
class MemoryTransfer;
class QDialog;
class QMainWindow;
class QMenu;
class RadioMenu;
class Settings;
class WindowTransfer;
class WriteGate;

// What the user asks of the radio in the window: read or write a band or a
// memory group, take the VFOs into a row or write one row, read or write
// everything. Each request is one transfer, run by WindowTransfer with the
// pacing in the settings; every write goes through the WriteGate. Rows whose
// memory did not read back as written are marked. The Radio menu
// (RadioMenu), Compare with Radio and Write Changes (CompareFlow) and what
// a transfer teaches about the radio's memories (KnownStateLearner) are
// its parts.
class RadioActions : public QObject
{
    Q_OBJECT
public:
    // Puts the Radio menu into the window's menu bar before `beforeMenu`.
    RadioActions(QMainWindow *window, QMenu *beforeMenu, MemoryTables &tables,
                 const MemoryBank &bands, const MemoryBank &groups, Settings &settings);
    RadioMenu &menu() { return *m_menu; }
    CompareFlow &compare() { return *m_compare; }
    // What runs the transfers; then, once the window has loaded, the
    // transfers themselves. Nothing runs before both are set.
    void setControls(WindowTransfer *controls);
    void setTransfer(MemoryTransfer *transfer);

    void readBand(int band);
    void writeBand(int band);
    void readGroup(int group);
    void writeGroup(int group);
    // A row's button: "readVfo" takes the VFOs into the row, the other
    // writes the row into its radio memory.
    void rowButtonPushed(int tag, const QString &columnId, int row);
    // Every band, then groups 0 to 9.
    void menuReadEverything();
    // Asks first, then writes every band and groups 0 to 9.
    void menuWriteEverything();

    // Called by WindowTransfer, which owns a transfer's start and end, at
    // its fixed points: the Cancel item, what the radio is known to hold,
    // row marks, and what a comparison does next.
    void transferStarted();
    void transferFinished();

signals:
    // The comparison window's rows to take into the tables, one undo step.
    void takeFromRadio(const RecordChanges &changes, const QString &title);
    // A transfer learned what the radio holds in some memories.
    void knownStateChanged();

private:
    void run(const QString &title, const std::function<bool()> &operation);

    QMainWindow *m_window;
    MemoryTables &m_tables;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    // Asked each time: the store replaces its settings after a failed store.
    Settings &m_settings;
    RadioMenu *m_menu;
    WriteGate *m_gate;
    CompareFlow *m_compare;
    KnownStateLearner *m_learner = nullptr;
    WindowTransfer *m_controls = nullptr;
    MemoryTransfer *m_transfer = nullptr;
    QPointer<QDialog> m_writeDialog;
};
