// SPDX-License-Identifier: GPL-3.0-or-later
// memdeck-cli as a user runs it: its own process, the simulated radio on a
// pseudo-terminal, files in a folder of its own.
#include "memory/archive/MemoryFile.h"
#include "memory/model/FrequencyPolicy.h"
#include "memory/text/ChirpCsv.h"
#include "memory/text/MemdeckCsv.h"
#include "support/Rigctld.h"
#include "support/SimulatedRadio.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <stdlib.h>
#include <unistd.h>

using Sim = SimulatedRadio;

namespace {

struct Ran
{
    int code = -1;
    QString out;
    QString err;
};

// What the test puts into the radio and the files: every memory in its
// band (bands) or spread over the HF bands (channels), plain modes.
Sim::VfoState bandVfos(int band, int slot)
{
    const double low = FrequencyPolicy::memoryBands().at(band).lowKHz;
    const qint64 hz = qint64((low + 1.0 + slot) * 1000.0);
    return {hz, hz + 500, 1 + (band + slot) % 3, 1 + slot % 3, 0, slot == 1};
}

Sim::VfoState channelVfos(int channel)
{
    const qint64 hz = 7000000 + 1000 * channel;
    return {hz, hz + 2000, 1 + channel % 3, 1 + (channel + 1) % 3, 0, channel % 7 == 0};
}

// The radio's mode codes 1 LSB, 2 USB, 3 CW as mode indexes.
qint64 modeIndex(int code)
{
    return code == 3 ? 0 : code;
}

MemoryDataSet recordOf(const Sim::VfoState &v)
{
    MemoryDataSet r;
    r.setFrequencyA(double(v.frequencyA) / 1000.0);
    r.setFrequencyB(double(v.frequencyB) / 1000.0);
    r.setModeA(modeIndex(v.modeA));
    r.setModeB(modeIndex(v.modeB));
    r.setSplit(v.split);
    return r;
}

bool same(const MemoryDataSet &r, const Sim::Channel &c)
{
    return !c.empty && r.frequencyA() * 1000.0 == double(c.vfos.frequencyA) &&
           r.frequencyB() * 1000.0 == double(c.vfos.frequencyB) &&
           r.modeA() == modeIndex(c.vfos.modeA) && r.modeB() == modeIndex(c.vfos.modeB) &&
           r.split() == c.vfos.split;
}

void fillRadio(Sim &sim, int offset = 0)
{
    for (int b = 0; b < Sim::BandCount; ++b)
        for (int s = 0; s < 4; ++s)
            sim.setChannel(Sim::quickChannel(b, s),
                           Sim::Channel::stored(bandVfos(b, (s + offset) % 4)));
    for (int n = 0; n < 100; ++n)
        sim.setChannel(n, Sim::Channel::stored(channelVfos(n + offset)));
}

void fillBanks(MemoryBank &bands, MemoryBank &groups, int offset = 0)
{
    for (int b = 0; b < MemoryBank::BandCount; ++b)
        for (int s = 0; s < MemoryBank::BandSlots; ++s)
            bands.record(b, s) = recordOf(bandVfos(b, (s + offset) % 4));
    for (int n = 0; n < 100; ++n)
        groups.record(n / 10, n % 10) = recordOf(channelVfos(n + offset));
}

bool writeBytes(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void backupHoldsTheRadio();
    void backupOverTheNetwork();
    void backupKeepsTheNewest();
    void desktopSettingsAreReadNeverWritten();
    void detectFindsTheRadio();
    void restoreKeepsWhatTheRadioHeldFirst();
    void restoreWithoutTerminalOrYesIsRefused();
    void restoreAsksOnTheTerminal_data();
    void restoreAsksOnTheTerminal();
    void convertRoundTrips_data();
    void convertRoundTrips();
    void diffExitCodes();
    void compareAndWriteChanges();
    void silentRadio();
    void refusedFile_data();
    void refusedFile();
    void interruptedRestore();
    void secondSignalEndsAtOnce();
    void wrongModelIsRefused();
    void jsonShape();
    void backupThroughRigctld();
    void detectNamesTheRigctldLink();
    void writeChangesThroughRigctldAreChecked();

private:
    // Starts memdeck-cli; the caller waits.
    QProcess *start(const QStringList &arguments,
                    const std::function<void(QProcess &)> &setUp = nullptr);
    Ran finish(QProcess *process, int timeoutMs = 120000);
    Ran run(const QStringList &arguments) { return finish(start(arguments)); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Sample files of every format from banks filled by fillBanks.
    void writeSamples();
    // Debian's rigctld with Hamlib's K3 driver on the simulated radio's
    // pty; empty when it is up, else why the test is skipped or fails.
    QString startRigctld();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Rigctld> m_rigctld;
    std::unique_ptr<Sim> m_sim;
};

void TestCli::init()
{
    m_rigctld.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_sim = std::make_unique<Sim>(Sim::Model::K3);
    if (!m_sim->isValid())
        QSKIP("no pseudo-terminal available");
}

QProcess *TestCli::start(const QStringList &arguments, const std::function<void(QProcess &)> &setUp)
{
    auto *p = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The user's settings and backups in the test's own folder.
    env.insert(QStringLiteral("HOME"), m_dir->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("C"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_dir->path());
    if (setUp)
        setUp(*p);
    p->start(QStringLiteral(MEMDECK_CLI), arguments);
    return p;
}

Ran TestCli::finish(QProcess *p, int timeoutMs)
{
    // The radio answers only while this thread runs its events.
    QSignalSpy done(p, &QProcess::finished);
    if (p->state() != QProcess::NotRunning && done.isEmpty())
        done.wait(timeoutMs);
    Ran r;
    r.code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1;
    r.out = QString::fromUtf8(p->readAllStandardOutput());
    r.err = QString::fromUtf8(p->readAllStandardError());
    p->deleteLater();
    return r;
}

void TestCli::writeSamples()
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fillBanks(bands, groups);
    QVERIFY(writeBytes(path(QStringLiteral("all.csv")), MemdeckCsv::writeAll(bands, groups)));
    QVERIFY(writeBytes(path(QStringLiteral("chirp.csv")), ChirpCsv::write(groups, 0, 9)));
    QVERIFY(writeBytes(path(QStringLiteral("group.kx1")), MemoryFile::encode(MemoryFile::numberList(
                                                              MemoryFileKind::Group, groups, 3))));
    QVERIFY(writeBytes(path(QStringLiteral("groups.kx2")),
                       MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllGp, groups))));
    QVERIFY(writeBytes(path(QStringLiteral("bands.kx3")),
                       MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllBand, bands))));
}

void TestCli::backupHoldsTheRadio()
{
    fillRadio(*m_sim);
    const Ran r = run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("backup"),
                       QStringLiteral("-d"), path(QStringLiteral("backups"))});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(QFileInfo(lines.first())
                 .fileName()
                 .contains(QRegularExpression(QStringLiteral("^K3-\\d{8}T\\d{6}Z\\.csv$"))),
             qPrintable(lines.first()));
    MemoryImport imported;
    ImportProblem problem;
    QVERIFY(MemdeckCsv::read(bytesOf(lines.first()), &imported, &problem));
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    imported.applyTo(bands, groups);
    int equal = 0;
    for (int b = 0; b < Sim::BandCount; ++b)
        for (int s = 0; s < 4; ++s)
            equal += same(bands.record(b, s), m_sim->channel(Sim::quickChannel(b, s))) ? 1 : 0;
    for (int n = 0; n < 100; ++n)
        equal += same(groups.record(n / 10, n % 10), m_sim->channel(n)) ? 1 : 0;
    QCOMPARE(equal, 144);
    // Nothing stored: a backup only reads.
    QVERIFY(m_sim->commandLog().filter(QStringLiteral("SW")).isEmpty());
    // Redirected and without -v: no progress, nothing on stderr at all.
    QCOMPARE(r.err, QString());
}

void TestCli::backupOverTheNetwork()
{
    fillRadio(*m_sim);
    if (!m_sim->listen())
        QSKIP("no loopback port to listen on");
    const Ran r =
        run({QStringLiteral("--port"), m_sim->address(), QStringLiteral("--json"),
             QStringLiteral("backup"), QStringLiteral("-o"), path(QStringLiteral("n.csv"))});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(o.value(QLatin1String("port")).toString(), m_sim->address());
    QCOMPARE(o.value(QLatin1String("channels")).toInt(), 100);
    QCOMPARE(o.value(QLatin1String("bandMemories")).toInt(), 44);
}

void TestCli::backupKeepsTheNewest()
{
    fillRadio(*m_sim);
    const QDir dir(path(QStringLiteral("backups")));
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QStringList before{QStringLiteral("K3-20260101T000000Z.csv"),
                             QStringLiteral("KX3-20260102T000000Z.kx3"),
                             QStringLiteral("KX3-20260102T000000Z.kx2"),
                             QStringLiteral("K3-20260103T000000Z.csv"),
                             QStringLiteral("K3-20260103T000000Z-2.csv"),
                             QStringLiteral("notes.csv"),
                             QStringLiteral("K3-mine.csv")};
    for (const QString &name : before)
        QVERIFY(writeBytes(dir.filePath(name), "x"));
    const Ran r =
        run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("--traffic"),
             path(QStringLiteral("traffic.txt")), QStringLiteral("backup"), QStringLiteral("-d"),
             dir.path(), QStringLiteral("--keep"), QStringLiteral("3")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The new one and the two newest before it; the user's own files stay.
    QStringList left = dir.entryList(QDir::Files);
    left.removeAll(QFileInfo(r.out.trimmed()).fileName());
    QCOMPARE(left, (QStringList{QStringLiteral("K3-20260103T000000Z-2.csv"),
                                QStringLiteral("K3-20260103T000000Z.csv"),
                                QStringLiteral("K3-mine.csv"), QStringLiteral("notes.csv")}));
    // What went to the radio and came back, as Radio Traffic shows it.
    QVERIFY(bytesOf(path(QStringLiteral("traffic.txt"))).contains("MC143;"));
}

void TestCli::desktopSettingsAreReadNeverWritten()
{
    fillRadio(*m_sim);
    QVERIFY(QDir().mkpath(path(QStringLiteral("config/memdeck"))));
    const QString conf = path(QStringLiteral("config/memdeck/memdeck.conf"));
    // The desktop's port and banks; the CLI takes the port and leaves the rest.
    const QByteArray settings = "[General]\nPortName=" + m_sim->devicePath().toUtf8() +
                                "\nAllBandMemories=@ByteArray(not touched)\n";
    QVERIFY(writeBytes(conf, settings));
    const Ran r =
        run({QStringLiteral("backup"), QStringLiteral("-o"), path(QStringLiteral("b.csv"))});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(bytesOf(conf), settings);
    QCOMPARE(QDir(path(QStringLiteral("config/memdeck"))).entryList(QDir::Files),
             QStringList{QStringLiteral("memdeck.conf")});
}

void TestCli::detectFindsTheRadio()
{
    const Ran r = run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("detect")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList fields = r.out.trimmed().split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), m_sim->devicePath());
    QCOMPARE(fields.at(1), QStringLiteral("K3"));
    QCOMPARE(fields.at(2), QStringLiteral("38400"));
    QVERIFY2(fields.at(3).toDouble() > 0.0, qPrintable(r.out + r.err));
}

void TestCli::restoreKeepsWhatTheRadioHeldFirst()
{
    fillRadio(*m_sim, 1);
    writeSamples();
    const Sim::Channel before = m_sim->channel(0);
    const Ran r = run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("restore"),
                       path(QStringLiteral("groups.kx2")), QStringLiteral("--yes")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith(path(QStringLiteral("data/memdeck/backups/"))));
    // The backup holds what the radio held before.
    QVariantList numbers;
    QString error;
    QVERIFY(MemoryFile::decode(MemoryFileKind::AllGp, bytesOf(lines.at(1)), &numbers, &error));
    MemoryBank held = MemoryBank::emptyGpBank();
    MemoryFile::apply(MemoryFileKind::AllGp, numbers, held);
    QVERIFY(same(held.record(0, 0), before));
    // The radio holds the file's channels; the band memories are untouched.
    for (int n = 0; n < 100; ++n)
        QVERIFY2(same(recordOf(channelVfos(n)), m_sim->channel(n)), qPrintable(QString::number(n)));
    QCOMPARE(m_sim->channel(Sim::quickChannel(0, 0)).vfos, bandVfos(0, 1));
    QVERIFY2(r.err.contains(QLatin1String("checked")), qPrintable(r.err));
}

void TestCli::restoreWithoutTerminalOrYesIsRefused()
{
    fillRadio(*m_sim, 1);
    writeSamples();
    const Ran r = run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("restore"),
                       path(QStringLiteral("groups.kx2"))});
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.contains(QLatin1String("--yes")));
    QVERIFY(m_sim->commandLog().filter(QStringLiteral("MC")).isEmpty());
    // A kx1 file says which group only with --group.
    QCOMPARE(run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("restore"),
                  path(QStringLiteral("group.kx1")), QStringLiteral("--yes")})
                 .code,
             2);
}

void TestCli::restoreAsksOnTheTerminal_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("code");
    QTest::newRow("yes") << QByteArray("y\n") << 0;
    QTest::newRow("no") << QByteArray("\n") << 5;
}

void TestCli::restoreAsksOnTheTerminal()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, code);
    fillRadio(*m_sim, 1);
    writeSamples();
    // The user's terminal: a pseudo-terminal for stdin and stderr.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    const QString terminal = QString::fromLocal8Bit(ptsname(master));
    QProcess *p = start({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("restore"),
                         path(QStringLiteral("groups.kx2"))},
                        [&](QProcess &process) {
                            process.setStandardInputFile(terminal);
                            process.setStandardErrorFile(terminal);
                        });
    QByteArray shown;
    bool answered = false;
    QSocketNotifier notifier(master, QSocketNotifier::Read);
    connect(&notifier, &QSocketNotifier::activated, this, [&] {
        char buffer[4096];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) {
            notifier.setEnabled(false);
            return;
        }
        shown.append(buffer, n);
        if (!answered && shown.contains("[y/N]")) {
            answered = true;
            QCOMPARE(::write(master, answer.constData(), size_t(answer.size())),
                     ssize_t(answer.size()));
        }
    });
    const Ran r = finish(p);
    ::close(master);
    QVERIFY2(answered, shown.constData());
    QVERIFY(shown.contains("Write 100 memories from "));
    QCOMPARE(r.code, code);
    if (code == 0) {
        // On a terminal the progress shows, one line written over.
        QVERIFY2(shown.contains("\rWriting channel 5"), shown.right(300).constData());
        QVERIFY(same(recordOf(channelVfos(0)), m_sim->channel(0)));
    } else {
        QVERIFY(shown.contains("Nothing was sent."));
        QVERIFY(m_sim->commandLog().filter(QStringLiteral("SW")).isEmpty());
    }
}

void TestCli::convertRoundTrips_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("code");       // of the first conversion
    QTest::addColumn<bool>("identical"); // the round trip's bytes; else equal where both hold
    const QStringList files{QStringLiteral("all.csv"), QStringLiteral("chirp.csv"),
                            QStringLiteral("group.kx1"), QStringLiteral("groups.kx2"),
                            QStringLiteral("bands.kx3")};
    const QStringList exts{QStringLiteral("memdeck"), QStringLiteral("chirp"),
                           QStringLiteral("kx1"), QStringLiteral("kx2"), QStringLiteral("kx3")};
    // What each holds: bands, and the groups.
    const bool bands[] = {true, false, false, false, true};
    const int groups[] = {10, 10, 1, 10, 0};
    for (int a = 0; a < 5; ++a) {
        for (int b = 0; b < 5; ++b) {
            if (a == b)
                continue;
            const bool overlap = (bands[a] && bands[b]) || (groups[a] > 0 && groups[b] > 0);
            const bool covers = (!bands[a] || bands[b]) && groups[a] <= groups[b] &&
                                (groups[a] != 10 || groups[b] == 10);
            QTest::addRow("%s to %s", qPrintable(exts[a]), qPrintable(exts[b]))
                << files[a] << exts[b] << (overlap ? 0 : 3) << covers;
        }
    }
}

void TestCli::convertRoundTrips()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, code);
    QFETCH(bool, identical);
    writeSamples();
    const QString source = path(from);
    const QString there =
        path(QStringLiteral("there.") +
             (to == QLatin1String("memdeck") || to == QLatin1String("chirp") ? QStringLiteral("csv")
                                                                             : to));
    const QString fromFormat =
        QFileInfo(from).suffix() == QLatin1String("csv")
            ? (from.startsWith(QLatin1String("chirp")) ? QStringLiteral("chirp")
                                                       : QStringLiteral("memdeck"))
            : QFileInfo(from).suffix();
    const QString back = path(QStringLiteral("back.") + QFileInfo(from).suffix());
    const QStringList group{QStringLiteral("--group"), QStringLiteral("3")};
    const Ran first = run(
        QStringList{QStringLiteral("convert"), source, there, QStringLiteral("--to"), to} + group);
    QCOMPARE(first.code, code);
    if (code != 0) {
        QVERIFY(!QFile::exists(there));
        QVERIFY(!first.err.isEmpty());
        return;
    }
    // What both hold is the same.
    const Ran compared = run(QStringList{QStringLiteral("diff"), source, there} + group);
    QVERIFY2(compared.code == 0, qPrintable(compared.out + compared.err));
    QVERIFY(compared.out.isEmpty());
    const Ran second = run(
        QStringList{QStringLiteral("convert"), there, back, QStringLiteral("--to"), fromFormat} +
        group);
    QVERIFY2(second.code == 0, qPrintable(second.err));
    if (identical) {
        // The second format holds all of the first: back to the same bytes.
        QCOMPARE(bytesOf(back), bytesOf(source));
    } else {
        // It holds part: that part comes back to the same bytes.
        const QString again = path(QStringLiteral("again.") + QFileInfo(there).suffix());
        const Ran third =
            run(QStringList{QStringLiteral("convert"), back, again, QStringLiteral("--to"), to} +
                group);
        QVERIFY2(third.code == 0, qPrintable(third.err));
        QCOMPARE(bytesOf(again), bytesOf(there));
    }
}

void TestCli::diffExitCodes()
{
    writeSamples();
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fillBanks(bands, groups);
    groups.record(2, 5).setFrequencyA(7100.5);
    groups.record(4, 1).setEmptyForm();
    bands.record(5, 2).setName(QStringLiteral("Beacon"));
    QVERIFY(writeBytes(path(QStringLiteral("changed.csv")), MemdeckCsv::writeAll(bands, groups)));
    const Ran same = run(
        {QStringLiteral("diff"), path(QStringLiteral("all.csv")), path(QStringLiteral("all.csv"))});
    QCOMPARE(same.code, 0);
    QVERIFY(same.out.isEmpty());
    const Ran differs = run({QStringLiteral("diff"), path(QStringLiteral("all.csv")),
                             path(QStringLiteral("changed.csv"))});
    QCOMPARE(differs.code, 1);
    const QStringList lines = differs.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("~\t20 m M3\tname\t\tBeacon")), qPrintable(differs.out));
    QVERIFY2(lines.contains(QStringLiteral("~\tchannel 25\tfrequencyA\t7025.000\t7100.500")),
             qPrintable(differs.out));
    QVERIFY2(lines.contains(QStringLiteral("-\tchannel 41\tfrequencyA\t7041.000\t")),
             qPrintable(differs.out));
    // A memory file has no names: against one, names are not compared.
    QCOMPARE(run({QStringLiteral("diff"), path(QStringLiteral("bands.kx3")),
                  path(QStringLiteral("changed.csv"))})
                 .code,
             0);
}

void TestCli::compareAndWriteChanges()
{
    fillRadio(*m_sim);
    writeSamples();
    m_sim->setChannel(17, Sim::Channel::stored(channelVfos(18)));
    const QStringList port{QStringLiteral("--port"), m_sim->devicePath()};
    const Ran compared =
        run(port + QStringList{QStringLiteral("compare"), path(QStringLiteral("groups.kx2"))});
    QCOMPARE(compared.code, 1);
    QVERIFY2(
        compared.out.startsWith(QLatin1String("~\tchannel 17\tfrequencyA\t7018.000\t7017.000")),
        qPrintable(compared.out));
    // Dry runs tell the same and store nothing, nor keep a backup.
    m_sim->clearCommandLog();
    for (const QString &verb : {QStringLiteral("write-changes"), QStringLiteral("restore")}) {
        const Ran dry = run(port + QStringList{verb, path(QStringLiteral("groups.kx2")),
                                               QStringLiteral("--dry-run")});
        QCOMPARE(dry.code, 1);
        QCOMPARE(dry.out, compared.out);
    }
    QVERIFY(m_sim->commandLog().filter(QStringLiteral("SW")).isEmpty());
    QVERIFY(!QDir(path(QStringLiteral("data/memdeck/backups"))).exists());
    const Ran written = run(
        port + QStringList{QStringLiteral("write-changes"), path(QStringLiteral("groups.kx2"))});
    QVERIFY2(written.code == 0, qPrintable(written.err));
    QVERIFY(same(recordOf(channelVfos(17)), m_sim->channel(17)));
    // Only the one that differed was stored.
    QCOMPARE(m_sim->commandLog()
                     .filter(QRegularExpression(QStringLiteral("^MC0\\d\\d;$")))
                     .filter(QStringLiteral("MC017;"))
                     .size() > 0,
             true);
    QCOMPARE(
        run(port + QStringList{QStringLiteral("compare"), path(QStringLiteral("groups.kx2"))}).code,
        0);
}

void TestCli::silentRadio()
{
    m_sim->setSilent(true);
    const Ran r = run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("backup"),
                       QStringLiteral("-d"), path(QStringLiteral("backups"))});
    QCOMPARE(r.code, 4);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(QLatin1String("No reply from the radio")), qPrintable(r.err));
    QVERIFY(!QDir(path(QStringLiteral("backups"))).exists() ||
            QDir(path(QStringLiteral("backups"))).isEmpty());
    // A port that is not there is no radio either.
    QCOMPARE(
        run({QStringLiteral("--port"), path(QStringLiteral("nothing")), QStringLiteral("detect")})
            .code,
        4);
}

void TestCli::refusedFile_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("named");
    QTest::newRow("convert, a mode no radio has") << "convert" << 5 << "Row 4, column 4 (Mode A)";
    QTest::newRow("restore, a mode no radio has") << "restore" << 5 << "Row 4, column 4 (Mode A)";
    QTest::newRow("restore, a band row in another band") << "restore-band" << 5 << "160 m M1";
    QTest::newRow("info, not a memory file") << "info-junk" << 3 << "junk.kx3";
}

void TestCli::refusedFile()
{
    QFETCH(QString, verb);
    QFETCH(int, code);
    QFETCH(QString, named);
    fillRadio(*m_sim);
    QByteArray csv = MemdeckCsv::writeAll(MemoryBank::emptyBandBank(), MemoryBank::emptyGpBank());
    QList<QByteArray> rows = csv.split('\n');
    rows[3] = "Band,160 m M3,1801.000,USX,,,off,\r";
    QVERIFY(writeBytes(path(QStringLiteral("bad.csv")), rows.join('\n')));
    rows = csv.split('\n');
    rows[1] = "Band,160 m M1,14060.000,CW,,,off,\r";
    QVERIFY(writeBytes(path(QStringLiteral("elsewhere.csv")), rows.join('\n')));
    QVERIFY(writeBytes(path(QStringLiteral("junk.kx3")), "bplist00 not really"));
    const QStringList port{QStringLiteral("--port"), m_sim->devicePath()};
    Ran r;
    if (verb == QLatin1String("convert"))
        r = run({QStringLiteral("convert"), path(QStringLiteral("bad.csv")),
                 path(QStringLiteral("out.kx3"))});
    else if (verb == QLatin1String("restore"))
        r = run(port + QStringList{QStringLiteral("restore"), path(QStringLiteral("bad.csv")),
                                   QStringLiteral("--yes")});
    else if (verb == QLatin1String("restore-band"))
        r = run(port + QStringList{QStringLiteral("restore"), path(QStringLiteral("elsewhere.csv")),
                                   QStringLiteral("--yes")});
    else
        r = run({QStringLiteral("info"), path(QStringLiteral("junk.kx3"))});
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(named), qPrintable(r.err));
    QVERIFY(r.out.isEmpty());
    QVERIFY(!QFile::exists(path(QStringLiteral("out.kx3"))));
    // Nothing reached the radio's memories.
    QVERIFY(m_sim->commandLog().filter(QStringLiteral("SW")).isEmpty());
}

void TestCli::interruptedRestore()
{
    fillRadio(*m_sim, 1);
    writeSamples();
    m_sim->setReplyDelayMs(5);
    QProcess *p = start({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("-v"),
                         QStringLiteral("restore"), path(QStringLiteral("groups.kx2")),
                         QStringLiteral("--yes")});
    QByteArray err;
    // Interrupted once the third channel is being written.
    connect(p, &QProcess::readyReadStandardError, this, [&] {
        err += p->readAllStandardError();
        if (err.contains("Writing channel 03")) {
            disconnect(p, &QProcess::readyReadStandardError, this, nullptr);
            ::kill(pid_t(p->processId()), SIGINT);
        }
    });
    Ran r = finish(p);
    r.err = QString::fromUtf8(err) + r.err;
    QCOMPARE(r.code, 130);
    QVERIFY2(r.err.contains(QLatin1String("Cancelled")), qPrintable(r.err.right(400)));
    QVERIFY2(r.err.contains(QLatin1String("Stored and checked: channels 00")),
             qPrintable(r.err.right(400)));
    // What it names as stored is in the radio; the channels after it are not touched.
    QVERIFY(same(recordOf(channelVfos(0)), m_sim->channel(0)));
    QVERIFY(same(recordOf(channelVfos(99 + 1)), m_sim->channel(99)));
}

void TestCli::secondSignalEndsAtOnce()
{
    fillRadio(*m_sim, 1);
    writeSamples();
    m_sim->setReplyDelayMs(5);
    QProcess *p = start({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("-v"),
                         QStringLiteral("restore"), path(QStringLiteral("groups.kx2")),
                         QStringLiteral("--yes")});
    QByteArray err;
    connect(p, &QProcess::readyReadStandardError, this, [&] {
        err += p->readAllStandardError();
        if (err.contains("Writing channel 03")) {
            disconnect(p, &QProcess::readyReadStandardError, this, nullptr);
            ::kill(pid_t(p->processId()), SIGTERM);
            ::kill(pid_t(p->processId()), SIGINT);
        }
    });
    Ran r = finish(p);
    r.err = QString::fromUtf8(err) + r.err;
    QCOMPARE(r.code, 130);
    // Ended without waiting for the drain, so without an outcome.
    QVERIFY2(!r.err.contains(QLatin1String("Cancelled")), qPrintable(r.err.right(400)));
}

void TestCli::wrongModelIsRefused()
{
    m_sim->setModel(Sim::Model::KX3);
    fillRadio(*m_sim);
    const QStringList port{QStringLiteral("--port"), m_sim->devicePath()};
    const Ran refused = run(port + QStringList{QStringLiteral("--model"), QStringLiteral("K3"),
                                               QStringLiteral("--json"), QStringLiteral("backup")});
    QCOMPARE(refused.code, 5);
    QVERIFY(m_sim->commandLog().filter(QStringLiteral("MC")).isEmpty());
    const QJsonObject o = QJsonDocument::fromJson(refused.out.toUtf8()).object();
    QCOMPARE(o.value(QLatin1String("exitCode")).toInt(), 5);
    QVERIFY(o.value(QLatin1String("errors"))
                .toArray()
                .first()
                .toString()
                .contains(QLatin1String("is a KX3, not a K3")));
    const Ran taken = run(port + QStringList{QStringLiteral("--model"), QStringLiteral("kx3"),
                                             QStringLiteral("backup"), QStringLiteral("-d"),
                                             path(QStringLiteral("b"))});
    QVERIFY2(taken.code == 0, qPrintable(taken.err));
    QVERIFY2(QFileInfo(taken.out.trimmed()).fileName().startsWith(QLatin1String("KX3-")),
             qPrintable(taken.out));
}

void TestCli::jsonShape()
{
    fillRadio(*m_sim);
    writeSamples();
    const Ran backup = run({QStringLiteral("--port"), m_sim->devicePath(), QStringLiteral("--json"),
                            QStringLiteral("backup"), QStringLiteral("--format"),
                            QStringLiteral("kx"), QStringLiteral("-d"), path(QStringLiteral("b"))});
    QCOMPARE(backup.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(backup.out.toUtf8()).object();
    QCOMPARE(o.value(QLatin1String("verb")).toString(), QStringLiteral("backup"));
    QCOMPARE(o.value(QLatin1String("exitCode")).toInt(-1), 0);
    QCOMPARE(o.value(QLatin1String("model")).toString(), QStringLiteral("K3"));
    QCOMPARE(o.value(QLatin1String("files")).toArray().size(), 2);
    QCOMPARE(o.value(QLatin1String("bandMemories")).toInt(), 44);
    QCOMPARE(o.value(QLatin1String("channels")).toInt(), 100);
    QVERIFY(backup.out.count(QLatin1Char('\n')) == 1);

    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fillBanks(bands, groups);
    groups.record(0, 3).setModeA(2);
    QVERIFY(writeBytes(path(QStringLiteral("other.kx2")),
                       MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllGp, groups))));
    const Ran diff = run({QStringLiteral("--json"), QStringLiteral("diff"),
                          path(QStringLiteral("groups.kx2")), path(QStringLiteral("other.kx2"))});
    QCOMPARE(diff.code, 1);
    const QJsonObject d = QJsonDocument::fromJson(diff.out.toUtf8()).object();
    const QJsonArray list = d.value(QLatin1String("differences")).toArray();
    QCOMPARE(list.size(), 1);
    const QJsonObject m = list.first().toObject();
    QCOMPARE(m.value(QLatin1String("change")).toString(), QStringLiteral("~"));
    QCOMPARE(m.value(QLatin1String("memory")).toString(), QStringLiteral("channel 03"));
    QCOMPARE(m.value(QLatin1String("bank")).toString(), QStringLiteral("groups"));
    const QJsonObject f = m.value(QLatin1String("fields")).toArray().first().toObject();
    QCOMPARE(f.value(QLatin1String("field")).toString(), QStringLiteral("modeA"));
    QCOMPARE(f.value(QLatin1String("new")).toString(), QStringLiteral("USB"));
}

QString TestCli::startRigctld()
{
    if (!Rigctld::isInstalled())
        return QStringLiteral("rigctld is not installed (libhamlib-utils)");
    m_rigctld = std::make_unique<Rigctld>();
    if (!m_rigctld->start(m_sim->devicePath()))
        return QStringLiteral("rigctld did not come up: ") + m_rigctld->output();
    // What the driver asked when it opened the port is not memdeck's.
    m_sim->clearCommandLog();
    return {};
}

#define START_RIGCTLD()                                                                            \
    do {                                                                                           \
        const QString why = startRigctld();                                                        \
        if (why.startsWith(QLatin1String("rigctld is not")))                                       \
            QSKIP(qPrintable(why));                                                                \
        QVERIFY2(why.isEmpty(), qPrintable(why));                                                  \
    } while (false)

void TestCli::backupThroughRigctld()
{
    fillRadio(*m_sim);
    START_RIGCTLD();
    const Ran r = run({QStringLiteral("--port"), m_rigctld->address(), QStringLiteral("backup"),
                       QStringLiteral("-o"), path(QStringLiteral("shared.csv"))});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(r.out.trimmed(), path(QStringLiteral("shared.csv")));
    MemoryImport imported;
    ImportProblem problem;
    QVERIFY(MemdeckCsv::read(bytesOf(path(QStringLiteral("shared.csv"))), &imported, &problem));
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    imported.applyTo(bands, groups);
    int equal = 0;
    for (int b = 0; b < Sim::BandCount; ++b)
        for (int s = 0; s < 4; ++s)
            equal += same(bands.record(b, s), m_sim->channel(Sim::quickChannel(b, s))) ? 1 : 0;
    for (int n = 0; n < 100; ++n)
        equal += same(groups.record(n / 10, n % 10), m_sim->channel(n)) ? 1 : 0;
    QCOMPARE(equal, 144);
    QVERIFY(m_sim->commandLog().filter(QStringLiteral("SW")).isEmpty());
    // What the window shows once as a notice is one line on stderr.
    QCOMPARE(r.err.count(QLatin1String("shared through rigctld")), 1);
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
}

void TestCli::detectNamesTheRigctldLink()
{
    START_RIGCTLD();
    const Ran r = run({QStringLiteral("--port"), m_rigctld->address(), QStringLiteral("--json"),
                       QStringLiteral("detect")});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(o.value(QLatin1String("port")).toString(), m_rigctld->address());
    QCOMPARE(o.value(QLatin1String("model")).toString(), QStringLiteral("K3"));
    QVERIFY(!o.contains(QLatin1String("baudRate")));
    QVERIFY2(o.value(QLatin1String("roundTripMs")).toDouble() > 0.0, qPrintable(r.out));
    // A probe only: no transfer, so no notice either.
    QCOMPARE(r.err, QString());

    const Ran plain =
        run({QStringLiteral("--port"), m_rigctld->address(), QStringLiteral("detect")});
    QVERIFY2(plain.code == 0, qPrintable(plain.err));
    const QStringList fields = plain.out.trimmed().split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), m_rigctld->address());
    QCOMPARE(fields.at(1), QStringLiteral("K3"));
    QCOMPARE(fields.at(2), QString());

    // A silent radio behind a running rigctld, and rigctld gone: no radio,
    // and nothing on stdout.
    m_sim->setSilent(true);
    const Ran silent =
        run({QStringLiteral("--port"), m_rigctld->address(), QStringLiteral("backup"),
             QStringLiteral("-o"), path(QStringLiteral("none.csv"))});
    QCOMPARE(silent.code, 4);
    QCOMPARE(silent.out, QString());
    QVERIFY2(silent.err.contains(QLatin1String("No reply from the radio")), qPrintable(silent.err));
    QVERIFY(!QFile::exists(path(QStringLiteral("none.csv"))));
    m_rigctld->kill();
    QCOMPARE(run({QStringLiteral("--port"), m_rigctld->address(), QStringLiteral("detect")}).code,
             4);
}

void TestCli::writeChangesThroughRigctldAreChecked()
{
    fillRadio(*m_sim);
    writeSamples();
    m_sim->setChannel(34, Sim::Channel::stored(channelVfos(35)));
    START_RIGCTLD();
    // --unchecked does not hold while the radio is shared.
    const Ran r = run({QStringLiteral("--port"), m_rigctld->address(), QStringLiteral("--json"),
                       QStringLiteral("--unchecked"), QStringLiteral("write-changes"),
                       path(QStringLiteral("group.kx1")), QStringLiteral("--group"),
                       QStringLiteral("3"), QStringLiteral("--yes")});
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
    QVERIFY(same(recordOf(channelVfos(34)), m_sim->channel(34)));
    const QJsonObject result =
        QJsonDocument::fromJson(r.out.toUtf8()).object().value(QLatin1String("result")).toObject();
    QCOMPARE(result.value(QLatin1String("storedChecked")).toArray().size(), 1);
    QCOMPARE(result.value(QLatin1String("storedUnchecked")).toArray().size(), 0);
    // Only the one that differed was stored, and read back after its store.
    const QStringList log = m_sim->commandLog();
    QVERIFY(log.filter(QStringLiteral("SWT")).size() > 0);
    QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^MC03[0-35-9];$"))).size() > 0, true);
    QCOMPARE(log.lastIndexOf(QStringLiteral("MC034;")) > log.lastIndexOf(QStringLiteral("SWT15;")),
             true);
    // Two transfers (compare, then write), one notice.
    QCOMPARE(r.err.count(QLatin1String("shared through rigctld")), 1);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
