// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "ui/radio/WinPefs.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The helper process: takes the port the way a second memdeck does
// ("link") or with a bare open and flock, as other serial programs do
// ("flock"). "hold" keeps it until stdin closes; "try" only reports whether
// the port could be had and lets go. Prints "held" or "refused".
int helper(const QString &action, const QString &how, const QString &path)
{
    TransceiverLink link;
    int fd = -1;
    bool held = false;
    if (how == QLatin1String("link")) {
        link.openSerPort(path, {});
        held = link.isOpen();
    } else {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    std::puts(held ? "held" : "refused");
    std::fflush(stdout);
    if (held && action == QLatin1String("--hold")) {
        while (std::getchar() != EOF) {
        }
    }
    if (fd >= 0)
        ::close(fd);
    return 0;
}

struct Helper
{
    QProcess process;

    // The helper's verdict: "held" or "refused".
    QByteArray run(const char *action, const QString &how, const QString &path)
    {
        process.start(QCoreApplication::applicationFilePath(), {QLatin1String(action), how, path});
        if (!process.waitForStarted() ||
            !waitUntil([this] { return process.canReadLine(); }, 10000))
            return "no answer";
        return process.readLine().trimmed();
    }
    void release()
    {
        process.closeWriteChannel();
        process.waitForFinished();
    }
    ~Helper()
    {
        if (process.state() != QProcess::NotRunning)
            release();
    }
};

} // namespace

// How the port is opened once the other program has let go.
enum Reopen
{
    ByPreferences, // OK in Preferences
    ByNewDevice,   // a new serial device announced
    ByItself,      // nothing: the link tries the port again by itself
};

class TestBusyPort : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void portHeldByAnotherProgram_data();
    void portHeldByAnotherProgram();
    void othersCannotTakeMemdecksPort_data();
    void othersCannotTakeMemdecksPort();
};

void TestBusyPort::portHeldByAnotherProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("reopen");
    QTest::newRow("second memdeck, Preferences OK") << QStringLiteral("link") << int(ByPreferences);
    QTest::newRow("second memdeck, new device") << QStringLiteral("link") << int(ByNewDevice);
    QTest::newRow("second memdeck, let go") << QStringLiteral("link") << int(ByItself);
    QTest::newRow("flock, Preferences OK") << QStringLiteral("flock") << int(ByPreferences);
    QTest::newRow("flock, new device") << QStringLiteral("flock") << int(ByNewDevice);
    QTest::newRow("flock, let go") << QStringLiteral("flock") << int(ByItself);
}

void TestBusyPort::portHeldByAnotherProgram()
{
    QFETCH(QString, how);
    QFETCH(int, reopen);

    WindowRig rig;
    QVERIFY(rig.plugIn());
    Helper other;
    QCOMPARE(other.run("--hold", how, rig.portPath), QByteArray("held"));
    rig.radio->clearCommandLog();

    WinMain &win = rig.startOnPort();
    QVERIFY(!win.link().isOpen());
    QCOMPARE(win.link().status().problem, LinkStatus::Problem::Busy);
    QVERIFY(!rig.lightsGreen());
    QVERIFY2(rig.lightTip().contains(QLatin1String("busy")), qPrintable(rig.lightTip()));
    // Who holds it is named, in the tip and the status line, and sharing
    // through rigctld is suggested.
    const QString holder = QStringLiteral("(process %1)").arg(other.process.processId());
    QVERIFY2(rig.lightTip().contains(holder), qPrintable(rig.lightTip()));
    QVERIFY2(rig.lightTip().contains(QLatin1String("rigctld://localhost:4532")),
             qPrintable(rig.lightTip()));
    // Why it is red is in the status line at once, not only at a transfer.
    QVERIFY2(rig.statusMessage().startsWith(rig.lightTip()), qPrintable(rig.statusMessage()));
    // Asking again while it is still held changes nothing.
    win.serialPortsAdded();
    QVERIFY(!win.link().isOpen());
    runReadyEvents();
    QVERIFY(rig.radio->commandLog().isEmpty());

    other.release();
    if (reopen == ByPreferences) {
        win.menuPreferencesWin();
        QVERIFY(win.winPrefs());
        win.winPrefs()->buttonOkayPushed();
        QVERIFY(win.link().isOpen());
    } else if (reopen == ByNewDevice) {
        win.serialPortsAdded();
        QVERIFY(win.link().isOpen());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(win.link().isOpen(), 3 * TransceiverLink::BusyRetryMs);
        QVERIFY2(rig.statusMessage().contains(QLatin1String("let go")),
                 qPrintable(rig.statusMessage()));
    }
    QVERIFY(rig.lightsGreen());
    QCOMPARE(rig.lightTip(), StatusLight::toolTip(win.link().status()));
    QVERIFY(rig.probed());
    QCOMPARE(win.settings().value(QStringLiteral("PortName")).toString(), rig.portPath);
}

void TestBusyPort::othersCannotTakeMemdecksPort_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("second memdeck") << QStringLiteral("link");
    QTest::newRow("flock") << QStringLiteral("flock");
}

void TestBusyPort::othersCannotTakeMemdecksPort()
{
    QFETCH(QString, how);
    WindowRig rig;
    QVERIFY(rig.plugIn());
    WinMain &win = rig.startOnPort();
    QVERIFY(win.link().isOpen());
    QVERIFY(rig.probed());

    Helper other;
    QCOMPARE(other.run("--try", how, rig.portPath), QByteArray("refused"));
    other.release();
    // The attempt did not disturb the open link.
    QVERIFY(win.link().isOpen());
    QVERIFY(rig.lightsGreen());
    rig.radio->clearCommandLog();
    win.link().writeToTrx(QStringLiteral("FA;"));
    QTRY_COMPARE(rig.radio->commandLog(), QStringList{QStringLiteral("FA;")});
}

int main(int argc, char *argv[])
{
    if (argc == 4 && (qstrcmp(argv[1], "--hold") == 0 || qstrcmp(argv[1], "--try") == 0)) {
        QCoreApplication app(argc, argv);
        return helper(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                      QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    TestBusyPort test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_busyport.moc"
