// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliVerbs.h"

#include "cli/CliOutput.h"
#include "cli/CliRadio.h"
#include "cli/CliSignals.h"
#include "link/RadioFinder.h"
#include "link/SerialPortFacility.h"
#include "memory/store/BackupFolder.h"
#include "memory/store/Settings.h"
#include "transfer/TransferPlanner.h"
#include "transfer/WritePreflight.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int FileGroups = TransferPlanner::FileGroups;

QJsonArray jsonList(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

QString outcomeName(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::Done:
        return QStringLiteral("done");
    case TransferOutcome::Refused:
        return QStringLiteral("refused");
    case TransferOutcome::NoRadio:
        return QStringLiteral("no-radio");
    case TransferOutcome::NoReply:
        return QStringLiteral("no-reply");
    case TransferOutcome::LinkLost:
        return QStringLiteral("link-lost");
    case TransferOutcome::Cancelled:
        return QStringLiteral("cancelled");
    case TransferOutcome::CheckFailed:
        return QStringLiteral("check-failed");
    }
    return QString();
}

// The outcome of a write, for the JSON object.
QJsonObject resultObject(const TransferResult &r)
{
    return QJsonObject{{QStringLiteral("outcome"), outcomeName(r.outcome)},
                       {QStringLiteral("message"), r.message},
                       {QStringLiteral("storedChecked"), jsonList(r.storedChecked)},
                       {QStringLiteral("storedUnchecked"), jsonList(r.storedUnchecked)},
                       {QStringLiteral("notTouched"), jsonList(r.notTouched)},
                       {QStringLiteral("stoppedAt"), r.stoppedAt}};
}

// The names memdeck-cli gives its backups: "<model>-<UTC time>[-n].<ext>".
const QRegularExpression &backupName()
{
    static const QRegularExpression re(
        QStringLiteral("^(K3|KX3)-(\\d{8}T\\d{6}Z)(?:-(\\d+))?\\.(csv|kx3|kx2)$"));
    return re;
}

} // namespace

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
        m_out.object().insert(QStringLiteral("refusals"), jsonList(check.refusals));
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

int CliVerbs::backup()
{
    CliRadio radio(m_options, m_out, m_signals);
    if (const int code = radio.open())
        return code;
    const int code = radio.run(TransferPlanner::readEverything(radio.bands, radio.groups));
    radio.saveTraffic();
    if (code != ExitDone)
        return code;
    CliFiles::Content content;
    content.format = CliFiles::Format::Memdeck;
    content.bands = radio.bands;
    content.groups = radio.groups;
    content.hasBands = true;
    content.firstGroup = 0;
    content.lastGroup = FileGroups - 1;

    QStringList written;
    QString error;
    if (!m_options.output.isNull()) {
        const QString suffix = QFileInfo(m_options.output).suffix().toLower();
        CliFiles::Format format = CliFiles::formatNamed(suffix);
        if (m_options.format == QLatin1String("csv") || format == CliFiles::Format::Unknown)
            format = CliFiles::Format::Memdeck;
        if (!CliFiles::write(m_options.output, format, content, -1, &error)) {
            m_out.error(error);
            return ExitFile;
        }
        written << m_options.output;
    } else {
        const QString dir = m_options.dir.isNull() ? QDir::currentPath() : m_options.dir;
        if (!QDir().mkpath(dir)) {
            m_out.error(tr("%1: the folder could not be made.").arg(dir));
            return ExitFile;
        }
        const QString stem = QStringLiteral("%1-%2").arg(
            radio.modelName(),
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
        const bool kx = m_options.format == QLatin1String("kx");
        const QStringList exts = kx ? QStringList{QStringLiteral("kx3"), QStringLiteral("kx2")}
                                    : QStringList{QStringLiteral("csv")};
        // Two backups in one second get a number rather than replace each other.
        QString name = stem;
        for (int n = 2;; ++n) {
            const bool taken = std::any_of(exts.begin(), exts.end(), [&](const QString &e) {
                return QFileInfo::exists(QDir(dir).filePath(name + QLatin1Char('.') + e));
            });
            if (!taken)
                break;
            name = QStringLiteral("%1-%2").arg(stem).arg(n);
        }
        for (const QString &ext : exts) {
            const QString path = QDir(dir).filePath(name + QLatin1Char('.') + ext);
            if (!CliFiles::write(path, CliFiles::formatNamed(ext), content, -1, &error)) {
                m_out.error(error);
                for (const QString &done : std::as_const(written))
                    QFile::remove(done);
                return ExitFile;
            }
            written << path;
        }
        if (m_options.keep > 0) {
            // Newest first: by time, then by the number of a second one.
            struct Kept
            {
                QString key;
                QStringList files;
            };
            QList<Kept> found;
            const QStringList names = QDir(dir).entryList(QDir::Files);
            for (const QString &file : names) {
                const QRegularExpressionMatch m = backupName().match(file);
                if (!m.hasMatch())
                    continue;
                const QString key =
                    m.captured(2) +
                    QStringLiteral("-%1").arg(m.captured(3).toInt(), 6, 10, QLatin1Char('0')) +
                    m.captured(1);
                auto it = std::find_if(found.begin(), found.end(),
                                       [&](const Kept &k) { return k.key == key; });
                if (it == found.end())
                    found.append({key, {file}});
                else
                    it->files << file;
            }
            std::sort(found.begin(), found.end(),
                      [](const Kept &a, const Kept &b) { return a.key > b.key; });
            QStringList removed;
            for (int i = m_options.keep; i < found.size(); ++i)
                for (const QString &file : std::as_const(found[i].files))
                    if (QFile::remove(QDir(dir).filePath(file)))
                        removed << QDir(dir).filePath(file);
            m_out.object().insert(QStringLiteral("removed"), jsonList(removed));
        }
    }
    for (const QString &path : std::as_const(written))
        m_out.line(path);
    m_out.object().insert(QStringLiteral("model"), radio.modelName());
    m_out.object().insert(QStringLiteral("port"), radio.port());
    m_out.object().insert(QStringLiteral("files"), jsonList(written));
    m_out.object().insert(QStringLiteral("bandMemories"), content.bandCount());
    m_out.object().insert(QStringLiteral("channels"), content.channelCount());
    return ExitDone;
}

int CliVerbs::restore()
{
    const QString path = m_options.arguments.at(0);
    const CliFiles::Format format = CliFiles::formatOf(path);
    if (format == CliFiles::Format::Kx1 && m_options.group < 0) {
        m_out.error(tr("A kx1 file holds one memory group: give --group N."));
        return ExitUsage;
    }
    CliFiles::Content content;
    if (const int code = readFile(path, format, m_options.group, &content))
        return code;
    CliRadio radio(m_options, m_out, m_signals);
    if (const int code = radio.open())
        return code;
    radio.bands = content.bands;
    radio.groups = content.groups;
    const QList<MemoryRef> refs = refsOf(content);
    const TransferPlan plan =
        TransferPlanner::writeMemories(radio.bands, radio.groups, refs, radio.checks());
    if (m_options.dryRun) {
        QList<ComparedMemory> differing;
        const int code = compareWithRadio(radio, content, &differing);
        radio.saveTraffic();
        if (code != ExitDone)
            return code;
        m_out.differences(differing, RecordComparison::Rule::RadioHolds, true);
        return differing.isEmpty() ? ExitDone : ExitDifferences;
    }
    if (const int code = preflight(plan, content, true,
                                   tr("Write %1 memories from %2 into the radio on %3?")
                                       .arg(refs.size())
                                       .arg(path, radio.port())))
        return code;

    // What the radio holds first, kept as a backup in the desktop's folder,
    // as the window's Write Everything does.
    int code = radio.run(TransferPlanner::compareEverything(radio.bands, radio.groups));
    if (code != ExitDone) {
        radio.saveTraffic();
        m_out.error(tr("Nothing was written: what the radio held could not be read first."));
        return code;
    }
    BackupFolder folder(BackupFolder::defaultDir());
    const QString problem =
        folder.save(radio.transfer().runner().heldBands(), radio.transfer().runner().heldGroups());
    const QList<BackupFolder::Entry> entries = folder.list();
    if (!problem.isEmpty() || entries.isEmpty()) {
        radio.saveTraffic();
        m_out.error(tr("Nothing was written: what the radio held could not be kept as a backup "
                       "(%1).")
                        .arg(problem));
        return ExitFile;
    }
    const BackupFolder::Entry &backup = entries.first();
    m_out.line(backup.bandFile);
    m_out.line(backup.channelFile);
    m_out.object().insert(QStringLiteral("backup"),
                          jsonList({backup.bandFile, backup.channelFile}));
    if (m_signals.wasInterrupted()) {
        radio.saveTraffic();
        m_out.error(tr("Interrupted before anything was written."));
        return ExitInterrupted;
    }
    code = radio.run(plan);
    radio.saveTraffic();
    m_out.object().insert(QStringLiteral("result"), resultObject(radio.result()));
    if (code == ExitDone)
        m_out.note(radio.result().message);
    return code;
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

int CliVerbs::compareWithRadio(CliRadio &radio, const CliFiles::Content &content,
                               QList<ComparedMemory> *differing)
{
    const bool oneGroup = !content.hasBands && content.firstGroup == content.lastGroup;
    const TransferPlan plan = oneGroup
                                  ? TransferPlanner::compareGroup(radio.groups, content.firstGroup)
                                  : TransferPlanner::compareEverything(radio.bands, radio.groups);
    const int code = radio.run(plan);
    if (code != ExitDone)
        return code;
    const TransferRunner &runner = radio.transfer().runner();
    differing->clear();
    if (content.hasBands)
        *differing = RecordComparison::between(BankKind::Bands, content.bands, runner.heldBands(),
                                               0, MemoryBank::BandCount - 1,
                                               RecordComparison::Rule::RadioHolds);
    *differing += RecordComparison::between(BankKind::Groups, content.groups, runner.heldGroups(),
                                            content.firstGroup, content.lastGroup,
                                            RecordComparison::Rule::RadioHolds);
    return ExitDone;
}

int CliVerbs::compare(bool writeChanges)
{
    const QString path = m_options.arguments.at(0);
    const CliFiles::Format format = CliFiles::formatOf(path);
    if (format == CliFiles::Format::Kx1 && m_options.group < 0) {
        m_out.error(tr("A kx1 file holds one memory group: give --group N."));
        return ExitUsage;
    }
    CliFiles::Content content;
    if (const int code = readFile(path, format, m_options.group, &content))
        return code;
    CliRadio radio(m_options, m_out, m_signals);
    if (const int code = radio.open())
        return code;
    radio.bands = content.bands;
    radio.groups = content.groups;
    QList<ComparedMemory> differing;
    int code = compareWithRadio(radio, content, &differing);
    if (code != ExitDone) {
        radio.saveTraffic();
        return code;
    }
    m_out.differences(differing, RecordComparison::Rule::RadioHolds, true);
    if (!writeChanges || m_options.dryRun || differing.isEmpty()) {
        radio.saveTraffic();
        return differing.isEmpty() ? ExitDone : ExitDifferences;
    }
    QList<MemoryRef> refs;
    for (const ComparedMemory &m : std::as_const(differing))
        refs.append({m.bank == BankKind::Bands ? MemoryRef::Bank::Bands : MemoryRef::Bank::Groups,
                     m.list, m.slot});
    const TransferPlan plan =
        TransferPlanner::writeMemories(radio.bands, radio.groups, refs, radio.checks());
    if ((code = preflight(plan, content, false,
                          refs.size() == 1
                              ? tr("Write 1 memory into the radio?")
                              : tr("Write %1 memories into the radio?").arg(refs.size()))) !=
        ExitDone) {
        radio.saveTraffic();
        return code;
    }
    code = radio.run(plan);
    radio.saveTraffic();
    m_out.object().insert(QStringLiteral("result"), resultObject(radio.result()));
    if (code == ExitDone)
        m_out.note(radio.result().message);
    return code;
}

int CliVerbs::detect()
{
    QList<RadioFinder::Port> ports;
    const QString typed = m_options.port;
    const bool network = typed.contains(QLatin1Char(':')) && !typed.startsWith(QLatin1Char('/'));
    if (network) {
        // A network port has no speed to find: the link is opened and probed.
        CliRadio radio(m_options, m_out, m_signals);
        if (const int code = radio.open())
            return code;
        m_out.line(QStringList{radio.port(), radio.modelName(), QString(),
                               QString::number(radio.roundTrip() * 1000.0, 'f', 1)}
                       .join(QLatin1Char('\t')));
        m_out.object().insert(QStringLiteral("port"), radio.port());
        m_out.object().insert(QStringLiteral("model"), radio.modelName());
        m_out.object().insert(QStringLiteral("roundTripMs"), radio.roundTrip() * 1000.0);
        return ExitDone;
    }
    auto *facility = new SerialPortFacility;
    if (!typed.isEmpty()) {
        ports.append(
            {typed, typed.startsWith(QLatin1Char('/')) ? typed : QStringLiteral("/dev/") + typed});
    } else {
        for (const SerialPortEntry &e : facility->availablePorts())
            ports.append({e.name, e.devicePath});
    }
    EventLoopClock clock;
    RadioFinder finder(facility, clock);
    QEventLoop loop;
    std::optional<RadioFinder::Found> found;
    QStringList problems;
    QObject::connect(&finder, &RadioFinder::found, &loop, [&](const RadioFinder::Found &f) {
        found = f;
        loop.quit();
    });
    QObject::connect(&finder, &RadioFinder::notFound, &loop, [&](const QStringList &p) {
        problems = p;
        loop.quit();
    });
    QObject::connect(&finder, &RadioFinder::trying, &loop,
                     [this](const QString &port, qint32 baud, int done, int total) {
                         m_out.progress(tr("Trying %1 at %2 baud").arg(port).arg(baud), done,
                                        total);
                     });
    QObject::connect(&m_signals, &CliSignals::interrupted, &loop, [&] {
        finder.cancel();
        loop.quit();
    });
    finder.start(ports);
    if (finder.isRunning())
        loop.exec();
    m_out.endProgress();
    if (m_signals.wasInterrupted())
        return ExitInterrupted;
    if (!found) {
        for (const QString &p : std::as_const(problems))
            m_out.error(
                p.contains(QLatin1Char(':')) ? p : tr("%1: the port could not be opened.").arg(p));
        m_out.error(ports.size() == 1
                        ? tr("No radio answered on %1.").arg(ports.first().name)
                        : tr("No radio answered on any of %1 ports.").arg(ports.size()));
        return ExitNoRadio;
    }
    // The round trip, as the link measures it at the speed found.
    CliOptions probe = m_options;
    probe.port = found->portName;
    CliRadio radio(probe, m_out, m_signals);
    const int code = radio.open();
    const double rtt = code == ExitDone ? radio.roundTrip() * 1000.0 : 0.0;
    m_out.line(QStringList{found->portName, found->model, QString::number(found->baudRate),
                           code == ExitDone ? QString::number(rtt, 'f', 1) : QString()}
                   .join(QLatin1Char('\t')));
    m_out.object().insert(QStringLiteral("port"), found->portName);
    m_out.object().insert(QStringLiteral("model"), found->model);
    m_out.object().insert(QStringLiteral("baudRate"), found->baudRate);
    if (code == ExitDone)
        m_out.object().insert(QStringLiteral("roundTripMs"), rtt);
    return ExitDone;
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
    o.insert(QStringLiteral("refused"), jsonList(check.refusals));
    o.insert(QStringLiteral("asks"), jsonList(check.questions));
    return check.isRefused() ? ExitRefused : ExitDone;
}
