// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A folder that can be made full or read-only. As root it is a small tmpfs
// of its own (root writes through permissions, so only a full or read-only
// file system stops it); otherwise it is a plain folder whose permissions
// are taken away, and it cannot be made full.
class ScratchMount
{
public:
    explicit ScratchMount(const char *size = "size=256k") : m_size(size)
    {
        if (::geteuid() == 0 && m_base.isValid())
            m_mounted = ::mount("tmpfs", qPrintable(m_base.path()), "tmpfs", 0, m_size) == 0;
    }
    ~ScratchMount()
    {
        if (m_mounted) {
            ::umount2(qPrintable(m_base.path()), MNT_DETACH);
        } else {
            setReadOnly(false);
        }
    }
    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool isValid() const { return m_base.isValid(); }
    bool canFill() const { return m_mounted; }
    QString path() const { return m_base.path(); }
    QString filePath(const QString &name) const { return m_base.filePath(name); }

    bool setReadOnly(bool readOnly)
    {
        if (m_mounted) {
            const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
            return ::mount(nullptr, qPrintable(m_base.path()), nullptr, flags, m_size) == 0;
        }
        const QFileDevice::Permissions dirPerms =
            QFileDevice::ReadOwner | QFileDevice::ExeOwner |
            (readOnly ? QFileDevice::Permissions() : QFileDevice::WriteOwner);
        bool ok = QFile::setPermissions(m_base.path(), dirPerms);
        for (const QString &name : QDir(m_base.path()).entryList(QDir::Files)) {
            const QFileDevice::Permissions perms =
                QFileDevice::ReadOwner |
                (readOnly ? QFileDevice::Permissions() : QFileDevice::WriteOwner);
            ok = QFile::setPermissions(m_base.filePath(name), perms) && ok;
        }
        return ok;
    }

    // Writes a filler file until the file system has no room left.
    bool fill()
    {
        if (!m_mounted)
            return false;
        const int fd = ::open(qPrintable(filePath(fillerName())), O_WRONLY | O_CREAT, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        int err = 0;
        while (true) {
            if (::write(fd, block.constData(), static_cast<size_t>(block.size())) < 0) {
                err = errno;
                break;
            }
        }
        // Smaller pieces take the last partial block too.
        while (::write(fd, "x", 1) == 1) {
        }
        ::close(fd);
        return err == ENOSPC;
    }
    bool unfill() { return QFile::remove(filePath(fillerName())); }
    static QString fillerName() { return QStringLiteral("filler"); }

private:
    QTemporaryDir m_base;
    const char *m_size;
    bool m_mounted = false;
};
