// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray showLine = QByteArrayLiteral("show");
const QByteArray openPrefix = QByteArrayLiteral("open ");
const QByteArray answer = QByteArrayLiteral("ok\n");
// "too large <files taken>": the rest of the request was read and dropped.
const QByteArray tooLargePrefix = QByteArrayLiteral("too large ");

// One line: "open " and a path of PATH_MAX bytes, each percent-encoded.
constexpr qsizetype maxLineBytes = 5 + 3 * 4096 + 1;
// Far more files than a file manager hands over at once (a request is read
// a line at a time, so only what is taken stays in memory).
constexpr qsizetype maxHandOffFiles = 100000;
constexpr qsizetype maxHandOffBytes = 64 * 1024 * 1024;
// A client that says nothing for this long is dropped.
constexpr int clientIdleMs = 10000;

bool socketAddress(const QString &path, sockaddr_un *addr)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    if (encoded.size() >= qsizetype(sizeof(addr->sun_path)))
        return false;
    std::memcpy(addr->sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// Waits for `events` on `fd` until `deadline`; false on timeout or error.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    while (true) {
        pollfd p{fd, events, 0};
        const int ms = int(qMax<qint64>(0, deadline.remainingTime()));
        const int n = ::poll(&p, 1, ms);
        if (n > 0)
            return true;
        if (n == 0 || errno != EINTR)
            return false;
    }
}

// The user at the other end of a connected Unix-domain socket; -1 when
// the system does not say.
qint64 peerUid(int fd)
{
    ucred cred{};
    socklen_t size = sizeof(cred);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof(cred))
        return -1;
    return qint64(cred.uid);
}

bool isOwnUser(int fd)
{
    return peerUid(fd) == qint64(::geteuid());
}

} // namespace

SingleInstance::SingleInstance(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent), m_name(name)
{
    if (folder.isEmpty()) {
        const FolderChoice choice = defaultFolder();
        m_folder = choice.folder;
        m_folderNote = choice.note;
        return;
    }
    QString why;
    if (isPrivateFolder(folder, &why))
        m_folder = folder;
    else
        m_folderNote = tr("The folder %1 is not used for the single-instance lock: %2")
                           .arg(QDir::toNativeSeparators(folder), why);
}

SingleInstance::~SingleInstance()
{
    for (const Client &client : std::as_const(m_clients)) {
        delete client.notifier;
        ::close(client.fd);
    }
    delete m_listenNotifier;
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        // Only the lock's holder listens, so the socket is ours to remove.
        QFile::remove(serverPath());
    }
}

bool SingleInstance::isPrivateFolder(const QString &path, QString *why)
{
    const auto fail = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    const QByteArray encoded = QFile::encodeName(path);
    struct stat link;
    if (::lstat(encoded.constData(), &link) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)) + u'.');
    if (S_ISLNK(link.st_mode))
        return fail(tr("it is a symbolic link."));
    // Judged on what was opened, so a folder swapped in after lstat() is
    // caught as well.
    const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return fail(errno == ENOTDIR ? tr("it is not a folder.")
                                     : QString::fromLocal8Bit(std::strerror(errno)) + u'.');
    struct stat st;
    const int statted = ::fstat(fd, &st);
    ::close(fd);
    if (statted != 0 || !S_ISDIR(st.st_mode))
        return fail(tr("it is not a folder."));
    if (st.st_uid != ::geteuid())
        return fail(tr("it belongs to another user (uid %1).").arg(st.st_uid));
    if ((st.st_mode & 07777) != 0700)
        return fail(tr("its mode is %1, not 0700.")
                        .arg(QString::number(st.st_mode & 07777, 8).rightJustified(4, u'0')));
    return isSafeChain(path, why);
}

bool SingleInstance::isSafeChain(const QString &path, QString *why)
{
    // Whoever may rename a folder above it may swap the whole folder for
    // one of their own: each one up to the root must be this user's or
    // root's, and writable by nobody else, unless its sticky bit keeps
    // others to their own entries (as in /tmp).
    const auto unsafe = [why](const QString &folder, const QString &reason) {
        if (why)
            *why = tr("the folder %1 above it %2").arg(QDir::toNativeSeparators(folder), reason);
        return false;
    };
    const auto check = [&unsafe](const QString &folder, bool follow) {
        struct stat st;
        const QByteArray encoded = QFile::encodeName(folder);
        if ((follow ? ::stat(encoded.constData(), &st) : ::lstat(encoded.constData(), &st)) != 0)
            return unsafe(
                folder,
                tr("cannot be examined (%1).").arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (st.st_uid != ::geteuid() && st.st_uid != 0)
            return unsafe(folder, tr("belongs to another user (uid %1).").arg(st.st_uid));
        // A symbolic link's own mode means nothing; where it leads is
        // checked as its own chain.
        if (!S_ISLNK(st.st_mode) && (st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
            return unsafe(folder,
                          tr("may be changed by other users (mode %1).")
                              .arg(QString::number(st.st_mode & 07777, 8).rightJustified(4, u'0')));
        return true;
    };
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    for (const QString &start : {absolute, real}) {
        if (start.isEmpty())
            continue;
        QString folder = QFileInfo(start).path();
        while (true) {
            if (!check(folder, start == real))
                return false;
            const QString up = QFileInfo(folder).path();
            if (up == folder)
                break;
            folder = up;
        }
    }
    return true;
}

SingleInstance::FolderChoice SingleInstance::chooseFolder(const QStringList &runtimeFolders,
                                                          const QString &privateFolder)
{
    QStringList notes;
    for (const QString &runtime : runtimeFolders) {
        if (runtime.isEmpty())
            continue;
        QString why;
        if (isPrivateFolder(runtime, &why))
            return {runtime, notes.join(u' ')};
        struct stat st;
        if (::lstat(QFile::encodeName(runtime).constData(), &st) == 0)
            notes << tr("The runtime folder %1 is not used: %2")
                         .arg(QDir::toNativeSeparators(runtime), why);
    }
    if (!privateFolder.isEmpty()) {
        QDir().mkpath(QFileInfo(privateFolder).absolutePath());
        // Made with its final mode at once: never, even for a moment, open
        // to anyone else.
        ::mkdir(QFile::encodeName(privateFolder).constData(), 0700);
        QString why;
        if (isPrivateFolder(privateFolder, &why))
            return {privateFolder, notes.join(u' ')};
        notes << tr("The folder %1 is not used either: %2")
                     .arg(QDir::toNativeSeparators(privateFolder), why);
    }
    notes << tr("memdeck runs without the single-instance lock: a second start of memdeck "
                "opens a second window instead of handing its files to this one.");
    return {QString(), notes.join(u' ')};
}

SingleInstance::FolderChoice SingleInstance::defaultFolder()
{
    // Not QStandardPaths: without $XDG_RUNTIME_DIR it falls back to a
    // folder in /tmp, where another user may have made it first.
    QStringList runtime;
    const QString set = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!set.isEmpty())
        runtime << set;
    else
        runtime << QStringLiteral("/run/user/%1").arg(::geteuid());
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return chooseFolder(runtime,
                        cache.isEmpty() ? QString() : cache + QStringLiteral("/memdeck/instance"));
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(m_name + QLatin1String(".lock"));
}

QString SingleInstance::serverPath() const
{
    return QDir(m_folder).filePath(m_name + QLatin1String(".socket"));
}

SingleInstance::Role SingleInstance::claim(const QStringList &files)
{
    if (m_lock && m_lock->isLocked())
        return Role::First;
    if (m_folder.isEmpty()) {
        m_error = m_folderNote;
        return Role::First;
    }
    m_lock = std::make_unique<QLockFile>(lockPath());
    // The first instance holds the lock for the whole run, so only a dead
    // owner makes it stale, never its age.
    m_lock->setStaleLockTime(0);
    QElapsedTimer started;
    started.start();
    while (true) {
        if (m_lock->tryLock(0)) {
            if (!listenOnSocket()) {
                // Still the only one running: the lock is what keeps the
                // stored banks safe, the socket only brings the window up.
                qWarning("memdeck: cannot listen on %s: %s", qPrintable(serverPath()),
                         std::strerror(errno));
            } else if (QCoreApplication::instance() && !m_serveLater) {
                serve();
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
        const HandOff handed = handOff(files, m_answerWaitMs - started.elapsed());
        if (handed == HandOff::Answered)
            return Role::HandedOff;
        if (handed == HandOff::Stranger) {
            m_error = tr("The socket %1 belongs to another user; memdeck handed nothing to it.")
                          .arg(QDir::toNativeSeparators(serverPath()));
            return Role::Failed;
        }
        // Asking again would open the files twice if the first one is only slow.
        if (handed == HandOff::NoAnswer || started.hasExpired(m_answerWaitMs))
            break;
        QThread::msleep(100);
    }
    m_error = tr("memdeck is already running but does not answer (lock %1).")
                  .arg(QDir::toNativeSeparators(lockPath()));
    return Role::Failed;
}

bool SingleInstance::listenOnSocket()
{
    sockaddr_un addr;
    if (!socketAddress(serverPath(), &addr)) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // A socket left by a killed first instance would refuse the bind; we
    // hold the lock, so nobody else is using it.
    ::unlink(addr.sun_path);
    // Only this user may ask us for anything.
    const mode_t oldMask = ::umask(0077);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr));
    ::umask(oldMask);
    if (bound != 0 || ::listen(fd, 8) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return false;
    }
    m_listenFd = fd;
    return true;
}

void SingleInstance::serve()
{
    if (m_listenFd < 0 || m_listenNotifier)
        return;
    m_listenNotifier = new QSocketNotifier(m_listenFd, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &SingleInstance::acceptClients);
}

SingleInstance::HandOff SingleInstance::handOff(const QStringList &files, qint64 waitMs)
{
    sockaddr_un addr;
    if (!socketAddress(serverPath(), &addr))
        return HandOff::NoListener;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return HandOff::NoListener;
    // No listener yet (the first one is between its lock and its socket):
    // the caller tries again.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return HandOff::NoListener;
    }
    // The files go only to this user's own program.
    if (!isOwnUser(fd)) {
        ::close(fd);
        return HandOff::Stranger;
    }
    QByteArray request;
    for (const QString &file : files)
        request += openPrefix + QFile::encodeName(file).toPercentEncoding() + '\n';
    request += showLine + '\n';

    // Connected: the request goes out once, however long the answer takes,
    // so a file is never opened twice.
    const QDeadlineTimer deadline(qMax<qint64>(waitMs, qMin(m_answerWaitMs, 1000)));
    qsizetype sent = 0;
    while (sent < request.size()) {
        if (!waitFor(fd, POLLOUT, deadline))
            break;
        const ssize_t n =
            ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sent += n;
    }
    QByteArray reply;
    while (sent == request.size() && !reply.contains('\n') && waitFor(fd, POLLIN, deadline)) {
        char buf[16];
        const ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        reply.append(buf, n);
    }
    ::close(fd);
    if (sent == 0)
        return HandOff::NoListener;
    if (reply == answer)
        return HandOff::Answered;
    if (reply.startsWith(tooLargePrefix) && reply.endsWith('\n')) {
        bool ok = false;
        const qsizetype taken = reply.mid(tooLargePrefix.size()).trimmed().toLongLong(&ok);
        m_handOffNote = tr("memdeck is already running and opened %1 of the %2 files given; the "
                           "others were too many or their names too long to hand over at once.")
                            .arg(ok ? taken : 0)
                            .arg(files.size());
        return HandOff::Answered;
    }
    // It answered, if not with words of ours: it is running, not stuck.
    if (!reply.isEmpty()) {
        m_handOffNote = tr("memdeck is already running but answered in an unexpected way; the "
                           "files may not have been opened.");
        return HandOff::Answered;
    }
    return HandOff::NoAnswer;
}

void SingleInstance::acceptClients()
{
    while (true) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return; // EAGAIN: all taken
        // Only this user may ask for the window or hand over files.
        if (!isOwnUser(fd)) {
            ::close(fd);
            continue;
        }
        Client client;
        client.fd = fd;
        client.id = m_nextClientId++;
        client.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        const quint64 id = client.id;
        connect(client.notifier, &QSocketNotifier::activated, this, [this, id] { readClient(id); });
        client.idle.start();
        m_clients.append(client);
        dropWhenIdle(id, clientIdleMs);
    }
}

void SingleInstance::dropWhenIdle(quint64 id, int afterMs)
{
    QTimer::singleShot(afterMs, this, [this, id] {
        for (const Client &client : std::as_const(m_clients)) {
            if (client.id != id)
                continue;
            // A long request is still coming in: only silence ends it.
            const qint64 quiet = client.idle.elapsed();
            if (quiet >= clientIdleMs)
                dropClient(id);
            else
                dropWhenIdle(id, int(clientIdleMs - quiet));
            return;
        }
    });
}

void SingleInstance::readClient(quint64 id)
{
    const auto find = [this, id] {
        return std::find_if(m_clients.begin(), m_clients.end(),
                            [id](const Client &c) { return c.id == id; });
    };
    auto it = find();
    if (it == m_clients.end())
        return;
    it->idle.restart();
    char buf[4096];
    while (true) {
        const ssize_t n = ::recv(it->fd, buf, sizeof(buf), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0) {
            dropClient(id); // closed before the request was complete
            return;
        }
        // Line by line as it comes: only what is taken is kept.
        const char *at = buf;
        const char *const end = buf + n;
        while (at < end) {
            const char *nl = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
            const char *upTo = nl ? nl : end;
            if (!it->skipping) {
                it->received.append(at, upTo - at);
                if (it->received.size() > maxLineBytes) {
                    // A name no file can have: dropped, and so said.
                    it->received.clear();
                    it->skipping = true;
                    ++it->dropped;
                }
            }
            at = upTo;
            if (!nl)
                break;
            ++at;
            if (it->skipping) {
                it->skipping = false;
                continue;
            }
            const QByteArray line = std::exchange(it->received, QByteArray());
            if (line == showLine) {
                finishRequest(id);
                return;
            }
            if (!line.startsWith(openPrefix)) {
                dropClient(id); // not one of ours
                return;
            }
            if (it->files.size() >= maxHandOffFiles ||
                it->fileBytes + line.size() > maxHandOffBytes) {
                ++it->dropped;
                continue;
            }
            it->fileBytes += line.size();
            it->files << QFile::decodeName(
                QByteArray::fromPercentEncoding(line.mid(openPrefix.size())));
        }
    }
}

void SingleInstance::finishRequest(quint64 id)
{
    auto it = std::find_if(m_clients.begin(), m_clients.end(),
                           [id](const Client &c) { return c.id == id; });
    if (it == m_clients.end())
        return;
    const QByteArray reply =
        it->dropped == 0 ? answer : tooLargePrefix + QByteArray::number(it->files.size()) + '\n';
    ::send(it->fd, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL);
    const QStringList files = std::move(it->files);
    const qsizetype dropped = it->dropped;
    dropClient(id);
    emit showRequested();
    if (dropped > 0)
        emit handOffTooLarge(files.size(), dropped);
    if (!files.isEmpty())
        emit openRequested(files);
}

void SingleInstance::dropClient(quint64 id)
{
    for (qsizetype i = 0; i < m_clients.size(); ++i) {
        if (m_clients.at(i).id == id) {
            const Client client = m_clients.takeAt(i);
            client.notifier->setEnabled(false);
            client.notifier->deleteLater();
            ::close(client.fd);
            return;
        }
    }
}
