// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Watches the system for new serial devices (udev "tty" subsystem) and says
// so on the thread that owns it. Without udev (some containers) it stays
// quiet and isActive() is false.
class DeviceMonitor : public QObject
{
    Q_OBJECT
public:
    explicit DeviceMonitor(QObject *parent = nullptr);
    ~DeviceMonitor() override;

    bool isActive() const { return m_notifier != nullptr; }

signals:
    // One or more serial devices were connected.
    void serialPortsAdded();

private:
    void drain();

    struct udev *m_udev = nullptr;
    struct udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
