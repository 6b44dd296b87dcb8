// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EventLoopClock.h"

#include <QTimer>
#include <cmath>

EventLoopClock::EventLoopClock(double scale) : m_scale(scale > 0 ? scale : 1.0)
{
    m_started.start();
}

EventLoopClock::~EventLoopClock()
{
    qDeleteAll(m_timers);
}

double EventLoopClock::now() const
{
    return double(m_started.nsecsElapsed()) / 1e9 / m_scale;
}

int EventLoopClock::callAt(double at, std::function<void()> fire)
{
    const int id = ++m_lastId;
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    m_timers.insert(id, timer);
    QObject::connect(timer, &QTimer::timeout, timer, [this, id, fire = std::move(fire)] {
        // Taken out first: the callback may cancel or schedule others.
        QTimer *spent = m_timers.take(id);
        if (!spent)
            return;
        spent->deleteLater();
        fire();
    });
    // Timers count whole milliseconds; rounding up never fires early.
    const double ms = (at - now()) * m_scale * 1000.0;
    timer->start(ms > 0 ? int(std::ceil(ms)) : 0);
    return id;
}

void EventLoopClock::cancel(int id)
{
    if (QTimer *timer = m_timers.take(id)) {
        timer->stop();
        timer->deleteLater();
    }
}
