// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/FrequencyPolicy.h"
#include "memory/model/MemoryCells.h"
#include "memory/text/MemdeckCsv.h"
#include "memory/text/TableText.h"
#include "support/Records.h"

#include <QFile>
#include <QtTest>
#include <limits>

// Which frequencies and modes a memory can hold, and the spreadsheet
// mistakes that put wrong ones in front of it (fixtures made by LibreOffice
// Calc 7.4 under a German locale, tests/fixtures/calc-de/make-fixtures).
class TestFrequencyPolicy : public QObject
{
    Q_OBJECT

private slots:
    void judgesFrequencies_data();
    void judgesFrequencies();
    void judgesModesAndWholeRows_data();
    void judgesModesAndWholeRows();
    void bandEdgesCoverEachBandOnce();
    void hintsAtLocaleMistakes_data();
    void hintsAtLocaleMistakes();
    void calcGermanCsvIsRefusedWithTheHint_data();
    void calcGermanCsvIsRefusedWithTheHint();
    void calcGermanClipboardIsNeverTakenThousandfold();
    void htmlCopyReachesCalcAsNumbers_data();
    void htmlCopyReachesCalcAsNumbers();
    void groupedWholeKilohertzAreNeverReadAsKilohertzFractions_data();
    void groupedWholeKilohertzAreNeverReadAsKilohertzFractions();
};

using Policy = FrequencyPolicy;

static QByteArray calcFixture(const char *name)
{
    QFile f(QStringLiteral(MEMDECK_SOURCE_DIR "/tests/fixtures/calc-de/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", name);
    return f.readAll();
}

static MemoryDataSet rec(double fa, qint64 ma, double fb = 0.0, qint64 mb = -1)
{
    return makeRecord(fa, fb, ma, mb);
}

// "refuse: <reason>" / "ask: <reason>" per finding, or "ok".
static QString verdict(const QList<Policy::Finding> &findings)
{
    QStringList out;
    for (const Policy::Finding &f : findings)
        out << (f.level == Policy::Level::Refuse ? QStringLiteral("refuse: ")
                                                 : QStringLiteral("ask: ")) +
                   f.reason;
    return out.isEmpty() ? QStringLiteral("ok") : out.join(QStringLiteral(" | "));
}

void TestFrequencyPolicy::judgesFrequencies_data()
{
    QTest::addColumn<bool>("bandRow");
    QTest::addColumn<int>("list"); // band index or group
    QTest::addColumn<double>("kHz");
    QTest::addColumn<QString>("expected"); // "ok", or the start of the verdict

    // The radio's own ranges: 500 kHz to 30 MHz and 48 to 54 MHz.
    QTest::newRow("channel at the lowest frequency") << false << 0 << 500.0 << "ok";
    QTest::newRow("channel just below it")
        << false << 0 << 499.999 << "refuse: 499.999 kHz is below";
    QTest::newRow("channel at 30 MHz") << false << 0 << 30000.0 << "ok";
    QTest::newRow("channel between 30 and 48 MHz")
        << false << 0 << 30000.001 << "refuse: 30000.001 kHz is outside the radio's range";
    QTest::newRow("channel at 48 MHz") << false << 0 << 48000.0 << "ok";
    QTest::newRow("channel at 54 MHz") << false << 0 << 54000.0 << "ok";
    QTest::newRow("channel on broadcast FM")
        << false << 0 << 98500.0 << "refuse: 98500.000 kHz is outside the radio's range";
    QTest::newRow("channel on a marine channel")
        << false << 0 << 156800.0 << "refuse: 156800.000 kHz is outside the radio's range";
    QTest::newRow("channel at 14 GHz")
        << false << 0 << 14070150.0 << "refuse: 14070150.000 kHz is outside the radio's range";
    QTest::newRow("negative channel")
        << false << 0 << -999.0 << "refuse: -999.000 kHz: a frequency cannot be negative";
    QTest::newRow("infinite") << false << 0 << std::numeric_limits<double>::infinity()
                              << "refuse: the frequency is not a number";
    QTest::newRow("below 1 kHz is no frequency") << false << 0 << 0.5 << "ok";
    // Above 54 MHz a transverter band the owner set up may hold it.
    QTest::newRow("channel on 2 m")
        << false << 0 << 145500.0
        << "ask: 145500.000 kHz is in the 2 m band: only in a transverter band set up on the "
           "radio, or on a KX3 with its 2 m module";
    QTest::newRow("channel on 70 cm (PMR446 lies in it)")
        << false << 0 << 446006.25
        << "ask: 446006.250 kHz is in the 70 cm band: only in a transverter band";
    QTest::newRow("channel on 4 m") << false << 0 << 70200.0 << "ask: 70200.000 kHz is in the 4 m";
    // Band rows: VFO A in the row's own band.
    QTest::newRow("20 m at its lower edge") << true << 5 << 14000.0 << "ok";
    QTest::newRow("20 m at its upper edge") << true << 5 << 14350.0 << "ok";
    QTest::newRow("20 m row holding 40 m")
        << true << 5 << 7030.0
        << "refuse: 7030.000 kHz is in the 40 m band, not in 20 m: the radio would store it into "
           "a 40 m quick memory";
    QTest::newRow("6 m row holding 10 m")
        << true << 10 << 28400.0 << "refuse: 28400.000 kHz is in the 10 m band, not in 6 m";
    QTest::newRow("20 m row in no amateur band")
        << true << 5 << 15000.0
        << "ask: 15000.000 kHz is in no amateur band; the radio may store it into another band's "
           "quick memory than 20 m";
    QTest::newRow("6 m row below the band, inside the range")
        << true << 10 << 49000.0 << "ask: 49000.000 kHz is in no amateur band";
    QTest::newRow("6 m row on 2 m")
        << true << 10 << 144300.0
        << "refuse: 144300.000 kHz is in the 2 m band; band memories hold 160 m to 6 m";
    QTest::newRow("160 m row below the range")
        << true << 0 << 137.0 << "refuse: 137.000 kHz is below the radio's lowest frequency";
}

void TestFrequencyPolicy::judgesFrequencies()
{
    QFETCH(bool, bandRow);
    QFETCH(int, list);
    QFETCH(double, kHz);
    QFETCH(QString, expected);
    const BankKind bank = bandRow ? BankKind::Bands : BankKind::Groups;
    // VFO A with a mode, so that only the frequency is judged.
    const QString got = verdict(Policy::check(bank, list, rec(kHz, 2), Policy::Use::Entry));
    QVERIFY2(got.startsWith(expected), qPrintable(got));
    // Before a write the same holds: what is sent is judged alike.
    const QString write = verdict(Policy::check(bank, list, rec(kHz, 2), Policy::Use::Write));
    QCOMPARE(write, got);
}

void TestFrequencyPolicy::judgesModesAndWholeRows_data()
{
    QTest::addColumn<MemoryDataSet>("record");
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("expected");
    const int entry = int(Policy::Use::Entry);
    const int edit = int(Policy::Use::Edit);
    const int write = int(Policy::Use::Write);
    QTest::newRow("mode 8") << rec(7040, 8) << entry << "ok";
    QTest::newRow("mode 9")
        << rec(7040, 9) << entry
        << "refuse: mode 9 is not one the radio has (the modes are numbered 0 to 8)";
    QTest::newRow("mode B 255")
        << rec(7040, 2, 7040, 255) << entry
        << "refuse: mode 255 is not one the radio has (the modes are numbered 0 to 8)";
    QTest::newRow("frequency without mode, entered")
        << rec(7040, -1) << entry
        << "refuse: 7040.000 kHz has no mode A; a memory with a frequency needs its mode";
    QTest::newRow("frequency without mode, half-way through an edit")
        << rec(7040, -1) << edit << "ok";
    QTest::newRow("frequency without mode, written")
        << rec(7040, -1) << write
        << "refuse: 7040.000 kHz has no mode A; a memory with a frequency needs its mode";
    QTest::newRow("exactly 1 kHz is shown but not sent") << rec(1.0, 2) << write << "ok";
    QTest::newRow("no frequency, no mode: the empty form") << rec(0, -1) << entry << "ok";
    QTest::newRow("VFO B on 2 m in a channel")
        << rec(7040, 2, 145000, 2) << entry << "ask: 145000.000 kHz is in the 2 m band";
}

void TestFrequencyPolicy::judgesModesAndWholeRows()
{
    QFETCH(MemoryDataSet, record);
    QFETCH(int, use);
    QFETCH(QString, expected);
    const QString got = verdict(Policy::check(BankKind::Groups, 3, record, Policy::Use(use)));
    QVERIFY2(got.startsWith(expected), qPrintable(got));
}

void TestFrequencyPolicy::bandEdgesCoverEachBandOnce()
{
    // Every band memory's band lies inside the radio's range and in no
    // other; its middle belongs to it.
    const QList<Policy::Band> &bands = Policy::memoryBands();
    QCOMPARE(bands.size(), 11);
    for (int b = 0; b < bands.size(); ++b) {
        QVERIFY(Policy::isTunable(bands.at(b).lowKHz));
        QVERIFY(Policy::isTunable(bands.at(b).highKHz));
        QCOMPARE(Policy::memoryBandOf((bands.at(b).lowKHz + bands.at(b).highKHz) / 2), b);
        if (b > 0)
            QVERIFY(bands.at(b - 1).highKHz < bands.at(b).lowKHz);
    }
    for (const Policy::Band &t : Policy::transverterBands())
        QVERIFY(t.lowKHz > Policy::HighestKHz);
}

void TestFrequencyPolicy::hintsAtLocaleMistakes_data()
{
    QTest::addColumn<double>("kHz");
    QTest::addColumn<QString>("hint");
    QTest::newRow("decimal point read as a group") << 14070150.0 << "As 14070.150 kHz";
    QTest::newRow("group read as a decimal mark") << 14.07 << "As 14070.000 kHz";
    QTest::newRow("in range") << 14070.0 << "";
    QTest::newRow("wrong either way") << 35000.0 << "";
}

void TestFrequencyPolicy::hintsAtLocaleMistakes()
{
    QFETCH(double, kHz);
    QFETCH(QString, hint);
    const QString got = Policy::localeHint(kHz);
    if (hint.isEmpty())
        QCOMPARE(got, QString());
    else
        QVERIFY2(got.startsWith(hint), qPrintable(got));
}

void TestFrequencyPolicy::calcGermanCsvIsRefusedWithTheHint_data()
{
    QTest::addColumn<QByteArray>("data");
    // memdeck's CSV opened in Calc under de-DE and saved again: every
    // frequency with a decimal point became a thousandfold whole number.
    QTest::newRow("saved with commas") << calcFixture("memdeck-export.calc-de.csv");
    QTest::newRow("saved with semicolons") << calcFixture("memdeck-export.calc-de-semicolon.csv");
}

void TestFrequencyPolicy::calcGermanCsvIsRefusedWithTheHint()
{
    QFETCH(QByteArray, data);
    // What memdeck wrote is read as written.
    MemoryImport original;
    ImportProblem problem;
    QVERIFY2(MemdeckCsv::read(calcFixture("memdeck-export.csv"), &original, &problem),
             qPrintable(problem.text()));
    QCOMPARE(original.entries.first().values.frequencyA(), 14070.15);

    MemoryImport im;
    QVERIFY(!MemdeckCsv::read(data, &im, &problem));
    QVERIFY(im.entries.isEmpty());
    QCOMPARE(problem.row, 2);
    QCOMPARE(problem.columnName, QStringLiteral("VFO A kHz"));
    const QString text = problem.text();
    QVERIFY2(text.contains(QLatin1String("14070150.000 kHz is outside the radio's range")),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("As 14070.150 kHz it would be in range")),
             qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("German")), qPrintable(text));
}

void TestFrequencyPolicy::calcGermanClipboardIsNeverTakenThousandfold()
{
    // memdeck's copy with decimal points, through Calc under de-DE and back.
    QList<TableText::Row> rows;
    ImportProblem problem;
    TableText::Layout layout;
    QVERIFY2(TableText::read(QString::fromUtf8(calcFixture("clipboard-de.tsv")), &rows, &problem,
                             &layout),
             qPrintable(problem.text()));
    QCOMPARE(rows.first().values.frequencyA(), 14070150.0);
    // Wherever the rows go, the first is refused with the hint.
    for (BankKind bank : {BankKind::Bands, BankKind::Groups}) {
        const int list = bank == BankKind::Bands ? 5 : 0;
        QVERIFY(!MemoryCells::checkRow(layout.columns, rows.first().line, bank, list,
                                       rows.first().values, &problem));
        QCOMPARE(problem.text().left(26), QStringLiteral("Row 2, column 2 (VFO A kHz"));
        QVERIFY2(problem.reason.contains(QLatin1String("As 14070.150 kHz it would be in range")),
                 qPrintable(problem.reason));
    }
    // With decimal commas, as memdeck copies in a German locale, Calc keeps
    // the values.
    QVERIFY2(TableText::read(QString::fromUtf8(calcFixture("clipboard-de-comma.tsv")), &rows,
                             &problem, &layout),
             qPrintable(problem.text()));
    QCOMPARE(rows.at(0).values.frequencyA(), 14070.15);
    QCOMPARE(rows.at(1).values.frequencyB(), 7032.0);
    QVERIFY(MemoryCells::checkRow(layout.columns, rows.at(0).line, BankKind::Bands, 5,
                                  rows.at(0).values, &problem));
}

void TestFrequencyPolicy::htmlCopyReachesCalcAsNumbers_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QChar>("decimalPoint");
    // memdeck in a German locale, and in an English one, copying into a
    // German Calc.
    QTest::newRow("decimal comma") << QStringLiteral("memdeck-copy-comma") << QChar(u',');
    QTest::newRow("decimal point") << QStringLiteral("memdeck-copy-point") << QChar(u'.');
}

void TestFrequencyPolicy::htmlCopyReachesCalcAsNumbers()
{
    QFETCH(QString, stem);
    QFETCH(QChar, decimalPoint);
    QList<TableText::Row> rows;
    ImportProblem problem;
    QVERIFY(TableText::read(QString::fromUtf8(calcFixture("memdeck-copy.tsv")), &rows, &problem));
    // What memdeck offers is what Calc was given.
    QCOMPARE(TableText::writeHtml(rows, decimalPoint),
             QString::fromUtf8(calcFixture(qPrintable(stem + QStringLiteral(".html")))));

    // Calc took every frequency as the number it is, whichever mark the
    // copy had (the text form of the same rows came back thousandfold).
    QList<TableText::Row> back;
    TableText::Layout layout;
    QVERIFY2(TableText::read(QString::fromUtf8(calcFixture(
                                 qPrintable(stem + QStringLiteral(".html-in-calc.tsv")))),
                             &back, &problem, &layout),
             qPrintable(problem.text()));
    QCOMPARE(back.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(back.at(i).values.frequencyA(), rows.at(i).values.frequencyA());
        QCOMPARE(back.at(i).values.frequencyB(), rows.at(i).values.frequencyB());
        QCOMPARE(back.at(i).values.modeA(), rows.at(i).values.modeA());
    }
}

void TestFrequencyPolicy::groupedWholeKilohertzAreNeverReadAsKilohertzFractions_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whole kHz copied from Calc with digit groups: "14.070" (German),
    // "14,070" (English).
    QTest::newRow("German groups") << calcFixture("grouped-de.tsv");
    QTest::newRow("English groups") << calcFixture("grouped-en.tsv");
}

void TestFrequencyPolicy::groupedWholeKilohertzAreNeverReadAsKilohertzFractions()
{
    QFETCH(QByteArray, text);
    // The column with a mode beside it, so that the frequency alone decides.
    QString withMode;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i)
        withMode +=
            lines.at(i) + (i == 0 ? QStringLiteral("\tMode A\n") : QStringLiteral("\tCW\n"));
    QList<TableText::Row> rows;
    ImportProblem problem;
    TableText::Layout layout;
    QVERIFY2(TableText::read(withMode, &rows, &problem, &layout), qPrintable(problem.text()));
    QCOMPARE(rows.size(), 3);
    for (const TableText::Row &row : rows) {
        // Read as its one decimal mark says, then refused: never 14.07 kHz
        // in a memory.
        QVERIFY(!MemoryCells::checkRow(layout.columns, row.line, BankKind::Groups, 0, row.values,
                                       &problem));
        QVERIFY2(problem.reason.contains(QLatin1String("below the radio's lowest frequency")),
                 qPrintable(problem.reason));
        QVERIFY2(problem.reason.contains(QLatin1String("000 kHz it would be in range")),
                 qPrintable(problem.reason));
    }
}

QTEST_GUILESS_MAIN(TestFrequencyPolicy)
#include "tst_frequencypolicy.moc"
