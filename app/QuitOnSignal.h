#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Ends the event loop normally on SIGTERM, SIGINT and SIGHUP (a logout, a
// `kill`, Ctrl+C in a terminal), so the quit-time store runs and the
// single-instance lock is released, instead of dying mid-way.
class QuitOnSignal : public QObject
{
    Q_OBJECT
public:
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
};
