// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A field of "/proc/<process>/status" that the kernel gives in kB, such as
// "VmHWM" (the peak resident memory) or "VmRSS"; `process` is a pid or
// "self". -1 when it cannot be read.
inline long procStatusKib(const QString &process, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray label = field + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(label))
            return line.mid(label.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}
