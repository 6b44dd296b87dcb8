// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReplyParser.h"
#include "link/SerialPortFacility.h"
#include "link/TransceiverLink.h"
#include "support/EventWait.h"
#include "support/SimulatedRadio.h"
#include "transfer/TransferMessages.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using Problem = LinkStatus::Problem;
Q_DECLARE_METATYPE(Problem)

namespace {

const QStringList probe = {QStringLiteral("AI0;"), QStringLiteral("K30;"), QStringLiteral("OM;")};

// Lists ports of the test's choosing; opening still goes to the real device.
class ListedFacility : public SerialPortFacility
{
public:
    QList<SerialPortEntry> ports;
    QList<SerialPortEntry> availablePorts() const override { return ports; }
};

bool waitForLog(const SimulatedRadio &sim, const QStringList &log)
{
    return waitUntil([&] { return sim.commandLog() == log; }, 3000);
}

QList<Problem> problems(const QSignalSpy &spy)
{
    QList<Problem> out;
    for (const auto &args : spy)
        out.append(args.at(0).value<LinkStatus>().problem);
    return out;
}

// Child process modes for the exclusive-access test: hold the device the
// way a second memdeck would, or with a bare flock as other programs do,
// until stdin closes.
int holdPort(const QString &mode, const QString &path)
{
    int fd = -1;
    if (mode == QLatin1String("--hold-link")) {
        static TransceiverLink link;
        link.openSerPort(path, {});
        if (!link.isOpen()) {
            std::puts("failed");
            return 1;
        }
    } else {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            std::puts("failed");
            return 1;
        }
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    if (fd >= 0)
        ::close(fd);
    return 0;
}

} // namespace

class TestTransceiverLink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void probeIdentifiesModel_data();
    void probeIdentifiesModel();
    void baudRate_data();
    void baudRate();
    void lineSettings();
    void statusOnSuccessAndReopen();
    void failures_data();
    void failures();
    void portNamesMatchExactly_data();
    void portNamesMatchExactly();
    void symbolicLinkPath();
    void writeToTrx_data();
    void writeToTrx();
    void nothingSentWhenClosed();
    void heldTextSurvivesReopen();
    void unplugIsReportedOnce_data();
    void unplugIsReportedOnce();
    void replugReopensAndProbesAgain();
    void portHeldElsewhereIsBusy_data();
    void portHeldElsewhereIsBusy();
    void permissionDenied();
    void pathProblemsNameTheirCause_data();
    void pathProblemsNameTheirCause();
};

void TestTransceiverLink::initTestCase()
{
    qRegisterMetaType<LinkStatus>();
}

void TestTransceiverLink::probeIdentifiesModel_data()
{
    QTest::addColumn<SimulatedRadio::Model>("model");
    QTest::addColumn<bool>("kx3");
    QTest::newRow("K3") << SimulatedRadio::Model::K3 << false;
    QTest::newRow("KX3") << SimulatedRadio::Model::KX3 << true;
}

void TestTransceiverLink::probeIdentifiesModel()
{
    QFETCH(SimulatedRadio::Model, model);
    QFETCH(bool, kx3);

    SimulatedRadio sim(model);
    QVERIFY(sim.isValid());
    TransceiverLink link;
    ReplyParser parser;
    parser.snapshot().kX3isConnected = !kx3;
    QSignalSpy replies(&link, &TransceiverLink::replyReceived);
    connect(&link, &TransceiverLink::replyReceived, this,
            [&](const QString &r) { parser.analyseCommand(r); });

    sim.setReplyDelayMs(5);
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(link.isOpen());
    QVERIFY(waitForLog(sim, probe));
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).at(0).toString(), QLatin1String("OM") + sim.optionReport());
    QCOMPARE(parser.snapshot().kX3isConnected, kx3);
    QCOMPARE(sim.autoInfo(), 0);
}

void TestTransceiverLink::baudRate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("baud");
    QTest::newRow("absent") << QString() << 38400;
    QTest::newRow("4800") << QStringLiteral("4800") << 4800;
    QTest::newRow("leading integer") << QStringLiteral("19200 baud") << 19200;
    QTest::newRow("no digits") << QStringLiteral("fast") << 38400;
}

void TestTransceiverLink::baudRate()
{
    QFETCH(QString, text);
    QFETCH(int, baud);
    SimulatedRadio sim;
    TransceiverLink link;
    link.openSerPort(sim.devicePath(), text);
    QVERIFY(link.isOpen());
    QCOMPARE(sim.lineBaudRate(), baud);
}

void TestTransceiverLink::lineSettings()
{
    SimulatedRadio sim;
    TransceiverLink link;
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(link.isOpen());
    const termios t = sim.lineSettings();
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QCOMPARE(t.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    QCOMPARE(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | ISTRIP), tcflag_t(0));
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), tcflag_t(0));
}

void TestTransceiverLink::statusOnSuccessAndReopen()
{
    SimulatedRadio sim;
    TransceiverLink link;
    QSignalSpy spy(&link, &TransceiverLink::statusChanged);

    link.openSerPort(sim.devicePath(), {});
    QCOMPARE(spy.size(), 2);
    QVERIFY(!spy.at(0).at(0).value<LinkStatus>().open);
    const auto opened = spy.at(1).at(0).value<LinkStatus>();
    QVERIFY(opened.open);
    QCOMPARE(opened.problem, Problem::None);
    QCOMPARE(opened.devicePath, sim.devicePath());
    QCOMPARE(link.status(), opened);

    // Reopening while open closes first: the lights go out, then on again,
    // and the probe goes out once more.
    QVERIFY(waitForLog(sim, probe));
    link.openSerPort(sim.devicePath(), {});
    QCOMPARE(spy.size(), 4);
    QVERIFY(!spy.at(2).at(0).value<LinkStatus>().open);
    QVERIFY(spy.at(3).at(0).value<LinkStatus>().open);
    QVERIFY(waitForLog(sim, probe + probe));
}

void TestTransceiverLink::failures_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("devicePath");
    QTest::newRow("not configured") << QString() << Problem::NotConfigured << QString();
    QTest::newRow("empty name") << QString(u""_qs) << Problem::NotConfigured << QString();
    QTest::newRow("path that does not exist")
        << QStringLiteral("/dev/memdeck-no-such-port") << Problem::NotPresent
        << QStringLiteral("/dev/memdeck-no-such-port");
    QTest::newRow("name not listed")
        << QStringLiteral("memdeck-no-such-port") << Problem::NotPresent << QString();
}

void TestTransceiverLink::failures()
{
    QFETCH(QString, portName);
    QFETCH(Problem, problem);
    QFETCH(QString, devicePath);

    SimulatedRadio sim;
    TransceiverLink link;
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(link.isOpen());
    QSignalSpy spy(&link, &TransceiverLink::statusChanged);

    link.openSerPort(portName, {});
    QVERIFY(!link.isOpen());
    QVERIFY(!spy.isEmpty());
    QVERIFY(!spy.constFirst().at(0).value<LinkStatus>().open);
    QCOMPARE(problems(spy).constLast(), problem);
    QCOMPARE(link.status().devicePath, devicePath);
    QCOMPARE(link.status().portName, portName);
}

void TestTransceiverLink::portNamesMatchExactly_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<int>("opened"); // which simulator, -1 for none
    QTest::newRow("first of two with the name") << QStringLiteral("ttyRadio") << 0;
    QTest::newRow("later entry") << QStringLiteral("ttyOther") << 1;
    QTest::newRow("case matters") << QStringLiteral("TTYRADIO") << -1;
    QTest::newRow("no prefix match") << QStringLiteral("ttyRad") << -1;
}

void TestTransceiverLink::portNamesMatchExactly()
{
    QFETCH(QString, portName);
    QFETCH(int, opened);

    SimulatedRadio sims[2];
    auto *facility = new ListedFacility;
    facility->ports = {{QStringLiteral("ttyRadio"), sims[0].devicePath(), {}},
                       {QStringLiteral("ttyRadio"), sims[1].devicePath(), {}},
                       {QStringLiteral("ttyOther"), sims[1].devicePath(), {}}};
    TransceiverLink link(facility);
    link.openSerPort(portName, {});
    QCOMPARE(link.isOpen(), opened >= 0);
    if (opened < 0) {
        QCOMPARE(link.status().problem, Problem::NotPresent);
        return;
    }
    QCOMPARE(link.status().devicePath, sims[opened].devicePath());
    QVERIFY(waitForLog(sims[opened], probe));
    QVERIFY(sims[1 - opened].commandLog().isEmpty());
}

void TestTransceiverLink::symbolicLinkPath()
{
    SimulatedRadio sim;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio"));
    QVERIFY(QFile::link(sim.devicePath(), path));
    TransceiverLink link;
    link.openSerPort(path, {});
    QVERIFY(link.isOpen());
    QCOMPARE(link.status().devicePath, path);
    QVERIFY(waitForLog(sim, probe));
}

void TestTransceiverLink::writeToTrx_data()
{
    // What the radio takes, up to and including a marker "ID;" sent next.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("log");
    const QString marker = QStringLiteral("ID;");
    QTest::newRow("one command") << QStringLiteral("FA;")
                                 << QStringList{QStringLiteral("FA;"), marker};
    QTest::newRow("several in one write")
        << QStringLiteral("MD6;DT2;")
        << QStringList{QStringLiteral("MD6;"), QStringLiteral("DT2;"), marker};
    QTest::newRow("no terminator added")
        << QStringLiteral("fa") << QStringList{QStringLiteral("faID;")};
    QTest::newRow("empty") << QString() << QStringList{marker};
    QTest::newRow("non-ASCII sends nothing")
        << QStringLiteral("FA;MD\u00e9;") << QStringList{marker};
}

void TestTransceiverLink::writeToTrx()
{
    QFETCH(QString, text);
    QFETCH(QStringList, log);

    SimulatedRadio sim;
    sim.setSilent(true);
    TransceiverLink link;
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(waitForLog(sim, probe));
    sim.clearCommandLog();
    link.writeToTrx(text);
    link.writeToTrx(QStringLiteral("ID;"));
    // The marker comes last over the line: once it is in, so is all before it.
    QVERIFY(waitUntil(
        [&] {
            return !sim.commandLog().isEmpty() &&
                   sim.commandLog().constLast().endsWith(QLatin1String("ID;"));
        },
        3000));
    QCOMPARE(sim.commandLog(), log);
}

void TestTransceiverLink::nothingSentWhenClosed()
{
    SimulatedRadio sim;
    TransceiverLink link;
    QSignalSpy spy(&link, &TransceiverLink::statusChanged);
    link.writeToTrx(QStringLiteral("FA;"));
    QCOMPARE(spy.size(), 0);
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(waitForLog(sim, probe));
}

void TestTransceiverLink::heldTextSurvivesReopen()
{
    SimulatedRadio sim;
    sim.setSilent(true);
    TransceiverLink link;
    QSignalSpy replies(&link, &TransceiverLink::replyReceived);
    link.openSerPort(sim.devicePath(), {});
    sim.sendRaw("FA000");
    QTRY_COMPARE(link.pendingText(), QStringLiteral("FA000"));

    link.openSerPort(sim.devicePath(), {});
    QVERIFY(link.isOpen());
    QCOMPARE(link.pendingText(), QStringLiteral("FA000"));
    sim.sendRaw("14060000;");
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).at(0).toString(), QStringLiteral("FA00014060000"));
    QCOMPARE(link.pendingText(), QString());
}

void TestTransceiverLink::unplugIsReportedOnce_data()
{
    QTest::addColumn<SimulatedRadio::Unplug>("how");
    QTest::newRow("pseudo-terminal peer gone") << SimulatedRadio::Unplug::PseudoTerminal;
    QTest::newRow("USB adapter gone") << SimulatedRadio::Unplug::UsbAdapter;
}

void TestTransceiverLink::unplugIsReportedOnce()
{
    QFETCH(SimulatedRadio::Unplug, how);
    SimulatedRadio sim;
    TransceiverLink link;
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(waitForLog(sim, probe));
    QSignalSpy removed(&link, &TransceiverLink::linkLost);
    QSignalSpy status(&link, &TransceiverLink::statusChanged);
    QSignalSpy errors(link.facility(), &SerialPortFacility::errorOccurred);

    sim.unplug(how);
    QTRY_COMPARE(removed.size(), 1);
    QVERIFY(!link.isOpen());
    QCOMPARE(problems(status), QList<Problem>{Problem::Removed});
    QCOMPARE(link.status().devicePath, sim.devicePath());

    // A port left open would keep reporting read errors by the thousand,
    // some at every turn of the event loop.
    for (int turn = 0; turn < 200; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(removed.size(), 1);
    QVERIFY2(errors.size() < 5, qPrintable(QString::number(errors.size())));
    link.writeToTrx(QStringLiteral("FA;"));
}

void TestTransceiverLink::replugReopensAndProbesAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio"));
    auto first = std::make_unique<SimulatedRadio>();
    QVERIFY(QFile::link(first->devicePath(), path));
    TransceiverLink link;
    QSignalSpy removed(&link, &TransceiverLink::linkLost);
    link.openSerPort(path, {});
    QVERIFY(waitForLog(*first, probe));

    // A new device while open changes nothing.
    QSignalSpy status(&link, &TransceiverLink::statusChanged);
    link.serialPortsAdded();
    QCOMPARE(status.size(), 0);

    first->unplug();
    QTRY_COMPARE(removed.size(), 1);
    SimulatedRadio second;
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(second.devicePath(), path));
    link.serialPortsAdded();
    QVERIFY(link.isOpen());
    QVERIFY(link.status().open);
    QVERIFY(waitForLog(second, probe));
}

void TestTransceiverLink::portHeldElsewhereIsBusy_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("another memdeck") << QStringLiteral("--hold-link");
    QTest::newRow("another program's flock") << QStringLiteral("--hold-flock");
}

void TestTransceiverLink::portHeldElsewhereIsBusy()
{
    QFETCH(QString, mode);
    SimulatedRadio sim;
    sim.setSilent(true);
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {mode, sim.devicePath()});
    QVERIFY(holder.waitForStarted());
    QVERIFY(waitUntil([&] { return holder.canReadLine(); }, 10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));

    TransceiverLink link;
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(!link.isOpen());
    QCOMPARE(link.status().problem, Problem::Busy);

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished());
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(link.isOpen());
}

void TestTransceiverLink::permissionDenied()
{
    if (::geteuid() == 0)
        QSKIP("root may open any device");
    SimulatedRadio sim;
    QVERIFY(QFile::setPermissions(sim.devicePath(), QFileDevice::Permissions()));
    TransceiverLink link;
    link.openSerPort(sim.devicePath(), {});
    QVERIFY(!link.isOpen());
    QCOMPARE(link.status().problem, Problem::PermissionDenied);
    QVERIFY(!link.status().ownerGroup.isEmpty());
}

void TestTransceiverLink::pathProblemsNameTheirCause_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("cause");
    QTest::newRow("10,000 characters") << QStringLiteral("/dev/") + QString(10000, u'x')
                                       << int(Problem::OpenFailed) << ENAMETOOLONG;
    QTest::newRow("a name longer than a folder holds")
        << QStringLiteral("/dev/") + QString(300, u'x') << int(Problem::OpenFailed) << ENAMETOOLONG;
    QTest::newRow("missing") << QStringLiteral("/dev/memdeck-no-such-tty")
                             << int(Problem::NotPresent) << ENOENT;
    QTest::newRow("below a file") << QStringLiteral("/dev/null/tty") << int(Problem::OpenFailed)
                                  << ENOTDIR;
}

void TestTransceiverLink::pathProblemsNameTheirCause()
{
    QFETCH(QString, path);
    QFETCH(int, problem);
    QFETCH(int, cause);
    TransceiverLink link;
    link.openSerPort(path, {});
    QVERIFY(!link.isOpen());
    QCOMPARE(int(link.status().problem), problem);
    QCOMPARE(link.status().detail, QString::fromLocal8Bit(std::strerror(cause)));
    // Said in a line, with the name shortened, and never as a matter of groups.
    const QString said = TransferMessages::noRadio(link.status());
    QVERIFY2(said.size() < 300, qPrintable(said.left(400)));
    QVERIFY2(!said.contains(QLatin1String("dialout")), qPrintable(said));
    if (problem == int(Problem::OpenFailed))
        QVERIFY2(said.contains(link.status().detail), qPrintable(said));
}

int main(int argc, char *argv[])
{
    if (argc == 3 &&
        (qstrcmp(argv[1], "--hold-link") == 0 || qstrcmp(argv[1], "--hold-flock") == 0)) {
        QCoreApplication app(argc, argv);
        return holdPort(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    TestTransceiverLink test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_transceiverlink.moc"
