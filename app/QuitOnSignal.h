// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <thread>

class QSocketNotifier;

// Ends the event loop normally on SIGTERM, SIGINT and SIGHUP (a logout, a
// `kill`, Ctrl+C in a terminal), so the quit-time store runs and the
// single-instance lock is released, instead of dying mid-way.
//
// That needs the event loop. When the main thread is stuck instead (in a
// system call that does not return), a watchdog thread ends the process
// with _exit(128 + signal): if the event loop has not picked a signal up
// within pickUpTimeoutMs, or at once when a second signal comes before it
// has.
class QuitOnSignal : public QObject
{
    Q_OBJECT
public:
    static constexpr int pickUpTimeoutMs = 2000;

    explicit QuitOnSignal(QObject *parent = nullptr);
    ~QuitOnSignal() override;

    bool isActive() const { return m_notifier != nullptr; }
    // Asked before quitting; while it says no (a transfer is running), the
    // quit waits, so that no wait of the transfer is cut short.
    void setMayQuit(std::function<bool()> mayQuit) { m_mayQuit = std::move(mayQuit); }

private:
    void quitWhenAllowed();

    QSocketNotifier *m_notifier = nullptr;
    std::function<bool()> m_mayQuit;
    std::thread m_watchdog;
};
