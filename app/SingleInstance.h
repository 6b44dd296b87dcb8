#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// Keeps to one running program per user: two of them would each store their
// own banks over the other's. The first holds a lock file and listens on a
// local socket beside it; a later start finds the lock, asks the first to
// show its window and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role
    {
        First,     // holds the lock and listens; go on starting up
        HandedOff, // another one runs and was asked to show itself
        Failed,    // neither: the lock is held but its owner did not answer
    };

    // `folder` empty: defaultFolder().
    explicit SingleInstance(const QString &name, const QString &folder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime folder, or a per-user folder under the temporary
    // folder when the system has none.
    static QString defaultFolder();

    Role claim();
    QString lockPath() const;
    QString serverPath() const;
    // Why claim() failed, for the user.
    QString errorString() const { return m_error; }

signals:
    // A later start asked for the window.
    void showRequested();

private:
    bool askFirstToShow();
    void serveConnection();

    QString m_name;
    QString m_folder;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
