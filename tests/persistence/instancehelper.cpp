// One program start as far as the single-instance guard goes: says which
// role it got and, while it runs as the first, every show request.
//   persistence_instancehelper <folder>

#include "app/SingleInstance.h"

#include <QCoreApplication>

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
    switch (instance.claim()) {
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
    say("first");
    return app.exec();
}
