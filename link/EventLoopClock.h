// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/Clock.h"

#include <QElapsedTimer>
#include <QHash>

class QTimer;

// Time on the real event loop, with precise single-shot timers. `scale`
// runs time faster (below 1) for integration tests that drive a simulated
// radio: now() and every callback move `1 / scale` times as fast as the
// wall clock. The program uses 1.
class EventLoopClock : public Clock
{
public:
    explicit EventLoopClock(double scale = 1.0);
    ~EventLoopClock() override;

    double now() const override;
    int callAt(double at, std::function<void()> fire) override;
    void cancel(int id) override;

    double scale() const { return m_scale; }

private:
    double m_scale;
    QElapsedTimer m_started;
    int m_lastId = 0;
    QHash<int, QTimer *> m_timers;
};
