// SPDX-License-Identifier: GPL-3.0-or-later
// One program start as far as the single-instance guard goes: says which
// role it got and, while it runs as the first, every request: "show", and
// "open <path>" for each file a later start handed over.
//   persistence_instancehelper <folder> [files to hand over...]

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    SingleInstance instance(QStringLiteral("memdeck"), QString::fromLocal8Bit(argv[1]));
    const auto say = [](const char *line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    };
    QStringList files;
    for (int i = 2; i < argc; ++i)
        files << QString::fromLocal8Bit(argv[i]);
    switch (instance.claim(files)) {
    case SingleInstance::Role::First:
        break;
    case SingleInstance::Role::HandedOff:
        say("handed-off");
        return 0;
    case SingleInstance::Role::Failed:
        say("failed");
        return 1;
    }
    QObject::connect(&instance, &SingleInstance::showRequested, &instance, [&] { say("show"); });
    QObject::connect(&instance, &SingleInstance::openRequested, &instance,
                     [&](const QStringList &paths) {
                         for (const QString &path : paths)
                             say(qPrintable(QStringLiteral("open ") + path));
                     });
    say("first");
    return app.exec();
}
