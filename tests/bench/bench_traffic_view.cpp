// SPDX-License-Identifier: GPL-3.0-or-later
// What Radio Traffic costs a sound transfer: CPU of a Read Everything from
// a simulated radio on a pseudo-terminal (waits shortened) with the window
// never opened, open throughout, and opened once and closed before.
//   bench_traffic_view [--scale S]   (default 0.05; much less and the simulated
//                                     radio cannot answer within the waits)

#include "support/WindowRig.h"
#include "ui/radio/RadioTrafficWindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <sys/resource.h>

namespace {

double cpuSeconds()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

enum class View
{
    Never,
    Open,
    Closed,
};

// CPU seconds of one Read Everything; negative when it did not run.
double readEverything(View view, double scale)
{
    WindowRig rig;
    if (!rig.plugIn())
        return -1;
    WinMain &win = rig.startOnPort(scale);
    if (!rig.probed())
        return -1;
    auto *traffic = win.findChild<QAction *>(QStringLiteral("actionRadioTraffic"));
    if (view != View::Never) {
        traffic->trigger();
        QTest::qWait(50);
    }
    if (view == View::Closed)
        win.trafficWindow()->close();
    const double before = cpuSeconds();
    win.findChild<QAction *>(QStringLiteral("actionReadEverything"))->trigger();
    QElapsedTimer took;
    took.start();
    // Started from the event loop.
    if (!QTest::qWaitFor([&] { return win.isTransferRunning(); }, 5000))
        return -1;
    if (!rig.transferEnded(600000))
        return -1;
    std::printf("    (%.1f s: %s)\n", took.elapsed() / 1000.0, qPrintable(rig.statusMessage()));
    return cpuSeconds() - before;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    double scale = 0.05;
    if (const qsizetype i = args.indexOf(QStringLiteral("--scale")); i > 0 && i + 1 < args.size())
        scale = args.at(i + 1).toDouble();
    std::printf("Read Everything, waits x%.2f, CPU of the whole process:\n", scale);
    const struct
    {
        View view;
        const char *name;
    } cases[] = {{View::Never, "Radio Traffic never opened"},
                 {View::Open, "Radio Traffic open"},
                 {View::Closed, "Radio Traffic opened, then closed"}};
    for (const auto &c : cases)
        std::printf("  %-34s %.2f s\n", c.name, readEverything(c.view, scale));
    return 0;
}
