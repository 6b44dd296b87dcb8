// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

// Waits that end on the event a test waits for, never after a fixed time:
// each runs the event loop until its condition holds, and gives up (false)
// only when the time-out passes, however busy the machine is.

// Runs the event loop until `done` holds; whether it did within `timeoutMs`.
// Events are always run first, so what a step before posted (a layout, a
// deferred delete) has happened when it returns, even if `done` held
// already. Between looks it sleeps in the event loop, woken by the next
// event or the tick.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer tick;
    tick.setInterval(10);
    tick.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// Runs every event that is ready now, and those they post in turn, until
// none is left: what the peers of a local socket or pseudo-terminal have
// already sent has then been taken.
inline void runReadyEvents()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 1000; ++pass) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// Window waits, for the tests that have widgets.
#if __has_include(<QWidget>)
#include <QWidget>
#include <QWindow>

// The widget's window is on the screen.
inline bool waitExposed(QWidget *widget, int timeoutMs = 5000)
{
    return waitUntil(
        [widget] { return widget->windowHandle() && widget->windowHandle()->isExposed(); },
        timeoutMs);
}

// The widget's window has the keyboard.
inline bool waitActive(QWidget *widget, int timeoutMs = 5000)
{
    return waitUntil([widget] { return widget->isActiveWindow(); }, timeoutMs);
}
#endif
