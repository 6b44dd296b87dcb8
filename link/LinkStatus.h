// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the status lights show, and why the link is not open.
struct LinkStatus
{
    enum class Problem
    {
        None,             // open
        NotConfigured,    // no "PortName" stored
        NotPresent,       // no port of that name, or the device path does not exist
        Busy,             // another program holds the port
        PermissionDenied, // the user may not open the device (group "dialout")
        OpenFailed,       // any other failure to open
        Removed,          // the device went away while open
        Garbage,          // closed: the device sent far more than any radio could
    };

    bool open = false;
    QString portName;   // as configured
    QString devicePath; // what was opened or tried
    QString ownerGroup; // the device's group, for PermissionDenied
    Problem problem = Problem::NotConfigured;
    QString detail; // the system's own error text, if any

    bool operator==(const LinkStatus &o) const
    {
        return open == o.open && portName == o.portName && devicePath == o.devicePath &&
               problem == o.problem && detail == o.detail && ownerGroup == o.ownerGroup;
    }
};
