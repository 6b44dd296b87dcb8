// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/FaultMemories.h"
#include "support/WindowRig.h"

#include "link/ReplyFramer.h"

#include <QStandardPaths>
#include <QTimer>

namespace {

enum Misbehaviour
{
    LateAnswers,
    GarbageReplies,
    GarbageGlued,
    SplitReplies,
    InvalidUtf8,
    BusyForEverything,
    RecallRefused,
    ModeQueriesRefused,
    InfoReportFlood,
    NoSeparatorEver,
};

} // namespace

Q_DECLARE_METATYPE(Misbehaviour)

// A radio that answers late, wrongly or not at all while the window reads
// group 2 and then group 3: no crash, bounded memory, and every record
// either keeps what it had or holds its own channel.
class TestMisbehaviour : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void readsFromAMisbehavingRadio_data();
    void readsFromAMisbehavingRadio();
};

void TestMisbehaviour::readsFromAMisbehavingRadio_data()
{
    QTest::addColumn<Misbehaviour>("misbehaviour");
    QTest::addColumn<int>("readRight"); // records of the two groups that must be read
    QTest::newRow("answers after the wait") << LateAnswers << 0;
    QTest::newRow("garbage replies between answers") << GarbageReplies << 20;
    QTest::newRow("garbage glued to every answer") << GarbageGlued << 0;
    QTest::newRow("answers split across chunks") << SplitReplies << 20;
    QTest::newRow("invalid UTF-8 before every answer") << InvalidUtf8 << -1;
    QTest::newRow("busy: ?; for everything") << BusyForEverything << 0;
    QTest::newRow("recall refused with ?;") << RecallRefused << 0;
    QTest::newRow("mode queries refused with ?;") << ModeQueriesRefused << 0;
    QTest::newRow("flood of unsolicited IF reports") << InfoReportFlood << 20;
    QTest::newRow("a stream without ;") << NoSeparatorEver << -1;
}

void TestMisbehaviour::readsFromAMisbehavingRadio()
{
    QFETCH(Misbehaviour, misbehaviour);
    QFETCH(int, readRight); // -1: whatever gets through

    WindowRig rig;
    QVERIFY(rig.plugIn());
    // The late answers are timed against the waits, so they get more room.
    const double scale = misbehaviour == LateAnswers ? 0.2 : 0.1;
    WinMain &win = rig.startOnPort(scale);
    QVERIFY(rig.probed());
    SimulatedRadio &radio = *rig.radio;
    Fixtures::stock(radio, win.bandBank(), win.gpBank());
    // Tuned to something no channel holds, so a copy of the VFOs shows.
    radio.setVfos(Fixtures::channel(28500000, 28600000, 2, 2, false).vfos);
    const MemoryBank before = win.gpBank();

    QTimer stream;
    stream.setInterval(2);
    qsizetype mostHeld = 0;
    switch (misbehaviour) {
    case LateAnswers:
        // Past the 1.5 s query wait, but within the next group's recall
        // and query: the answers to channel 20 come while channel 30 is
        // being read.
        radio.setReplyDelayMs(int(2500 * scale));
        break;
    case GarbageReplies:
        radio.setNoise(QByteArrayLiteral("\x02#x~7;;Q;"));
        break;
    case GarbageGlued:
        radio.setNoise(QByteArrayLiteral("\x02#x"));
        break;
    case SplitReplies:
        radio.setSplitReplies(true);
        break;
    case InvalidUtf8:
        radio.setNoise(QByteArrayLiteral("\xff\xc3("));
        break;
    case BusyForEverything:
        radio.setRefused({QString()});
        break;
    case RecallRefused:
        radio.setRefused({QStringLiteral("MC")});
        break;
    case ModeQueriesRefused:
        radio.setRefused({QStringLiteral("MD")});
        break;
    case InfoReportFlood:
        connect(&stream, &QTimer::timeout, &radio, [&radio] {
            for (int i = 0; i < 20; ++i)
                radio.sendRaw("IF00028500000     -000000 0002000001 ;");
        });
        break;
    case NoSeparatorEver:
        connect(&stream, &QTimer::timeout, &radio, [&] {
            radio.sendRaw(QByteArray(16 * 1024, 'x'));
            mostHeld = qMax(mostHeld, win.link().pendingText().size());
        });
        break;
    }
    stream.start();

    // One after the other, as a user would once the first has ended.
    rig.click(QStringLiteral("buttonReadGroup2"));
    QVERIFY(rig.transferEnded());
    rig.click(QStringLiteral("buttonReadGroup3"));
    QVERIFY(rig.transferEnded());
    stream.stop();
    // Late answers still arriving change the snapshot only.
    QVERIFY(waitUntil([&] { return !radio.hasRepliesDue(); }, 30000));
    runReadyEvents();

    QVERIFY(rig.win->link().isOpen());
    QVERIFY2(mostHeld <= 2 * ReplyFramer::MaxPending, qPrintable(QString::number(mostHeld)));
    QVERIFY(win.link().pendingText().size() <= 2 * ReplyFramer::MaxPending);
    int read = 0;
    QStringList wrong;
    for (int g = 2; g <= 3; ++g) {
        for (int s = 0; s < 10; ++s) {
            const MemoryDataSet &r = win.gpBank().record(g, s);
            const MemoryDataSet own = Fixtures::asRecord(radio.channel(10 * g + s));
            if (Fixtures::sameMemory(r, own))
                ++read;
            else if (r != before.record(g, s))
                wrong
                    << QStringLiteral("%1: %2 kHz").arg(10 * g + s).arg(r.frequencyA(), 0, 'f', 3);
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("records filled from the wrong reply: ") +
                                         wrong.join(QStringLiteral(", "))));
    if (readRight >= 0)
        QCOMPARE(read, readRight);
}

QTEST_MAIN(TestMisbehaviour)
#include "tst_misbehaviour.moc"
