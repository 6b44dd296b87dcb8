#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

const QByteArray showRequest = QByteArrayLiteral("show\n");

// Long enough for a first instance that has the lock but is still setting
// up its server, short enough that a wedged one does not keep the user
// waiting.
constexpr int answerWaitMs = 5000;

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent), m_name(name), m_folder(folder.isEmpty() ? defaultFolder() : folder)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
}

QString SingleInstance::defaultFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    // Per user, so that one user's program never stands in for another's.
    const QString own = QDir::tempPath() + QStringLiteral("/memdeck-%1").arg(::getuid());
    QDir().mkpath(own);
    QFile::setPermissions(own,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return own;
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(m_name + QLatin1String(".lock"));
}

QString SingleInstance::serverPath() const
{
    return QDir(m_folder).filePath(m_name + QLatin1String(".socket"));
}

SingleInstance::Role SingleInstance::claim()
{
    if (m_server)
        return Role::First;
    m_lock = std::make_unique<QLockFile>(lockPath());
    // The first instance holds the lock for the whole run, so only a dead
    // owner makes it stale, never its age.
    m_lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(answerWaitMs);
    while (true) {
        if (m_lock->tryLock(0)) {
            // A socket left by a killed first instance would refuse to listen.
            QLocalServer::removeServer(serverPath());
            m_server = new QLocalServer(this);
            m_server->setSocketOptions(QLocalServer::UserAccessOption);
            connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::serveConnection);
            if (!m_server->listen(serverPath())) {
                // Still the only one running: the lock is what keeps the
                // stored banks safe, the socket only brings the window up.
                qWarning("memdeck: cannot listen on %s: %s", qPrintable(serverPath()),
                         qPrintable(m_server->errorString()));
            }
            return Role::First;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            m_error =
                tr("The lock file %1 cannot be made.").arg(QDir::toNativeSeparators(lockPath()));
            // Without a lock nothing guards the banks, but refusing to start
            // would keep the user from them altogether.
            return Role::First;
        }
        if (askFirstToShow())
            return Role::HandedOff;
        if (deadline.hasExpired())
            break;
        QThread::msleep(100);
    }
    m_error = tr("memdeck is already running but does not answer (lock %1).")
                  .arg(QDir::toNativeSeparators(lockPath()));
    return Role::Failed;
}

bool SingleInstance::askFirstToShow()
{
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(showRequest);
    if (!socket.waitForBytesWritten(1000))
        return false;
    // The first one closes the connection once it has read the request.
    socket.waitForDisconnected(1000);
    return true;
}

void SingleInstance::serveConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray line = socket->readLine(64);
            socket->disconnectFromServer();
            if (line == showRequest)
                emit showRequested();
        });
    }
}
