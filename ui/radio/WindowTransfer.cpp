// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/WindowTransfer.h"

#include "link/TrafficLog.h"
#include "memory/store/BackupFolder.h"
#include "memory/store/Settings.h"
#include "ui/editing/BankEditor.h"
#include "ui/files/BackupMenuActions.h"
#include "ui/radio/CancelKey.h"
#include "ui/radio/RadioActions.h"
#include "ui/tables/MemoryTables.h"

#include <QAction>
#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

WindowTransfer::WindowTransfer(const Parts &parts, BankEditor &editor, BackupFolder &backups,
                               TrafficLog &traffic, std::function<void()> beep, QObject *parent)
    : QObject(parent), m_parts(parts), m_editor(editor), m_backups(backups), m_traffic(traffic),
      m_beep(std::move(beep)), m_progress(new QProgressBar(parts.statusBar)),
      m_cancelButton(new QPushButton(tr("Cancel"), parts.statusBar))
{
    m_progress->setAccessibleName(tr("Transfer progress"));
    m_progress->setMaximumWidth(200);
    m_progress->setTextVisible(true);
    m_progress->hide();
    m_parts.statusBar->addPermanentWidget(m_progress);
    m_cancelButton->setObjectName(QStringLiteral("buttonCancelTransfer"));
    m_cancelButton->setAccessibleName(tr("Cancel the transfer"));
    m_cancelButton->setToolTip(tr("Stop the transfer after the memory under way (Esc)"));
    new CancelKey(
        parts.statusBar->window(),
        [this] {
            if (!m_running)
                return false;
            cancel();
            return true;
        },
        this);
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &WindowTransfer::cancel);
    m_parts.statusBar->addPermanentWidget(m_cancelButton);
}

void WindowTransfer::setTransfer(MemoryTransfer *transfer, RadioActions *radio,
                                 std::function<void(bool)> windowRunning)
{
    m_transfer = transfer;
    m_radio = radio;
    m_windowRunning = std::move(windowRunning);
    connect(transfer, &MemoryTransfer::started, this, &WindowTransfer::started);
    connect(transfer, &MemoryTransfer::progress, this, &WindowTransfer::progress);
    connect(transfer, &MemoryTransfer::finished, this, &WindowTransfer::finished);
    connect(&transfer->runner(), &TransferRunner::heldRead, this,
            &WindowTransfer::keepWhatTheRadioHeld);
}

void WindowTransfer::keepWhatTheRadioHeld()
{
    const TransferRunner &runner = m_transfer->runner();
    m_heldProblem = m_backups.save(runner.heldBands(), runner.heldGroups());
    // Nothing is overwritten that could not be kept.
    if (!m_heldProblem.isEmpty())
        m_transfer->cancel();
}

void WindowTransfer::run(const QString &title, const PreferenceValues &chosen,
                         const std::function<bool()> &operation)
{
    if (!m_transfer)
        return;
    if (m_running) {
        refuseDuringTransfer();
        return;
    }
    usePreferences(chosen);
    m_title = title;
    m_heldProblem.clear();
    operation();
}

void WindowTransfer::usePreferences(const PreferenceValues &chosen)
{
    if (!m_transfer || m_running)
        return;
    m_transfer->setPacing(chosen.quickPacing ? TransferPacing::Quick : TransferPacing::Fixed);
    m_transfer->setCheckWrites(chosen.checkWrites);
}

void WindowTransfer::refuseDuringTransfer()
{
    m_parts.statusBar->showMessage(
        tr("A transfer is running; wait until it has ended, or cancel it."));
    m_beep();
}

void WindowTransfer::refuse(const QString &why)
{
    m_parts.statusBar->showMessage(why);
    m_beep();
}

// In this order: the window (the link reads a flooding port, Preferences
// holds Find Radio), the undo step and the backup before a write, the
// radio actions (Cancel, marks), then the controls wait.
void WindowTransfer::started()
{
    m_running = true;
    m_traffic.transferBegan();
    if (m_windowRunning)
        m_windowRunning(true);
    // The button that started it is disabled now; focus goes back to it at
    // the end, so the next key does not land on whatever came after it.
    m_focusBefore = QApplication::focusWidget();
    setControlsEnabled(false);
    // Whatever the transfer takes into the banks is one undo step, stored
    // when the step is made.
    m_editor.beginInPlaceChange(m_title);
    // A write cannot be undone on the radio; what the tables held before
    // it is kept first.
    if (m_transfer->runner().plan().writes())
        m_backupProblem =
            m_backups.save(m_editor.bank(BankKind::Bands), m_editor.bank(BankKind::Groups));
    else
        m_backupProblem.clear();
    if (m_radio)
        m_radio->transferStarted();
}

void WindowTransfer::contentAdded(QWidget *part)
{
    if (m_running)
        setContentEnabled(part, false);
}

void WindowTransfer::setControlsEnabled(bool enabled)
{
    setContentEnabled(m_parts.content, enabled);
    for (QAction *action : std::as_const(m_parts.actions))
        action->setEnabled(enabled);
    m_parts.backupMenu->setRestoreEnabled(enabled);
    m_cancelButton->setVisible(!enabled);
    m_cancelButton->setEnabled(!enabled);
}

void WindowTransfer::setContentEnabled(QWidget *content, bool enabled)
{
    // What edits a bank or starts a transfer; tabs, scrolling, copying and
    // exports stay live.
    const auto buttons = content->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (!button->objectName().startsWith(QLatin1String("buttonExport")))
            button->setEnabled(enabled);
    }
    const auto views = content->findChildren<QTableView *>();
    for (QTableView *view : views) {
        view->setEditTriggers(enabled ? MemoryTables::editTriggers()
                                      : QAbstractItemView::NoEditTriggers);
    }
}

void WindowTransfer::cancel()
{
    if (!m_running)
        return;
    m_transfer->cancel();
    m_cancelButton->setEnabled(false);
    m_parts.statusBar->showMessage(tr("Cancelling after the memory under way\u2026"));
}

void WindowTransfer::progress(const QString &step, int done, int total)
{
    m_parts.statusBar->showMessage(tr("%1 (%2 of %3)").arg(step).arg(done).arg(total));
    m_progress->setRange(0, total);
    m_progress->setValue(done - 1);
    m_progress->show();
}

// In this order: the undo step ends, the controls come back, the backup
// after a read, the outcome in the status bar; then the radio actions
// (marks, what the radio holds, a comparison's window) and the window (the
// port opened again if Preferences changed meanwhile).
void WindowTransfer::finished(TransferOutcome outcome, const QString &message)
{
    const bool ran = m_running;
    m_running = false;
    m_progress->hide();
    QString shown = message;
    if (ran) {
        m_editor.endInPlaceChange();
        setControlsEnabled(true);
        if (m_focusBefore && m_focusBefore->isEnabled() && m_focusBefore->isVisible())
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        const TransferPlan &plan = m_transfer->runner().plan();
        if (!plan.writes() && !m_transfer->lastResult().done.isEmpty())
            m_backupProblem =
                m_backups.save(m_editor.bank(BankKind::Bands), m_editor.bank(BankKind::Groups));
        if (!m_backupProblem.isEmpty())
            shown += tr(" (No backup was kept: %1)").arg(m_backupProblem);
        if (!m_heldProblem.isEmpty())
            shown = tr("Nothing was written: what the radio held could not be kept as a backup "
                       "(%1).")
                        .arg(m_heldProblem);
    }
    m_parts.statusBar->showMessage(shown);
    if (outcome != TransferOutcome::Done)
        m_beep();
    if (m_radio)
        m_radio->transferFinished();
    if (m_windowRunning)
        m_windowRunning(false);
}
