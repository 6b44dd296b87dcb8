// SPDX-License-Identifier: GPL-3.0-or-later
// One program start as far as the single-instance guard goes: says which
// role it got and, while it runs as the first, every request: "show", and
// "open <path>" for each file a later start handed over.
//   persistence_instancehelper <folder> [files to hand over...]
// A folder of "-" takes the program's own choice of folder; why it passed
// one over goes to standard error.

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    SingleInstance instance(QStringLiteral("memdeck"),
                            folder == QLatin1String("-") ? QString() : folder);
    if (!instance.folderNote().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(instance.folderNote()));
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
