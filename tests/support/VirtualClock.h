// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/Clock.h"

#include <QList>
#include <functional>
#include <map>
#include <utility>

// A clock whose time moves only when a test runs it: runUntilIdle() calls
// every callback in order of its time, and jumps the time to each. Every
// callback asked for through Clock is kept as a wait (its distance from
// the time it was asked at) so a test can check the pacing of a transfer;
// a test double's own events (deliver()) are not.
class VirtualClock : public Clock
{
public:
    double now() const override { return m_now; }
    int callAt(double at, std::function<void()> fire) override;
    void cancel(int id) override;

    // An event of a test double at `at`, not counted as a wait.
    void deliver(double at, std::function<void()> fire);

    // Runs callbacks in time order until none is left, or until the time
    // would pass `limit` seconds. Returns the number run.
    int runUntilIdle(double limit = 1e9);
    bool idle() const { return m_events.empty(); }

    const QList<double> &waits() const { return m_waits; }
    double totalWaited() const;

    // Told when wait n (counting from 1) is asked for, and when it fires,
    // before its callback runs; a scripted radio times its faults by them.
    std::function<void(int n, double at)> onWaitScheduled;
    std::function<void(int n)> onWaitFired;

private:
    struct Event
    {
        int id;
        int wait; // 0 for a test double's event
        std::function<void()> fire;
    };
    double m_now = 0.0;
    int m_lastId = 0;
    // By time, then by order of asking.
    std::map<std::pair<double, int>, Event> m_events;
    QList<double> m_waits;
};
