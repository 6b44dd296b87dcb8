// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

// SIGINT and SIGTERM as an event: the first asks the running transfer to
// stop (as the window's Cancel does) and is told through interrupted(); a
// second one ends the program at once with 130.
class CliSignals : public QObject
{
    Q_OBJECT
public:
    explicit CliSignals(QObject *parent = nullptr);
    ~CliSignals() override;

    bool wasInterrupted() const { return m_interrupted; }

signals:
    void interrupted();

private:
    QSocketNotifier *m_notifier = nullptr;
    bool m_interrupted = false;
};
