// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// Paints a window once, when it has settled, instead of on showing and
// again for each change its widgets make in the turns of the event loop
// after that: the tables size their columns to their contents and the tab
// widgets lay themselves out again, and each of those painted most of the
// window anew.
class FirstPaintHold : public QObject
{
    Q_OBJECT
public:
    // Made before the window is shown. Painting is let go after a turn of
    // the event loop in which nothing in the window was laid out, moved,
    // resized or timed, or after MaxTurns turns.
    explicit FirstPaintHold(QWidget *window);
    ~FirstPaintHold() override;

    static constexpr int MaxTurns = 12;

    bool isHolding() const { return !m_released; }

signals:
    // The window has painted itself for the first time (or is not shown).
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void turn();
    void release();

    QPointer<QWidget> m_window;
    QTimer m_turns;
    int m_count = 0;
    bool m_busy = true;
    bool m_released = false;
    bool m_painted = false;
};
