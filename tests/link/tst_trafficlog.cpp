// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/SerialPortFacility.h"
#include "link/TrafficLog.h"
#include "link/TransceiverLink.h"
#include "support/EventWait.h"
#include "support/ScratchMount.h"
#include "support/SimulatedRadio.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A port that is always there; writes are kept, and fail when told to.
class FakeFacility : public SerialPortFacility
{
public:
    bool open_ = false;
    bool failWrites = false;
    QList<QByteArray> written;

    OpenOutcome open(const QString &, qint32) override
    {
        open_ = true;
        OpenOutcome o;
        o.problem = LinkStatus::Problem::None;
        return o;
    }
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    QString openPath() const override { return open_ ? QStringLiteral("/dev/fake") : QString(); }
    bool write(const QByteArray &bytes) override
    {
        written.append(bytes);
        return !failWrites;
    }
    void unplug()
    {
        open_ = false;
        emit linkLost();
    }
};

QStringList texts(const TrafficLog &log)
{
    QStringList out;
    for (const TrafficLog::Line &line : log.lines())
        out << line.toText();
    return out;
}

} // namespace

class TestTrafficLog : public QObject
{
    Q_OBJECT
private slots:
    void keepsTheNewestLines();
    void timesCountFromTheTransferOrThePort();
    void everythingTheLinkSendsAndReceives();
    void overARealPort();
    void longLinesKeepAShortHead_data();
    void longLinesKeepAShortHead();
    void keepsBoundedText();
    void floodingPortIsClosedWhenNoTransferRuns_data();
    void floodingPortIsClosedWhenNoTransferRuns();
    void savesToATextFile();
    void failedSaveKeepsTheEarlierFile_data();
    void failedSaveKeepsTheEarlierFile();
};

void TestTrafficLog::keepsTheNewestLines()
{
    TrafficLog log;
    QSignalSpy added(&log, &TrafficLog::lineAdded);
    constexpr int Extra = 37;
    for (int i = 0; i < TrafficLog::MaxLines + Extra; ++i)
        log.addSent(QStringLiteral("MC%1;").arg(i));

    QCOMPARE(int(log.lines().size()), TrafficLog::MaxLines);
    QCOMPARE(log.lines().front().text, QStringLiteral("MC%1;").arg(Extra));
    QCOMPARE(log.lines().back().text,
             QStringLiteral("MC%1;").arg(TrafficLog::MaxLines + Extra - 1));
    QCOMPARE(added.size(), TrafficLog::MaxLines + Extra);
    QCOMPARE(added.last().at(0).value<TrafficLog::Line>().text, log.lines().back().text);
    QCOMPARE(log.text().count(u'\n'), TrafficLog::MaxLines);
    QVERIFY(log.text().endsWith(log.lines().back().toText() + u'\n'));

    QSignalSpy cleared(&log, &TrafficLog::cleared);
    log.clear();
    QVERIFY(log.lines().empty());
    QCOMPARE(cleared.size(), 1);
}

void TestTrafficLog::timesCountFromTheTransferOrThePort()
{
    qint64 clock = 5000;
    auto *facility = new FakeFacility;
    TransceiverLink link(facility);
    TrafficLog log;
    log.setTimeSource([&clock] { return clock; });
    log.attach(&link);

    // Before any port, from when the log began.
    clock = 5040;
    log.addNote(QStringLiteral("before"));
    // Before the first transfer, from the port's opening.
    clock = 6000;
    link.openSerPort(QStringLiteral("/dev/fake"), QString());
    clock = 6012;
    emit facility->dataReceived("OM AP-S-F-L----;");
    clock = 7000;
    log.transferBegan();
    clock = 7200;
    link.writeToTrx(QStringLiteral("FA;"));
    clock = 7250;
    emit facility->dataReceived("FA00014060000;");
    // A port opened again during or after a transfer keeps the transfer's
    // start.
    clock = 8000;
    facility->unplug();
    clock = 9000;
    link.serialPortsAdded();
    // The next transfer starts the count again.
    clock = 9500;
    log.transferBegan();
    clock = 9501;
    link.writeToTrx(QStringLiteral("FB;"));

    QList<qint64> times;
    QStringList lines;
    for (const TrafficLog::Line &line : log.lines()) {
        times << line.ms;
        lines << line.text;
    }
    const QStringList expectedLines = {
        QStringLiteral("before"),
        QStringLiteral("port /dev/fake opened"),
        QStringLiteral("AI0;K30;OM;"),
        QStringLiteral("OM AP-S-F-L----;"),
        QStringLiteral("transfer began"),
        QStringLiteral("FA;"),
        QStringLiteral("FA00014060000;"),
        QStringLiteral("port /dev/fake went away"),
        QStringLiteral("port /dev/fake opened"),
        QStringLiteral("AI0;K30;OM;"),
        QStringLiteral("transfer began"),
        QStringLiteral("FB;"),
    };
    QCOMPARE(lines, expectedLines);
    const QList<qint64> expectedTimes = {40, 0, 0, 12, 0, 200, 250, 1000, 2000, 2000, 0, 1};
    QCOMPARE(times, expectedTimes);
    QCOMPARE(log.lines().at(5).toText(), QStringLiteral("     200 ms  TX  FA;"));
    QCOMPARE(log.lines().at(6).toText(), QStringLiteral("     250 ms  RX  FA00014060000;"));
}

void TestTrafficLog::everythingTheLinkSendsAndReceives()
{
    auto *facility = new FakeFacility;
    TransceiverLink link(facility);
    TrafficLog log;
    log.setTimeSource([] { return 0; });
    log.attach(&link);

    link.writeToTrx(QStringLiteral("FA;")); // no port yet
    link.openSerPort(QStringLiteral("/dev/fake"), QString());
    // A reply may come in pieces, and several in one chunk.
    emit facility->dataReceived("FA000140");
    emit facility->dataReceived("60000;FB00007030000;;MD3;");
    emit facility->dataReceived("\xff\xfe;"); // not UTF-8
    link.writeToTrx(QStringLiteral("FA7\u00e9;"));
    link.writeToTrx(QString()); // nothing at all
    facility->failWrites = true;
    link.writeToTrx(QStringLiteral("SWT15;"));

    const QStringList expected = {
        QStringLiteral("       0 ms  --  not sent (no port open): FA;"),
        QStringLiteral("       0 ms  --  port /dev/fake opened"),
        QStringLiteral("       0 ms  TX  AI0;K30;OM;"),
        QStringLiteral("       0 ms  RX  FA00014060000;"),
        QStringLiteral("       0 ms  RX  FB00007030000;"),
        QStringLiteral("       0 ms  RX  ;"),
        QStringLiteral("       0 ms  RX  MD3;"),
        QStringLiteral("       0 ms  --  dropped 3 received bytes that are not UTF-8: ff fe 3b"),
        QStringLiteral("       0 ms  --  not sent (not ASCII): FA7\u00e9;"),
        QStringLiteral("       0 ms  TX  SWT15;"),
        QStringLiteral("       0 ms  --  the write failed; not all of it went out: SWT15;"),
    };
    QCOMPARE(texts(log), expected);
}

void TestTrafficLog::overARealPort()
{
    SimulatedRadio radio;
    QVERIFY(radio.isValid());
    radio.setReplyDelayMs(20);
    TransceiverLink link;
    TrafficLog log;
    log.attach(&link);
    link.openSerPort(radio.devicePath(), QString());
    QVERIFY(link.isOpen());
    QVERIFY(waitUntil([&] { return log.lines().size() >= 3; }, 3000));
    log.transferBegan();
    link.writeToTrx(QStringLiteral("FA;FB;"));
    QVERIFY(waitUntil([&] { return log.lines().size() >= 7; }, 3000));

    QStringList lines;
    for (const TrafficLog::Line &line : log.lines())
        lines << line.text;
    QCOMPARE(lines,
             (QStringList{QStringLiteral("port %1 opened").arg(radio.devicePath()),
                          QStringLiteral("AI0;K30;OM;"), QStringLiteral("OM AP-S-F-L----;"),
                          QStringLiteral("transfer began"), QStringLiteral("FA;FB;"),
                          QStringLiteral("FA00014060000;"), QStringLiteral("FB00014060000;")}));
    // The replies come after the radio's delay, counted from the transfer's
    // start, in order.
    const auto &l = log.lines();
    QVERIFY(l.at(4).ms < 20);
    QVERIFY2(l.at(5).ms >= 20 && l.at(5).ms < 2000, qPrintable(l.at(5).toText()));
    QVERIFY(l.at(6).ms >= l.at(5).ms);
}

void TestTrafficLog::longLinesKeepAShortHead_data()
{
    QTest::addColumn<QByteArray>("chunk");
    QTest::addColumn<QString>("expected");
    const QByteArray junk = QByteArray(4095, '\xff');
    QTest::newRow("a chunk that is not UTF-8")
        << junk
        << QStringLiteral("dropped 4095 received bytes that are not UTF-8: ff ff ff ff ff ff ff "
                          "ff ff ff ff ff ff ff ff ff \u2026");
    const QByteArray reply = "IF" + QByteArray(100000, '7') + ';';
    QTest::newRow("a reply far too long")
        << reply
        << QStringLiteral("IF") + QString(TrafficLog::MaxLineChars - 2, u'7') +
               QStringLiteral("\u2026 (100003 characters)");
    QTest::newRow("a short one, whole")
        << QByteArray("FA00014060000;") << QStringLiteral("FA00014060000;");
}

void TestTrafficLog::longLinesKeepAShortHead()
{
    QFETCH(QByteArray, chunk);
    QFETCH(QString, expected);
    auto *facility = new FakeFacility;
    TransceiverLink link(facility);
    TrafficLog log;
    log.attach(&link);
    link.openSerPort(QStringLiteral("/dev/fake"), QString());
    emit facility->dataReceived(chunk);
    QCOMPARE(log.lines().back().text, expected);
}

void TestTrafficLog::keepsBoundedText()
{
    // Lines as long as they may be: the log holds no more than MaxChars,
    // however many lines that is, and always the newest.
    TrafficLog log;
    const QString longest(TrafficLog::MaxLineChars * 4, u'x');
    for (int i = 0; i < TrafficLog::MaxLines; ++i)
        log.addNote(QString::number(i) + longest);
    QVERIFY2(log.chars() <= TrafficLog::MaxChars, qPrintable(QString::number(log.chars())));
    qsizetype counted = 0;
    for (const TrafficLog::Line &line : log.lines())
        counted += line.text.size();
    QCOMPARE(counted, log.chars());
    QVERIFY(log.lines().back().text.startsWith(QString::number(TrafficLog::MaxLines - 1)));
    QVERIFY(log.text().size() < 2 * TrafficLog::MaxChars);
    log.clear();
    QCOMPARE(log.chars(), 0);
}

void TestTrafficLog::floodingPortIsClosedWhenNoTransferRuns_data()
{
    QTest::addColumn<bool>("transfer");
    QTest::addColumn<bool>("commandHalfway");
    QTest::addColumn<bool>("closed");
    QTest::newRow("no transfer") << false << false << true;
    QTest::newRow("a transfer runs") << true << false << false;
    QTest::newRow("a command halfway asked for more") << false << true << false;
}

void TestTrafficLog::floodingPortIsClosedWhenNoTransferRuns()
{
    QFETCH(bool, transfer);
    QFETCH(bool, commandHalfway);
    QFETCH(bool, closed);
    auto *facility = new FakeFacility;
    TransceiverLink link(facility);
    TrafficLog log;
    log.attach(&link);
    link.openSerPort(QStringLiteral("/dev/fake"), QString());
    QSignalSpy lost(&link, &TransceiverLink::linkLost);
    link.setTransferRunning(transfer);

    // Just over the limit in all, in chunks as a port delivers them.
    const QByteArray chunk(4096, '\xfe');
    const qint64 chunks = TransceiverLink::MaxUnaskedBytes / chunk.size() + 1;
    for (qint64 i = 0; i < chunks && link.isOpen(); ++i) {
        if (commandHalfway && i == chunks / 2)
            link.writeToTrx(QStringLiteral("FA;"));
        emit facility->dataReceived(chunk);
    }
    QCOMPARE(!link.isOpen(), closed);
    QCOMPARE(facility->open_, !closed);
    QCOMPARE(lost.size(), closed ? 1 : 0);
    if (closed) {
        QCOMPARE(link.status().problem, LinkStatus::Problem::Garbage);
        QVERIFY(log.lines().back().text.contains(QLatin1String("nothing asked for")));
        // Opening again starts the count afresh.
        link.openSerPort(QStringLiteral("/dev/fake"), QString());
        QVERIFY(link.isOpen());
        emit facility->dataReceived(chunk);
        QVERIFY(link.isOpen());
    }
    // A transfer's end starts the count too; from then on a flood closes.
    link.setTransferRunning(false);
    for (qint64 i = 0; i < chunks; ++i)
        emit facility->dataReceived(chunk);
    QVERIFY(!link.isOpen());
}

void TestTrafficLog::savesToATextFile()
{
    TrafficLog log;
    log.setTimeSource([] { return 0; });
    log.addSent(QStringLiteral("FA;"));
    log.addReceived(QStringLiteral("FA00014060000"));
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("traffic.txt"));
    QString error;
    QVERIFY2(log.save(path, &error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()),
             QStringLiteral("       0 ms  TX  FA;\n       0 ms  RX  FA00014060000;\n"));
}

void TestTrafficLog::failedSaveKeepsTheEarlierFile_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("full disk") << true;
    QTest::newRow("read-only folder") << false;
}

void TestTrafficLog::failedSaveKeepsTheEarlierFile()
{
    QFETCH(bool, full);
    ScratchMount mount("size=64k");
    QVERIFY(mount.isValid());
    const QString path = mount.filePath(QStringLiteral("traffic.txt"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("earlier\n");
    }
    TrafficLog log;
    // More than the room a full disk leaves in its last block.
    for (int i = 0; i < 2000; ++i)
        log.addSent(QStringLiteral("FA00014060000;FB00007030000;"));
    if (full) {
        if (!mount.canFill())
            QSKIP("a full disk needs a tmpfs of its own, which needs root");
        QVERIFY(mount.fill());
    } else {
        QVERIFY(mount.setReadOnly(true));
    }
    QString error;
    QVERIFY(!log.save(path, &error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("earlier\n"));
    const QStringList left = QDir(mount.path()).entryList(QDir::Files);
    QCOMPARE(left.size(), full ? 2 : 1); // the filler, if any, and the earlier file
}

QTEST_GUILESS_MAIN(TestTrafficLog)
#include "tst_trafficlog.moc"
