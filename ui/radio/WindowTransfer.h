// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/MemoryTransfer.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class BackupFolder;
class BackupMenuActions;
class BankEditor;
class QAction;
class RadioActions;
class QProgressBar;
class QPushButton;
struct PreferenceValues;
class QStatusBar;
class QWidget;
class TrafficLog;

// The window's side of a transfer, and the one owner of what happens when
// one starts and ends: it starts one at a time with the pacing chosen in
// Preferences, disables what would change the banks meanwhile, shows
// progress and a Cancel button, makes whatever the transfer takes into the
// banks one undo step, and keeps a backup before every write and after every
// read. The radio actions and the window get their turn at fixed points, in
// the order started() and finished() write down.
class WindowTransfer : public QObject
{
    Q_OBJECT
public:
    struct Parts
    {
        QWidget *content = nullptr; // its buttons and tables wait
        QList<QAction *> actions;   // and these
        BackupMenuActions *backupMenu = nullptr;
        QStatusBar *statusBar = nullptr; // gets the progress bar and Cancel
    };

    WindowTransfer(const Parts &parts, BankEditor &editor, BackupFolder &backups,
                   TrafficLog &traffic, std::function<void()> beep, QObject *parent = nullptr);

    // The transfers, once the window has loaded; nothing runs before.
    // `radio` (may be null) and `windowRunning` (told true at the start,
    // false at the end) take their part of each start and end.
    void setTransfer(MemoryTransfer *transfer, RadioActions *radio = nullptr,
                     std::function<void(bool running)> windowRunning = {});
    bool isRunning() const { return m_running; }

    // Starts what `operation` starts (false: it did not start), named
    // `title` as an undo step. Refused while another transfer runs.
    void run(const QString &title, const PreferenceValues &chosen,
             const std::function<bool()> &operation);
    // The pacing and checking `chosen` for the next transfer, before its
    // plan is built; run() sets them again.
    void usePreferences(const PreferenceValues &chosen);
    // Stops the running transfer at its next point between two memories.
    void cancel();
    // Tells the user a transfer runs, with a beep.
    void refuseDuringTransfer();
    // Tells the user why a transfer was not started, with a beep.
    void refuse(const QString &why);
    // Part of the content that came after the transfer began (a tab page
    // built later) waits as the rest does.
    void contentAdded(QWidget *part);

private:
    void started();
    void keepWhatTheRadioHeld();
    void setControlsEnabled(bool enabled);
    static void setContentEnabled(QWidget *content, bool enabled);
    void progress(const QString &step, int done, int total);
    void finished(TransferOutcome outcome, const QString &message);

    Parts m_parts;
    BankEditor &m_editor;
    BackupFolder &m_backups;
    TrafficLog &m_traffic;
    std::function<void()> m_beep;
    MemoryTransfer *m_transfer = nullptr;
    RadioActions *m_radio = nullptr;
    std::function<void(bool)> m_windowRunning;
    QProgressBar *m_progress;
    QPushButton *m_cancelButton;
    QString m_backupProblem; // of the transfer under way
    QString m_heldProblem;   // what the radio held could not be kept
    QString m_title;         // its undo step
    bool m_running = false;
    QPointer<QWidget> m_focusBefore; // where the focus was when it started
};
