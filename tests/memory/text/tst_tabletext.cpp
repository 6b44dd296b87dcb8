// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/FrequencyText.h"
#include "memory/model/ModeName.h"
#include "memory/text/TableText.h"
#include "support/Records.h"

#include <QFile>
#include <QtTest>

// The clipboard's tab-separated text: what memdeck writes, and what
// spreadsheets give back.
class TestTableText : public QObject
{
    Q_OBJECT

private slots:
    void writesHeaderAndCells();
    void roundTripsEveryModeAndSplit_data();
    void roundTripsEveryModeAndSplit();
    void readsCalcClipboard_data();
    void readsCalcClipboard();
    void readsSpreadsheetVariants_data();
    void readsSpreadsheetVariants();
    void refusesWithRowColumnAndReason_data();
    void refusesWithRowColumnAndReason();
    void pasteWithItsMemoryColumnOntoAValueSaysSo();
    void frequencyText_data();
    void frequencyText();
};

using Rows = QList<TableText::Row>;

static MemoryDataSet rec(double fa, qint64 ma, double fb, qint64 mb, bool split)
{
    return makeRecord(fa, fb, ma, mb, split);
}

static QString describe(const Rows &rows)
{
    QStringList out;
    for (const TableText::Row &r : rows)
        out << QStringLiteral("[%1|%2 %3|%4 %5|%6]")
                   .arg(r.memory)
                   .arg(r.values.frequencyA(), 0, 'g', 17)
                   .arg(r.values.modeA())
                   .arg(r.values.frequencyB(), 0, 'g', 17)
                   .arg(r.values.modeB())
                   .arg(r.values.split() ? QStringLiteral("on") : QStringLiteral("off"));
    return out.join(QLatin1Char(' '));
}

static QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MEMDECK_SOURCE_DIR "/tests/fixtures/csv/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", name);
    return f.readAll();
}

void TestTableText::writesHeaderAndCells()
{
    const Rows rows{{QStringLiteral("20 m M1"), rec(14060.0, 0, 14062.5, 2, true)},
                    {QStringLiteral("07"), rec(0.0, -1, 0.0, -1, false)},
                    {QStringLiteral("tab\there"), rec(7040.0005, 6, 0.0, 3, false)}};
    QCOMPARE(TableText::write(rows),
             QStringLiteral("Memory\tVFO A kHz\tMode A\tVFO B kHz\tMode B\tSplit\n"
                            "20 m M1\t14060.000\tCW\t14062.500\tUSB\ton\n"
                            "07\t\t\t\t\toff\n"
                            "\"tab\there\"\t7040.0005\tDATA A\t\tDATA FSK D\toff\n"));
}

void TestTableText::roundTripsEveryModeAndSplit_data()
{
    QTest::addColumn<qint64>("modeA");
    QTest::addColumn<qint64>("modeB");
    QTest::addColumn<bool>("split");
    QTest::addColumn<double>("frequencyA");
    // Index 9 and above are refused (refusesWithRowColumnAndReason).
    for (qint64 m = -1; m <= 8; ++m) {
        const QByteArray name = QByteArray::number(m);
        QTest::newRow(("mode A " + name + ", split on").constData())
            << m << qint64(-1) << true << 1810.0;
        QTest::newRow(("mode B " + name + ", split off").constData())
            << qint64(2) << m << false << 50313.25;
    }
    QTest::newRow("sub-hertz fraction") << qint64(7) << qint64(8) << true << 29600.123456789;
    QTest::newRow("below 1 kHz") << qint64(0) << qint64(0) << false << 0.5;
    QTest::newRow("no frequency") << qint64(-1) << qint64(-1) << false << 0.0;
}

void TestTableText::roundTripsEveryModeAndSplit()
{
    QFETCH(qint64, modeA);
    QFETCH(qint64, modeB);
    QFETCH(bool, split);
    QFETCH(double, frequencyA);
    const Rows rows{{QStringLiteral("160 m M4"), rec(frequencyA, modeA, 3573.0, modeB, split)},
                    {QStringLiteral("99"), rec(7074.0, modeB, frequencyA, modeA, !split)}};
    Rows back;
    ImportProblem problem;
    QVERIFY2(TableText::read(TableText::write(rows), &back, &problem), qPrintable(problem.text()));
    QCOMPARE(describe(back), describe(rows));
    // The mode names are the radio's, one per index.
    if (modeA >= 0 && modeA <= 8)
        QCOMPARE(ModeName::text(modeA), ModeName::names().at(int(modeA)));
}

void TestTableText::readsCalcClipboard_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("header");

    // Copied from LibreOffice Calc 7.4: LF line ends, a final LF, empty
    // cells kept as tabs, a quote left unquoted, numbers as formatted.
    // The fixture's reversed mode is refused (refusesWithRowColumnAndReason);
    // the rest of it is read as Calc wrote it.
    const QByteArray khz = fixture("calc-khz.tsv").replace("CW-REV", "CW");
    QTest::newRow("kHz with header")
        << khz
        << describe({{QStringLiteral("00"), rec(7040.5, 0, 7042, 0, true)},
                     {QStringLiteral("01"), rec(14074, 6, 0, -1, false)},
                     {QStringLiteral("02"), rec(3573, 2, 0, -1, false)},
                     {QStringLiteral("Net \"QRP\""), rec(10116, 0, 10118, 0, false)},
                     {QString(), rec(0, -1, 0, -1, false)},
                     {QStringLiteral("05"), rec(28400.25, 2, 28500, 2, false)}})
        << true;
    // German number format: decimal commas, MHz header, a Notes column.
    QTest::newRow("MHz with decimal commas")
        << fixture("calc-mhz-decimal-comma.tsv")
        << describe({{QString(), rec(7040.5, 1, 7100, 1, true)},
                     {QString(), rec(14070.5, 4, 0, -1, false)},
                     {QString(), rec(1840.5, 8, 0, -1, false)}})
        << true;
    // The same cells without the header row.
    QByteArray noHeader = khz;
    noHeader.remove(0, noHeader.indexOf('\n') + 1);
    QTest::newRow("kHz without header")
        << noHeader
        << describe({{QStringLiteral("00"), rec(7040.5, 0, 7042, 0, true)},
                     {QStringLiteral("01"), rec(14074, 6, 0, -1, false)},
                     {QStringLiteral("02"), rec(3573, 2, 0, -1, false)},
                     {QStringLiteral("Net \"QRP\""), rec(10116, 0, 10118, 0, false)},
                     {QString(), rec(0, -1, 0, -1, false)},
                     {QStringLiteral("05"), rec(28400.25, 2, 28500, 2, false)}})
        << false;
    QByteArray crlf = khz;
    crlf.replace("\n", "\r\n");
    QTest::newRow("kHz with CRLF line ends")
        << crlf
        << describe({{QStringLiteral("00"), rec(7040.5, 0, 7042, 0, true)},
                     {QStringLiteral("01"), rec(14074, 6, 0, -1, false)},
                     {QStringLiteral("02"), rec(3573, 2, 0, -1, false)},
                     {QStringLiteral("Net \"QRP\""), rec(10116, 0, 10118, 0, false)},
                     {QString(), rec(0, -1, 0, -1, false)},
                     {QStringLiteral("05"), rec(28400.25, 2, 28500, 2, false)}})
        << true;
}

void TestTableText::readsCalcClipboard()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QFETCH(bool, header);
    Rows rows;
    ImportProblem problem;
    TableText::Layout layout;
    layout.hadHeader = !header;
    QVERIFY2(TableText::read(QString::fromUtf8(text), &rows, &problem, &layout),
             qPrintable(problem.text()));
    QCOMPARE(describe(rows), expected);
    QCOMPARE(layout.hadHeader, header);
}

void TestTableText::readsSpreadsheetVariants_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trailing empty cells left out")
        << QStringLiteral("Memory\tVFO A kHz\tMode A\tVFO B kHz\tMode B\tSplit\n03\t7040\tCW\n")
        << describe({{QStringLiteral("03"), rec(7040, 0, 0, -1, false)}});
    QTest::newRow("columns in another order, some left out")
        << QStringLiteral("Split\tMode A\tVFO A\r\non\tfsk-d\t3580\r\n")
        << describe({{QString(), rec(3580, 3, 0, -1, true)}});
    QTest::newRow("quoted cells with tab, line break and quotes")
        << QStringLiteral(
               "Memory\tVFO A kHz\tMode A\n\"two\nlines\"\t\"7040,5\"\t\"DATA \"\"A\"\"\"\n")
               .replace(QStringLiteral("\"DATA \"\"A\"\"\""), QStringLiteral("\"data a\""))
        << describe({{QStringLiteral("two\nlines"), rec(7040.5, 6, 0, -1, false)}});
    // A single mark is a decimal mark: "14,070" is 14.07 kHz, which a
    // paste then refuses with a hint, never 14070 kHz by guess.
    QTest::newRow("units and single marks")
        << QStringLiteral("VFO A kHz\tVFO B kHz\tMode B\n14,070\t14.07 MHz\tUSB\n"
                          "14.070\t7040,5 kHz\tLSB\n")
        << describe({{QString(), rec(14.07, -1, 14070, 2, false)},
                     {QString(), rec(14.07, -1, 7040.5, 1, false)}});
    QTest::newRow("one column of frequencies with a gap")
        << QStringLiteral("VFO A kHz\n7040\n\n7050\n")
        << describe({{QString(), rec(7040, -1, 0, -1, false)},
                     {QString(), rec(0, -1, 0, -1, false)},
                     {QString(), rec(7050, -1, 0, -1, false)}});
    QTest::newRow("unknown columns ignored, spelled headers")
        << QStringLiteral("Name\tvfo a (MHz)\tMODE A\tsplit\nHome\t7.0405\tcw\tYes\n")
        << describe({{QString(), rec(7040.5, 0, 0, -1, true)}});
    QTest::newRow("no header, last line without line end")
        << QStringLiteral("M1\t1840\tLSB\t1842\tLSB\ttrue")
        << describe({{QStringLiteral("M1"), rec(1840, 1, 1842, 1, true)}});
    QTest::newRow("byte-order mark")
        << QStringLiteral("\xFEFFMemory\tVFO A kHz\n01\t7040\n")
        << describe({{QStringLiteral("01"), rec(7040, -1, 0, -1, false)}});
}

void TestTableText::readsSpreadsheetVariants()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Rows rows;
    ImportProblem problem;
    QVERIFY2(TableText::read(text, &rows, &problem), qPrintable(problem.text()));
    QCOMPARE(describe(rows), expected);
}

void TestTableText::refusesWithRowColumnAndReason_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString head = QStringLiteral("Memory\tVFO A kHz\tMode A\tVFO B kHz\tMode B\tSplit\n");
    QTest::newRow("frequency not a number")
        << head + QStringLiteral("00\t7040\tCW\n01\t70x0\tCW\n")
        << QStringLiteral("Row 3, column 2 (VFO A kHz): \"70x0\" is not a frequency");
    QTest::newRow("two decimal points")
        << head + QStringLiteral("00\t7.040.5\n")
        << QStringLiteral("Row 2, column 2 (VFO A kHz): \"7.040.5\" has digit groups or more "
                          "than one decimal mark; write the number without groups, e.g. "
                          "14070.150");
    const QString groups = QStringLiteral("has digit groups or more than one decimal mark; write "
                                          "the number without groups, e.g. 14070.150");
    QTest::newRow("English digit groups")
        << head + QStringLiteral("00\t14,060.000\tUSB\n")
        << QStringLiteral("Row 2, column 2 (VFO A kHz): \"14,060.000\" ") + groups;
    QTest::newRow("German digit groups")
        << head + QStringLiteral("00\t14.060,5\tUSB\n")
        << QStringLiteral("Row 2, column 2 (VFO A kHz): \"14.060,5\" ") + groups;
    QTest::newRow("space-grouped")
        << head + QStringLiteral("00\t14 060\tUSB\n")
        << QStringLiteral("Row 2, column 2 (VFO A kHz): \"14 060\" ") + groups;
    QTest::newRow("reversed mode, in Calc's own copy")
        << QString::fromUtf8(fixture("calc-khz.tsv"))
        << QStringLiteral("Row 5, column 3 (Mode A): mode \"CW-REV\" (reversed) cannot be kept: "
                          "memdeck's memories hold CW, LSB, USB, DATA FSK D, DATA PSK D, "
                          "DATA AFSK A, DATA A, FM, AM; choose one of them");
    QTest::newRow("mode index outside the table")
        << head + QStringLiteral("00\t7040\t9\n")
        << QStringLiteral("Row 2, column 3 (Mode A): mode 9 is not one the radio has; the modes "
                          "are CW, LSB, USB, DATA FSK D, DATA PSK D, DATA AFSK A, DATA A, FM, AM");
    QTest::newRow("unknown mode")
        << head + QStringLiteral("00\t7040\tUSX\n")
        << QStringLiteral("Row 2, column 3 (Mode A): unknown mode \"USX\"; the modes are CW, "
                          "LSB, USB, DATA FSK D, DATA PSK D, DATA AFSK A, DATA A, FM, AM");
    QTest::newRow("split neither on nor off")
        << head + QStringLiteral("00\t7040\tCW\t\t\tmaybe\n")
        << QStringLiteral("Row 2, column 6 (Split): split is \"on\" or \"off\", not \"maybe\"");
    QTest::newRow("cell past the last column")
        << head + QStringLiteral("00\t7040\tCW\t\t\toff\textra\n")
        << QStringLiteral("Row 2, column 7: a cell past the last column (\"extra\")");
    QTest::newRow("no header, too many cells")
        << QStringLiteral("00\t7040\tCW\t\t\toff\t\t9\n")
        << QStringLiteral("Row 1, column 8: a cell past the last column (\"9\")");
    QTest::newRow("column named twice")
        << QStringLiteral("VFO A kHz\tMode A\tVFO A MHz\n7040\tCW\t7.04\n")
        << QStringLiteral("Row 1, column 3 (VFO A MHz): the same field as column 1 (VFO A kHz)");
    QTest::newRow("header without value columns")
        << QStringLiteral("Memory\tNotes\n00\thome\n")
        << QStringLiteral("Row 1: the header names no frequency, mode or split column");
    QTest::newRow("one column without header")
        << QStringLiteral("7040\n7050\n")
        << QStringLiteral(
               "one column without a header row; text without one needs the columns "
               "Memory, VFO A kHz, Mode A, VFO B kHz, Mode B, Split, Name, so give a single "
               "column its header");
    QTest::newRow("header only") << head << QStringLiteral("there are no rows in the text");
    QTest::newRow("empty text") << QString() << QStringLiteral("there are no rows in the text");
    QTest::newRow("unclosed quote")
        << head + QStringLiteral("00\t7040\n\"01\t7050\n")
        << QStringLiteral("a quoted cell starting on line 3 has no closing quote");
    QTest::newRow("too many rows")
        << QStringLiteral("VFO A kHz\n") + QString(100001, QLatin1Char('\n')) +
               QStringLiteral("7040\n")
        << QStringLiteral("more than 100000 rows; memdeck holds 154 memories");
    QTest::newRow("later row refused, earlier fine")
        << head + QStringLiteral("00\t7040\tCW\n01\t7050\tCW\n02\t7060\tCW\toops\n")
        << QStringLiteral("Row 4, column 4 (VFO B kHz): \"oops\" is not a frequency");
}

void TestTableText::refusesWithRowColumnAndReason()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const Rows before{{QStringLiteral("kept"), rec(1, 2, 3, 4, true)}};
    Rows rows = before;
    ImportProblem problem;
    QVERIFY(!TableText::read(text, &rows, &problem));
    QCOMPARE(problem.text(), message);
    QCOMPARE(describe(rows), describe(before));
}

void TestTableText::pasteWithItsMemoryColumnOntoAValueSaysSo()
{
    // Rows copied from a spreadsheet with their Memory column, without a
    // header, pasted onto VFO A: the frequency lands in Mode A.
    Rows rows;
    ImportProblem problem;
    QVERIFY(!TableText::read(QStringLiteral("12\t14126\tUSB\t14126\tUSB\toff\n"), &rows, &problem,
                             nullptr, 0));
    QCOMPARE(problem.text(),
             QStringLiteral("Row 1, column 2 (Mode A): mode 14126 is not one the radio has; the "
                            "modes are CW, LSB, USB, DATA FSK D, DATA PSK D, DATA AFSK A, DATA A, "
                            "FM, AM. The text seems to begin with a Memory column (\"12\"): paste "
                            "it onto the Memory column, or copy it without that column"));
    // The same values without it are taken.
    QVERIFY2(TableText::read(QStringLiteral("14126\tUSB\t14126\tUSB\toff\n"), &rows, &problem,
                             nullptr, 0),
             qPrintable(problem.text()));
}

void TestTableText::frequencyText_data()
{
    QTest::addColumn<double>("kHz");
    QTest::addColumn<QString>("kHzText");
    QTest::addColumn<QString>("mhzText");
    QTest::newRow("whole kHz") << 14060.0 << QStringLiteral("14060.000")
                               << QStringLiteral("14.060000");
    QTest::newRow("hertz") << 7040.123 << QStringLiteral("7040.123") << QStringLiteral("7.040123");
    QTest::newRow("finer than hertz")
        << 7040.1234 << QStringLiteral("7040.1234") << QStringLiteral("7.040123");
    QTest::newRow("none") << 0.0 << QString() << QStringLiteral("0.000000");
}

void TestTableText::frequencyText()
{
    QFETCH(double, kHz);
    QFETCH(QString, kHzText);
    QFETCH(QString, mhzText);
    QCOMPARE(FrequencyText::kHzText(kHz), kHzText);
    QCOMPARE(FrequencyText::mhzText(kHz), mhzText);
    double back = -1;
    QVERIFY(FrequencyText::parse(mhzText, FrequencyText::Unit::MHz, &back, nullptr));
    QCOMPARE(back, std::round(kHz * 1000.0) / 1000.0);
}

QTEST_GUILESS_MAIN(TestTableText)
#include "tst_tabletext.moc"
