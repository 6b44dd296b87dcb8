// SPDX-License-Identifier: GPL-3.0-or-later
// Runs QuitOnSignal in a process of its own, so a test can signal it.
//   persistence_signalhelper alive           event loop running; says "stored" at quit
//   persistence_signalhelper blocked <fifo>  main thread stuck opening a FIFO with no writer
// Each says "ready" once its signal handling is in place.
#include "app/QuitOnSignal.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QuitOnSignal quitOnSignal;
    if (!quitOnSignal.isActive())
        return 2;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        std::printf("stored\n");
        std::fflush(stdout);
    });
    std::printf("ready\n");
    std::fflush(stdout);
    if (args.value(1) == QLatin1String("alive"))
        return app.exec();
    if (args.value(1) == QLatin1String("blocked") && args.size() == 3) {
        // Blocks until a writer opens the FIFO, which none does.
        const int fd = ::open(QFile::encodeName(args.at(2)).constData(), O_RDONLY);
        std::printf("opened\n");
        if (fd >= 0)
            ::close(fd);
        return 3;
    }
    std::fprintf(stderr, "usage: %s alive | blocked <fifo>\n", argv[0]);
    return 2;
}
