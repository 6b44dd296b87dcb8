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
    // Whether `sig` waits to be delivered. A signal sent while the same one
    // is pending is lost in it, so a second one waits until this is false.
    bool pending(int sig) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process->processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const quint64 bit = quint64(1) << (sig - 1);
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("SigPnd:") || line.startsWith("ShdPnd:")) {
                if (line.mid(7).trimmed().toULongLong(nullptr, 16) & bit)
                    return true;
            }
        }
        return false;
    }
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
    // What the watchdog says it ended on: the time-out, or a second signal
    // at once, long before the time-out could.
    QTest::addColumn<QByteArray>("endedBy");
    const QByteArray timedOut = "not responding to the quit signal";
    QTest::newRow("SIGTERM, left to time out") << int(SIGTERM) << 1 << timedOut;
    QTest::newRow("SIGINT twice") << int(SIGINT) << 2
                                  << QByteArray("quit signal again before the first was handled");
    QTest::newRow("SIGHUP") << int(SIGHUP) << 1 << timedOut;
}

void TestQuitOnSignal::endsWhenTheMainThreadIsStuck()
{
    QFETCH(int, sig);
    QFETCH(int, times);
    QFETCH(QByteArray, endedBy);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("never-written.kx3"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Helper helper;
    // Signalled as soon as its handling is in place: before or during the
    // blocking open() alike, the event loop never runs to pick a signal up.
    QVERIFY(helper.start({QStringLiteral("blocked"), fifo}));
    for (int i = 0; i < times; ++i) {
        QTRY_VERIFY_WITH_TIMEOUT(!helper.pending(sig), 20000);
        helper.signal(sig);
    }
    // Without the watchdog the helper would wait for a writer for ever.
    QVERIFY(helper.process->waitForFinished(20000));
    QCOMPARE(helper.process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(helper.process->exitCode(), 128 + sig);
    const QByteArray out = helper.process->readAllStandardOutput();
    QVERIFY(!out.contains("opened"));
    QVERIFY(!out.contains("stored"));
    QVERIFY2(helper.process->readAllStandardError().contains(endedBy), endedBy.constData());
}

QTEST_GUILESS_MAIN(TestQuitOnSignal)
#include "tst_quitonsignal.moc"
