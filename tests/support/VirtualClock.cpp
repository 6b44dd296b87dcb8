// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualClock.h"

int VirtualClock::callAt(double at, std::function<void()> fire)
{
    const int id = ++m_lastId;
    m_waits.append(at - m_now);
    const int n = int(m_waits.size());
    m_events.emplace(std::make_pair(qMax(at, m_now), id), Event{id, n, std::move(fire)});
    if (onWaitScheduled)
        onWaitScheduled(n, qMax(at, m_now));
    return id;
}

void VirtualClock::cancel(int id)
{
    for (auto it = m_events.begin(); it != m_events.end(); ++it) {
        if (it->second.id == id) {
            m_events.erase(it);
            return;
        }
    }
}

void VirtualClock::deliver(double at, std::function<void()> fire)
{
    const int id = ++m_lastId;
    m_events.emplace(std::make_pair(qMax(at, m_now), id), Event{id, 0, std::move(fire)});
}

int VirtualClock::runUntilIdle(double limit)
{
    int ran = 0;
    while (!m_events.empty()) {
        auto it = m_events.begin();
        if (it->first.first > limit)
            break;
        m_now = qMax(m_now, it->first.first);
        Event event = std::move(it->second);
        m_events.erase(it);
        if (event.wait > 0 && onWaitFired)
            onWaitFired(event.wait);
        event.fire();
        ++ran;
    }
    return ran;
}

double VirtualClock::totalWaited() const
{
    double total = 0.0;
    for (double w : m_waits)
        total += w;
    return total;
}
