// SPDX-License-Identifier: GPL-3.0-or-later
// A port that floods: a pseudo-terminal writing random bytes as fast as it
// can into the real window, with or without Radio Traffic open. Reports the
// main loop's longest stall (how long a click waits for an answer), the
// process's CPU while the flood goes on (after its first second), the peak
// resident memory, and how long the window takes to answer once the flood
// stops.
//   bench_flood [--seconds N] [--traffic] [--as-in-transfer]

#include "app/WinMain.h"
#include "app/WinMainDependencies.h"
#include "bench/ProcStatus.h"
#include "link/TransceiverLink.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

double processCpuSeconds()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double threadCpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    double seconds = 1;
    if (const qsizetype i = args.indexOf(QStringLiteral("--seconds")); i > 0 && i + 1 < args.size())
        seconds = args.at(i + 1).toDouble();
    const bool traffic = args.contains(QStringLiteral("--traffic"));
    // As while a transfer runs: everything is read.
    const bool asInTransfer = args.contains(QStringLiteral("--as-in-transfer"));

    int master = -1, slave = -1;
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
        std::perror("openpty");
        return 1;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("memdeck.conf"));
    {
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue(QStringLiteral("PortName"), QString::fromLocal8Bit(name));
        settings.setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMainDependencies deps;
    deps.settingsFile = ini;
    deps.watchDevices = false;
    deps.backupDir = dir.filePath(QStringLiteral("backups"));
    WinMain win(std::move(deps));
    win.showWindow();
    ::close(slave); // the window holds its own
    if (asInTransfer)
        win.link().setTransferRunning(true);
    if (traffic) {
        if (auto *action = win.findChild<QAction *>(QStringLiteral("actionRadioTraffic")))
            action->trigger();
    }

    // The flood: random bytes, mostly not UTF-8, now and then a ";".
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                  noise.size() / qsizetype(sizeof(quint32)));
    std::atomic<bool> stop{false};
    std::atomic<qint64> written{0};
    double writerCpu = 0;
    QElapsedTimer clock;
    clock.start();
    std::thread writer([&] {
        while (!stop.load() && clock.elapsed() < qint64(seconds * 1000)) {
            pollfd p{master, POLLOUT, 0};
            if (::poll(&p, 1, 10) <= 0)
                continue;
            if (p.revents & POLLHUP) {
                // Nobody reads any more: the window let go of the port.
                ::usleep(10000);
                continue;
            }
            const ssize_t n = ::write(master, noise.constData(), size_t(noise.size()));
            if (n > 0)
                written += n;
            else if (errno != EAGAIN && errno != EINTR)
                break;
        }
        writerCpu = threadCpuSeconds();
    });

    qint64 closedAt = -1;
    QObject::connect(&win.link(), &TransceiverLink::statusChanged, [&](const LinkStatus &status) {
        if (!status.open && closedAt < 0)
            closedAt = clock.elapsed();
    });

    // A tick every 20 ms: the longest gap between two is how long the
    // window could not answer.
    qint64 lastTick = 0, longestStall = 0;
    double cpuAtOneSecond = -1;
    QTimer tick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestStall = qMax(longestStall, now - lastTick - 20);
        lastTick = now;
        if (cpuAtOneSecond < 0 && now >= 1000)
            cpuAtOneSecond = processCpuSeconds();
    });
    tick.start();

    double cpuAtEnd = 0;
    qint64 floodEndedAt = 0;
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, &app, [&] {
        floodEndedAt = clock.elapsed();
        cpuAtEnd = processCpuSeconds();
        stop = true;
        app.quit();
    });
    app.exec();
    writer.join();
    const qint64 late = floodEndedAt - qint64(seconds * 1000);

    const double floodCpu =
        (cpuAtEnd - qMax(0.0, cpuAtOneSecond)) / qMax(0.001, floodEndedAt / 1000.0 - 1.0);
    std::printf("flood %.1f s, Radio Traffic %s%s: %lld MiB written into the port\n", seconds,
                traffic ? "open" : "closed", asInTransfer ? ", read as in a transfer" : "",
                static_cast<long long>(written.load() >> 20));
    std::printf("  longest stall of the window: %lld ms (the end of the flood answered %lld ms "
                "late)\n",
                static_cast<long long>(longestStall), static_cast<long long>(late));
    std::printf("  CPU after the first second: %.0f %% of a core (the writer's own %.1f s "
                "not counted)\n",
                100.0 * qMax(0.0, floodCpu - writerCpu / qMax(0.001, floodEndedAt / 1000.0)),
                writerCpu);
    if (win.link().isOpen())
        std::printf("  the port was still open\n");
    else
        std::printf("  the port was closed by memdeck %lld ms into the flood\n",
                    static_cast<long long>(closedAt));
    std::printf("  peak resident memory: %ld MiB\n",
                procStatusKib(QStringLiteral("self"), "VmHWM") / 1024);
    ::close(master);
    return 0;
}
