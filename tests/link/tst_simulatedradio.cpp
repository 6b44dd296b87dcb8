// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"
#include "support/EventWait.h"
#include "support/SimulatedRadio.h"
#include "transfer/LinkedRadio.h"

#include <QSignalSpy>
#include <QTest>

using Sim = SimulatedRadio;
Q_DECLARE_METATYPE(Sim::Channel)

namespace {

Sim::VfoState vfos(qint64 a, qint64 b, int modeA, int modeB, bool split = false, int sub = 0)
{
    return Sim::VfoState::of(a, b, modeA, modeB, split, sub);
}

// The simulator behind the real link; each send waits until it is taken.
struct Bench
{
    explicit Bench(Sim::Model model) : sim(model), radio(&link, &parser)
    {
        link.openSerPort(sim.devicePath(), {});
        // The probe's answer.
        probed = waitUntil([this] { return parser.snapshot().replies > 0; }, 10000);
    }
    // Sends each command string once the one before it is taken; true
    // when every answer to them is in.
    [[nodiscard]] bool play(const QStringList &steps)
    {
        for (const QString &s : steps) {
            const qsizetype taken = sim.commandLog().size() + s.count(u';');
            radio.send(s);
            if (!waitUntil([&] { return sim.commandLog().size() >= taken; }, 10000))
                return false;
        }
        // The simulator answers as it takes a command, so these bytes go out
        // behind every answer; with no ";" they are never a reply themselves.
        sim.sendRaw("~");
        return waitUntil([this] { return link.pendingText().endsWith(u'~'); }, 10000);
    }
    bool probed = false;
    Sim sim;
    TransceiverLink link;
    ReplyParser parser;
    LinkedRadio radio;
};

} // namespace

class TestSimulatedRadio : public QObject
{
    Q_OBJECT
private slots:
    void storeSequences_data();
    void storeSequences();
    void memoryQuery_data();
    void memoryQuery();
    void takesAnyCaseAndRefusesUnknown();
    void silentRadioLogsButAnswersNothing();
    void servesTcpAndDropsWhatOverflowsItsBuffer();
};

void TestSimulatedRadio::storeSequences_data()
{
    QTest::addColumn<Sim::Model>("model");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("channel");
    QTest::addColumn<Sim::Channel>("expected");

    const auto L = [](std::initializer_list<const char *> l) {
        QStringList out;
        for (const char *s : l)
            out.append(QString::fromLatin1(s));
        return out;
    };
    const Sim::Channel stored20m = Sim::Channel::stored(vfos(14074000, 14080000, 6, 2, true, 2));
    QTest::newRow("K3 quick memory M3 of band 5")
        << Sim::Model::K3
        << L({"BN05;", "FA00014074000;", "FB00014080000;", "MD6;DT2;", "MD$2;", "FT1;", "SWT15;",
              "SWT35;"})
        << Sim::quickChannel(5, 2) << stored20m;
    QTest::newRow("KX3 quick memory M3 of band 5")
        << Sim::Model::KX3
        << L({"BN05;", "FA00014074000;", "FB00014080000;", "MD6;DT2;", "MD$2;", "FT1;", "SWH41;",
              "SWT20;"})
        << Sim::quickChannel(5, 2) << stored20m;
    QTest::newRow("K3 keys do nothing on a KX3")
        << Sim::Model::KX3 << L({"BN05;", "FA00014074000;", "MD2;", "SWT15;", "SWT35;"})
        << Sim::quickChannel(5, 2) << Sim::Channel();
    QTest::newRow("K3 general memory")
        << Sim::Model::K3
        << L({"MC007;", "SWT15;", "SWT53;", "SWT37;", "FB00007040500;", "FA00007030000;", "MD3;",
              "MD$3;", "FR0;", "SWT15;", "SWT15;"})
        << 7 << Sim::Channel::stored(vfos(7030000, 7040500, 3, 3));
    QTest::newRow("KX3 general memory")
        << Sim::Model::KX3
        << L({"MC042;", "SWH41;", "SWT35;SWT08;", "FB00003550000;", "FA00003560000;", "MD1;",
              "MD$1;", "FT1;", "SWH41;", "SWH41;"})
        << 42 << Sim::Channel::stored(vfos(3560000, 3550000, 1, 1, true));
    QTest::newRow("K3 opening sequence alone erases")
        << Sim::Model::K3 << L({"MC009;", "SWT15;", "SWT53;", "SWT37;"}) << 9 << Sim::Channel();
    QTest::newRow("KX3 opening sequence alone erases")
        << Sim::Model::KX3 << L({"MC009;", "SWH41;", "SWT35;SWT08;"}) << 9 << Sim::Channel();
}

void TestSimulatedRadio::storeSequences()
{
    QFETCH(Sim::Model, model);
    QFETCH(QStringList, steps);
    QFETCH(int, channel);
    QFETCH(Sim::Channel, expected);

    Bench b(model);
    QVERIFY(b.link.isOpen());
    QVERIFY(b.probed);
    // Something to erase, and a different VFO state to recall.
    b.sim.setChannel(9, Sim::Channel::stored(vfos(7000000, 7000000, 3, 3)));
    QVERIFY(b.play(steps));
    QCOMPARE(b.sim.channel(channel), expected);
    QCOMPARE(b.sim.commandLog().mid(3).join(QString()), steps.join(QString()).remove(u' '));
}

void TestSimulatedRadio::memoryQuery_data()
{
    QTest::addColumn<Sim::Channel>("stored");
    QTest::addColumn<qint64>("aVfoQrg");
    QTest::addColumn<qint64>("aMode");
    QTest::addColumn<qint64>("bMode");

    QTest::newRow("empty channel reads NOT SET")
        << Sim::Channel() << qint64(0) << qint64(-1) << qint64(-1);
    QTest::newRow("data mode with sub-mode")
        << Sim::Channel::stored(vfos(14070000, 14070000, 6, 6, false, 3)) << qint64(14070000)
        << qint64(4) << qint64(4);
    QTest::newRow("CW reversed reads as CW") << Sim::Channel::stored(vfos(10120000, 10121000, 7, 5))
                                             << qint64(10120000) << qint64(0) << qint64(8);
}

void TestSimulatedRadio::memoryQuery()
{
    QFETCH(Sim::Channel, stored);
    QFETCH(qint64, aVfoQrg);
    QFETCH(qint64, aMode);
    QFETCH(qint64, bMode);

    Bench b(Sim::Model::K3);
    b.sim.setChannel(12, stored);
    QVERIFY(b.play({QStringLiteral("MC012;"), QStringLiteral("FA;FB;MD;MD$;DT;FT;DB;")}));
    const RadioSnapshot &s = b.radio.snapshot();
    QCOMPARE(s.aVfoQrg, aVfoQrg);
    QCOMPARE(s.aMode, aMode);
    QCOMPARE(s.bMode, bMode);
    QCOMPARE(s.dbReplies, quint64(1));
    QCOMPARE(b.sim.recalledChannel(), 12);
}

void TestSimulatedRadio::takesAnyCaseAndRefusesUnknown()
{
    Bench b(Sim::Model::K3);
    QSignalSpy replies(&b.link, &TransceiverLink::replyReceived);
    QVERIFY(b.play({QStringLiteral("bn03;fa;XYZ;MC200;SWT99;")}));
    QCOMPARE(b.sim.band(), 3);
    QStringList got;
    for (const auto &r : std::as_const(replies))
        got.append(r.at(0).toString());
    // Band 3 brings up its own VFO; an invalid channel and an unknown key
    // are ignored without a word.
    QCOMPARE(got, (QStringList{QStringLiteral("FA00007030000"), QStringLiteral("?")}));
}

void TestSimulatedRadio::silentRadioLogsButAnswersNothing()
{
    Bench b(Sim::Model::KX3);
    b.sim.setSilent(true);
    QSignalSpy replies(&b.link, &TransceiverLink::replyReceived);
    QVERIFY(b.play({QStringLiteral("FA;OM;")}));
    QCOMPARE(replies.size(), 0);
    QVERIFY(b.sim.commandLog().endsWith(QStringLiteral("OM;")));
}

void TestSimulatedRadio::servesTcpAndDropsWhatOverflowsItsBuffer()
{
    Sim sim;
    if (!sim.isValid() || !sim.listen())
        QSKIP("no pseudo-terminal or loopback");
    TransceiverLink link;
    QStringList replies;
    connect(&link, &TransceiverLink::replyReceived, this,
            [&](const QString &r) { replies.append(r); });
    link.openSerPort(sim.address(), {});
    QTRY_VERIFY_WITH_TIMEOUT(replies.contains(QStringLiteral("OM AP-S-F-L----")), 20000);
    QVERIFY(sim.hasClient());

    // Twelve bytes held while each command takes 20 ms: of one write of
    // nineteen, the last seven are lost, and "MD$" waits for its ";".
    replies.clear();
    sim.clearCommandLog();
    sim.setCommandTimeMs(20);
    sim.setInputBufferBytes(12);
    link.writeToTrx(QStringLiteral("FA;FB;MD;MD$;DT;FT;"));
    QTRY_COMPARE_WITH_TIMEOUT(replies.size(), 3, 20000);
    QCOMPARE(replies, (QStringList{QStringLiteral("FA00014060000"), QStringLiteral("FB00014060000"),
                                   QStringLiteral("MD3")}));
    QCOMPARE(sim.droppedBytes(), qint64(7));
    QCOMPARE(sim.commandLog(),
             (QStringList{QStringLiteral("FA;"), QStringLiteral("FB;"), QStringLiteral("MD;")}));
}

QTEST_GUILESS_MAIN(TestSimulatedRadio)
#include "tst_simulatedradio.moc"
