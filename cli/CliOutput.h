// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/RecordComparison.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// Where memdeck-cli's words go: results on stdout (lines, or one JSON object
// with --json), errors on stderr one line each, progress on stderr only
// when it is a terminal or -v asked for it, never with -q.
class CliOutput
{
public:
    CliOutput(bool json, bool quiet, bool verbose);
    ~CliOutput();

    bool json() const { return m_json; }

    void line(const QString &text);  // stdout; not with --json
    void error(const QString &text); // stderr, one line; and under "errors" in the JSON
    void note(const QString &text);  // stderr unless -q
    void progress(const QString &step, int done, int total);
    void endProgress();

    // Differences as tab-separated lines (~ + -), or into the JSON object
    // under "differences". `swapped`: the compared memory's radio side is
    // the old value (compare and write-changes: radio, then file).
    void differences(const QList<ComparedMemory> &memories, RecordComparison::Rule rule,
                     bool swapped);

    static QJsonArray list(const QStringList &texts);

    // The verb's JSON object, printed at the end with --json.
    QJsonObject &object() { return m_object; }
    void printObject();

private:
    bool m_json;
    bool m_quiet;
    bool m_progress;
    bool m_progressTty;
    bool m_progressShown = false;
    QJsonObject m_object;
};
