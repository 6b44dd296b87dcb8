// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// Looks at the settings file before QSettings may read it. QSettings opens
// whatever is at the path and reads all of it into memory: a FIFO there
// blocks the start for ever, a device or a folder is taken for an empty file
// that is later written over, and a bloated value costs hundreds of MiB at
// every start.
//
// The file is usable when it is a regular file (or a link to one) within
// fileBudget bytes, once every line larger than its key's budget has been
// moved out into a file of its own beside it. Nothing is written when the
// file cannot be used as a whole.
class SettingsFileGuard
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFileGuard)
public:
    // Far above what memdeck writes (two banks and their names, a few kB).
    static constexpr qint64 fileBudget = 4 * 1024 * 1024;
    // The memories' names and what the radio is known to hold, as JSON: a
    // few kB when full.
    static constexpr qint64 namesBudget = 512 * 1024;
    // Every other line: the banks' archives, the window's layout.
    static constexpr qint64 lineBudget = 1024 * 1024;

    // The budget of a key's line (the key as QSettings names it, its
    // ".unreadable" copies count as the key itself).
    static qint64 budgetOf(const QString &key);

    struct MovedLine
    {
        QString key;  // empty: a line that names no key
        QString file; // where it now is
        qint64 bytes = 0;
    };
    struct Result
    {
        bool usable = true;
        // Why it is not usable: a sentence naming the file.
        QString refusal;
        QList<MovedLine> moved;
    };

    // Missing is usable: QSettings makes the file on the first store.
    static Result check(const QString &path);
};
