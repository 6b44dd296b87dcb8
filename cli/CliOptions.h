// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// How memdeck-cli ends, as --help and the manual page list them.
enum ExitCode
{
    ExitDone = 0,
    ExitDifferences = 1,
    ExitUsage = 2,
    ExitFile = 3,
    ExitNoRadio = 4,
    ExitRefused = 5,
    ExitStopped = 6,
    ExitCheckFailed = 7,
    ExitInterrupted = 130,
};

// What the command line asked for. A null text is an option not given.
struct CliOptions
{
    Q_DECLARE_TR_FUNCTIONS(CliOptions)

public:
    QString verb;
    QStringList arguments; // the verb's own, after it

    QString port;
    QString model = QStringLiteral("auto"); // auto, K3, KX3
    QString pacing;                         // null: quick
    bool unchecked = false;
    bool json = false;
    bool quiet = false;
    bool verbose = false;
    QString traffic;

    QString dir;
    QString output;
    QString format; // backup: csv or kx
    int keep = -1;
    int group = -1;
    bool yes = false;
    bool dryRun = false;
    QString from;
    QString to;

    // The options as given, or the usage problem in `error`; `helpText`
    // set when --help or --version was asked for (print and end with 0).
    static std::optional<CliOptions> parse(const QStringList &arguments, QString *error,
                                           QString *helpText);
    static QStringList verbs();
};
