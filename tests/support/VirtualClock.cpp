#include "VirtualClock.h"

void VirtualClock::wait(double seconds)
{
    m_waits.append(seconds);
    if (seconds > 0)
        m_now += seconds;
}

double VirtualClock::totalWaited() const
{
    double total = 0.0;
    for (double w : m_waits)
        total += w;
    return total;
}
