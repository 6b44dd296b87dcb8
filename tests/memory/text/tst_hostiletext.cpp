// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (CSV files, the clipboard) that is huge in one cell or
// in another encoding: refusals stay short, Unicode text is read.

#include "memory/text/ChirpCsv.h"
#include "memory/text/CsvReader.h"
#include "memory/text/MemdeckCsv.h"
#include "memory/text/MemoryImport.h"
#include "memory/text/MessageQuote.h"
#include "memory/text/TableText.h"

#include <QStringEncoder>
#include <QTest>

namespace {

void fill(MemoryBank &bands, MemoryBank &groups)
{
    bands.record(0, 0).setFrequencyA(1840.0);
    bands.record(0, 0).setModeA(1);
    bands.record(10, 3).setFrequencyA(50110.5);
    bands.record(10, 3).setModeA(0);
    for (int s = 0; s < 10; ++s) {
        groups.record(2, s).setFrequencyA(7000.0 + s);
        groups.record(2, s).setModeA(s % 9);
        groups.record(2, s).setFrequencyB(14000.0 + s);
        groups.record(2, s).setModeB(0);
        groups.record(2, s).setSplit(s % 2 == 1);
    }
}

QByteArray encoded(const QByteArray &utf8, QStringEncoder::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(QString::fromUtf8(utf8));
}

} // namespace

class TestHostileText : public QObject
{
    Q_OBJECT
private slots:
    void messagesQuoteAShortHead_data();
    void messagesQuoteAShortHead();
    void refusalOfAHugeCellIsShort_data();
    void refusalOfAHugeCellIsShort();
    void unicodeTextIsRead_data();
    void unicodeTextIsRead();
    void unreadableEncodingIsNamed_data();
    void unreadableEncodingIsNamed();
    void cellStartingWithAByteOrderMarkReadsBack();
};

void TestHostileText::messagesQuoteAShortHead_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    const auto t = [](const char *text) { return QString::fromUtf8(text); };
    const QString head(MessageQuote::MaxQuoted, u'x');
    QTest::newRow("short, unchanged") << t("unknown mode \"USX\"") << t("unknown mode \"USX\"");
    QTest::newRow("long, its head and length")
        << t("unknown mode \"") + head + QString(960, u'y') + t("\"; the modes are CW")
        << t("unknown mode \"") + head + t("\u2026\" (1,000 characters); the modes are CW");
    QTest::newRow("two values") << t("\"") + QString(50, u'a') + t("\" and \"b\"")
                                << t("\"") + QString(40, u'a') +
                                       t("\u2026\" (50 characters) and \"b\"");
    QTest::newRow("an unclosed quote, cut at the end")
        << t("\"") + QString(2000, u'z')
        << t("\"") + QString(MessageQuote::MaxMessage - 1, u'z') + t("\u2026");
    // A surrogate pair is never split.
    QTest::newRow("a character outside the BMP at the cut")
        << t("\"") + QString(39, u'a') + QString::fromUcs4(U"\U0001F4FB") + QString(10, u'a') +
               t("\"")
        << t("\"") + QString(39, u'a') + t("\u2026\" (51 characters)");
}

void TestHostileText::messagesQuoteAShortHead()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(MessageQuote::bounded(message), expected);
}

void TestHostileText::refusalOfAHugeCellIsShort_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("text");
    // A cell of megabytes, as a spreadsheet may hold.
    const QByteArray huge(3'900'000, 'X');
    QTest::newRow("memdeck CSV, a mode")
        << QStringLiteral("memdeck")
        << "Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\nBand,160 m M1,1840,U" + huge +
               ",,,off\r\n";
    QTest::newRow("memdeck CSV, a frequency")
        << QStringLiteral("memdeck")
        << "Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\nBand,160 m M1,1" + huge +
               ",CW,,,off\r\n";
    QTest::newRow("CHIRP CSV, a location")
        << QStringLiteral("chirp")
        << "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
           "DtcsPolarity,Mode,TStep,Skip,Comment,URCALL,RPT1CALL,RPT2CALL\r\n"
           "7" +
               huge + ",,14.060000,,0.000000,,88.5,88.5,023,NN,CW,5.00,,,,,\r\n";
    QTest::newRow("pasted text, one cell")
        << QStringLiteral("paste")
        << "Memory\tVFO A kHz\n01\t" + QByteArray(4'000'000, '9') + "x\n";
}

void TestHostileText::refusalOfAHugeCellIsShort()
{
    QFETCH(QString, reader);
    QFETCH(QByteArray, text);
    MemoryImport imported;
    ImportProblem problem;
    bool ok = true;
    if (reader == QLatin1String("memdeck")) {
        ok = MemdeckCsv::read(text, &imported, &problem);
    } else if (reader == QLatin1String("chirp")) {
        ok = ChirpCsv::read(text, &imported, &problem);
    } else {
        QList<TableText::Row> rows;
        ok = TableText::read(QString::fromLatin1(text), &rows, &problem);
    }
    QVERIFY(!ok);
    const QString message = problem.text();
    QVERIFY2(message.size() <= 300, qPrintable(message.left(300)));
    QVERIFY2(message.contains(u'\u2026'), qPrintable(message));
}

void TestHostileText::unicodeTextIsRead_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-16 LE") << int(QStringEncoder::Utf16LE);
    QTest::newRow("UTF-16 BE") << int(QStringEncoder::Utf16BE);
    QTest::newRow("UTF-32 LE") << int(QStringEncoder::Utf32LE);
    QTest::newRow("UTF-32 BE") << int(QStringEncoder::Utf32BE);
    QTest::newRow("UTF-8 with a mark") << int(QStringEncoder::Utf8);
}

void TestHostileText::unicodeTextIsRead()
{
    // As a spreadsheet saves "Unicode text": the same memories come back.
    QFETCH(int, encoding);
    const auto as = QStringEncoder::Encoding(encoding);
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fill(bands, groups);

    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(MemdeckCsv::read(encoded(MemdeckCsv::writeAll(bands, groups), as), &im, &problem),
             qPrintable(problem.text()));
    MemoryBank bandsBack = MemoryBank::emptyBandBank();
    MemoryBank groupsBack = MemoryBank::emptyGpBank();
    im.applyTo(bandsBack, groupsBack);
    QVERIFY(bandsBack == bands);
    QVERIFY(groupsBack.record(2, 7) == groups.record(2, 7));

    const QByteArray chirpFile = ChirpCsv::write(groups, 0, 9);
    MemoryImport chirp, plain;
    QVERIFY2(ChirpCsv::read(encoded(chirpFile, as), &chirp, &problem), qPrintable(problem.text()));
    QVERIFY(ChirpCsv::read(chirpFile, &plain, &problem));
    MemoryBank fromEncoded = MemoryBank::emptyGpBank();
    MemoryBank fromPlain = MemoryBank::emptyGpBank();
    chirp.applyTo(bandsBack, fromEncoded);
    plain.applyTo(bandsBack, fromPlain);
    QVERIFY(fromEncoded == fromPlain);
    QVERIFY(fromEncoded.record(2, 7) == groups.record(2, 7));
}

void TestHostileText::unreadableEncodingIsNamed_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("named");
    const QByteArray header = "Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n";
    QByteArray noMark = encoded(header, QStringEncoder::Utf16LE).mid(2);
    QTest::newRow("UTF-16 without a mark")
        << noMark << QStringLiteral("UTF-16 text without a byte-order mark");
    for (auto [name, encoding] :
         {std::pair{"LE", QStringEncoder::Utf32LE}, std::pair{"BE", QStringEncoder::Utf32BE}}) {
        QTest::addRow("UTF-32 %s without a mark", name)
            << encoded(header, encoding).mid(4)
            << QStringLiteral("UTF-32 text without a byte-order mark");
    }
    // A lone low surrogate.
    QTest::newRow("broken UTF-16 LE") << QByteArray("\xFF\xFE"
                                                    "B\0a\0\x00\xDC",
                                                    8)
                                      << QStringLiteral("UTF-16 little-endian");
    QTest::newRow("odd length UTF-16 BE")
        << QByteArray("\xFE\xFF\0B\0", 5) << QStringLiteral("UTF-16 big-endian");
}

void TestHostileText::unreadableEncodingIsNamed()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, named);
    MemoryImport im;
    ImportProblem problem;
    QVERIFY(!MemdeckCsv::read(data, &im, &problem));
    QVERIFY2(problem.text().contains(named), qPrintable(problem.text()));
    QVERIFY(!ChirpCsv::read(data, &im, &problem));
    QVERIFY2(problem.text().contains(named), qPrintable(problem.text()));
}

void TestHostileText::cellStartingWithAByteOrderMarkReadsBack()
{
    // Only the text's first U+FEFF is a byte-order mark; one that starts a
    // later cell is the cell's own and comes back as written.
    QList<TableText::Row> rows(2);
    rows[0].memory = QStringLiteral("\uFEFF01");
    rows[1].memory = QStringLiteral("\uFEFF");
    rows[1].values.setSplit(true);
    const QString written = TableText::write(rows);
    QList<TableText::Row> back;
    ImportProblem problem;
    QVERIFY2(TableText::read(written, &back, &problem), qPrintable(problem.text()));
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0).memory, rows.at(0).memory);
    QCOMPARE(back.at(1).memory, rows.at(1).memory);
    QCOMPARE(TableText::write(back), written);
}

QTEST_GUILESS_MAIN(TestHostileText)
#include "tst_hostiletext.moc"
