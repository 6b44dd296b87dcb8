// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real program over a settings file whose "MemoryNames"
// holds a bloated value (50 MB unless --megabytes says otherwise): peak
// memory and the time until the window answers a later start, for the first
// start (which moves the value out of the file) and the next one. Reports;
// with --strict it fails when the next start misses 100 MiB or 0.5 s.
//   bench_bloated_settings [--megabytes N] [--strict]

#include "bench/ProcStatus.h"
#include "memory/model/MemoryBank.h"
#include "memory/store/StoredBanks.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// True once the program on `socketPath` answered "show": its window is up.
bool answered(const QString &socketPath)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(socketPath);
    std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    bool ok = false;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof(addr)) == 0 &&
        ::send(fd, "show\n", 5, MSG_NOSIGNAL) == 5) {
        pollfd w{fd, POLLIN, 0};
        char buf[8] = {};
        ok = ::poll(&w, 1, 30000) == 1 && ::recv(fd, buf, sizeof buf, 0) >= 2 &&
             std::strncmp(buf, "ok", 2) == 0;
    }
    ::close(fd);
    return ok;
}

struct Start
{
    double ms = -1;
    double peakMiB = -1;
};

Start startOnce(const QString &runtime, const QString &config)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess memdeck;
    memdeck.setProcessEnvironment(env);
    memdeck.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    memdeck.start(QStringLiteral(MEMDECK_BINARY), QStringList());
    Start start;
    if (!memdeck.waitForStarted())
        return start;
    const QString socket = QDir(runtime).filePath(QStringLiteral("memdeck.socket"));
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() && memdeck.state() == QProcess::Running) {
        if (QFile::exists(socket) && answered(socket)) {
            start.ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::msleep(5);
    }
    start.peakMiB = double(procStatusKib(QString::number(memdeck.processId()), "VmHWM")) / 1024.0;
    memdeck.terminate();
    if (!memdeck.waitForFinished(20000)) {
        memdeck.kill();
        memdeck.waitForFinished();
    }
    return start;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qint64 megabytes = 50;
    bool strict = false;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args.at(i) == u"--megabytes" && i + 1 < args.size())
            megabytes = args.at(++i).toLongLong();
        else if (args.at(i) == u"--strict")
            strict = true;
    }

    QTemporaryDir runtime, config;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString folder = QDir(config.path()).filePath(QStringLiteral("memdeck"));
    QDir().mkpath(folder);
    const QString conf = QDir(folder).filePath(QStringLiteral("memdeck.conf"));
    {
        QSettings s(conf, QSettings::IniFormat);
        s.setValue(QStringLiteral("AlertSeen"), true);
        StoredBanks::store(s, StoredBanks::bandKey(), MemoryBank::emptyBandBank());
        StoredBanks::store(s, StoredBanks::gpKey(), MemoryBank::emptyGpBank());
    }
    const Start bare = startOnce(runtime.path(), config.path());
    {
        QFile file(conf);
        if (!file.open(QIODevice::Append))
            return 2;
        // A names value as JSON that merely grew: one long array of names.
        file.write("MemoryNames=\"{\\\"bands\\\":[[");
        const QByteArray name = "\\\"a name\\\",";
        QByteArray chunk;
        while (chunk.size() < 1024 * 1024)
            chunk += name;
        for (qint64 written = 0; written < megabytes * 1000 * 1000; written += chunk.size())
            file.write(chunk);
        file.write("\\\"x\\\"]]}\"\n");
    }
    const Start first = startOnce(runtime.path(), config.path());
    const Start next = startOnce(runtime.path(), config.path());

    std::printf("settings without the value:  %7.1f ms to the window, peak %6.1f MiB\n", bare.ms,
                bare.peakMiB);
    std::printf("first start, %lld MB names:   %7.1f ms to the window, peak %6.1f MiB\n",
                static_cast<long long>(megabytes), first.ms, first.peakMiB);
    std::printf("next start:                  %7.1f ms to the window, peak %6.1f MiB "
                "(goal: under 500 ms, under 100 MiB)\n",
                next.ms, next.peakMiB);
    if (bare.ms < 0 || first.ms < 0 || next.ms < 0) {
        std::fprintf(stderr, "memdeck did not come up\n");
        return 1;
    }
    if (strict && (next.ms >= 500 || next.peakMiB >= 100 || first.peakMiB >= 100))
        return 1;
    return 0;
}
