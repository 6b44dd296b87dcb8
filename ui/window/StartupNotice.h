// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QTimer;
class Settings;
class QWidget;

// The setup notice at start: due 0.4 s after the window has loaded unless
// "AlertSeen" is set, which its "Don't show again" button sets.
class StartupNotice : public QObject
{
    Q_OBJECT
public:
    StartupNotice(QWidget *window, Settings &settings, QObject *parent = nullptr);

    // A one-shot timer running `due` (which shows the notice), when the
    // notice has not been seen; else null.
    QTimer *scheduleUnlessSeen(const std::function<void()> &due);
    // The notice with its "Don't show again" button.
    void show();

private:
    QWidget *m_window;
    Settings &m_settings;
};
