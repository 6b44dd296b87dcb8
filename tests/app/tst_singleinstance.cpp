// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/SingleInstance.h"
#include "app/WinMain.h"
#include "memory/archive/MemoryFile.h"
#include "support/EventWait.h"

#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QSignalSpy>
#include <QThread>

#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A started program whose output lines are collected as they come.
struct Started
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray out;

    QByteArray lines()
    {
        out += process->readAllStandardOutput();
        return out;
    }
    bool said(const QByteArray &line) { return lines().split('\n').contains(line); }
};

Started runHelper(const QString &folder, const QStringList &files = QStringList())
{
    Started s;
    s.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    s.process->start(QStringLiteral(INSTANCE_HELPER), QStringList{folder} + files);
    return s;
}

// A later start on a thread of its own, as another process would be, so
// that this thread's event loop can answer it.
SingleInstance::Role claimElsewhere(const QString &folder, const QStringList &files = {},
                                    QString *note = nullptr)
{
    SingleInstance::Role role = SingleInstance::Role::Failed;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        SingleInstance later(QStringLiteral("memdeck"), folder);
        role = later.claim(files);
        if (note)
            *note = later.handOffNote() + later.errorString();
    }));
    thread->start();
    if (!waitUntil([&] { return thread->isFinished(); }, 20000))
        qFatal("the later start did not end");
    thread->wait();
    return role;
}

// A raw client of the first instance's socket.
int connectTo(const QString &socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(socketPath);
    std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Asks the program on `socketPath` to show its window, as a later start
// does; true once it answered. memdeck answers only once its window is up,
// so this is how a test waits for it to be ready.
bool answersShow(const QString &socketPath)
{
    int fd = -1;
    if (!waitUntil([&] { return (fd = connectTo(socketPath)) >= 0; }, 20000))
        return false;
    ::send(fd, "show\n", 5, MSG_NOSIGNAL);
    QByteArray reply;
    char buf[16];
    pollfd p{fd, POLLIN, 0};
    while (!reply.contains('\n') && ::poll(&p, 1, 20000) > 0) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        reply.append(buf, n);
    }
    ::close(fd);
    return reply == "ok\n";
}

// The real memdeck binary in private runtime and settings folders.
struct MemdeckSandbox
{
    QTemporaryDir runtime, config;

    MemdeckSandbox()
    {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    }
    QString runtimeFile(const char *name) const
    {
        return QDir(runtime.path()).filePath(QLatin1String(name));
    }
    std::unique_ptr<QProcess> launch() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(MEMDECK_BINARY), QStringList());
        return p;
    }
};

} // namespace

// Two programs storing the same banks would overwrite each other's
// memories; a second start hands over to the first and ends.
class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void secondStartAsksTheFirstToShow();
    void killedFirstDoesNotBlockTheNext();
    void memdeckItselfRunsOnce();
    void terminatedWhileReadingHostileSettingsEndsNormally_data();
    void terminatedWhileReadingHostileSettingsEndsNormally();
    void windowTellsWhatTheHandOffLeftOut();
    void handOffOfAnySizeIsAnswered_data();
    void handOffOfAnySizeIsAnswered();
    void terminatedMemdeckQuitsCleanly();
    void terminatedWhileStartingEndsNormally();
    void showRequestBringsTheClosedWindowBack();
    void secondStartHandsOverItsFiles();
    void filesReachTheWindowAsQuestions();
    void strayClientsDoNotBlockTheNext();
    void firstThatDoesNotAnswerIsNotTrusted();
};

void TestSingleInstance::secondStartAsksTheFirstToShow()
{
    QTemporaryDir dir;
    Started first = runHelper(dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(first.said("first"), 20000);

    for (int i = 0; i < 2; ++i) {
        Started second = runHelper(dir.path());
        QVERIFY(second.process->waitForFinished(20000));
        QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process->exitCode(), 0);
        QCOMPARE(second.lines(), QByteArray("handed-off\n"));
    }
    QTRY_COMPARE_WITH_TIMEOUT(first.lines().count("show\n"), 2, 20000);
    QCOMPARE(first.process->state(), QProcess::Running);
    first.process->kill();
    first.process->waitForFinished();
}

void TestSingleInstance::killedFirstDoesNotBlockTheNext()
{
    QTemporaryDir dir;
    Started first = runHelper(dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(first.said("first"), 20000);
    first.process->kill(); // SIGKILL: no chance to remove the lock or the socket
    QVERIFY(first.process->waitForFinished());
    SingleInstance probe(QStringLiteral("memdeck"), dir.path());
    QVERIFY(QFileInfo::exists(probe.lockPath()));

    Started next = runHelper(dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(next.said("first"), 20000);
    Started after = runHelper(dir.path());
    QVERIFY(after.process->waitForFinished(20000));
    QCOMPARE(after.lines(), QByteArray("handed-off\n"));
    QTRY_VERIFY_WITH_TIMEOUT(next.said("show"), 20000);
    next.process->kill();
    next.process->waitForFinished();
}

void TestSingleInstance::memdeckItselfRunsOnce()
{
    const MemdeckSandbox sandbox;
    const auto launch = [&] { return sandbox.launch(); };
    const QString lockPath = sandbox.runtimeFile("memdeck.lock");
    const QString socketPath = sandbox.runtimeFile("memdeck.socket");
    const auto lockOwner = [&] {
        qint64 pid = 0;
        QString host, app;
        QLockFile(lockPath).getLockInfo(&pid, &host, &app);
        return pid;
    };

    auto first = launch();
    QVERIFY(first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 20000);
    QCOMPARE(lockOwner(), first->processId());

    auto second = launch();
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);

    first->kill();
    QVERIFY(first->waitForFinished());
    auto third = launch();
    QVERIFY(third->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), third->processId(), 20000);
    auto fourth = launch();
    QVERIFY(fourth->waitForFinished(20000));
    QCOMPARE(fourth->exitCode(), 0);
    QCOMPARE(third->state(), QProcess::Running);
    third->kill();
    third->waitForFinished();
}

void TestSingleInstance::terminatedMemdeckQuitsCleanly()
{
    // A logout or a `kill` sends SIGTERM: the program must end as if Quit
    // had been chosen, storing the banks and freeing its lock.
    const MemdeckSandbox sandbox;
    const std::unique_ptr<QProcess> process = sandbox.launch();
    QProcess &memdeck = *process;
    QVERIFY(memdeck.waitForStarted());
    // Its answer says the window is up and the banks are loaded.
    QVERIFY(answersShow(sandbox.runtimeFile("memdeck.socket")));

    memdeck.terminate();
    QVERIFY(memdeck.waitForFinished(20000));
    QCOMPARE(memdeck.exitStatus(), QProcess::NormalExit);
    QCOMPARE(memdeck.exitCode(), 0);

    QSettings stored(QDir(sandbox.config.path()).filePath(QStringLiteral("memdeck/memdeck.conf")),
                     QSettings::IniFormat);
    QVERIFY(stored.contains(QStringLiteral("AllBandMemories")));
    QVERIFY(stored.contains(QStringLiteral("AllGpMemories")));
    QLockFile lock(sandbox.runtimeFile("memdeck.lock"));
    lock.setStaleLockTime(0);
    QVERIFY(lock.tryLock(0));
}

void TestSingleInstance::terminatedWhileStartingEndsNormally()
{
    // The quit-on-signal handlers are in place before the lock exists, so
    // a SIGTERM at the first moment anyone can see the program is not fatal.
    const MemdeckSandbox sandbox;
    const std::unique_ptr<QProcess> process = sandbox.launch();
    QVERIFY(process->waitForStarted());
    const QString lockPath = sandbox.runtimeFile("memdeck.lock");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockPath), 20000);
    process->terminate();
    QVERIFY(process->waitForFinished(20000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    QVERIFY(lock.tryLock(0));
}

void TestSingleInstance::showRequestBringsTheClosedWindowBack()
{
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QSettings().setValue(QStringLiteral("AlertSeen"), true);

    SingleInstance instance(QStringLiteral("memdeck"), dir.path());
    QCOMPARE(instance.claim(), SingleInstance::Role::First);
    AppDelegate delegate;
    delegate.listenForShowRequests(&instance);
    delegate.applicationDidFinishLaunching();
    WinMain *win = delegate.winMain();
    QVERIFY(win);
    win->hide(); // as the tray's close leaves it
    QVERIFY(!win->isVisible());

    QCOMPARE(claimElsewhere(dir.path()), SingleInstance::Role::HandedOff);
    QTRY_VERIFY(win->isVisible());
}

void TestSingleInstance::secondStartHandsOverItsFiles()
{
    QTemporaryDir dir;
    Started first = runHelper(dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(first.said("first"), 20000);

    const QStringList files{QStringLiteral("/tmp/my bands.kx3"),
                            QStringLiteral("/tmp/gr\u00fcn%20/40 m.kx1")};
    Started second = runHelper(dir.path(), files);
    QVERIFY(second.process->waitForFinished(20000));
    QCOMPARE(second.process->exitCode(), 0);
    QCOMPARE(second.lines(), QByteArray("handed-off\n"));
    const QByteArray expected =
        "first\nshow\nopen " + files.at(0).toUtf8() + "\nopen " + files.at(1).toUtf8() + "\n";
    QTRY_COMPARE_WITH_TIMEOUT(first.lines(), expected, 20000);
    first.process->kill();
    first.process->waitForFinished();
}

void TestSingleInstance::filesReachTheWindowAsQuestions()
{
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QSettings().setValue(QStringLiteral("AlertSeen"), true);

    SingleInstance instance(QStringLiteral("memdeck"), dir.path());
    QCOMPARE(instance.claim(), SingleInstance::Role::First);
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    AppDelegate delegate;
    delegate.listenForShowRequests(&instance);
    // A file handed over before the window exists waits for it.
    const QString odd = dir.filePath(QStringLiteral("line\nbreak.kx2"));
    // The window reads a file before it asks about it.
    QString error;
    QVERIFY(MemoryFile::writeFile(odd,
                                  MemoryFile::encode(MemoryFile::numberList(
                                      MemoryFileKind::AllGp, MemoryBank::emptyGpBank(), 0)),
                                  &error));
    QCOMPARE(claimElsewhere(dir.path(), {odd}), SingleInstance::Role::HandedOff);
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toStringList(), QStringList{odd});
    QVERIFY(!delegate.winMain());

    delegate.applicationDidFinishLaunching();
    WinMain *win = delegate.winMain();
    QVERIFY(win);
    const auto asked = [win] {
        const auto dialogs = win->findChildren<QDialog *>(QStringLiteral("openFileQuestion"));
        return dialogs.size() == 1 && dialogs.first()->isVisible()
                   ? dialogs.first()->property("path").toString()
                   : QString();
    };
    QTRY_COMPARE(asked(), odd);
}

void TestSingleInstance::strayClientsDoNotBlockTheNext()
{
    QTemporaryDir dir;
    SingleInstance instance(QStringLiteral("memdeck"), dir.path());
    QCOMPARE(instance.claim(), SingleInstance::Role::First);
    QSignalSpy shown(&instance, &SingleInstance::showRequested);
    QSignalSpy opened(&instance, &SingleInstance::openRequested);

    const int silent = connectTo(instance.serverPath());
    QVERIFY(silent >= 0);
    const int garbage = connectTo(instance.serverPath());
    QVERIFY(garbage >= 0);
    const QByteArray junk = QByteArray(300 * 1024, 'x') + "\nshow\n";
    ::send(garbage, junk.constData(), size_t(junk.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    const int unknown = connectTo(instance.serverPath());
    ::send(unknown, "rm -rf /\nshow\n", 15, MSG_NOSIGNAL);
    // The instance has taken the strays and what they sent.
    runReadyEvents();

    QCOMPARE(claimElsewhere(dir.path()), SingleInstance::Role::HandedOff);
    QTRY_COMPARE(shown.size(), 1);
    QCOMPARE(opened.size(), 0);
    for (int fd : {silent, garbage, unknown})
        ::close(fd);
}

void TestSingleInstance::firstThatDoesNotAnswerIsNotTrusted()
{
    // Alive and holding the lock, but its socket is never served: the later
    // start must not claim its files were taken.
    QTemporaryDir dir;
    SingleInstance probe(QStringLiteral("memdeck"), dir.path());
    QLockFile lock(probe.lockPath());
    QVERIFY(lock.tryLock(0));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(probe.serverPath());
    std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)), 0);
    QCOMPARE(::listen(fd, 4), 0);

    SingleInstance later(QStringLiteral("memdeck"), dir.path());
    // Nothing answers, so nothing is gained by waiting the full time.
    later.setAnswerWait(200);
    QCOMPARE(later.claim({QStringLiteral("/tmp/x.kx3")}), SingleInstance::Role::Failed);
    QVERIFY(later.errorString().contains(QLatin1String("does not answer")));
    ::close(fd);
}

void TestSingleInstance::terminatedWhileReadingHostileSettingsEndsNormally_data()
{
    QTest::addColumn<QString>("settings");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("one line larger than any settings file") << "line";
    QTest::newRow("a bloated MemoryNames") << "names";
}

void TestSingleInstance::terminatedWhileReadingHostileSettingsEndsNormally()
{
    // Whatever is at the settings path, start-up never waits on it: a
    // SIGTERM then ends the program through its quit step, which frees
    // every lock, not through the watchdog, which would leave them.
    QFETCH(QString, settings);
    const MemdeckSandbox sandbox;
    const QString folder = QDir(sandbox.config.path()).filePath(QStringLiteral("memdeck"));
    QVERIFY(QDir().mkpath(folder));
    const QString conf = QDir(folder).filePath(QStringLiteral("memdeck.conf"));
    if (settings == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(conf).constData(), 0600), 0);
    } else {
        QFile file(conf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray head = settings == u"names" ? "[General]\nMemoryNames=\"" : "";
        QVERIFY(file.write(head + QByteArray(6 * 1024 * 1024, '{') + "\"\n") > 0);
    }
    const std::unique_ptr<QProcess> process = sandbox.launch();
    QVERIFY(process->waitForStarted());
    const QString lockPath = sandbox.runtimeFile("memdeck.lock");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(lockPath), 20000);
    process->terminate();
    QVERIFY(process->waitForFinished(20000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    QVERIFY(!QFileInfo::exists(conf + QStringLiteral(".lock")));
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);
    QVERIFY(lock.tryLock(0));
    // The FIFO is left as it is; a bloated line, whether it names a key or
    // not, is kept whole beside the settings.
    if (settings == u"fifo") {
        QVERIFY(!QFileInfo(conf).isFile());
    } else {
        const QFileInfoList out = QDir(folder).entryInfoList({QStringLiteral("*.too-large-*")});
        QCOMPARE(out.size(), 1);
        QVERIFY(out.constFirst().size() > 6 * 1024 * 1024);
    }
}

void TestSingleInstance::windowTellsWhatTheHandOffLeftOut()
{
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QSettings().setValue(QStringLiteral("AlertSeen"), true);

    SingleInstance instance(QStringLiteral("memdeck"), dir.path());
    QCOMPARE(instance.claim(), SingleInstance::Role::First);
    AppDelegate delegate;
    delegate.listenForShowRequests(&instance);
    // Told before the window exists, shown once it does; once.
    delegate.tellOnceShown(QStringLiteral("no lock here"));
    delegate.applicationDidFinishLaunching();
    WinMain *win = delegate.winMain();
    QVERIFY(win);
    const auto notices = [win](const char *name) {
        return win->findChildren<QMessageBox *>(QLatin1String(name));
    };
    QTRY_COMPARE(notices("instanceNotice").size(), 1);
    QVERIFY(
        notices("instanceNotice").constFirst()->text().contains(QLatin1String("second window")));

    const QStringList files{u'/' + QString(20000, u'x'), QStringLiteral("/tmp/a.kx3")};
    QCOMPARE(claimElsewhere(dir.path(), files), SingleInstance::Role::HandedOff);
    QTRY_COMPARE(notices("handOffNotice").size(), 1);
    QVERIFY2(notices("handOffNotice").constFirst()->informativeText().contains(u'1'),
             qPrintable(notices("handOffNotice").constFirst()->informativeText()));
    QCOMPARE(notices("instanceNotice").size(), 1);
}

void TestSingleInstance::handOffOfAnySizeIsAnswered_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("overlong");
    // 3,000 files of 116 bytes: more than one request of old could hold.
    QTest::newRow("3,000 files") << 3000 << 0;
    QTest::newRow("a name longer than any path") << 3 << 1;
}

void TestSingleInstance::handOffOfAnySizeIsAnswered()
{
    QFETCH(int, files);
    QFETCH(int, overlong);
    QTemporaryDir dir;
    SingleInstance instance(QStringLiteral("memdeck"), dir.path());
    QCOMPARE(instance.claim(), SingleInstance::Role::First);
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    QSignalSpy cut(&instance, &SingleInstance::handOffTooLarge);

    QStringList paths;
    const QString stem = QStringLiteral("/home/someone/radio/memories/") + QString(70, u'k');
    for (int i = 0; i < files; ++i)
        paths << stem + QStringLiteral("-%1.kx3").arg(i, 5, 10, QLatin1Char('0'));
    for (int i = 0; i < overlong; ++i)
        paths[1 + i] = u'/' + QString(20000, u'x');
    QString note;
    QCOMPARE(claimElsewhere(dir.path(), paths, &note), SingleInstance::Role::HandedOff);
    QTRY_COMPARE(opened.size(), 1);
    const QStringList taken = opened.at(0).at(0).toStringList();
    QCOMPARE(taken.size(), files - overlong);
    QCOMPARE(taken.constFirst(), paths.constFirst());
    QCOMPARE(taken.constLast(), paths.constLast());
    QCOMPARE(cut.size(), overlong ? 1 : 0);
    if (overlong) {
        QCOMPARE(cut.at(0).at(1).value<qsizetype>(), qsizetype(overlong));
        QVERIFY2(note.contains(QStringLiteral("%1 of the %2").arg(files - overlong).arg(files)),
                 qPrintable(note));
    } else {
        QVERIFY2(note.isEmpty(), qPrintable(note));
    }
    QVERIFY(!note.contains(QLatin1String("does not answer")));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
