// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortPathWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <sys/stat.h>

namespace {

// The nearest folder of `path` that exists: "/dev/serial/by-id" is made
// only when the first USB adapter is plugged in.
QString nearestFolder(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QLatin1String("/"))
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

PortPathWatcher::PortPathWatcher(QObject *parent) : QObject(parent), m_poll(new QTimer(this))
{
    m_poll->setInterval(pollIntervalMs);
    connect(m_poll, &QTimer::timeout, this, &PortPathWatcher::check);
}

PortPathWatcher::~PortPathWatcher() = default;

void PortPathWatcher::watch(const QString &path)
{
    if (path.isEmpty()) {
        stop();
        return;
    }
    if (path == m_path)
        return;
    m_path = path;
    m_seen = signature();
    // Made on first use: most runs never lose their port.
    if (!m_watcher) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &PortPathWatcher::check);
    }
    watchFolders();
    m_poll->start();
}

void PortPathWatcher::stop()
{
    m_path.clear();
    m_seen.clear();
    m_poll->stop();
    if (m_watcher) {
        const QStringList folders = m_watcher->directories();
        if (!folders.isEmpty())
            m_watcher->removePaths(folders);
    }
}

void PortPathWatcher::watchFolders()
{
    QStringList wanted{nearestFolder(m_path)};
    // A link's target may come back in its own folder without the link
    // itself changing (a pseudo-terminal given the same number again).
    const QFileInfo info(m_path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            wanted << nearestFolder(target);
    }
    wanted.removeDuplicates();
    const QStringList current = m_watcher->directories();
    for (const QString &folder : current) {
        if (!wanted.contains(folder))
            m_watcher->removePath(folder);
    }
    for (const QString &folder : std::as_const(wanted)) {
        if (!current.contains(folder))
            m_watcher->addPath(folder);
    }
}

QByteArray PortPathWatcher::signature() const
{
    struct stat st;
    // stat follows links: a link to a vanished device leads nowhere.
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return {};
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino)) +
           ':' + QByteArray::number(quint64(st.st_rdev));
}

void PortPathWatcher::check()
{
    if (m_path.isEmpty())
        return;
    watchFolders();
    const QByteArray now = signature();
    const bool appeared = !now.isEmpty() && now != m_seen;
    m_seen = now;
    emit looked();
    if (appeared)
        emit pathAppeared();
}
