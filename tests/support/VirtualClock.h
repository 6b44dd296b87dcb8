#pragma once

#include "link/Clock.h"

#include <QList>

// A clock whose waits return at once: time jumps forward by the wait, and
// every wait is kept so a test can check the pacing of a transfer.
class VirtualClock : public Clock
{
public:
    void wait(double seconds) override;
    void interrupt() override { ++m_interrupts; }
    double now() const override { return m_now; }

    const QList<double> &waits() const { return m_waits; }
    double totalWaited() const;
    int interrupts() const { return m_interrupts; }

private:
    double m_now = 0.0;
    QList<double> m_waits;
    int m_interrupts = 0;
};
