// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/DeviceMonitor.h"

#include <QSocketNotifier>
#include <cstring>

#include <libudev.h>

DeviceMonitor::DeviceMonitor(QObject *parent) : QObject(parent)
{
    m_udev = udev_new();
    if (!m_udev)
        return;
    // "udev" events come after the rules have run, so the device node and
    // its permissions are in place when we try to open it.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor)
        return;
    if (udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0)
        return;
    const int fd = udev_monitor_get_fd(m_monitor);
    if (fd < 0)
        return;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &DeviceMonitor::drain);
}

DeviceMonitor::~DeviceMonitor()
{
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void DeviceMonitor::drain()
{
    // Several devices may come at once (a hub); one signal is enough.
    bool added = false;
    while (struct udev_device *dev = udev_monitor_receive_device(m_monitor)) {
        const char *action = udev_device_get_action(dev);
        if (action && std::strcmp(action, "add") == 0)
            added = true;
        udev_device_unref(dev);
    }
    if (added)
        emit serialPortsAdded();
}
