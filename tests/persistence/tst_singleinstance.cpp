#include "app/AppDelegate.h"
#include "app/SingleInstance.h"
#include "app/WinMain.h"

#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

Started runHelper(const QString &folder)
{
    Started s;
    s.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    s.process->start(QStringLiteral(INSTANCE_HELPER), {folder});
    return s;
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
    void terminatedMemdeckQuitsCleanly();
    void showRequestBringsTheClosedWindowBack();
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
    const QString socketPath = sandbox.runtimeFile("memdeck.socket");
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 20000);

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

    SingleInstance later(QStringLiteral("memdeck"), dir.path());
    QCOMPARE(later.claim(), SingleInstance::Role::HandedOff);
    QTRY_VERIFY(win->isVisible());
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
