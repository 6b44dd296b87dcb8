#include "link/EventLoopClock.h"

#include <QEventLoop>
#include <QTimer>
#include <cmath>

EventLoopClock::EventLoopClock(double scale) : m_scale(scale > 0 ? scale : 1.0)
{
    m_started.start();
}

EventLoopClock::~EventLoopClock()
{
    interrupt();
}

void EventLoopClock::wait(double seconds)
{
    if (!(seconds > 0))
        return;
    const auto ms = qint64(std::llround(seconds * m_scale * 1000.0));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    m_loops.append(&loop);
    timer.start(std::chrono::milliseconds(ms));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_loops.removeOne(&loop);
}

void EventLoopClock::interrupt()
{
    // Every wait in progress serves the lost link, so all of them end.
    for (QEventLoop *loop : std::as_const(m_loops))
        loop->quit();
}

double EventLoopClock::now() const
{
    return double(m_started.nsecsElapsed()) / 1e9;
}
