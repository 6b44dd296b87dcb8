// SPDX-License-Identifier: GPL-3.0-or-later
// The verbs on files (convert, diff, info) and what all verbs share; those
// that talk to the radio are in CliRadioVerbs.cpp.
#include "cli/CliVerbs.h"

#include "cli/CliOutput.h"
#include "cli/CliSignals.h"
#include "transfer/TransferPlanner.h"
#include "transfer/WritePreflight.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

CliVerbs::CliVerbs(const CliOptions &options, CliOutput &out, CliSignals &interrupts)
    : m_options(options), m_out(out), m_signals(interrupts)
{
}

int CliVerbs::run()
{
    m_out.object().insert(QStringLiteral("verb"), m_options.verb);
    const QString &v = m_options.verb;
    int code = ExitUsage;
    if (v == QLatin1String("backup"))
        code = backup();
    else if (v == QLatin1String("restore"))
        code = restore();
    else if (v == QLatin1String("convert"))
        code = convert();
    else if (v == QLatin1String("diff"))
        code = diff();
    else if (v == QLatin1String("compare"))
        code = compare(false);
    else if (v == QLatin1String("write-changes"))
        code = compare(true);
    else if (v == QLatin1String("detect"))
        code = detect();
    else if (v == QLatin1String("info"))
        code = info();
    return finish(code);
}

int CliVerbs::finish(int code)
{
    if (m_signals.wasInterrupted())
        code = ExitInterrupted;
    m_out.object().insert(QStringLiteral("exitCode"), code);
    m_out.printObject();
    return code;
}

int CliVerbs::readFile(const QString &path, CliFiles::Format format, int group,
                       CliFiles::Content *content)
{
    QString error;
    bool refused = false;
    if (!CliFiles::read(path, format, group, content, &error, &refused)) {
        m_out.error(error);
        return refused ? ExitRefused : ExitFile;
    }
    if (!content->notes.isEmpty())
        m_out.note(QStringLiteral("%1: %2").arg(path, content->notes));
    return ExitDone;
}

QList<MemoryRef> CliVerbs::refsOf(const CliFiles::Content &content)
{
    QList<MemoryRef> refs;
    if (content.hasBands)
        for (int b = 0; b < MemoryBank::BandCount; ++b)
            for (int s = 0; s < MemoryBank::BandSlots; ++s)
                refs.append({MemoryRef::Bank::Bands, b, s});
    for (int g = content.firstGroup; g <= content.lastGroup; ++g)
        for (int s = 0; s < MemoryBank::GroupSlots; ++s)
            refs.append({MemoryRef::Bank::Groups, g, s});
    return refs;
}

bool CliVerbs::confirm(const QString &question)
{
    if (isatty(STDIN_FILENO) != 1)
        return false;
    m_out.endProgress();
    fprintf(stderr, "%s [y/N] ", question.toLocal8Bit().constData());
    fflush(stderr);
    char answer[16] = {};
    if (!fgets(answer, sizeof answer, stdin))
        return false;
    return answer[0] == 'y' || answer[0] == 'Y';
}

int CliVerbs::preflight(const TransferPlan &plan, const CliFiles::Content &content, bool askFirst,
                        const QString &question)
{
    const WritePreflight check = WritePreflight::check(plan, content.bands, content.groups);
    if (check.isRefused()) {
        for (const QString &line : check.refusals)
            m_out.error(line);
        m_out.error(tr("Nothing was sent."));
        m_out.object().insert(QStringLiteral("refusals"), CliOutput::list(check.refusals));
        return ExitRefused;
    }
    for (const QString &line : check.questions)
        m_out.note(line);
    if (!askFirst && check.questions.isEmpty())
        return ExitDone;
    if (m_options.yes)
        return ExitDone;
    if (confirm(question))
        return ExitDone;
    if (isatty(STDIN_FILENO) != 1) {
        m_out.error(tr("This writes into the radio: give --yes to do it without a terminal."));
        return ExitUsage;
    }
    m_out.error(tr("Nothing was sent."));
    return ExitRefused;
}

int CliVerbs::convert()
{
    const QString in = m_options.arguments.at(0);
    const QString out = m_options.arguments.at(1);
    const CliFiles::Format from =
        m_options.from.isNull() ? CliFiles::formatOf(in) : CliFiles::formatNamed(m_options.from);
    if (!m_options.from.isNull() && from == CliFiles::Format::Unknown) {
        m_out.error(tr("--from takes memdeck, chirp, kx1, kx2 or kx3."));
        return ExitUsage;
    }
    CliFiles::Format to = CliFiles::formatNamed(m_options.to);
    if (m_options.to.isNull()) {
        const QString suffix = QFileInfo(out).suffix().toLower();
        to = suffix == QLatin1String("csv") ? CliFiles::Format::Memdeck
                                            : CliFiles::formatNamed(suffix);
    }
    if (to == CliFiles::Format::Unknown) {
        m_out.error(
            tr("%1: no format to write; give --to memdeck, chirp, kx1, kx2 or kx3.").arg(out));
        return ExitUsage;
    }
    CliFiles::Content content;
    if (const int code = readFile(in, from, m_options.group, &content))
        return code;
    QString error;
    if (!CliFiles::write(out, to, content, m_options.group, &error)) {
        m_out.error(error);
        return ExitFile;
    }
    m_out.line(out);
    m_out.object().insert(QStringLiteral("from"), CliFiles::name(content.format));
    m_out.object().insert(QStringLiteral("to"), CliFiles::name(to));
    m_out.object().insert(QStringLiteral("file"), out);
    return ExitDone;
}

int CliVerbs::diff()
{
    CliFiles::Content a, b;
    for (int i = 0; i < 2; ++i) {
        const QString path = m_options.arguments.at(i);
        if (const int code =
                readFile(path, CliFiles::formatOf(path), m_options.group, i == 0 ? &a : &b))
            return code;
    }
    const bool names =
        (a.format == CliFiles::Format::Memdeck || a.format == CliFiles::Format::Chirp) &&
        (b.format == CliFiles::Format::Memdeck || b.format == CliFiles::Format::Chirp);
    const RecordComparison::Rule rule =
        names ? RecordComparison::Rule::Exact : RecordComparison::Rule::Values;
    const int first = std::max(a.firstGroup, b.firstGroup);
    const int last = std::min(a.lastGroup, b.lastGroup);
    const bool bands = a.hasBands && b.hasBands;
    if (!bands && last < first) {
        m_out.error(tr("%1 and %2 hold no memories in common.")
                        .arg(m_options.arguments.at(0), m_options.arguments.at(1)));
        return ExitFile;
    }
    QList<ComparedMemory> differing;
    if (bands)
        differing = RecordComparison::between(BankKind::Bands, a.bands, b.bands, 0,
                                              MemoryBank::BandCount - 1, rule);
    differing += RecordComparison::between(BankKind::Groups, a.groups, b.groups, first, last, rule);
    m_out.differences(differing, rule, false);
    return differing.isEmpty() ? ExitDone : ExitDifferences;
}

int CliVerbs::info()
{
    const QString path = m_options.arguments.at(0);
    CliFiles::Content content;
    const CliFiles::Format format = CliFiles::formatOf(path);
    if (const int code = readFile(path, format, m_options.group, &content))
        return code;
    MemoryBank bands = content.bands;
    MemoryBank groups = content.groups;
    const WritePreflight check = WritePreflight::check(
        TransferPlanner::writeMemories(bands, groups, refsOf(content), true), bands, groups);
    m_out.line(QStringLiteral("kind\t%1").arg(CliFiles::name(content.format)));
    if (content.hasBands)
        m_out.line(QStringLiteral("bandMemories\t%1").arg(content.bandCount()));
    if (content.hasGroups()) {
        m_out.line(QStringLiteral("groups\t%1-%2").arg(content.firstGroup).arg(content.lastGroup));
        m_out.line(QStringLiteral("channels\t%1").arg(content.channelCount()));
    }
    for (const QString &line : check.refusals)
        m_out.line(QStringLiteral("refused\t%1").arg(line));
    for (const QString &line : check.questions)
        m_out.line(QStringLiteral("asks\t%1").arg(line));
    QJsonObject &o = m_out.object();
    o.insert(QStringLiteral("kind"), CliFiles::name(content.format));
    if (content.hasBands)
        o.insert(QStringLiteral("bandMemories"), content.bandCount());
    if (content.hasGroups()) {
        o.insert(QStringLiteral("firstGroup"), content.firstGroup);
        o.insert(QStringLiteral("lastGroup"), content.lastGroup);
        o.insert(QStringLiteral("channels"), content.channelCount());
    }
    o.insert(QStringLiteral("refused"), CliOutput::list(check.refusals));
    o.insert(QStringLiteral("asks"), CliOutput::list(check.questions));
    return check.isRefused() ? ExitRefused : ExitDone;
}
