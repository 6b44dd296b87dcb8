// SPDX-License-Identifier: GPL-3.0-or-later
// memdeck-cli against the desktop's own transfer on one simulated radio
// answering after 5 ms, over the real serial path:
//   - a whole backup by the command line (process start to its end, file
//     written) against the desktop's quick Read Everything (link already open);
//   - the command line's start-up: from starting the process to the first
//     command the radio receives.
// Each is the median of a few runs.
//
//   bench_cli [--runs N]
//
// Exits non-zero when a backup or a read does not end as it should.

#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "support/PortRig.h"
#include "support/SimulatedRadio.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using Sim = SimulatedRadio;

constexpr int LatencyMs = 5;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1.0 : values.at(values.size() / 2);
}

// The desktop's Read Everything, quick pacing, on a link that is open.
double desktopRead(Sim &sim, bool *ok)
{
    TransceiverLink link;
    ReplyParser parser;
    LinkedRadio radio(&link, &parser);
    EventLoopClock clock;
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    MemoryTransfer transfer(radio, clock, bands, groups);
    transfer.setPacing(TransferPacing::Quick);
    {
        // The probe's answer first, as the window has it long before a read.
        QEventLoop loop;
        QObject::connect(&link, &TransceiverLink::replyReceived, &loop,
                         [&loop](const QString &reply) {
                             if (reply.startsWith(QLatin1String("OM")))
                                 loop.quit();
                         });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        link.openSerPort(sim.devicePath(), {});
        loop.exec();
    }
    QEventLoop loop;
    QObject::connect(&transfer, &MemoryTransfer::finished, &loop, &QEventLoop::quit);
    link.setTransferRunning(true);
    QElapsedTimer timer;
    timer.start();
    if (transfer.readEverything())
        loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    *ok = transfer.lastResult().outcome == TransferOutcome::Done;
    return seconds;
}

struct CliRun
{
    double seconds = -1;   // start to end
    double firstSent = -1; // start to the first command received
    bool ok = false;
};

CliRun cliBackup(Sim &sim, const QTemporaryDir &home)
{
    CliRun r;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    p.setProcessEnvironment(env);
    QElapsedTimer timer;
    QEventLoop loop;
    const QMetaObject::Connection first = QObject::connect(&sim, &Sim::commandReceived, &loop, [&] {
        if (r.firstSent < 0)
            r.firstSent = double(timer.nsecsElapsed()) / 1e9;
    });
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    timer.start();
    p.start(QStringLiteral(MEMDECK_CLI),
            {QStringLiteral("--port"), sim.devicePath(), QStringLiteral("-q"),
             QStringLiteral("backup"), QStringLiteral("-d"),
             home.filePath(QStringLiteral("backups"))});
    loop.exec();
    r.seconds = double(timer.nsecsElapsed()) / 1e9;
    QObject::disconnect(first);
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!r.ok)
        std::printf("memdeck-cli: %s\n", p.readAllStandardError().constData());
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 3;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    if (at > 0 && at + 1 < args.size())
        runs = std::max(1, args.at(at + 1).toInt());

    Sim sim(Sim::Model::K3);
    if (!sim.isValid()) {
        std::printf("SKIP: no pseudo-terminal\n");
        return 0;
    }
    fillExampleRadio(sim);
    sim.setReplyDelayMs(LatencyMs);
    QTemporaryDir home;

    QList<double> desktop, cli, firstSent;
    for (int i = 0; i < runs; ++i) {
        bool ok = false;
        desktop << desktopRead(sim, &ok);
        if (!ok) {
            std::printf("FAILED: the desktop's Read Everything did not end as done\n");
            return 1;
        }
        const CliRun r = cliBackup(sim, home);
        if (!r.ok) {
            std::printf("FAILED: memdeck-cli backup\n");
            return 1;
        }
        cli << r.seconds;
        firstSent << r.firstSent;
    }
    const double d = median(desktop), c = median(cli);
    std::printf("%d ms replies, median of %d runs\n", LatencyMs, runs);
    std::printf("%-52s %8.3f s\n", "desktop: quick Read Everything (link open)", d);
    std::printf("%-52s %8.3f s  %5.2fx\n", "memdeck-cli backup (process start to end)", c, c / d);
    std::printf("%-52s %8.1f ms\n", "memdeck-cli start-up to first command sent",
                median(firstSent) * 1000.0);
    return 0;
}
