// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cstring>

bool CommandLine::asksForTextOnly(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (std::strcmp(arg, "--") == 0)
            return false;
        for (const char *option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(arg, option) == 0)
                return true;
        }
    }
    return false;
}

CommandLine::Request CommandLine::parse(const QStringList &arguments, const QString &workingDir)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Keeps the band quick memories and the general-purpose "
                       "memories of K3 and KX3 transceivers."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "files"),
        QCoreApplication::translate("CommandLine",
                                    "Memory files to import: kx3 (band memories), kx2 "
                                    "(general-purpose memories), kx1 (one memory group)."),
        QCoreApplication::translate("CommandLine", "[files...]"));

    Request request;
    if (!parser.parse(arguments)) {
        request.action = Request::Action::Error;
        request.text = parser.errorText() + QLatin1Char('\n');
        return request;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.action = Request::Action::Help;
        request.text = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.action = Request::Action::Version;
        request.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                     QCoreApplication::applicationVersion());
        return request;
    }
    const QDir base(workingDir.isEmpty() ? QDir::currentPath() : workingDir);
    const QStringList given = parser.positionalArguments();
    for (const QString &arg : given) {
        if (arg.isEmpty())
            continue;
        QString path = arg;
        if (arg.startsWith(QLatin1String("file:"))) {
            const QUrl url(arg);
            if (!url.isLocalFile())
                continue;
            path = url.toLocalFile();
        }
        request.files << QDir::cleanPath(base.absoluteFilePath(path));
    }
    return request;
}
