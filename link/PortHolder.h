// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Which program holds a serial port, where Linux lets us see it: the pid in
// the port's lock file (/var/lock/LCK..ttyUSB0, as rigctld, fldigi and
// QSerialPort write it), else a process whose open files (/proc/<pid>/fd)
// include the device. Processes of other users are seen only by root.
namespace PortHolder {

struct Holder
{
    qint64 pid = 0; // 0: not found
    QString name;   // /proc/<pid>/comm, e.g. "rigctld"; may be empty
};

// The folders are arguments so tests can lay out their own.
Holder find(const QString &devicePath, const QString &lockFolder = QStringLiteral("/var/lock"),
            const QString &procFolder = QStringLiteral("/proc"));

} // namespace PortHolder
