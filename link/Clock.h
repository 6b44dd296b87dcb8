// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The time base of transfers: a transfer asks to be called back at a given
// moment instead of waiting, so the event loop runs freely meanwhile and
// nothing is nested. Tests substitute a virtual clock whose time moves only
// from one callback to the next, so a 31-second write runs in milliseconds.
class Clock
{
public:
    virtual ~Clock() = default;

    // Seconds since some fixed start.
    virtual double now() const = 0;
    // Calls `fire` once, from the event loop, when now() has reached `at`
    // (soon, when `at` has passed already). Returns an id for cancel().
    virtual int callAt(double at, std::function<void()> fire) = 0;
    // The callback of `id` will not run; unknown or spent ids are ignored.
    virtual void cancel(int id) = 0;
};
