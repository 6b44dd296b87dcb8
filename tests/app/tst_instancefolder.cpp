// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance lock and socket live in a folder that nobody else can
// plant, empty or replace; another local user's socket is never trusted.
// The attacks by another user need root, which can act as one (CI runs as
// root); without it those rows are skipped.

#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// No account is needed: the kernel knows a user by number alone.
constexpr uid_t strangerId = 54321;

pid_t startAsStranger(const std::function<int()> &action);
int finish(pid_t pid);

// Root can become another user unless its container forbids it.
bool canActAsStranger()
{
    static const bool can =
        ::geteuid() == 0 &&
        finish(startAsStranger([] { return ::getuid() == strangerId ? 0 : 1; })) == 0;
    return can;
}

// Runs `action` in a child process as the other user. The child does only
// system calls: the caller prepares every path beforehand.
pid_t startAsStranger(const std::function<int()> &action)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(strangerId, strangerId, strangerId) != 0 ||
            ::setresuid(strangerId, strangerId, strangerId) != 0)
            ::_exit(120);
        ::_exit(action());
    }
    return pid;
}

int finish(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int asStranger(const std::function<int()> &action)
{
    return finish(startAsStranger(action));
}

bool fillAddress(const QByteArray &path, sockaddr_un *addr)
{
    std::memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(addr->sun_path)))
        return false;
    std::memcpy(addr->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Listens on `socketPath`, answers "ok" to whatever comes, as memdeck would,
// and appends what it got to `takenPath`. Runs until killed; writes one
// byte to `readyFd` once it listens.
int takeRequests(const QByteArray &socketPath, const QByteArray &takenPath, int readyFd)
{
    sockaddr_un addr;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (!fillAddress(socketPath, &addr) ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0 ||
        ::chmod(socketPath.constData(), 0777) != 0 || ::listen(fd, 4) != 0)
        return 1;
    [[maybe_unused]] const ssize_t w = ::write(readyFd, "r", 1);
    for (;;) {
        const int client = ::accept(fd, nullptr, nullptr);
        if (client < 0)
            continue;
        char buf[4096];
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n > 0) {
            const int out = ::open(takenPath.constData(), O_WRONLY | O_CREAT | O_APPEND, 0666);
            [[maybe_unused]] const ssize_t m = ::write(out, buf, size_t(n));
            ::close(out);
        }
        ::send(client, "ok\n", 3, MSG_NOSIGNAL);
        ::close(client);
    }
}

// One start of the single-instance helper with the given runtime and cache
// folders; "-" lets it choose its folder as memdeck does.
struct Helper
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray out, err;

    Helper(const QString &runtime, const QString &cache, const QStringList &files = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(INSTANCE_HELPER), QStringList{QStringLiteral("-")} + files);
    }
    ~Helper()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    bool said(const QByteArray &line)
    {
        out += process->readAllStandardOutput();
        err += process->readAllStandardError();
        return out.split('\n').contains(line);
    }
};

} // namespace

class TestInstanceFolder : public QObject
{
    Q_OBJECT

private slots:
    void onlyAPrivateFolderIsUsed_data();
    void onlyAPrivateFolderIsUsed();
    void noPrivateFolderMeansNoHandOff();
    void anotherUsersClientIsIgnored();
    void anotherUsersListenerGetsNothing();
    void lockInTheOwnFolderCannotBeRemovedByOthers();
    void foldersAboveAreCheckedToo_data();
    void foldersAboveAreCheckedToo();
};

void TestInstanceFolder::onlyAPrivateFolderIsUsed_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<bool>("stranger");
    QTest::addColumn<bool>("used");
    // Each row: what the runtime folder is when memdeck starts.
    QTest::newRow("own, 0700") << "own 0700" << false << true;
    QTest::newRow("own, 0755") << "own 0755" << false << false;
    QTest::newRow("own, 0777") << "own 0777" << false << false;
    QTest::newRow("symbolic link to an own 0700 folder") << "link own" << false << false;
    QTest::newRow("a file") << "file" << false << false;
    QTest::newRow("missing") << "missing" << false << false;
    QTest::newRow("another user's, 0700") << "stranger 0700" << true << false;
    QTest::newRow("another user's, 0777, with a planted lock") << "stranger lock" << true << false;
    QTest::newRow("another user's, 0777, with a listener that takes the files")
        << "stranger listener" << true << false;
    QTest::newRow("symbolic link to another user's folder") << "link stranger" << true << false;
}

void TestInstanceFolder::onlyAPrivateFolderIsUsed()
{
    QFETCH(QString, runtime);
    QFETCH(bool, stranger);
    QFETCH(bool, used);
    if (stranger && !canActAsStranger())
        QSKIP("acting as another local user needs root, allowed to change its user");

    QTemporaryDir own, cache;
    // The other user's things go straight into /tmp, where they can write.
    static int row = 0;
    const QString base =
        QDir::tempPath() + QStringLiteral("/memdeck-test-%1-%2").arg(::getpid()).arg(++row);
    const QByteArray baseBytes = QFile::encodeName(base);
    const QByteArray theirs = baseBytes + "-theirs";
    pid_t listener = -1;
    const auto cleanUp = qScopeGuard([&] {
        if (listener > 0) {
            ::kill(listener, SIGKILL);
            finish(listener);
        }
        QDir(QFile::decodeName(theirs)).removeRecursively();
        QFile::remove(base);
        QDir(base).removeRecursively();
    });

    QString folder = own.path();
    if (runtime == QLatin1String("own 0755") || runtime == QLatin1String("own 0777")) {
        QVERIFY(::mkdir(baseBytes.constData(), 0700) == 0);
        QVERIFY(::chmod(baseBytes.constData(), runtime.endsWith(u'5') ? 0755 : 0777) == 0);
        folder = base;
    } else if (runtime == QLatin1String("link own")) {
        QVERIFY(::symlink(QFile::encodeName(own.path()).constData(), baseBytes.constData()) == 0);
        folder = base;
    } else if (runtime == QLatin1String("file")) {
        QFile file(base);
        QVERIFY(file.open(QIODevice::WriteOnly));
        folder = base;
    } else if (runtime == QLatin1String("missing")) {
        folder = base;
    } else if (runtime.startsWith(QLatin1String("stranger"))) {
        const bool open = runtime != QLatin1String("stranger 0700");
        QCOMPARE(asStranger([&] {
                     if (::mkdir(baseBytes.constData(), 0700) != 0)
                         return 1;
                     if (open && ::chmod(baseBytes.constData(), 0777) != 0)
                         return 2;
                     if (runtime == QLatin1String("stranger lock")) {
                         // Held, as far as a lock file tells, by a process
                         // that is alive: init.
                         const QByteArray lock = baseBytes + "/memdeck.lock";
                         const int fd = ::open(lock.constData(), O_WRONLY | O_CREAT, 0644);
                         [[maybe_unused]] const ssize_t n =
                             ::write(fd, "1\npersistence_instancehelper\n\n", 31);
                         ::close(fd);
                     }
                     return 0;
                 }),
                 0);
        if (runtime == QLatin1String("stranger listener")) {
            int ready[2];
            QVERIFY(::pipe(ready) == 0);
            listener = startAsStranger([&] {
                return takeRequests(baseBytes + "/memdeck.socket", baseBytes + "/taken", ready[1]);
            });
            char byte = 0;
            pollfd p{ready[0], POLLIN, 0};
            QVERIFY(::poll(&p, 1, 20000) == 1 && ::read(ready[0], &byte, 1) == 1);
            ::close(ready[0]);
            ::close(ready[1]);
        }
        folder = base;
    } else if (runtime == QLatin1String("link stranger")) {
        QCOMPARE(asStranger([&] {
                     if (::mkdir(theirs.constData(), 0700) != 0)
                         return 1;
                     return ::symlink(theirs.constData(), baseBytes.constData()) == 0 ? 0 : 2;
                 }),
                 0);
        folder = base;
    }

    const QString ownFolder = cache.filePath(QStringLiteral("memdeck/instance"));
    const QString expected = used ? folder : ownFolder;
    Helper first(folder, cache.path());
    QTRY_VERIFY_WITH_TIMEOUT(first.said("first"), 20000);
    QVERIFY(QFileInfo::exists(QDir(expected).filePath(QStringLiteral("memdeck.lock"))));
    QVERIFY(SingleInstance::isPrivateFolder(expected));
    if (!used && runtime != QLatin1String("missing"))
        QVERIFY2(first.err.contains(QFile::encodeName(folder)), first.err.constData());

    // A second start reaches the first one and no one else.
    const QString file = QStringLiteral("/tmp/bands.kx3");
    Helper second(folder, cache.path(), {file});
    QVERIFY(second.process->waitForFinished(20000));
    QVERIFY2(second.said("handed-off"), second.out.constData());
    QTRY_VERIFY_WITH_TIMEOUT(first.said("open " + file.toUtf8()), 20000);
    QVERIFY(!QFileInfo::exists(QFile::decodeName(baseBytes + "/taken")));
}

void TestInstanceFolder::noPrivateFolderMeansNoHandOff()
{
    // Neither the runtime folder nor the cache folder will do (the cache
    // folder's place is taken by a file): the program still starts, says
    // why there is no hand-off, and takes no lock anywhere.
    QTemporaryDir cache;
    QVERIFY(QDir().mkpath(cache.filePath(QStringLiteral("memdeck"))));
    QFile blocker(cache.filePath(QStringLiteral("memdeck/instance")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const SingleInstance::FolderChoice choice =
        SingleInstance::chooseFolder({}, blocker.fileName());
    QVERIFY(choice.folder.isEmpty());
    QVERIFY(choice.note.contains(blocker.fileName()));

    Helper first(cache.filePath(QStringLiteral("missing")), cache.path());
    QTRY_VERIFY_WITH_TIMEOUT(first.said("first"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        (first.said(""), first.err.contains("without the single-instance lock")), 20000);
}

void TestInstanceFolder::anotherUsersClientIsIgnored()
{
    if (!canActAsStranger())
        QSKIP("acting as another local user needs root, allowed to change its user");
    QTemporaryDir dir;
    SingleInstance instance(QStringLiteral("memdeck"), dir.path());
    QCOMPARE(instance.claim(), SingleInstance::Role::First);
    QSignalSpy shown(&instance, &SingleInstance::showRequested);
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    // A mistake opens the way to the socket; its peer check still holds.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0711) == 0);
    const QByteArray socketPath = QFile::encodeName(instance.serverPath());
    QVERIFY(::chmod(socketPath.constData(), 0777) == 0);

    const pid_t client = startAsStranger([&] {
        sockaddr_un addr;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (!fillAddress(socketPath, &addr) ||
            ::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0)
            return 1;
        const char request[] = "open %2Ftmp%2Fx.kx3\nshow\n";
        ::send(fd, request, sizeof request - 1, MSG_NOSIGNAL);
        char reply[8];
        // The connection is dropped without an answer.
        return ::recv(fd, reply, sizeof reply, 0) <= 0 ? 0 : 3;
    });
    int status = 0;
    bool ended = false;
    // The event loop runs meanwhile, so the instance sees the client.
    QTRY_VERIFY_WITH_TIMEOUT(ended || (ended = ::waitpid(client, &status, WNOHANG) == client),
                             20000);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(shown.size(), 0);
    QCOMPARE(opened.size(), 0);
}

void TestInstanceFolder::anotherUsersListenerGetsNothing()
{
    if (!canActAsStranger())
        QSKIP("acting as another local user needs root, allowed to change its user");
    // The lock is held and the socket is another user's: a later start
    // hands it nothing and says whose it is.
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("memdeck"), dir.path());
    QLockFile lock(probe.lockPath());
    QVERIFY(lock.tryLock(0));
    const QByteArray folder = QFile::encodeName(dir.path());
    QVERIFY(::chmod(folder.constData(), 0777) == 0);
    int ready[2];
    QVERIFY(::pipe(ready) == 0);
    const QByteArray taken = QFile::encodeName(QDir::tempPath()) + "/memdeck-test-taken-" +
                             QByteArray::number(::getpid());
    const pid_t listener = startAsStranger(
        [&] { return takeRequests(QFile::encodeName(probe.serverPath()), taken, ready[1]); });
    char byte = 0;
    pollfd p{ready[0], POLLIN, 0};
    QVERIFY(::poll(&p, 1, 20000) == 1 && ::read(ready[0], &byte, 1) == 1);
    ::close(ready[0]);
    ::close(ready[1]);
    QVERIFY(::chmod(folder.constData(), 0700) == 0);

    SingleInstance later(QStringLiteral("memdeck"), dir.path());
    const SingleInstance::Role role = later.claim({QStringLiteral("/tmp/x.kx3")});
    ::kill(listener, SIGKILL);
    finish(listener);
    const bool gotSomething = QFileInfo::exists(QFile::decodeName(taken));
    QFile::remove(QFile::decodeName(taken));
    QCOMPARE(role, SingleInstance::Role::Failed);
    QVERIFY2(later.errorString().contains(QLatin1String("another user")),
             qPrintable(later.errorString()));
    QVERIFY(!gotSomething);
}

void TestInstanceFolder::lockInTheOwnFolderCannotBeRemovedByOthers()
{
    if (!canActAsStranger())
        QSKIP("acting as another local user needs root, allowed to change its user");
    // Removing the lock would let a second program store the same banks.
    QTemporaryDir cache;
    const QString noRuntime = cache.filePath(QStringLiteral("missing"));
    Helper first(noRuntime, cache.path());
    QTRY_VERIFY_WITH_TIMEOUT(first.said("first"), 20000);
    const QString folder = cache.filePath(QStringLiteral("memdeck/instance"));
    const QByteArray lockPath = QFile::encodeName(folder + QStringLiteral("/memdeck.lock"));
    const QByteArray socketPath = QFile::encodeName(folder + QStringLiteral("/memdeck.socket"));
    // The cache folder above is root's own 0700 temporary folder; opened up
    // here, only the instance folder itself stands in the way.
    QVERIFY(::chmod(QFile::encodeName(cache.path()).constData(), 0755) == 0);
    QCOMPARE(asStranger([&] {
                 const bool removed =
                     ::unlink(lockPath.constData()) == 0 || ::unlink(socketPath.constData()) == 0;
                 return removed ? 1 : 0;
             }),
             0);
    Helper second(noRuntime, cache.path());
    QVERIFY(second.process->waitForFinished(20000));
    QVERIFY(second.said("handed-off"));
}

void TestInstanceFolder::foldersAboveAreCheckedToo_data()
{
    QTest::addColumn<QString>("above");
    QTest::addColumn<bool>("used");
    QTest::newRow("own, 0755") << "own 0755" << true;
    QTest::newRow("own, 0777") << "own 0777" << false;
    QTest::newRow("own, 0775") << "own 0775" << false;
    // Like /tmp: others may add, but not rename what is ours.
    QTest::newRow("own, 1777") << "own 1777" << true;
    QTest::newRow("another user's, 0755") << "stranger" << false;
    QTest::newRow("a link to a 0777 folder") << "link 0777" << false;
}

void TestInstanceFolder::foldersAboveAreCheckedToo()
{
    QFETCH(QString, above);
    QFETCH(bool, used);
    if (above == u"stranger" && ::geteuid() != 0)
        QSKIP("giving a folder to another user needs root");
    QTemporaryDir dir;
    QString parent = dir.filePath(QStringLiteral("cache"));
    const QByteArray encoded = QFile::encodeName(parent);
    QVERIFY(::mkdir(encoded.constData(), 0755) == 0);
    if (above.startsWith(u"own "))
        QVERIFY(::chmod(encoded.constData(), mode_t(above.mid(4).toUInt(nullptr, 8))) == 0);
    else if (above == u"stranger")
        QVERIFY(::chown(encoded.constData(), strangerId, strangerId) == 0);
    else {
        QVERIFY(::chmod(encoded.constData(), 0777) == 0);
        parent = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("cache")), parent));
    }
    const QString folder = parent + QStringLiteral("/instance");
    // Made by the user (or root for the stranger's folder) before the test.
    QVERIFY(::mkdir(QFile::encodeName(folder).constData(), 0700) == 0);

    QString why;
    QCOMPARE(SingleInstance::isPrivateFolder(folder, &why), used);
    // The cache folder, the last resort, is judged the same: no hand-off at all.
    const SingleInstance::FolderChoice choice = SingleInstance::chooseFolder({}, folder);
    QCOMPARE(choice.folder.isEmpty(), !used);
    if (!used) {
        QVERIFY2(why.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("cache")))) ||
                     why.contains(QDir::toNativeSeparators(parent)),
                 qPrintable(why));
        QVERIFY2(choice.note.contains(QLatin1String("second start")), qPrintable(choice.note));
    }
}

QTEST_MAIN(TestInstanceFolder)
#include "tst_instancefolder.moc"
