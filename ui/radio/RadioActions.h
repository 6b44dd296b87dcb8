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

class MemoryTables;
class MemoryTransfer;
class QAction;
class QDialog;
class QMainWindow;
class QMenu;
class FilePanels;
class RadioTrafficWindow;
class TrafficLog;
class Settings;
class WindowTransfer;
struct ComparedMemory;

// What the user asks of the radio in the window: read or write a band or a
// memory group, take the VFOs into a row or write one row, and the Radio
// menu (Read Everything, Write Everything…, Compare with Radio…, Write
// Changes, Cancel Transfer). Each request is one transfer, run by
// WindowTransfer with the pacing in the settings; rows whose memory did
// not read back as written are marked. Whatever a transfer learns of the
// radio's memories goes into the store's known state.
class RadioActions : public QObject
{
    Q_OBJECT
public:
    // Puts the Radio menu into the window's menu bar before `beforeMenu`.
    RadioActions(QMainWindow *window, QMenu *beforeMenu, MemoryTables &tables,
                 const MemoryBank &bands, const MemoryBank &groups, Settings &settings);
    // The menu items that wait while a transfer runs.
    QList<QAction *> waitingActions() const;
    // What runs the transfers; then, once the window has loaded, the
    // transfers themselves. Nothing runs before both are set.
    void setControls(WindowTransfer *controls) { m_controls = controls; }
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
    // Asks whether the shown band or group or everything, then compares.
    void menuCompareWithRadio();
    // Reads what the radio holds into the held banks, never the tables, and
    // shows the comparison window. `tableTag` 0: everything.
    void compareWithRadio(int tableTag);
    // The same for one memory: `row` of table `tableTag`.
    void compareMemory(int tableTag, int row);
    // Writes, checked, what the radio is not known to hold; asks to compare
    // first where that is not known from this run.
    void menuWriteChanges();

    // Window → Radio Traffic: everything sent to and received from the radio.
    void addTrafficItem(QMenu *windowMenu, TrafficLog &traffic, FilePanels &panels);
    void menuRadioTraffic();
    RadioTrafficWindow *trafficWindow() const;

    // Called by WindowTransfer, which owns a transfer's start and end, at
    // its fixed points: the Cancel item, row marks, what the radio is known
    // to hold, and what a comparison does next.
    void transferStarted();
    void transferFinished();

signals:
    // The comparison window's rows to take into the tables, one undo step.
    void takeFromRadio(const RecordChanges &changes, const QString &title);
    // A transfer learned what the radio holds in some memories.
    void knownStateChanged();

private:
    void buildMenu(QMenu *beforeMenu);
    void run(const QString &title, const std::function<bool()> &operation);
    // A write: refused before anything is sent when a memory of `plan`
    // cannot be stored as it is, asked about when one is doubtful.
    void runWrite(const QString &title, const TransferPlan &plan,
                  const std::function<bool()> &operation);
    void memoryReported(const MemoryRef &ref, const MemoryDataSet &radio);
    void forgetUncertainStores();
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
    WindowTransfer *m_controls = nullptr;
    MemoryTransfer *m_transfer = nullptr;
    QAction *m_actionReadEverything = nullptr;
    QAction *m_actionWriteEverything = nullptr;
    QAction *m_actionCancelTransfer = nullptr;
    QAction *m_actionCompare = nullptr;
    QAction *m_actionWriteChanges = nullptr;
    QPointer<QDialog> m_writeDialog;
    QPointer<QDialog> m_writeQuestion;
    QPointer<QDialog> m_compareDialog;
    // What is known from before this run is asked about before it is used.
    QDateTime m_runStart = QDateTime::currentDateTimeUtc();
    bool m_learned = false; // by the transfer under way
    bool m_comparing = false;
    bool m_writeAfterCompare = false;
    QString m_comparedWhat;
    QList<MemoryRef> m_compared;
    TrafficLog *m_traffic = nullptr;
    FilePanels *m_panels = nullptr;
    QPointer<RadioTrafficWindow> m_trafficWindow;
};
