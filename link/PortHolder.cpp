// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortHolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace PortHolder {

namespace {

QString commandName(const QString &procFolder, qint64 pid)
{
    QFile comm(procFolder + QStringLiteral("/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

bool isAlive(const QString &procFolder, qint64 pid)
{
    return QFileInfo::exists(procFolder + QStringLiteral("/%1").arg(pid));
}

// A lock file holds the pid as ten ASCII digits (HDB UUCP), or as a
// binary int from older programs.
qint64 lockPid(const QString &path)
{
    QFile lock(path);
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = lock.read(64);
    bool ok = false;
    const qint64 pid = bytes.trimmed().toLongLong(&ok);
    if (ok && pid > 0)
        return pid;
    if (bytes.size() == 4) {
        qint32 binary = 0;
        std::memcpy(&binary, bytes.constData(), 4);
        return binary > 0 ? binary : 0;
    }
    return 0;
}

} // namespace

Holder find(const QString &devicePath, const QString &lockFolder, const QString &procFolder)
{
    const QString device = QFileInfo(devicePath).canonicalFilePath().isEmpty()
                               ? devicePath
                               : QFileInfo(devicePath).canonicalFilePath();
    const qint64 self = QCoreApplication::applicationPid();
    const QString lockName = QStringLiteral("LCK..") + QFileInfo(device).fileName();
    const qint64 locked = lockPid(lockFolder + u'/' + lockName);
    if (locked > 0 && locked != self && isAlive(procFolder, locked))
        return {locked, commandName(procFolder, locked)};

    const QStringList pids = QDir(procFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : pids) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid == self)
            continue;
        const QString fds = procFolder + u'/' + entry + QStringLiteral("/fd");
        // Links to devices, files and sockets alike.
        const QFileInfoList links =
            QDir(fds).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &link : links) {
            const QString target = link.symLinkTarget();
            if (target == device || target == devicePath)
                return {pid, commandName(procFolder, pid)};
        }
    }
    return {};
}

} // namespace PortHolder
