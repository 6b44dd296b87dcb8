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
    // A port typed as "host:port" says more: why its connection is not up.
    // `problem` stays OpenFailed (Removed for Dropped), so whatever knows
    // only the reasons every port has still reads it right.
    enum class Network
    {
        None,        // a serial port, or connected
        Connecting,  // the name is being looked up or the connection made
        Refused,     // the host answered that nothing serves that port
        Unreachable, // no such host, no route to it, or no answer in time
        Dropped,     // the connection was up and broke
        Invalid,     // the text is not a valid "host:port"
    };

    bool open = false;
    QString portName;   // as configured
    QString devicePath; // what was opened or tried
    QString ownerGroup; // the device's group, for PermissionDenied
    // For Busy: the program holding the port where Linux lets us see it,
    // as "rigctld (process 1234)"; empty when unknown.
    QString holder;
    Problem problem = Problem::NotConfigured;
    QString detail; // the system's own error text, if any
    Network network = Network::None;

    bool operator==(const LinkStatus &o) const
    {
        return open == o.open && portName == o.portName && devicePath == o.devicePath &&
               problem == o.problem && detail == o.detail && ownerGroup == o.ownerGroup &&
               holder == o.holder && network == o.network;
    }
};
