// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"
#include "transfer/TransferPlan.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class KnownStateLearner;
class MemoryTables;
class MemoryTransfer;
class QDialog;
class QMainWindow;
class Settings;
class WindowTransfer;
class WriteGate;
struct ComparedMemory;

// Compare with Radio and Write Changes in the window: what is compared is
// read into the runner's held banks (never the tables) and shown in the
// comparison window, whose rows are taken into the tables or written;
// Write Changes writes, checked, what the radio is not known to hold, and
// asks to compare first where that is not known from this run.
class CompareFlow : public QObject
{
    Q_OBJECT
public:
    CompareFlow(QMainWindow *window, MemoryTables &tables, const MemoryBank &bands,
                const MemoryBank &groups, Settings &settings, WriteGate &gate,
                QObject *parent = nullptr);
    // What runs the transfers, and the transfers with what they teach;
    // nothing is compared before.
    void setControls(WindowTransfer *controls) { m_controls = controls; }
    void setTransfer(MemoryTransfer *transfer, KnownStateLearner *learner);

    // Asks whether the shown band or group or everything, then compares.
    void menuCompareWithRadio();
    // `tableTag` 0: everything.
    void compareWithRadio(int tableTag);
    // The same for one memory: `row` of table `tableTag`.
    void compareMemory(int tableTag, int row);
    void menuWriteChanges();

    // At the end of every transfer: a comparison's window, or the write
    // that waited for it.
    void transferFinished();

signals:
    // The comparison window's rows to take into the tables, one undo step.
    void takeFromRadio(const RecordChanges &changes, const QString &title);

private:
    void showComparison();
    void comparisonChosen(int action, const QList<ComparedMemory> &memories);
    // The memories Write Changes sends (none: the radio holds them all).
    QList<MemoryRef> changedMemories() const;
    void writeChanges();
    void startCompare(int tableTag, bool thenWriteChanges);
    void startComparing(const QString &what, const std::function<bool()> &operation,
                        bool thenWriteChanges);

    QMainWindow *m_window;
    MemoryTables &m_tables;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    // Asked each time: the store replaces its settings after a failed store.
    Settings &m_settings;
    WriteGate &m_gate;
    WindowTransfer *m_controls = nullptr;
    MemoryTransfer *m_transfer = nullptr;
    KnownStateLearner *m_learner = nullptr;
    QPointer<QDialog> m_compareDialog;
    // What is known from before this run is asked about before it is used.
    QDateTime m_runStart = QDateTime::currentDateTimeUtc();
    bool m_comparing = false;
    bool m_writeAfterCompare = false;
    QString m_comparedWhat;
};
