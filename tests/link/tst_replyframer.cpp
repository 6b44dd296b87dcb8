// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReplyFramer.h"
#include "link/ReplyParser.h"

#include <QTest>

class TestReplyFramer : public QObject
{
    Q_OBJECT
private slots:
    void framing_data();
    void framing();
    void heldTextIsBounded();
    void trimKeepsSurrogatePairsWhole();
    void repliesReachTheParserInOrder();
};

static QStringList feedAll(ReplyFramer &framer, const QList<QByteArray> &chunks)
{
    QStringList replies;
    for (const QByteArray &chunk : chunks)
        framer.feed(chunk, [&](QStringView r) { replies.append(r.toString()); });
    return replies;
}

void TestReplyFramer::framing_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("pending");

    using L = QList<QByteArray>;
    QTest::newRow("reply split over two chunks")
        << L{"FA00014060000;FB000", "07030000;"}
        << QStringList{QStringLiteral("FA00014060000"), QStringLiteral("FB00007030000")}
        << QString();
    QTest::newRow("two separators give two empty replies")
        << L{";;"} << QStringList{QString(), QString()} << QString();
    QTest::newRow("no separator only grows the held text")
        << L{"FA0001", "40"} << QStringList{} << QStringLiteral("FA000140");
    QTest::newRow("one reply over three chunks")
        << L{"M", "D$", "3;"} << QStringList{QStringLiteral("MD$3")} << QString();
    QTest::newRow("many replies in one chunk")
        << L{"FA1;FB2;MD3;DT"}
        << QStringList{QStringLiteral("FA1"), QStringLiteral("FB2"), QStringLiteral("MD3")}
        << QStringLiteral("DT");
    QTest::newRow("empty chunk") << L{"FA", "", "1;"} << QStringList{QStringLiteral("FA1")}
                                 << QString();
    QTest::newRow("replies are not trimmed")
        << L{" FA1 ;\r\n"} << QStringList{QStringLiteral(" FA1 ")} << QStringLiteral("\r\n");
    QTest::newRow("NUL is text") << L{QByteArray("A\0B;", 4)}
                                 << QStringList{QString::fromUtf8("A\0B", 3)} << QString();
    QTest::newRow("valid multi-byte text")
        << L{"DB\xc3\xa9;"} << QStringList{QString::fromUtf8("DB\xc3\xa9")} << QString();
    QTest::newRow("leading BOM is kept") << L{"\xef\xbb\xbf"
                                              "FA1;"}
                                         << QStringList{QStringLiteral("\uFEFFFA1")} << QString();
    QTest::newRow("invalid chunk dropped with its complete replies")
        << L{"FA1;", "MD2;\xff;FB3", "FT1;"}
        << QStringList{QStringLiteral("FA1"), QStringLiteral("FT1")} << QString();
    QTest::newRow("invalid chunk leaves held text alone")
        << L{"FA00", "\xc3(;", "1;"} << QStringList{QStringLiteral("FA001")} << QString();
    QTest::newRow("sequence cut at chunk end is invalid")
        << L{"DB", "\xc3", "\xa9;"} << QStringList{} << QStringLiteral("DB");
    QTest::newRow("overlong encoding is invalid") << L{"\xc0\xbb"} << QStringList{} << QString();
    QTest::newRow("surrogate encoded in UTF-8 is invalid")
        << L{"\xed\xa0\x80;"} << QStringList{} << QString();
}

void TestReplyFramer::framing()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QStringList, replies);
    QFETCH(QString, pending);

    ReplyFramer framer;
    QCOMPARE(feedAll(framer, chunks), replies);
    QCOMPARE(framer.pending(), pending);
}

void TestReplyFramer::heldTextIsBounded()
{
    ReplyFramer framer;
    const QByteArray chunk(1000, 'x');
    for (int i = 0; i < 400; ++i) {
        QVERIFY(framer.feed(chunk, [](QStringView) { QFAIL("no reply expected"); }));
        QVERIFY(framer.pending().size() <= 2 * ReplyFramer::MaxPending);
    }
    QVERIFY(framer.pending().size() >= ReplyFramer::MaxPending);

    // The newest text survives the trim.
    const QStringList replies = feedAll(framer, {"tail;FA1;"});
    QCOMPARE(replies.size(), 2);
    QVERIFY(replies.at(0).endsWith(QLatin1String("xxtail")));
    QCOMPARE(replies.at(1), QStringLiteral("FA1"));
    QCOMPARE(framer.pending(), QString());
}

void TestReplyFramer::trimKeepsSurrogatePairsWhole()
{
    ReplyFramer framer;
    // One ASCII character first puts every pair on an odd offset, so a plain
    // cut at an even length would split one.
    feedAll(framer, {"a"});
    QByteArray faces;
    for (int i = 0; i < 1000; ++i)
        faces += "\xf0\x9f\x98\x80";
    for (int i = 0; i < 100; ++i)
        feedAll(framer, {faces});
    QVERIFY(framer.pending().size() < 100 * 2000);
    QVERIFY(!framer.pending().at(0).isLowSurrogate());
}

void TestReplyFramer::repliesReachTheParserInOrder()
{
    // A KX3 answering the memory query of an empty channel, in ragged chunks.
    ReplyFramer framer;
    ReplyParser parser;
    const QList<QByteArray> chunks = {"OM APF---TB--0", "2;FA000070", "30000;FB00014060000;MD6",
                                      ";MD$2;DT3;FT1;DBNOT", " SET;"};
    for (const QByteArray &c : chunks)
        framer.feed(c, [&](QStringView r) { parser.analyseCommand(r); });
    const RadioSnapshot &s = parser.snapshot();
    QVERIFY(s.kX3isConnected);
    QVERIFY(s.splitIsOn);
    QCOMPARE(s.aVfoQrg, 0);
    QCOMPARE(s.aMode, -1);
    QCOMPARE(s.replies, quint64(8));
}

QTEST_GUILESS_MAIN(TestReplyFramer)
#include "tst_replyframer.moc"
