// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/FaultMemories.h"
#include "support/WindowRig.h"

#include "link/SerialPortFacility.h"
#include "ui/tables/MemoryTableModel.h"
#include "ui/tables/TagScheme.h"

#include <QStandardPaths>
#include <QTableView>
#include <QTimer>

using Unplug = SimulatedRadio::Unplug;

namespace {

enum Op
{
    BandRead,
    BandWrite,
    GroupRead,
    GroupWrite,
    RowReadIntoBand,
    RowReadIntoGroup,
    RowWriteFromBand,
    RowWriteFromGroup,
};

// Starts the operation the way the user does: a button, or a row's
// read/write cell of band 3 or group 2.
void run(WindowRig &rig, Op op)
{
    auto cell = [&](int tag, int row, const char *column) {
        auto *model = qobject_cast<MemoryTableModel *>(rig.win->tableWithTag(tag)->model());
        QVERIFY(model->setData(model->index(row, model->columnOf(QLatin1String(column))), true));
    };
    switch (op) {
    case BandRead:
        return rig.click(QStringLiteral("buttonReadBand3"));
    case BandWrite:
        return rig.click(QStringLiteral("buttonWriteBand3"));
    case GroupRead:
        return rig.click(QStringLiteral("buttonReadGroup2"));
    case GroupWrite:
        return rig.click(QStringLiteral("buttonWriteGroup2"));
    case RowReadIntoBand:
        return cell(TagScheme::bandTable(3), 1, "readVfo");
    case RowReadIntoGroup:
        return cell(TagScheme::groupTable(2), 4, "readVfo");
    case RowWriteFromBand:
        return cell(TagScheme::bandTable(3), 1, "writeTrx");
    case RowWriteFromGroup:
        return cell(TagScheme::groupTable(2), 4, "writeTrx");
    }
}

bool isRead(Op op)
{
    return op == BandRead || op == GroupRead || op == RowReadIntoBand || op == RowReadIntoGroup;
}

bool isBand(Op op)
{
    return op == BandRead || op == BandWrite || op == RowReadIntoBand || op == RowWriteFromBand;
}

// The real facility, noting every write that reaches the device and the
// moment the device went away.
class WatchedFacility : public SerialPortFacility
{
public:
    int writes = 0;
    int writesAfterRemoval = 0;
    bool removed = false;

    WatchedFacility()
    {
        connect(this, &SerialPortFacility::linkLost, this, [this] { removed = true; });
    }
    OpenOutcome open(const QString &path, qint32 baud) override
    {
        removed = false;
        return SerialPortFacility::open(path, baud);
    }
    bool write(const QByteArray &bytes) override
    {
        ++writes;
        writesAfterRemoval += removed ? 1 : 0;
        return SerialPortFacility::write(bytes);
    }
};

} // namespace

Q_DECLARE_METATYPE(Op)

class TestUnplug : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void unplugMidTransfer_data();
    void unplugMidTransfer();
};

void TestUnplug::unplugMidTransfer_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QString>("trigger"); // the radio is unplugged when this command arrives
    QTest::addColumn<int>("occurrence");  // ... for the n-th time
    QTest::addColumn<int>("done");        // memories finished before it
    QTest::addColumn<Unplug>("how");

    struct Row
    {
        const char *name;
        Op op;
        const char *trigger;
        int occurrence;
        int done;
    };
    // Reads: the recall of the third band memory or fifth channel, or the
    // VFO query itself. Writes: the store key of M3, the recall of channel
    // 24, or the first store key of a row.
    const Row rows[] = {
        {"band read", BandRead, "MC114;", 1, 2},
        {"band write", BandWrite, "SWT15;", 3, 2},
        {"group read", GroupRead, "MC024;", 1, 4},
        {"group write", GroupWrite, "MC024;", 1, 4},
        {"row read into band", RowReadIntoBand, "FA;", 1, 0},
        {"row read into group", RowReadIntoGroup, "FA;", 1, 0},
        {"row write from band", RowWriteFromBand, "SWT15;", 1, 0},
        {"row write from group", RowWriteFromGroup, "SWT15;", 1, 0},
    };
    const struct
    {
        const char *name;
        Unplug how;
    } styles[] = {{"pty", Unplug::PseudoTerminal}, {"usb", Unplug::UsbAdapter}};
    for (const auto &style : styles) {
        for (const Row &r : rows)
            QTest::addRow("%s, %s", r.name, style.name)
                << r.op << QString::fromLatin1(r.trigger) << r.occurrence << r.done << style.how;
    }
}

void TestUnplug::unplugMidTransfer()
{
    QFETCH(Op, op);
    QFETCH(QString, trigger);
    QFETCH(int, occurrence);
    QFETCH(int, done);
    QFETCH(Unplug, how);

    WindowRig rig;
    QVERIFY(rig.plugIn());
    auto *facility = new WatchedFacility;
    // Fixed waits at a quarter of their length: room for a busy machine's answers.
    WinMain &win = rig.startOnPort(0.25, facility);
    QVERIFY(rig.probed());

    Fixtures::stock(*rig.radio, win.bandBank(), win.gpBank());
    const MemoryBank bandsBefore = win.bandBank();
    const MemoryBank groupsBefore = win.gpBank();
    SimulatedRadio::Channel radioBefore[SimulatedRadio::ChannelCount];
    for (int n = 0; n < SimulatedRadio::ChannelCount; ++n)
        radioBefore[n] = rig.radio->channel(n);

    // The trigger command and everything after it go unanswered; the cable
    // comes out as soon as the event loop turns, inside the transfer.
    SimulatedRadio *radio = rig.radio.get();
    int seen = 0;
    connect(radio, &SimulatedRadio::commandReceived, radio, [&](const QString &command) {
        if (command != trigger || ++seen != occurrence)
            return;
        radio->setSilent(true);
        // No wait of the transfer may end before the window has seen the
        // port go: held until the transfer has ended.
        rig.clock->hold();
        QTimer::singleShot(0, radio, [radio, how] { radio->unplug(how); });
    });

    run(rig, op);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(rig.transferEnded());
    rig.clock->release();

    QVERIFY2(seen == occurrence, qPrintable(rig.statusMessage()));
    QVERIFY(!win.link().isOpen());
    QCOMPARE(facility->writesAfterRemoval, 0);
    QCOMPARE(rig.beeps, 1);
    QVERIFY2(rig.statusMessage().contains(QLatin1String("disconnected")),
             qPrintable(rig.statusMessage()));
    QVERIFY(!rig.lightsGreen());
    QCOMPARE(win.link().status().problem, LinkStatus::Problem::Removed);
    QCOMPARE(rig.lightTip(), StatusLight::toolTip(win.link().status()));
    QVERIFY2(rig.lightTip().contains(QLatin1String("removed")), qPrintable(rig.lightTip()));

    // Reads: the memories done hold the radio's, the rest are untouched.
    // Writes: no record changes; the radio holds the records done and
    // nothing else has changed in it.
    const int firstChannel = isBand(op) ? SimulatedRadio::quickChannel(3, 0) : 20;
    const int list = isBand(op) ? 3 : 2;
    MemoryBank &bank = isBand(op) ? win.bandBank() : win.gpBank();
    const MemoryBank &before = isBand(op) ? bandsBefore : groupsBefore;
    for (int s = 0; s < bank.slotCount(); ++s) {
        const int n = firstChannel + s;
        const bool isDone = s < done;
        const MemoryDataSet &record = bank.record(list, s);
        if (isRead(op) && isDone)
            QVERIFY2(Fixtures::sameMemory(record, Fixtures::asRecord(radioBefore[n])),
                     qPrintable(QStringLiteral("record %1 not read").arg(s)));
        else
            QVERIFY2(record == before.record(list, s),
                     qPrintable(QStringLiteral("record %1 changed").arg(s)));
        const SimulatedRadio::Channel expected =
            !isRead(op) && isDone ? Fixtures::asChannel(before.record(list, s)) : radioBefore[n];
        QVERIFY2(radio->channel(n) == expected,
                 qPrintable(QStringLiteral("radio channel %1 wrong").arg(n)));
    }
    for (int l = 0; l < win.bandBank().listCount(); ++l) {
        for (int s = 0; s < win.bandBank().slotCount(); ++s) {
            if (!(isBand(op) && l == 3))
                QCOMPARE(win.bandBank().record(l, s), bandsBefore.record(l, s));
        }
    }
    for (int l = 0; l < win.gpBank().listCount(); ++l) {
        for (int s = 0; s < win.gpBank().slotCount(); ++s) {
            if (!(!isBand(op) && l == 2))
                QCOMPARE(win.gpBank().record(l, s), groupsBefore.record(l, s));
        }
    }

    // Plugged in again: a new device behind the same name; any new serial
    // device makes the window try again.
    const MemoryBank bandsAfter = win.bandBank();
    const MemoryBank groupsAfter = win.gpBank();
    QVERIFY(rig.plugIn());
    win.serialPortsAdded();
    QVERIFY(win.link().isOpen());
    QVERIFY(rig.lightsGreen());
    QCOMPARE(rig.lightTip(), StatusLight::toolTip(win.link().status()));
    QVERIFY(rig.probed());
    // Whatever the window sent on taking the reply has reached the radio.
    runReadyEvents();
    QCOMPARE(rig.radio->commandLog(), WindowRig::probe());
    QVERIFY(win.bandBank() == bandsAfter);
    QVERIFY(win.gpBank() == groupsAfter);
}

QTEST_MAIN(TestUnplug)
#include "tst_unplug.moc"
