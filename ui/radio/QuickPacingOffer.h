// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferRunner.h"

#include <QObject>

class Clock;
class MemoryTransfer;
class QWidget;
class Settings;

// Fixed waits are the default: they give the radio its full time after
// every command, whatever the line and the radio's firmware. They are
// slow, though (a memory group takes about 20 s, against 1.3 s with
// quick pacing). After the first transfer with fixed waits that takes longer
// than LongTransfer, the user is offered quick pacing, once.
class QuickPacingOffer : public QObject
{
    Q_OBJECT
public:
    static constexpr double LongTransfer = 10.0; // seconds

    QuickPacingOffer(QWidget *window, MemoryTransfer &transfer, Clock &clock, Settings &settings,
                     QObject *parent = nullptr);

signals:
    // A line for the status bar.
    void message(const QString &text);

private:
    void finished(TransferOutcome outcome);

    QWidget *m_window;
    Clock &m_clock;
    Settings &m_settings;
    double m_started = -1.0;
    bool m_fixed = false;
};
