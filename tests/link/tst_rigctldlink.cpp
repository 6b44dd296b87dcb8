// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EventLoopClock.h"
#include "link/LinkAddress.h"
#include "link/RadioFinder.h"
#include "link/RigctldPortFacility.h"
#include "link/TrafficLog.h"
#include "link/TransceiverLink.h"
#include "support/EventWait.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

// The rigctld link against a stand-in for rigctld on the loopback
// interface: the exact lines it is sent, and what its answers become.
// Transfers through the real rigctld are in tst_rigctldtransfers.
class TestRigctldLink : public QObject
{
    Q_OBJECT
private slots:
    void linkKinds_data();
    void linkKinds();
    void commandsBecomeLines_data();
    void commandsBecomeLines();
    void answersBecomeReplies_data();
    void answersBecomeReplies();
    void findRadioAsksRigctldFirst_data();
    void findRadioAsksRigctldFirst();
};

namespace {

using Kind = LinkAddress::Kind;

QStringList list(std::initializer_list<const char *> items)
{
    QStringList l;
    for (const char *i : items)
        l << QString::fromLatin1(i);
    return l;
}

// Takes one client, keeps every line it sends and answers as told.
struct FakeRigctld
{
    FakeRigctld()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, client, [this] {
                while (client->canReadLine()) {
                    const QByteArray line = client->readLine();
                    lines << QString::fromLatin1(line.chopped(1));
                    if (!answers.isEmpty())
                        client->write(answers.takeFirst());
                }
            });
        });
    }
    QString address() const
    {
        return QStringLiteral("rigctld://127.0.0.1:%1").arg(server.serverPort());
    }

    QTcpServer server;
    QTcpSocket *client = nullptr;
    QStringList lines;
    QList<QByteArray> answers;
};

// A link open on the stand-in, its probe's line answered and forgotten.
struct Opened
{
    explicit Opened(FakeRigctld &fake)
    {
        fake.answers << "send_cmd_rx: OM; ;\nReply: OM AP-S-F-L----;\nRPRT 0\n";
        QSignalSpy up(&link, &TransceiverLink::replyReceived);
        QObject::connect(&link, &TransceiverLink::linkNote, &link,
                         [this](const QString &n) { notes << n; });
        link.openSerPort(fake.address(), {});
        ok = up.wait(10000) && link.isSharedPort();
        fake.lines.clear();
        notes.clear();
    }
    TransceiverLink link;
    QStringList notes;
    bool ok = false;
};

} // namespace

void TestRigctldLink::linkKinds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("rigctld"); // what parseRigctld names; empty: refused
    QTest::newRow("serial name") << "ttyUSB0" << Kind::Serial << "";
    QTest::newRow("device path") << "/dev/ttyUSB0" << Kind::Serial << "";
    QTest::newRow("ser2net") << "shack-pi:3001" << Kind::Network << "";
    QTest::newRow("rigctld with port")
        << "rigctld://localhost:4533" << Kind::Rigctld << "rigctld://localhost:4533";
    QTest::newRow("rigctld's own port")
        << "rigctld://localhost" << Kind::Rigctld << "rigctld://localhost:4532";
    QTest::newRow("scheme in capitals")
        << "RIGCTLD://10.0.0.2" << Kind::Rigctld << "rigctld://10.0.0.2:4532";
    QTest::newRow("IPv6") << "rigctld://[::1]" << Kind::Rigctld << "rigctld://[::1]:4532";
    QTest::newRow("IPv6 with port")
        << "rigctld://[::1]:4000" << Kind::Rigctld << "rigctld://[::1]:4000";
    QTest::newRow("IPv6 without brackets") << "rigctld://::1" << Kind::Rigctld << "";
    QTest::newRow("port 0") << "rigctld://localhost:0" << Kind::Rigctld << "";
    QTest::newRow("empty port") << "rigctld://localhost:" << Kind::Rigctld << "";
    QTest::newRow("no host") << "rigctld://" << Kind::Rigctld << "";
    QTest::newRow("a path") << "rigctld:///dev/ttyUSB0" << Kind::Rigctld << "";
    QTest::newRow("trailing slash") << "rigctld://localhost/" << Kind::Rigctld << "";
    QTest::newRow("blank") << "rigctld://local host" << Kind::Rigctld << "";
}

void TestRigctldLink::linkKinds()
{
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QFETCH(QString, rigctld);
    QCOMPARE(LinkAddress::kindOf(text), kind);
    const std::optional<NetworkAddress> address = LinkAddress::parseRigctld(text);
    QCOMPARE(address ? LinkAddress::rigctldText(*address) : QString(), rigctld);
}

void TestRigctldLink::commandsBecomeLines_data()
{
    // Each entry is one write of the link, as the runner makes them.
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("query") << list({"FA;"}) << list({"+W FA; ;"});
    QTest::newRow("VFO B's mode") << list({"MD$;"}) << list({"+W MD$; ;"});
    QTest::newRow("command") << list({"SWT15;"}) << list({"+W SWT15; 0"});
    QTest::newRow("setting") << list({"FA00014060000;"}) << list({"+W FA00014060000; 0"});
    QTest::newRow("recall with its proof") << list({"MC030;", "MC;"}) << list({"+W MC030;MC; ;"});
    QTest::newRow("band change with its proof")
        << list({"BN05;", "BN;"}) << list({"+W BN05;BN; ;"});
    QTest::newRow("recall and proof in one write")
        << list({"MC107;MC;"}) << list({"+W MC107;MC; ;"});
    QTest::newRow("recall followed by another query")
        << list({"MC030;", "FA;"}) << list({"+W MC030; 0", "+W FA; ;"});
    QTest::newRow("recall alone") << list({"MC030;"}) << list({"+W MC030; 0"});
    QTest::newRow("several queries, one line each")
        << list({"FA;FB;MD;"}) << list({"+W FA; ;", "+W FB; ;", "+W MD; ;"});
    QTest::newRow("the probe keeps Hamlib's settings")
        << list({"AI0;K30;OM;"}) << list({"+W OM; ;"});
    QTest::newRow("identification queries")
        << list({"K3;", "K2;"}) << list({"+W K3; ;", "+W K2; ;"});
}

void TestRigctldLink::commandsBecomeLines()
{
    QFETCH(QStringList, writes);
    QFETCH(QStringList, lines);
    FakeRigctld fake;
    Opened opened(fake);
    QVERIFY(opened.ok);
    for (const QString &w : std::as_const(writes))
        opened.link.writeToTrx(w);
    // A query of its own behind them: nothing more came before it.
    opened.link.writeToTrx(QStringLiteral("ID;"));
    lines << QStringLiteral("+W ID; ;");
    QTRY_COMPARE_WITH_TIMEOUT(fake.lines.size(), lines.size(), 10000);
    QCOMPARE(fake.lines, lines);
}

void TestRigctldLink::answersBecomeReplies_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QByteArray>("answer"); // rigctld's, possibly in pieces ("|")
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("note"); // part of the traffic note; empty: none
    QTest::newRow("answer") << "FA;"
                            << QByteArray("send_cmd_rx: FA; ;\nReply: FA00014060000;\nRPRT 0\n")
                            << list({"FA00014060000"}) << "";
    QTest::newRow("in pieces") << "DB;"
                               << QByteArray(
                                      "send_cmd_rx: DB; ;\nRep|ly: DB 14.060.00;\nRP|RT 0|\n")
                               << list({"DB 14.060.00"}) << "";
    QTest::newRow("refused recall")
        << "MC030;MC;" << QByteArray("send_cmd_rx: MC030;MC; ;;Reply: ?;\nRPRT 0\n") << list({"?"})
        << "";
    QTest::newRow("silent radio") << "FA;" << QByteArray("send_cmd_rx: FA; ;\nReply: RPRT 0\n")
                                  << list({}) << "no answer from the radio to FA;";
    QTest::newRow("Hamlib error") << "FA;" << QByteArray("send_cmd_rx: FA; ;\nRPRT -5\n")
                                  << list({}) << "RPRT -5 to FA;";
    QTest::newRow("unfinished answer")
        << "FA;" << QByteArray("send_cmd_rx: FA; ;\nReply: FA000\nRPRT 0\n") << list({})
        << "unfinished answer to FA;";
    QTest::newRow("command without answer")
        << "SWT15;" << QByteArray("send_cmd_rx: SWT15; 0\nReply: \nRPRT 0\n") << list({}) << "";
}

void TestRigctldLink::answersBecomeReplies()
{
    QFETCH(QString, command);
    QFETCH(QByteArray, answer);
    QFETCH(QStringList, replies);
    QFETCH(QString, note);
    FakeRigctld fake;
    Opened opened(fake);
    QVERIFY(opened.ok);
    TrafficLog traffic;
    traffic.attach(&opened.link);
    QStringList got;
    connect(&opened.link, &TransceiverLink::replyReceived, this,
            [&](const QString &r) { got << r; });
    opened.link.writeToTrx(command);
    QTRY_VERIFY_WITH_TIMEOUT(!fake.lines.isEmpty(), 10000);
    for (const QByteArray &piece : answer.split('|')) {
        fake.client->write(piece);
        fake.client->flush();
        // The link takes each piece before the next is sent.
        runReadyEvents();
    }
    // A query behind it shows the answer has been taken whole.
    fake.answers << "send_cmd_rx: BN; ;\nReply: BN05;\nRPRT 0\n";
    opened.link.writeToTrx(QStringLiteral("BN;"));
    replies << QStringLiteral("BN05");
    QTRY_COMPARE_WITH_TIMEOUT(got.size(), replies.size(), 10000);
    QCOMPARE(got, replies);
    if (note.isEmpty())
        QVERIFY2(opened.notes.isEmpty(), qPrintable(opened.notes.join(u'\n')));
    else
        QVERIFY2(!opened.notes.filter(note).isEmpty(), qPrintable(opened.notes.join(u'\n')));
    // Radio Traffic shows rigctld's words as notes, the answers as received.
    QStringList logged;
    for (const TrafficLog::Line &line : traffic.lines()) {
        if (line.kind == TrafficLog::Kind::Note && !note.isEmpty() && line.text.contains(note))
            logged << line.text;
    }
    QCOMPARE(logged.size(), note.isEmpty() ? 0 : 1);
}

void TestRigctldLink::findRadioAsksRigctldFirst_data()
{
    QTest::addColumn<bool>("listening");
    QTest::newRow("a rigctld answers") << true;
    QTest::newRow("nothing listens there") << false;
}

void TestRigctldLink::findRadioAsksRigctldFirst()
{
    QFETCH(bool, listening);
    FakeRigctld fake;
    fake.answers << "send_cmd_rx: ID; ;\nReply: ID017;\nRPRT 0\n"
                 << "send_cmd_rx: OM; ;\nReply: OM APF---TB--02;\nRPRT 0\n";
    const QString address = fake.address();
    if (!listening)
        fake.server.close();
    EventLoopClock clock;
    // No serial ports at all: only the rigctld can answer.
    RadioFinder finder(new SerialPortFacility, clock);
    finder.setRigctldAddress(address);
    QSignalSpy found(&finder, &RadioFinder::found);
    QSignalSpy notFound(&finder, &RadioFinder::notFound);
    finder.start({});
    QTRY_VERIFY_WITH_TIMEOUT(!found.isEmpty() || !notFound.isEmpty(), 20000);
    QCOMPARE(found.size(), listening ? 1 : 0);
    if (listening) {
        const auto result = found.at(0).at(0).value<RadioFinder::Found>();
        QCOMPARE(result.portName, address);
        QCOMPARE(result.baudRate, 0);
        QCOMPARE(result.model, QStringLiteral("KX3"));
        QCOMPARE(fake.lines, list({"+W ID; ;", "+W OM; ;"}));
    }
}

QTEST_GUILESS_MAIN(TestRigctldLink)
#include "tst_rigctldlink.moc"
