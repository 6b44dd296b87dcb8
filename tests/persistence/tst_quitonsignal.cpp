// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuitOnSignal.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

class TestQuitOnSignal : public QObject
{
    Q_OBJECT

private slots:
    void endsWithTheQuitStepWhenTheLoopRuns_data();
    void endsWithTheQuitStepWhenTheLoopRuns();
    void endsWhenTheMainThreadIsStuck_data();
    void endsWhenTheMainThreadIsStuck();
};

namespace {

struct Helper
{
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    bool start(const QStringList &args)
    {
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral(SIGNAL_HELPER), args);
        if (!process->waitForStarted(20000))
            return false;
        QByteArray out;
        while (!out.contains("ready\n")) {
            if (!process->waitForReadyRead(20000))
                return false;
            out += process->readAllStandardOutput();
        }
        return true;
    }
    void signal(int sig) { ::kill(static_cast<pid_t>(process->processId()), sig); }
    ~Helper()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
};

} // namespace

void TestQuitOnSignal::endsWithTheQuitStepWhenTheLoopRuns_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestQuitOnSignal::endsWithTheQuitStepWhenTheLoopRuns()
{
    QFETCH(int, sig);
    Helper helper;
    QVERIFY(helper.start({QStringLiteral("alive")}));
    helper.signal(sig);
    QVERIFY(helper.process->waitForFinished(20000));
    QCOMPARE(helper.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.process->exitCode(), 0);
    QVERIFY(helper.process->readAllStandardOutput().contains("stored\n"));
}

void TestQuitOnSignal::endsWhenTheMainThreadIsStuck_data()
{
    QTest::addColumn<int>("sig");
    QTest::addColumn<int>("times");
    QTest::newRow("SIGTERM, left to time out") << int(SIGTERM) << 1;
    QTest::newRow("SIGINT twice") << int(SIGINT) << 2;
    QTest::newRow("SIGHUP") << int(SIGHUP) << 1;
}

void TestQuitOnSignal::endsWhenTheMainThreadIsStuck()
{
    QFETCH(int, sig);
    QFETCH(int, times);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("never-written.kx3"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Helper helper;
    QVERIFY(helper.start({QStringLiteral("blocked"), fifo}));
    // Let the helper reach the blocking open(); a signal before that would
    // be picked up by nobody all the same.
    QTest::qWait(200);
    for (int i = 0; i < times; ++i)
        helper.signal(sig);
    // Without the watchdog the helper would wait for a writer for ever.
    QVERIFY(helper.process->waitForFinished(20000));
    QCOMPARE(helper.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.process->exitCode(), 128 + sig);
    const QByteArray out = helper.process->readAllStandardOutput();
    QVERIFY(!out.contains("opened"));
    QVERIFY(!out.contains("stored"));
}

QTEST_GUILESS_MAIN(TestQuitOnSignal)
#include "tst_quitonsignal.moc"
