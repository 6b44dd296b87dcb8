// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReplyParser.h"

#include <QtTest>

// A reply sequence and the snapshot fields it must leave.
struct Expect
{
    qint64 aVfoQrg, bVfoQrg, aMode, bMode;
    bool split, kx3, aData, bData;
};
Q_DECLARE_METATYPE(Expect)

class TestReplyParser : public QObject
{
    Q_OBJECT
private slots:
    void startsAtZero();
    void replies_data();
    void replies();
    void numberReading_data();
    void numberReading();
    void modeCommands_data();
    void modeCommands();
    void everyModeRoundTrips();
    void countsAnsweredQueries();
};

void TestReplyParser::startsAtZero()
{
    const ReplyParser p;
    const RadioSnapshot &s = p.snapshot();
    QCOMPARE(s.aVfoQrg, 0);
    QCOMPARE(s.bVfoQrg, 0);
    QCOMPARE(s.aMode, 0);
    QCOMPARE(s.bMode, 0);
    QVERIFY(!s.splitIsOn && !s.kX3isConnected && !s.aDataModeIsOn && !s.bDataModeIsOn);
}

void TestReplyParser::replies_data()
{
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<Expect>("expect");
    // Starting point for every row: FA 1 MHz, FB 2 MHz, modes USB/LSB.
    const QStringList base = {QStringLiteral("FA00001000000"), QStringLiteral("FB00002000000"),
                              QStringLiteral("MD2"), QStringLiteral("MD$1")};
    auto row = [&](const char *name, QStringList extra, Expect e) {
        QTest::newRow(name) << (base + extra) << e;
    };
    row("FA sets VFO A", {QStringLiteral("FA00007030000")},
        {7030000, 2000000, 2, 1, false, false, false, false});
    row("short FA ignored", {QStringLiteral("FA12")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("FT1 split on", {QStringLiteral("FT1")},
        {1000000, 2000000, 2, 1, true, false, false, false});
    row("FT0 split off", {QStringLiteral("FT1"), QStringLiteral("FT0")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("MD7 is CW", {QStringLiteral("MD7")}, {1000000, 2000000, 0, 1, false, false, false, false});
    row("MD$4 is FM", {QStringLiteral("MD$4")},
        {1000000, 2000000, 2, 7, false, false, false, false});
    row("MD5 is AM", {QStringLiteral("MD5")}, {1000000, 2000000, 8, 1, false, false, false, false});
    row("MD6 DT3 is PSK D", {QStringLiteral("MD6"), QStringLiteral("DT3")},
        {1000000, 2000000, 4, 1, false, false, true, false});
    row("MD$6 DT0 is DATA A", {QStringLiteral("MD$6"), QStringLiteral("DT0")},
        {1000000, 2000000, 2, 6, false, false, false, true});
    row("one DT sets both", {QStringLiteral("MD6"), QStringLiteral("MD$6"), QStringLiteral("DT1")},
        {1000000, 2000000, 5, 5, false, false, true, true});
    row("later mode reply clears flag",
        {QStringLiteral("MD6"), QStringLiteral("MD2"), QStringLiteral("DT0")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("MD9 waits for DT", {QStringLiteral("MD9")},
        {1000000, 2000000, 2, 1, false, false, true, false});
    row("DT4 changes nothing", {QStringLiteral("MD6"), QStringLiteral("DT4")},
        {1000000, 2000000, 2, 1, false, false, true, false});
    row("DT without data mode", {QStringLiteral("DT2")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("KX3 option report", {QStringLiteral("OM APF---TB--02")},
        {1000000, 2000000, 2, 1, false, true, false, false});
    row("K3 option report clears",
        {QStringLiteral("OM APF---TB--02"), QStringLiteral("OM AP-S-F-L----")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("KX2 is not a KX3", {QStringLiteral("OM A-----T---01")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("14-character OM ignored",
        {QStringLiteral("OM APF---TB--02"), QStringLiteral("OM AP-S-F-L---")},
        {1000000, 2000000, 2, 1, false, true, false, false});
    row("DBNOT SET resets",
        {QStringLiteral("FT1"), QStringLiteral("MD6"), QStringLiteral("DBNOT SET")},
        {0, 0, -1, -1, true, false, true, false});
    row("DB with a space is a label", {QStringLiteral("DB NOT SET")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("DB label", {QStringLiteral("DB7.040 CW")},
        {1000000, 2000000, 2, 1, false, false, false, false});
    row("empty reply", {QString()}, {1000000, 2000000, 2, 1, false, false, false, false});
    row("busy reply", {QStringLiteral("?")}, {1000000, 2000000, 2, 1, false, false, false, false});
    row("lower case ignored", {QStringLiteral("fa00007030000")},
        {1000000, 2000000, 2, 1, false, false, false, false});
}

void TestReplyParser::replies()
{
    QFETCH(QStringList, replies);
    QFETCH(Expect, expect);
    ReplyParser p;
    for (const QString &r : replies)
        p.analyseCommand(r);
    const RadioSnapshot &s = p.snapshot();
    QCOMPARE(s.aVfoQrg, expect.aVfoQrg);
    QCOMPARE(s.bVfoQrg, expect.bVfoQrg);
    QCOMPARE(s.aMode, expect.aMode);
    QCOMPARE(s.bMode, expect.bMode);
    QCOMPARE(s.splitIsOn, expect.split);
    QCOMPARE(s.kX3isConnected, expect.kx3);
    QCOMPARE(s.aDataModeIsOn, expect.aData);
    QCOMPARE(s.bDataModeIsOn, expect.bData);
}

void TestReplyParser::numberReading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<qint64>("number");
    QTest::newRow("frequency") << "FA00014060000" << 2 << qint64(14060000);
    QTest::newRow("leading space") << "FA  123" << 2 << qint64(123);
    QTest::newRow("sign") << "FA-0042" << 2 << qint64(-42);
    QTest::newRow("plus") << "FA+7" << 2 << qint64(7);
    QTest::newRow("stops at letter") << "FA12X34" << 2 << qint64(12);
    QTest::newRow("no digit") << "FAxyz" << 2 << qint64(0);
    QTest::newRow("past the end") << "FA" << 5 << qint64(0);
    QTest::newRow("saturates") << "FA999999999999999999999999" << 2
                               << std::numeric_limits<qint64>::max();
}

void TestReplyParser::numberReading()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(qint64, number);
    QCOMPARE(ReplyParser::numberAt(text, position), number);
}

void TestReplyParser::modeCommands_data()
{
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QString>("vfoA");
    QTest::addColumn<QString>("vfoB");
    QTest::newRow("-1") << qint64(-1) << QString() << QString();
    QTest::newRow("0") << qint64(0) << "MD3;"
                       << "MD$3;";
    QTest::newRow("1") << qint64(1) << "MD1;"
                       << "MD$1;";
    QTest::newRow("2") << qint64(2) << "MD2;"
                       << "MD$2;";
    QTest::newRow("3") << qint64(3) << "MD6;DT2;"
                       << "MD$6;";
    QTest::newRow("4") << qint64(4) << "MD6;DT3;"
                       << "MD$6;";
    QTest::newRow("5") << qint64(5) << "MD6;DT1;"
                       << "MD$6;";
    QTest::newRow("6") << qint64(6) << "MD6;DT0;"
                       << "MD$6;";
    QTest::newRow("7") << qint64(7) << "MD4;"
                       << "MD$4;";
    QTest::newRow("8") << qint64(8) << "MD5;"
                       << "MD$5;";
    QTest::newRow("9") << qint64(9) << QString() << QString();
}

void TestReplyParser::modeCommands()
{
    QFETCH(qint64, index);
    QFETCH(QString, vfoA);
    QFETCH(QString, vfoB);
    QCOMPARE(ReplyParser::getMDstringForIdx(index), vfoA);
    QCOMPARE(ReplyParser::getMD2stringForIdx(index), vfoB);
}

void TestReplyParser::everyModeRoundTrips()
{
    // The radio echoes a taken mode command as its reply; each index must
    // read back as itself.
    for (qint64 index = 0; index <= 8; ++index) {
        ReplyParser p;
        p.analyseCommand(u"MD1"); // start from some other mode
        const QString commands = ReplyParser::getMDstringForIdx(index);
        const QStringList parts = commands.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &c : parts)
            p.analyseCommand(c);
        QCOMPARE(p.snapshot().aMode, index);
    }
}

void TestReplyParser::countsAnsweredQueries()
{
    ReplyParser p;
    for (const char *r : {"FA00007000000", "FT0", "DBNOT SET", "DB", "FT", "MD2"})
        p.analyseCommand(QString::fromLatin1(r));
    QCOMPARE(p.snapshot().dbReplies, 2u);
    QCOMPARE(p.snapshot().ftReplies, 2u);
    QCOMPARE(p.snapshot().replies, 6u);
}

QTEST_GUILESS_MAIN(TestReplyParser)
#include "tst_replyparser.moc"
