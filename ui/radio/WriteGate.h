// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferPlan.h"

#include <QObject>
#include <QPointer>
#include <functional>

class MemoryBank;
class MemoryTransfer;
class QDialog;
class QWidget;
class Settings;
class WritePreflight;
class WindowTransfer;

// The way every write of the window reaches the radio: its plan is built
// with the pacing and checking chosen now, checked before anything is sent
// (WritePreflight), refused when a memory cannot be stored as it is, asked
// about when one only a transverter holds, and then that very plan is run.
// Holds the one question of the radio actions open at a time, so a write
// and a comparison never ask over each other.
class WriteGate : public QObject
{
    Q_OBJECT
public:
    WriteGate(QWidget *window, const MemoryBank &bands, const MemoryBank &groups,
              Settings &settings, QObject *parent = nullptr);
    // What runs the transfers, and the transfers; nothing is written before.
    void setControls(WindowTransfer *controls) { m_controls = controls; }
    void setTransfer(MemoryTransfer *transfer) { m_transfer = transfer; }

    // Builds the plan with `plan`, checks it, asks where it must, and runs
    // it as one transfer named `title`.
    void write(const QString &title, const std::function<TransferPlan()> &plan);
    // The pacing and checking chosen in Preferences, for a plan built now.
    void usePreferences();
    // Tells, before anything is sent, why `plan` is refused; false when it
    // is not.
    bool refused(const TransferPlan &plan);

    // A question of the radio actions is open; `box` is the one now, until
    // answered().
    bool isAsking() const { return !m_question.isNull(); }
    void asking(QDialog *box) { m_question = box; }
    // Answered: the next one may ask before the box is gone.
    void answered() { m_question = nullptr; }

private:
    bool tellRefusal(const WritePreflight &check);
    void send(const QString &title, const TransferPlan &plan);

    QWidget *m_window;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    // Asked each time: the store replaces its settings after a failed store.
    Settings &m_settings;
    WindowTransfer *m_controls = nullptr;
    MemoryTransfer *m_transfer = nullptr;
    QPointer<QDialog> m_question;
};
