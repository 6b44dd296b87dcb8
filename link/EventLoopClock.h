#pragma once

#include "link/Clock.h"

#include <QElapsedTimer>
#include <QList>

class QEventLoop;

// The pumped wait on the real event loop: received data, timers and device
// notifications are handled during a wait, user input is held until the
// wait returns. `scale` shortens (below 1) every wait, for integration tests
// that drive a simulated radio; the program uses 1.
class EventLoopClock : public Clock
{
public:
    explicit EventLoopClock(double scale = 1.0);
    ~EventLoopClock() override;

    void wait(double seconds) override;
    void interrupt() override;
    double now() const override;

    double scale() const { return m_scale; }

private:
    double m_scale;
    QElapsedTimer m_started;
    // Waits in progress, innermost last; a timer or a removal handler can
    // itself wait.
    QList<QEventLoop *> m_loops;
};
