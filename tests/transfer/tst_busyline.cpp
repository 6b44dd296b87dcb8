// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PortRig.h"

#include "transfer/TransferRunner.h"

// A busy line, over the real serial path, on a table of seeds: a radio
// that answers "?" to some queries and recalls, recalls that do nothing,
// replies overtaken by later ones. Whatever the outcome says holds: every
// row it calls read is the radio's memory, every memory it calls stored
// and checked is in the radio, and every other row is unchanged.
namespace {
enum Kind
{
    BandRead,
    GroupRead,
    ReadEverything,
    GroupWrite,
    WriteEverything,
};

} // namespace

class TestBusyLine : public QObject
{
    Q_OBJECT
    static void addRows(const QList<int> &kinds);
    static void runTransfer();
private slots:
    void bandRead_data() { addRows({BandRead}); }
    void bandRead() { runTransfer(); }
    void groupRead_data() { addRows({GroupRead}); }
    void groupRead() { runTransfer(); }
    void readEverything_data() { addRows({ReadEverything}); }
    void readEverything() { runTransfer(); }
    void groupWrite_data() { addRows({GroupWrite}); }
    void groupWrite() { runTransfer(); }
    void writeEverything_data() { addRows({WriteEverything}); }
    void writeEverything() { runTransfer(); }
    void otherFaults_data();
    void otherFaults();
    void busyLinesAreAskedAgain();
};

namespace {

// Seeds per busy rate and pacing: a few by default, to keep the suite
// quick; MEMDECK_BUSY_SEEDS=20 runs the whole table.
int seedsFor(Kind kind)
{
    if (qEnvironmentVariableIsSet("MEMDECK_BUSY_SEEDS"))
        return qEnvironmentVariableIntValue("MEMDECK_BUSY_SEEDS");
    return kind == ReadEverything || kind == WriteEverything ? 1 : 4;
}

const char *kindName(Kind k)
{
    switch (k) {
    case BandRead:
        return "band read";
    case GroupRead:
        return "group read";
    case ReadEverything:
        return "Read Everything";
    case GroupWrite:
        return "group write";
    case WriteEverything:
        return "Write Everything";
    }
    return "";
}

// Every memory a value of its own; every seventh channel empty.
void fillRadio(Sim &sim)
{
    for (int n = 0; n < 100; ++n) {
        if (n % 7 == 3)
            continue;
        const int mode = 1 + n % 4; // LSB USB CW FM: no data modes
        sim.setChannel(n, Sim::Channel::stored(vfos(7000000 + 1000 * n, 7100000 + 10 * n, mode,
                                                    1 + (n + 1) % 4, n % 5 == 0)));
    }
    static const qint64 edges[] = {1800000,  3500000,  5351500,  7000000,  10100000, 14000000,
                                   18068000, 21000000, 24890000, 28000000, 50000000};
    for (int b = 0; b < Sim::BandCount; ++b) {
        for (int s = 0; s < 4; ++s)
            sim.setChannel(
                Sim::quickChannel(b, s),
                Sim::Channel::stored(vfos(edges[b] + 2000 + 1000 * s, edges[b] + 5000, 1 + s, 2)));
    }
}

// The table's mode index of a radio mode code (no data modes here).
qint64 modeIndex(int code)
{
    switch (code) {
    case 3:
        return 0;
    case 4:
        return 7;
    case 5:
        return 8;
    default:
        return code;
    }
}

bool holds(const Sim::Channel &c, const MemoryDataSet &r)
{
    if (c.empty)
        return !(r.frequencyA() > 0) && r.modeA() < 0;
    return qRound64(r.frequencyA() * 1000) == c.vfos.frequencyA &&
           qRound64(r.frequencyB() * 1000) == c.vfos.frequencyB &&
           r.modeA() == modeIndex(c.vfos.modeA) && r.modeB() == modeIndex(c.vfos.modeB) &&
           r.split() == c.vfos.split;
}

int channelOf(const MemoryRef &ref)
{
    return ref.bank == MemoryRef::Bank::Bands ? Sim::quickChannel(ref.list, ref.slot)
                                              : 10 * ref.list + ref.slot;
}

MemoryDataSet &recordOf(Line &line, const MemoryRef &ref)
{
    return ref.bank == MemoryRef::Bank::Bands ? line.bands.record(ref.list, ref.slot)
                                              : line.groups.record(ref.list, ref.slot);
}

// Records the radio does not hold, for the writes.
void fillTables(Line &line)
{
    for (int g = 0; g < 10; ++g) {
        for (int s = 0; s < 10; ++s) {
            MemoryDataSet &r = line.groups.record(g, s);
            r.setFrequencyA(21000.0 + 10 * g + s);
            r.setFrequencyB(21300.5);
            r.setModeA(s % 3); // CW LSB USB
            r.setModeB(7);     // FM
            r.setSplit(s == 4);
        }
    }
    for (int b = 0; b < Sim::BandCount; ++b) {
        for (int s = 0; s < 4; ++s) {
            MemoryDataSet &r = line.bands.record(b, s);
            static const double edges[] = {1800,  3500,  5351.5, 7000,  10100, 14000,
                                           18068, 21000, 24890,  28000, 50000};
            r.setFrequencyA(edges[b] + 30 + s);
            r.setFrequencyB(edges[b] + 40);
            r.setModeA(2);
            r.setModeB(1);
        }
    }
}

// Fixed pacing runs its waits twenty times as fast; the radio's own
// times are short beside them either way.
constexpr double FixedScale = 0.05;
// The whole radio's fixed waits, some five minutes, forty times as fast.
constexpr double WholeRadioFixedScale = 0.025;

bool start(Line &line, Kind kind)
{
    switch (kind) {
    case BandRead:
        return line.transfer.readAllBand(3);
    case GroupRead:
        return line.transfer.readGpGroup(3);
    case ReadEverything:
        return line.transfer.readEverything();
    case GroupWrite:
        return line.transfer.writeGpGroup(3);
    case WriteEverything:
        return line.transfer.writeEverything();
    }
    return false;
}

// The property, whatever the outcome.
void checkProperty(Line &line, const MemoryBank &bandsBefore, const MemoryBank &groupsBefore)
{
    const TransferResult &r = line.transfer.lastResult();
    const TransferPlan &plan = line.transfer.runner().plan();
    QSet<QString> touched;
    for (const PlannedMemory &m : plan.memories) {
        if (m.ref.bank != MemoryRef::Bank::Bands && m.ref.bank != MemoryRef::Bank::Groups)
            continue;
        const Sim::Channel radio = line.sim.channel(channelOf(m.ref));
        const MemoryDataSet &row = recordOf(line, m.ref);
        if (r.read.contains(m.name)) {
            touched << m.name;
            QVERIFY2(holds(radio, row), qPrintable(m.name + QStringLiteral(": ") + r.message));
        }
        if (r.storedChecked.contains(m.name))
            QVERIFY2(holds(radio, row),
                     qPrintable(m.name + QStringLiteral(" checked: ") + r.message));
    }
    // Rows not called read keep what they held.
    for (const PlannedMemory &m : plan.memories) {
        if (touched.contains(m.name) || m.write)
            continue;
        const MemoryDataSet &before = m.ref.bank == MemoryRef::Bank::Bands
                                          ? bandsBefore.record(m.ref.list, m.ref.slot)
                                          : groupsBefore.record(m.ref.list, m.ref.slot);
        if (m.ref.bank == MemoryRef::Bank::Bands || m.ref.bank == MemoryRef::Bank::Groups)
            QVERIFY2(recordOf(line, m.ref) == before,
                     qPrintable(m.name + QStringLiteral(": ") + r.message));
    }
}

} // namespace

void TestBusyLine::addRows(const QList<int> &kinds)
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("quick");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("seed");
    for (int k : kinds) {
        const Kind kind = Kind(k);
        for (bool quick : {true, false}) {
            for (double rate : {0.05, 0.10}) {
                for (int seed = 1; seed <= seedsFor(kind); ++seed)
                    QTest::addRow("%s, %s, %d%%, seed %d", kindName(kind),
                                  quick ? "quick" : "fixed", int(rate * 100 + 0.5), seed)
                        << int(kind) << quick << rate << seed;
            }
        }
    }
}

void TestBusyLine::runTransfer()
{
    QFETCH(int, kind);
    QFETCH(bool, quick);
    QFETCH(double, rate);
    QFETCH(int, seed);
    const bool whole = kind == ReadEverything || kind == WriteEverything;
    Line line(quick ? 1.0 : whole ? WholeRadioFixedScale : FixedScale);
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    line.transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    if (!quick && whole)
        line.sim.setBandChangeMs(10); // inside the band command's wait at that pace
    fillRadio(line.sim);
    if (kind == GroupWrite || kind == WriteEverything)
        fillTables(line);
    line.sim.setBusyRate(rate, quint32(seed));
    const MemoryBank bands = line.bands;
    const MemoryBank groups = line.groups;
    line.run([&] { return start(line, Kind(kind)); }, 240000);
    QVERIFY(!line.transfer.isRunning());
    checkProperty(line, bands, groups);
}

void TestBusyLine::otherFaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fault");
    for (Kind kind : {GroupRead, GroupWrite, BandRead}) {
        QTest::addRow("%s, every third recall does nothing", kindName(kind)) << int(kind) << 0;
        QTest::addRow("%s, every seventh reply late", kindName(kind)) << int(kind) << 1;
        QTest::addRow("%s, 40 ms jitter", kindName(kind)) << int(kind) << 2;
        QTest::addRow("%s, reports 1 s behind", kindName(kind)) << int(kind) << 5;
    }
    // Channel 34's first store lands in 33, already checked: 34's check
    // fails, and 33 is checked again before it is called checked.
    QTest::addRow("group write, a store lands one slot off") << int(GroupWrite) << 3;
    // The proof set before a recall is lost too: a read that echoes the
    // one before is read again with it.
    QTest::addRow("group read, every fourth recall and every VFO A set do nothing")
        << int(GroupRead) << 4;
}

void TestBusyLine::otherFaults()
{
    QFETCH(int, kind);
    QFETCH(int, fault);
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    fillRadio(line.sim);
    if (kind == GroupWrite)
        fillTables(line);
    switch (fault) {
    case 0:
        line.sim.setRecallNoOpEvery(3);
        break;
    case 1:
        line.sim.setLateReplyEvery(7, 1000);
        break;
    case 2:
        line.sim.setReplyJitterMs(40, 7);
        break;
    case 3:
        line.sim.setStoreSlipOnce(34);
        break;
    case 5:
        line.sim.setReportLagMs(1000);
        break;
    case 4:
        // An empty channel shows "NOT SET" whether its recall was carried
        // out or not: none here.
        for (int n = 30; n < 40; ++n) {
            if (line.sim.channel(n).empty)
                line.sim.setChannel(
                    n, Sim::Channel::stored(vfos(7200000 + 1000 * n, 7100000, 2, 2, false)));
        }
        line.sim.setRecallNoOpEvery(4);
        line.sim.setVfoASetsIgnored(true);
        break;
    }
    const MemoryBank bands = line.bands;
    const MemoryBank groups = line.groups;
    line.run([&] { return start(line, Kind(kind)); }, 120000);
    QVERIFY(!line.transfer.isRunning());
    checkProperty(line, bands, groups);
    // Reports from before a recall are never taken for its memory's.
    if (fault == 5)
        QVERIFY2(line.transfer.lastResult().message.contains(QLatin1String("reports lag behind")),
                 qPrintable(line.transfer.lastResult().message));
    // Jitter is no missing answer; a slipped store is stored again.
    if (fault == 2 || fault == 3)
        QCOMPARE(line.transfer.lastResult().outcome, TransferOutcome::Done);
}

void TestBusyLine::busyLinesAreAskedAgain()
{
    // Not only safe but through: at 5 % busy a group read ends as read.
    Line line;
    if (!line.open())
        QSKIP("no pseudo-terminal available");
    fillRadio(line.sim);
    line.sim.setBusyRate(0.05, 3);
    QCOMPARE(line.run([&] { return line.transfer.readGpGroup(2); }), TransferOutcome::Done);
    QVERIFY(line.sim.busyAnswers() > 0);
    for (int s = 0; s < 10; ++s)
        QVERIFY(holds(line.sim.channel(20 + s), line.groups.record(2, s)));
}

QTEST_GUILESS_MAIN(TestBusyLine)
#include "tst_busyline.moc"
