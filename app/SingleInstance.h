// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;
class QSocketNotifier;

// Keeps to one running program per user: two of them would each store their
// own banks over the other's. The first holds a lock file and listens on a
// Unix-domain socket beside it; a later start finds the lock, hands the
// first the files it was given, asks it to show its window and ends.
//
// The request is text, one line each: "open <percent-encoded path>" per
// file, then "show". The first answers "ok" once it has read it all.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role
    {
        First,     // holds the lock and listens; go on starting up
        HandedOff, // another one runs and took the request
        Failed,    // neither: the lock is held but its owner did not answer
    };

    // `folder` empty: defaultFolder().
    explicit SingleInstance(const QString &name, const QString &folder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime folder, or a per-user folder under the temporary
    // folder when the system has none.
    static QString defaultFolder();

    // `files`: absolute paths a later start hands to the first.
    Role claim(const QStringList &files = QStringList());
    QString lockPath() const;
    QString serverPath() const;
    // Why claim() failed, for the user.
    QString errorString() const { return m_error; }

    // Starts answering later starts. claim() does so itself when an
    // application object exists; without one (the program parses its
    // command line first) call this once there is.
    void serve();

signals:
    // A later start asked for the window.
    void showRequested();
    // A later start was given these files; comes after showRequested.
    void openRequested(const QStringList &files);

private:
    struct Client
    {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        quint64 id = 0;
        QByteArray received;
    };

    enum class HandOff
    {
        NoListener, // nobody to ask yet
        Answered,
        NoAnswer, // asked, but no answer in time
    };

    bool listenOnSocket();
    HandOff handOff(const QStringList &files, qint64 waitMs);
    void acceptClients();
    void readClient(quint64 id);
    void dropClient(quint64 id);

    QString m_name;
    QString m_folder;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    int m_listenFd = -1;
    QSocketNotifier *m_listenNotifier = nullptr;
    QList<Client> m_clients;
    quint64 m_nextClientId = 1;
};
