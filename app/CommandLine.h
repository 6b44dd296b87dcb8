// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's command line: --help, --version and memory files.
class CommandLine
{
public:
    struct Request
    {
        enum class Action
        {
            Run,     // start (or hand the files to the running program)
            Help,    // print `text` and end
            Version, // print `text` and end
            Error,   // print `text` on the error output and end with 1
        };
        Action action = Action::Run;
        QStringList files; // absolute paths, in the order given
        QString text;
    };

    // Whether the raw arguments ask only for text (--help, --version), so
    // the program can answer without connecting to a display.
    static bool asksForTextOnly(int argc, char **argv);

    // `arguments` as QCoreApplication::arguments() has them, program first.
    // Relative paths are made absolute against `workingDir` (empty: the
    // current folder); "file:" URLs become local paths.
    static Request parse(const QStringList &arguments, const QString &workingDir = QString());
};
