// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/CliSignals.h"
#include "cli/CliVerbs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The desktop's names: the same settings file and backup folder.
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MEMDECK_VERSION));

    // The desktop's catalogue, where the desktop looks for it: beside the
    // program in the build, ../share/memdeck/translations when installed.
    QTranslator translator;
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString &folder :
         {program.filePath(QStringLiteral("translations")),
          QDir::cleanPath(program.filePath(QStringLiteral("../share/memdeck/translations")))}) {
        if (translator.load(QLocale(), QStringLiteral("memdeck"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(&translator);
            break;
        }
    }

    QString error, help;
    const std::optional<CliOptions> options =
        CliOptions::parse(QCoreApplication::arguments(), &error, &help);
    if (!options) {
        if (!help.isNull()) {
            fputs(help.toLocal8Bit().constData(), stdout);
            return ExitDone;
        }
        fprintf(stderr, "memdeck-cli: %s\n", error.toLocal8Bit().constData());
        return ExitUsage;
    }
    CliSignals interrupts;
    CliOutput out(options->json, options->quiet, options->verbose);
    CliVerbs verbs(*options, out, interrupts);
    return verbs.run();
}
