// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioRig.h"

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
            !QTest::qWaitFor([this] { return process.canReadLine(); }, 10000))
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
    QTest::addColumn<bool>("viaPreferences"); // else a new device is announced
    QTest::newRow("second memdeck, Preferences OK") << QStringLiteral("link") << true;
    QTest::newRow("second memdeck, new device") << QStringLiteral("link") << false;
    QTest::newRow("flock, Preferences OK") << QStringLiteral("flock") << true;
    QTest::newRow("flock, new device") << QStringLiteral("flock") << false;
}

void TestBusyPort::portHeldByAnotherProgram()
{
    QFETCH(QString, how);
    QFETCH(bool, viaPreferences);

    RadioRig rig;
    QVERIFY(rig.plugIn());
    Helper other;
    QCOMPARE(other.run("--hold", how, rig.portPath), QByteArray("held"));
    rig.radio->clearCommandLog();

    WinMain &win = rig.start();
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
    QCOMPARE(win.statusBar()->currentMessage(), rig.lightTip());
    // Asking again while it is still held changes nothing.
    win.serialPortsAdded();
    QVERIFY(!win.link().isOpen());
    QTest::qWait(50);
    QVERIFY(rig.radio->commandLog().isEmpty());

    other.release();
    if (viaPreferences) {
        win.menuPreferencesWin();
        QVERIFY(win.winPrefs());
        win.winPrefs()->buttonOkayPushed();
    } else {
        win.serialPortsAdded();
    }
    QVERIFY(win.link().isOpen());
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
    RadioRig rig;
    QVERIFY(rig.plugIn());
    WinMain &win = rig.start();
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
