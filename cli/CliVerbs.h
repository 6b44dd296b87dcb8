// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliFiles.h"
#include "cli/CliOptions.h"
#include "memory/model/RecordComparison.h"

#include <QCoreApplication>
#include <optional>

class CliOutput;
class CliRadio;
class CliSignals;
struct TransferPlan;
struct MemoryRef;

// memdeck-cli's verbs. Each returns its exit code and has told the user
// why on stderr when it is not 0 or 1.
class CliVerbs
{
    Q_DECLARE_TR_FUNCTIONS(CliVerbs)
public:
    CliVerbs(const CliOptions &options, CliOutput &out, CliSignals &interrupts);

    int run();

private:
    int backup();
    int restore();
    int convert();
    int diff();
    int compare(bool writeChanges);
    int detect();
    int info();

    // Reads a file named on the command line; the exit code when it fails.
    int readFile(const QString &path, CliFiles::Format format, int group,
                 CliFiles::Content *content);
    // The same for a file that goes to the radio: a kx1 file needs its group.
    int readFileToWrite(const QString &path, CliFiles::Content *content);
    // Reads the file named first on the command line for the radio, then
    // opens the radio with the file's memories in its banks; the exit code
    // when either fails.
    int openWithFile(std::optional<CliRadio> &radio, CliFiles::Content *content);
    // The memories a file covers, for a write.
    static QList<MemoryRef> refsOf(const CliFiles::Content &content);
    // Refused or asked about before anything is sent: the exit code, or
    // ExitDone to go on.
    int preflight(const TransferPlan &plan, const CliFiles::Content &content, bool askFirst,
                  const QString &question);
    // Reads what the radio holds where `content` has memories into the
    // runner's held banks and compares; the exit code of the read.
    int compareWithRadio(CliRadio &radio, const CliFiles::Content &content,
                         QList<ComparedMemory> *differing);
    // Asks on the terminal; false without one (then `refusal` is told).
    bool confirm(const QString &question);
    int finish(int code);

    const CliOptions &m_options;
    CliOutput &m_out;
    CliSignals &m_signals;
};
