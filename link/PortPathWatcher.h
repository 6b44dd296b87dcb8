// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// Watches a device path that is absent, or whose device went away, and
// says when it is back. Pseudo-terminals and ports behind links come and
// go without udev events, and some systems have no udev at all; inotify on
// the path's folder answers at once, and a light poll (only while
// watching) catches what inotify cannot see, such as a link's target
// coming back in another folder.
class PortPathWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int pollIntervalMs = 500;

    explicit PortPathWatcher(QObject *parent = nullptr);
    ~PortPathWatcher() override;

    // Starts watching `path` (again); an empty path stops.
    void watch(const QString &path);
    void stop();
    bool isWatching() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }

signals:
    // The path leads to a device again: it was absent, or leads to another
    // device than when it was last seen.
    void pathAppeared();
    // Every look at the path, whatever it found (the poll, a folder that
    // changed): what waits to see that nothing appeared waits for looks,
    // not for the clock.
    void looked();

private:
    void check();
    void watchFolders();
    // Empty when the path leads nowhere; else what it leads to.
    QByteArray signature() const;

    QString m_path;
    QByteArray m_seen; // signature() at the last check
    QFileSystemWatcher *m_watcher = nullptr;
    QTimer *m_poll;
};
