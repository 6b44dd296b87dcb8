// SPDX-License-Identifier: GPL-3.0-or-later
// The verbs that talk to the radio: backup, restore, compare, write-changes, detect.
#include "cli/CliBackups.h"
#include "cli/CliOutput.h"
#include "cli/CliRadio.h"
#include "cli/CliSignals.h"
#include "cli/CliVerbs.h"
#include "link/LinkAddress.h"
#include "link/RadioFinder.h"
#include "link/SerialPortFacility.h"
#include "memory/store/BackupFolder.h"
#include "transfer/TransferPlanner.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>

namespace {

constexpr int FileGroups = TransferPlanner::FileGroups;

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
                       {QStringLiteral("storedChecked"), CliOutput::list(r.storedChecked)},
                       {QStringLiteral("storedUnchecked"), CliOutput::list(r.storedUnchecked)},
                       {QStringLiteral("notTouched"), CliOutput::list(r.notTouched)},
                       {QStringLiteral("stoppedAt"), r.stoppedAt}};
}

// Runs a write's plan and tells its outcome; the exit code.
int runWrite(CliRadio &radio, const TransferPlan &plan, CliOutput &out)
{
    const int code = radio.run(plan);
    radio.saveTraffic();
    out.object().insert(QStringLiteral("result"), resultObject(radio.result()));
    if (code == ExitDone)
        out.note(radio.result().message);
    return code;
}

// The radio detect found: a line of port, model, speed (none through a
// network port or rigctld) and round trip (none when it was not measured),
// and the same in the JSON object.
void reportFound(CliOutput &out, const QString &port, const QString &model, qint32 baudRate,
                 std::optional<double> roundTripMs)
{
    out.line(QStringList{port, model, baudRate > 0 ? QString::number(baudRate) : QString(),
                         roundTripMs ? QString::number(*roundTripMs, 'f', 3) : QString()}
                 .join(QLatin1Char('\t')));
    out.object().insert(QStringLiteral("port"), port);
    out.object().insert(QStringLiteral("model"), model);
    if (baudRate > 0)
        out.object().insert(QStringLiteral("baudRate"), baudRate);
    if (roundTripMs)
        out.object().insert(QStringLiteral("roundTripMs"), *roundTripMs);
}

} // namespace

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
        const bool kx = m_options.format == QLatin1String("kx");
        const QStringList exts = kx ? QStringList{QStringLiteral("kx3"), QStringLiteral("kx2")}
                                    : QStringList{QStringLiteral("csv")};
        const QString name =
            CliBackups::freshName(dir, radio.modelName(), QDateTime::currentDateTimeUtc(), exts);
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
            const QStringList removed = CliBackups::keepNewest(dir, m_options.keep);
            m_out.object().insert(QStringLiteral("removed"), CliOutput::list(removed));
        }
    }
    for (const QString &path : std::as_const(written))
        m_out.line(path);
    m_out.object().insert(QStringLiteral("model"), radio.modelName());
    m_out.object().insert(QStringLiteral("port"), radio.port());
    m_out.object().insert(QStringLiteral("files"), CliOutput::list(written));
    m_out.object().insert(QStringLiteral("bandMemories"), content.bandCount());
    m_out.object().insert(QStringLiteral("channels"), content.channelCount());
    return ExitDone;
}

int CliVerbs::readFileToWrite(const QString &path, CliFiles::Content *content)
{
    const CliFiles::Format format = CliFiles::formatOf(path);
    if (format == CliFiles::Format::Kx1 && m_options.group < 0) {
        m_out.error(tr("A kx1 file holds one memory group: give --group N."));
        return ExitUsage;
    }
    return readFile(path, format, m_options.group, content);
}

int CliVerbs::openWithFile(std::optional<CliRadio> &radio, CliFiles::Content *content)
{
    if (const int code = readFileToWrite(m_options.arguments.at(0), content))
        return code;
    radio.emplace(m_options, m_out, m_signals);
    if (const int code = radio->open())
        return code;
    radio->bands = content->bands;
    radio->groups = content->groups;
    return ExitDone;
}

int CliVerbs::restore()
{
    CliFiles::Content content;
    std::optional<CliRadio> opened;
    if (const int code = openWithFile(opened, &content))
        return code;
    CliRadio &radio = *opened;
    const QString path = m_options.arguments.at(0);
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
                          CliOutput::list({backup.bandFile, backup.channelFile}));
    if (m_signals.wasInterrupted()) {
        radio.saveTraffic();
        m_out.error(tr("Interrupted before anything was written."));
        return ExitInterrupted;
    }
    return runWrite(radio, plan, m_out);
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
    CliFiles::Content content;
    std::optional<CliRadio> opened;
    if (const int code = openWithFile(opened, &content))
        return code;
    CliRadio &radio = *opened;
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
    return runWrite(radio, plan, m_out);
}

int CliVerbs::detect()
{
    QList<RadioFinder::Port> ports;
    const QString typed = m_options.port;
    if (!typed.isEmpty() && LinkAddress::kindOf(typed) != LinkAddress::Kind::Serial) {
        // A network port or a rigctld has no speed to find: the link is
        // opened and probed.
        CliRadio radio(m_options, m_out, m_signals);
        if (const int code = radio.open())
            return code;
        reportFound(m_out, radio.port(), radio.modelName(), 0, radio.roundTrip() * 1000.0);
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
    // As Find Radio does: a logger's rigctld on this computer first, as
    // it may hold the radio's port.
    if (typed.isEmpty())
        finder.setRigctldAddress(
            QLatin1String(LinkAddress::RigctldScheme) +
            QStringLiteral("localhost:%1").arg(LinkAddress::RigctldDefaultPort));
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
                         // Baud 0: a rigctld, which has its own speed.
                         m_out.progress(baud > 0 ? tr("Trying %1 at %2 baud").arg(port).arg(baud)
                                                 : tr("Trying %1").arg(port),
                                        done, total);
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
    std::optional<double> roundTripMs;
    if (radio.open() == ExitDone)
        roundTripMs = radio.roundTrip() * 1000.0;
    // Through rigctld the speed is rigctld's own, not known here.
    reportFound(m_out, found->portName, found->model, found->baudRate, roundTripMs);
    return ExitDone;
}
