// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/FirstPaintHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

FirstPaintHold::FirstPaintHold(QWidget *window) : QObject(window), m_window(window)
{
    m_window->setUpdatesEnabled(false);
    qApp->installEventFilter(this);
    m_turns.setInterval(0);
    connect(&m_turns, &QTimer::timeout, this, &FirstPaintHold::turn);
    m_turns.start();
}

FirstPaintHold::~FirstPaintHold()
{
    qApp->removeEventFilter(this);
}

bool FirstPaintHold::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_released) {
        switch (event->type()) {
        case QEvent::LayoutRequest:
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Timer:
            if (watched->isWidgetType() && m_window &&
                (watched == m_window || m_window->isAncestorOf(static_cast<QWidget *>(watched))))
                m_busy = true;
            break;
        default:
            break;
        }
    } else if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
        // The children paint next, in the same pass; what is queued now
        // runs once the window is on the screen.
        m_painted = true;
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &FirstPaintHold::painted);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintHold::turn()
{
    ++m_count;
    if (m_busy && m_count < MaxTurns && m_window) {
        m_busy = false;
        return;
    }
    release();
}

void FirstPaintHold::release()
{
    m_turns.stop();
    m_released = true;
    if (!m_window) {
        emit painted();
        return;
    }
    m_window->setUpdatesEnabled(true);
    if (!m_window->isVisible()) {
        m_painted = true;
        qApp->removeEventFilter(this);
        emit painted();
    }
}
