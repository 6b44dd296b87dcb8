#pragma once

// The pacing of transfers. A wait keeps the event loop running for received
// data, timers and device notifications, but holds user input until it
// returns. Tests substitute a virtual clock so a 31-second write runs in
// milliseconds.
class Clock
{
public:
    virtual ~Clock() = default;

    // Waits `seconds`, or less if interrupt() is called meanwhile.
    virtual void wait(double seconds) = 0;
    // Ends the wait in progress, if any (the radio's device went away).
    virtual void interrupt() = 0;
    // Seconds since some fixed start; for logs and tests.
    virtual double now() const = 0;
};
