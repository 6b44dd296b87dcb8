// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/FrequencyPolicy.h"
#include "memory/model/MemoryName.h"
#include "memory/model/ModeName.h"
#include "memory/text/ChirpCsv.h"
#include "memory/text/CsvReader.h"
#include "memory/text/MemdeckCsv.h"

#include <QFile>
#include <QtTest>

// memdeck's CSV and CHIRP's CSV: what is written, what comes back, what is
// refused.
class TestCsvFiles : public QObject
{
    Q_OBJECT

private slots:
    void memdeckWritesHeaderAndNamedRows();
    void memdeckRoundTripsBothBanks_data();
    void memdeckRoundTripsBothBanks();
    void memdeckGroupGoesIntoAnyGroup();
    void memdeckReadsSpreadsheetSavedFiles_data();
    void memdeckReadsSpreadsheetSavedFiles();
    void memdeckRefuses_data();
    void memdeckRefuses();

    void chirpWritesItsFormat();
    void chirpRoundTripsEveryModeAndSplit_data();
    void chirpRoundTripsEveryModeAndSplit();
    void chirpReadsHandWrittenFileWithQuirks();
    void chirpRefuses_data();
    void chirpRefuses();
    void chirpTellsWhatItLeftOut();
    void chirpGroupImport();
    void chirpTakesItsCommentOnlyWhileTheRowMatches_data();
    void chirpTakesItsCommentOnlyWhileTheRowMatches();
    void thousandfoldValuesInATransverterBandAreHinted();

    void chirpNamesSurviveARoundTripThroughMemdeck();
    void namesThatLookLikeFormulasAreWrittenAsText_data();
    void namesThatLookLikeFormulasAreWrittenAsText();
    void namesAreBounded_data();
    void namesAreBounded();
    void memdeckFileWithoutNamesKeepsTheNames();
};

static void fill(MemoryDataSet &r, double fa, qint64 ma, double fb, qint64 mb, bool split)
{
    r.setFrequencyA(fa);
    r.setModeA(ma);
    r.setFrequencyB(fb);
    r.setModeB(mb);
    r.setSplit(split);
}

static MemoryDataSet rec(double fa, qint64 ma, double fb, qint64 mb, bool split)
{
    MemoryDataSet r;
    fill(r, fa, ma, fb, mb, split);
    return r;
}

static QString describe(const MemoryDataSet &r)
{
    return QStringLiteral("%1 %2 / %3 %4 %5")
        .arg(r.frequencyA(), 0, 'g', 17)
        .arg(r.modeA())
        .arg(r.frequencyB(), 0, 'g', 17)
        .arg(r.modeB())
        .arg(r.split() ? QStringLiteral("split") : QStringLiteral("simplex"));
}

static QString describe(const MemoryImport &im)
{
    QStringList out;
    for (const MemoryImport::Entry &e : im.entries)
        out << QStringLiteral("%1 %2.%3: %4")
                   .arg(e.bank == BankKind::Bands ? QStringLiteral("band")
                                                  : QStringLiteral("group"))
                   .arg(e.list)
                   .arg(e.slot)
                   .arg(describe(e.values));
    return out.join(QStringLiteral("\n"));
}

static QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MEMDECK_SOURCE_DIR "/tests/fixtures/csv/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fixture %s is missing", name);
    return f.readAll();
}

// Every record different, every mode and split on both VFOs somewhere,
// every band memory inside its own band.
static void fillBanks(MemoryBank &bands, MemoryBank &groups)
{
    int n = 0;
    for (int b = 0; b < bands.listCount(); ++b)
        for (int s = 0; s < bands.slotCount(); ++s, ++n) {
            const double low = FrequencyPolicy::memoryBands().at(b).lowKHz;
            fill(bands.record(b, s), low + s * 10.125, n % 9, low + 1.5 + s, (n + 3) % 10 - 1,
                 n % 2 == 0);
        }
    for (int g = 0; g < groups.listCount(); ++g)
        for (int s = 0; s < groups.slotCount(); ++s, ++n)
            fill(groups.record(g, s), n % 7 == 0 ? 0.0 : 3500.0 + n * 10.001,
                 n % 7 == 0 ? -1 : n % 9, n % 5 == 0 ? 0.0 : 7000.0 + n, (n * 7) % 10 - 1,
                 n % 3 == 0);
}

void TestCsvFiles::memdeckWritesHeaderAndNamedRows()
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fill(bands.record(0, 0), 1840.0, 1, 1842.0, 1, true);
    fill(groups.record(0, 7), 7040.5, 6, 0.0, -1, false);
    groups.record(1, 0).setEmptyForm();
    const QList<QByteArray> lines = MemdeckCsv::writeAll(bands, groups).split('\n');
    QCOMPARE(lines.size(), 1 + 44 + 100 + 1);
    QCOMPARE(lines.at(0), QByteArray("Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split,Name\r"));
    QCOMPARE(lines.at(1), QByteArray("Band,160 m M1,1840.000,LSB,1842.000,LSB,on,\r"));
    QCOMPARE(lines.at(2), QByteArray("Band,160 m M2,,CW,,CW,off,\r"));
    QCOMPARE(lines.at(44), QByteArray("Band,6 m M4,,CW,,CW,off,\r"));
    QCOMPARE(lines.at(45), QByteArray("General,00,,CW,,CW,off,\r"));
    QCOMPARE(lines.at(52), QByteArray("General,07,7040.500,DATA A,,,off,\r"));
    QCOMPARE(lines.at(55), QByteArray("General,10,,,,,off,\r"));
    QCOMPARE(lines.at(144), QByteArray("General,99,,CW,,CW,off,\r"));
    QCOMPARE(lines.at(145), QByteArray());
}

void TestCsvFiles::memdeckRoundTripsBothBanks_data()
{
    QTest::addColumn<bool>("wholeFile");
    QTest::newRow("both banks") << true;
    QTest::newRow("one group") << false;
}

void TestCsvFiles::memdeckRoundTripsBothBanks()
{
    QFETCH(bool, wholeFile);
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fillBanks(bands, groups);
    const QByteArray data =
        wholeFile ? MemdeckCsv::writeAll(bands, groups) : MemdeckCsv::writeGroup(groups, 4);

    MemoryBank bandsBack = MemoryBank::emptyBandBank();
    MemoryBank groupsBack = MemoryBank::emptyGpBank();
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(wholeFile ? MemdeckCsv::read(data, &im, &problem)
                       : MemdeckCsv::readGroup(data, 4, &im, &problem),
             qPrintable(problem.text()));
    im.applyTo(bandsBack, groupsBack);
    if (wholeFile) {
        QCOMPARE(im.entries.size(), 144);
        QVERIFY(bandsBack == bands);
        for (int g = 0; g < 10; ++g)
            for (int s = 0; s < 10; ++s)
                QCOMPARE(describe(groupsBack.record(g, s)), describe(groups.record(g, s)));
        // Group 10 is in no file; idNumbers stay.
        QCOMPARE(describe(groupsBack.record(10, 3)), describe(MemoryDataSet()));
        QCOMPARE(groupsBack.record(3, 7).idNumber(), qint64(37));
    } else {
        QCOMPARE(im.entries.size(), 10);
        for (int s = 0; s < 10; ++s)
            QCOMPARE(describe(groupsBack.record(4, s)), describe(groups.record(4, s)));
        QVERIFY(bandsBack == MemoryBank::emptyBandBank());
    }
}

void TestCsvFiles::memdeckGroupGoesIntoAnyGroup()
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fillBanks(bands, groups);
    MemoryImport im;
    ImportProblem problem;
    QVERIFY(MemdeckCsv::readGroup(MemdeckCsv::writeGroup(groups, 3), 7, &im, &problem));
    MemoryBank target = MemoryBank::emptyGpBank();
    MemoryBank unusedBands = MemoryBank::emptyBandBank();
    im.applyTo(unusedBands, target);
    for (int s = 0; s < 10; ++s) {
        QCOMPARE(describe(target.record(7, s)), describe(groups.record(3, s)));
        QCOMPARE(target.record(7, s).idNumber(), qint64(70 + s));
        QCOMPARE(describe(target.record(3, s)), describe(MemoryDataSet()));
    }
}

void TestCsvFiles::memdeckReadsSpreadsheetSavedFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("columns reordered, no Bank, MHz, LF, BOM")
        << QByteArray("\xEF\xBB\xBFMemory,Split,VFO A MHz,Mode A,Notes\n"
                      "20 m M2,on,\"14,0605\",usb,home\n7,off,7.04,cw,\n")
        << QStringLiteral("band 5.1: 14060.5 2 / 0 -1 split\ngroup 0.7: 7040 0 / 0 -1 simplex");
    QTest::newRow("semicolons and decimal commas, as a German spreadsheet saves")
        << QByteArray("Bank;Memory;VFO A kHz;Mode A;VFO B kHz;Mode B;Split\r\n"
                      "General;08;7040,5;CW;7041,25;CW;on\r\n")
        << QStringLiteral("group 0.8: 7040.5 0 / 7041.25 0 split");
    QTest::newRow("blank rows and quoted cells")
        << QByteArray("Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n\r\n"
                      "\"General\",\"42\",\"7040,5\",\"DATA AFSK A\",,,\r\n,,,,,,\r\n")
        << QStringLiteral("group 4.2: 7040.5 5 / 0 -1 simplex");
}

void TestCsvFiles::memdeckReadsSpreadsheetSavedFiles()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(MemdeckCsv::read(data, &im, &problem), qPrintable(problem.text()));
    QCOMPARE(describe(im), expected);
    // Only the first file has a column memdeck does not know, with text in
    // one row.
    QCOMPARE(im.leftOutSummary(),
             data.contains("Notes") ? QStringLiteral("1 cells of column \"Notes\"") : QString());
}

void TestCsvFiles::memdeckRefuses_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("group"); // -1: both banks
    QTest::addColumn<QString>("message");
    const QByteArray head = "Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n";
    QTest::newRow("unknown memory")
        << head + "Band,2 m M1,144300,USB,,,off\r\n"
        << -1
        << QStringLiteral("Row 2, column 2 (Memory): \"2 m M1\" names no memory (band memories "
                          "are \"160 m M1\" to \"6 m M4\", channels \"00\" to \"99\")");
    QTest::newRow("memory twice")
        << head + "General,05,7040,CW,,,off\r\nGeneral,5,7050,CW,,,off\r\n"
        << -1 << QStringLiteral("Row 3, column 2 (Memory): memory \"5\" is also on row 2");
    QTest::newRow("channel above 99")
        << head + "General,105,7040,CW,,,off\r\n"
        << -1
        << QStringLiteral("Row 2, column 2 (Memory): channel 105 is above 99; files carry "
                          "channels 00 to 99");
    QTest::newRow("bank and memory disagree")
        << head + "General,40 m M1,7040,CW,,,off\r\n"
        << -1
        << QStringLiteral("Row 2, column 1 (Bank): memory \"40 m M1\" is in bank \"Band\", not "
                          "\"General\"");
    QTest::newRow("bad cell late in the file")
        << head + "General,00,7040,CW,,,off\r\nGeneral,01,7050,CW,,,sideways\r\n"
        << -1
        << QStringLiteral("Row 3, column 7 (Split): split is \"on\" or \"off\", not \"sideways\"");
    QTest::newRow("negative frequency")
        << head + "General,00,-7040,CW,,,off\r\n"
        << -1
        << QStringLiteral("Row 2, column 3 (VFO A kHz): -7040.000 kHz: a frequency cannot be "
                          "negative");
    QTest::newRow("mode outside the table")
        << head + "General,00,7040,255,,,off\r\n"
        << -1
        << QStringLiteral("Row 2, column 4 (Mode A): mode 255 is not one the radio has; the "
                          "modes are CW, LSB, USB, DATA FSK D, DATA PSK D, DATA AFSK A, DATA A, "
                          "FM, AM");
    // Calc in a decimal-comma locale saved with "," between cells: 7040,5
    // became two cells, and what follows moved one column on.
    QTest::newRow("decimal comma split a cell")
        << head + "General,00,7040,5,CW,,,off\r\n"
        << -1
        << QStringLiteral("Row 2: the row has 8 cells where the header has 7: a decimal comma "
                          "seems to have split a number (\"7040,5\") into two cells. Save the "
                          "file with a decimal point, or with \";\" between the cells");
    QTest::newRow("Latin-1 text")
        << head + "General,00,7040,CW,,,off\r\nGeneral,01,7050,CW,,,off,M\xFCller\r\n"
        << -1
        << QStringLiteral("row 3 is not UTF-8 text (byte 0xFC, as a file in Latin-1 or "
                          "Windows-1252 has for a letter such as \"ü\"); save it as UTF-8 (in "
                          "LibreOffice Calc: Save As, Text CSV, Edit filter settings, character "
                          "set \"Unicode (UTF-8)\")");
    QTest::newRow("band memory in another band")
        << head + "Band,20 m M2,7030,CW,,,off\r\n"
        << -1
        << QStringLiteral("Row 2, column 3 (VFO A kHz): 20 m M2: 7030.000 kHz is in the 40 m "
                          "band, not in 20 m: the radio would store it into a 40 m quick memory");
    QTest::newRow("frequency without a mode")
        << head + "General,00,7040,,,,off\r\n"
        << -1
        << QStringLiteral("Row 2, column 4 (Mode A): 7040.000 kHz has no mode A; a memory with a "
                          "frequency needs its mode");
    QTest::newRow("not memdeck's header")
        << QByteArray("Location,Name,Frequency\r\n1,x,7.0\r\n") << -1
        << QStringLiteral("Row 1: the first row is not a header of memdeck's CSV (Bank,Memory,"
                          "VFO A kHz,Mode A,VFO B kHz,Mode B,Split,Name)");
    QTest::newRow("empty file") << QByteArray() << -1 << QStringLiteral("the file is empty");
    QTest::newRow("header only") << head << -1 << QStringLiteral("the file holds no memories");
    QTest::newRow("band memory into a group")
        << head + "Band,20 m M1,14060,CW,,,off\r\n"
        << 2
        << QStringLiteral("it holds band memories (20 m M1); a memory group takes channels only");
    QTest::newRow("two groups into a group")
        << head + "General,09,7040,CW,,,off\r\nGeneral,10,7050,CW,,,off\r\n"
        << 2
        << QStringLiteral("it holds channels of more than one memory group (09 and 10); a memory "
                          "group takes the channels of one group");
}

void TestCsvFiles::memdeckRefuses()
{
    QFETCH(QByteArray, data);
    QFETCH(int, group);
    QFETCH(QString, message);
    MemoryImport im;
    im.entries.append({BankKind::Bands, 1, 1, rec(1, 2, 3, 4, true)});
    const QString before = describe(im);
    ImportProblem problem;
    QVERIFY(group < 0 ? !MemdeckCsv::read(data, &im, &problem)
                      : !MemdeckCsv::readGroup(data, group, &im, &problem));
    QCOMPARE(problem.text(), message);
    QCOMPARE(describe(im), before);
}

void TestCsvFiles::chirpWritesItsFormat()
{
    MemoryBank groups = MemoryBank::emptyGpBank();
    fill(groups.record(0, 0), 14060.0, 2, 14062.5, 2, true);
    fill(groups.record(0, 3), 7040.0, 4, 7041.0, 1, false);
    fill(groups.record(1, 2), 3580.0, 3, 0.0, -1, false);
    groups.record(2, 0).setFrequencyA(0.5); // no frequency: not written
    fill(groups.record(9, 9), 50125.0, 8, 50125.0, 8, false);
    fill(groups.record(10, 0), 28400.0, 2, 28400.0, 2, false); // group 10: not in the file
    QCOMPARE(ChirpCsv::write(groups, 0, 10),
             QByteArray("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                        "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,"
                        "RPT1CALL,RPT2CALL,DVCODE\r\n"
                        "0,,14.060000,split,14.062500,,88.5,88.5,023,NN,023,Tone->Tone,USB,5.00,,"
                        "50W,\"memdeck: VFO A kHz=14060.000, mode A=USB, VFO B kHz=14062.500, "
                        "mode B=USB\",,,,\r\n"
                        "3,,7.040000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,DIG,5.00,,50W,"
                        "\"memdeck: VFO A kHz=7040.000, mode A=DATA PSK D, VFO B kHz=7041.000, "
                        "mode B=LSB\",,,,\r\n"
                        "12,,3.580000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,RTTY,5.00,,50W,"
                        "\"memdeck: VFO A kHz=3580.000, mode A=DATA FSK D, VFO B kHz=, mode "
                        "B=\",,,,\r\n"
                        "99,,50.125000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,AM,5.00,,50W,"
                        "\"memdeck: VFO A kHz=50125.000, mode A=AM, VFO B kHz=50125.000, mode "
                        "B=AM\",,,,\r\n"));
}

void TestCsvFiles::chirpRoundTripsEveryModeAndSplit_data()
{
    QTest::addColumn<qint64>("modeA");
    QTest::addColumn<qint64>("modeB");
    QTest::addColumn<bool>("split");
    // A frequency needs a mode A (chirpRefuses has the refusal).
    for (qint64 m = 0; m <= 8; ++m) {
        for (bool split : {false, true}) {
            const QByteArray name =
                "mode " + QByteArray::number(m) + (split ? ", split" : ", simplex");
            QTest::newRow(name.constData()) << m << (m + 4) % 10 - 1 << split;
        }
    }
}

void TestCsvFiles::chirpRoundTripsEveryModeAndSplit()
{
    QFETCH(qint64, modeA);
    QFETCH(qint64, modeB);
    QFETCH(bool, split);
    MemoryBank groups = MemoryBank::emptyGpBank();
    fill(groups.record(2, 5), 21074.25, modeA, 21080.0005, modeB, split);
    fill(groups.record(2, 6), 1840.0, modeB < 0 ? 2 : modeB, 0.0, -1, split);
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(ChirpCsv::read(ChirpCsv::write(groups, 0, 9), &im, &problem),
             qPrintable(problem.text()));
    MemoryBank back = MemoryBank::emptyGpBank();
    MemoryBank bands = MemoryBank::emptyBandBank();
    im.applyTo(bands, back);
    QCOMPARE(im.entries.size(), 2);
    QCOMPARE(describe(back.record(2, 5)), describe(groups.record(2, 5)));
    QCOMPARE(describe(back.record(2, 6)), describe(groups.record(2, 6)));
}

void TestCsvFiles::chirpReadsHandWrittenFileWithQuirks()
{
    // A byte-order mark, comment lines before the header (one quoted as
    // CHIRP writes it) and between rows, columns in another order, an
    // unknown column, CRLF, a row with frequency 0.
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(ChirpCsv::read(fixture("chirp-quirks.csv"), &im, &problem),
             qPrintable(problem.text()));
    QCOMPARE(describe(im), QStringLiteral("group 0.0: 7030 0 / 7030 0 simplex\n"
                                          "group 0.1: 14074 6 / 14074 6 simplex\n"
                                          "group 0.2: 29620 7 / 29520 7 split\n"
                                          "group 0.5: 14080 3 / 14082 3 split\n"
                                          "group 1.2: 50400 8 / 51400 8 split\n"
                                          "group 9.9: 3580 4 / 3582.5 1 simplex"));
    QCOMPARE(im.skippedRows, 1);
}

void TestCsvFiles::chirpRefuses_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");
    const QByteArray head = "Location,Name,Frequency,Duplex,Offset,Mode\r\n";
    QTest::newRow("channel above 99")
        << head + "1,a,7.040000,,0,CW\r\n100,b,7.050000,,0,CW\r\n"
        << QStringLiteral("Row 3, column 1 (Location): channel 100 is above 99; memdeck takes "
                          "channels 0 to 99 from CHIRP");
    QTest::newRow("mode the radio lacks")
        << head + "1,a,145.500000,,0,DV\r\n"
        << QStringLiteral("Row 2, column 6 (Mode): mode \"DV\" has no counterpart on the K3 or "
                          "KX3");
    QTest::newRow("frequency not a number")
        << head + "1,a,7.04.0,,0,CW\r\n"
        << QStringLiteral("Row 2, column 3 (Frequency): \"7.04.0\" has digit groups or more than "
                          "one decimal mark; write the number without groups, e.g. 14070.150");
    QTest::newRow("decimal comma")
        << head + "1,a,\"7,040000\",,0,CW\r\n"
        << QStringLiteral("Row 2, column 3 (Frequency): \"7,040000\" has a comma; this file "
                          "takes a decimal point, e.g. 14.070150");
    QTest::newRow("reversed mode")
        << head + "1,a,7.040000,,0,CWR\r\n"
        << QStringLiteral("Row 2, column 6 (Mode): mode \"CWR\" is reversed; memdeck's memories "
                          "hold no reversed modes, and the plain mode would be another one");
    QTest::newRow("no mode")
        << head + "1,a,7.040000,,0,\r\n"
        << QStringLiteral("Row 2, column 6 (Mode): 7040.000 kHz has no mode A; a memory with a "
                          "frequency needs its mode");
    // Below 1 kHz a record holds no frequency, so the channel would vanish.
    QTest::newRow("a few hertz")
        << head + "1,a,0.000005,,0,FM\r\n"
        << QStringLiteral("Row 2, column 3 (Frequency): 0.000005 MHz is below any frequency the "
                          "radio tunes");
    QTest::newRow("marine channel")
        << head + "1,a,156.800000,,0,FM\r\n"
        << QStringLiteral("Row 2, column 3 (Frequency): 156800.000 kHz is outside the radio's "
                          "range (500 kHz to 30 MHz and 48 to 54 MHz) and in no amateur band a "
                          "transverter could serve");
    QTest::newRow("broadcast FM")
        << head + "1,a,98.500000,,0,FM\r\n"
        << QStringLiteral("Row 2, column 3 (Frequency): 98500.000 kHz is outside the radio's "
                          "range (500 kHz to 30 MHz and 48 to 54 MHz) and in no amateur band a "
                          "transverter could serve");
    QTest::newRow("minus offset above the frequency")
        << head + "1,a,0.001000,-,1.000000,CW\r\n"
        << QStringLiteral("Row 2, column 3 (Frequency): 1.000 kHz is below the radio's lowest "
                          "frequency, 500 kHz. As 1000.000 kHz it would be in range: a "
                          "digit-group mark may have been read as a decimal point (\"14,070\" "
                          "written for 14070 kHz in an English locale, or \"14.070\" in a German "
                          "one). memdeck reads numbers without digit groups: check the "
                          "spreadsheet's number format and locale.");
    QTest::newRow("minus offset gives a negative VFO B")
        << head + "1,a,7.040000,-,8.039000,CW\r\n"
        << QStringLiteral("Row 2, column 5 (Offset): -999.000 kHz: a frequency cannot be "
                          "negative");
    QTest::newRow("unknown duplex")
        << head + "1,a,7.040000,sideways,0,CW\r\n"
        << QStringLiteral("Row 2, column 4 (Duplex): duplex is empty, \"split\", \"+\", \"-\" or "
                          "\"off\", not \"sideways\"");
    QTest::newRow("location not a number")
        << head + "one,a,7.040000,,0,CW\r\n"
        << QStringLiteral("Row 2, column 1 (Location): \"one\" is not a channel number");
    QTest::newRow("channel twice")
        << head + "4,a,7.040000,,0,CW\r\n4,b,7.050000,,0,CW\r\n"
        << QStringLiteral("Row 3, column 1 (Location): channel 4 is also on row 2");
    QTest::newRow("no Location column")
        << QByteArray("Name,Frequency\r\na,7.0\r\n")
        << QStringLiteral("Row 1: the header names no Location column; a CHIRP CSV begins with "
                          "Location,Name,Frequency,Duplex,Offset,...");
    QTest::newRow("only empty rows")
        << head + "1,a,0.000000,,0,FM\r\n"
        << QStringLiteral("the file holds no channel with a frequency");
    QTest::newRow("only comments")
        << QByteArray("# nothing here\r\n") << QStringLiteral("the file is empty");
}

void TestCsvFiles::chirpRefuses()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);
    MemoryImport im;
    im.entries.append({BankKind::Groups, 1, 1, rec(1, 2, 3, 4, true)});
    const QString before = describe(im);
    ImportProblem problem;
    QVERIFY(!ChirpCsv::read(data, &im, &problem));
    QCOMPARE(problem.text(), message);
    QCOMPARE(describe(im), before);
}

void TestCsvFiles::chirpTellsWhatItLeftOut()
{
    const QByteArray data = "Location,Name,Frequency,Duplex,Offset,Tone,Mode,Skip,Comment\r\n"
                            "0,Club,7.040000,,0,Tone,CW,S,Sunday\r\n"
                            "1,,145.500000,off,0,,FM,,\r\n"
                            "2,Net,14.070000,,0,,USB,,\r\n";
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(ChirpCsv::read(data, &im, &problem), qPrintable(problem.text()));
    // Names are memdeck's too now: taken, not left out.
    QCOMPARE(
        im.leftOutSummary(),
        QStringLiteral("1 tones, 1 skip flags, 1 comments, 1 duplex \"off\" (transmit inhibited)"));
    QCOMPARE(im.leftOutDetails().split(QLatin1Char('\n')).first(),
             QStringLiteral("1 tones, rows 2"));
    QCOMPARE(im.entries.size(), 3);
    QCOMPARE(im.entries.at(0).values.name(), QStringLiteral("Club"));
    QCOMPARE(im.entries.at(1).values.name(), QString());
    QCOMPARE(im.entries.at(2).values.name(), QStringLiteral("Net"));
    QVERIFY(im.entries.at(1).hasName); // the file names its channels: an empty cell clears
    // 2 m is taken, to be asked about before a write.
    QCOMPARE(im.questions(),
             QStringList{QStringLiteral("channel 01: 145500.000 kHz is in the 2 m band: only in a "
                                        "transverter band set up on the radio, or on a KX3 with "
                                        "its 2 m module")});
}

void TestCsvFiles::chirpTakesItsCommentOnlyWhileTheRowMatches_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("adjusted");
    const QByteArray comment =
        "\"memdeck: VFO A kHz=7040.000, mode A=DATA PSK D, VFO B kHz=7041.000, mode B=LSB\"";
    QTest::newRow("as memdeck wrote it")
        << "3,7.040000,,0,DIG," + comment << "7040 4 / 7041 1 simplex"
        << "";
    // Retuned in CHIRP: VFO B and mode B would be the old memory's.
    QTest::newRow("frequency changed")
        << "3,10.142000,,0,DIG," + comment << "10142 6 / 10142 6 simplex"
        << "1 memdeck comments not used, as the row's frequency or mode changed since";
    QTest::newRow("mode changed")
        << "3,7.040000,,0,USB," + comment << "7040 2 / 7040 2 simplex"
        << "1 memdeck comments not used, as the row's frequency or mode changed since";
    QTest::newRow("split kept, mode changed")
        << "3,7.040000,split,7.041000,CW," + comment << "7040 0 / 7041 0 split"
        << "1 memdeck comments not used, as the row's frequency or mode changed since";
    // Earlier versions wrote no VFO A: the mode alone is checked.
    QTest::newRow("comment without VFO A")
        << QByteArray("3,7.040000,,0,DIG,\"memdeck: mode A=DATA PSK D, VFO B kHz=7041.000, mode "
                      "B=LSB\"")
        << "7040 4 / 7041 1 simplex"
        << "";
    QTest::newRow("NFM") << QByteArray("3,29.600000,,0,NFM,") << "29600 7 / 29600 7 simplex"
                         << "1 NFM taken as FM";
    QTest::newRow("NAM") << QByteArray("3,29.000000,,0,NAM,") << "29000 8 / 29000 8 simplex"
                         << "1 NAM taken as AM";
}

void TestCsvFiles::chirpTakesItsCommentOnlyWhileTheRowMatches()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, record);
    QFETCH(QString, adjusted);
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(ChirpCsv::read("Location,Frequency,Duplex,Offset,Mode,Comment\r\n" + row + "\r\n", &im,
                            &problem),
             qPrintable(problem.text()));
    QCOMPARE(describe(im), QStringLiteral("group 0.3: ") + record);
    QCOMPARE(im.adjustedSummary(), adjusted);
    QCOMPARE(im.leftOutSummary(), QString()); // a comment of memdeck's is not "left out"
}

void TestCsvFiles::thousandfoldValuesInATransverterBandAreHinted()
{
    // Calc in a decimal-comma locale made 10136.000 a whole 10136000: the
    // 3 cm band, which a channel takes (to be asked about). The hint says
    // what it likely was; a real 3 cm value gets none.
    const QByteArray data = "Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n"
                            "General,00,10136000,USB,10136000,USB,off\r\n"
                            "General,01,10368100,USB,10368100,USB,off\r\n";
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(MemdeckCsv::read(data, &im, &problem), qPrintable(problem.text()));
    QCOMPARE(im.thousandfoldCount(), 1);
    const QStringList asks = im.questions();
    QCOMPARE(asks.size(), 2);
    QVERIFY2(asks.at(0).contains(QLatin1String("As 10136.000 kHz it would be in the 30 m band")),
             qPrintable(asks.at(0)));
    QVERIFY2(!asks.at(1).contains(QLatin1String("As ")), qPrintable(asks.at(1)));
    // In a band memory the same value is refused, with the hint.
    QVERIFY(!MemdeckCsv::read("Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n"
                              "Band,30 m M1,10136000,USB,10136000,USB,off\r\n",
                              &im, &problem));
    QVERIFY2(problem.text().contains(QLatin1String("As 10136.000 kHz")),
             qPrintable(problem.text()));
}

void TestCsvFiles::chirpGroupImport()
{
    MemoryBank groups = MemoryBank::emptyGpBank();
    fill(groups.record(3, 1), 7040.0, 0, 7040.0, 0, false);
    fill(groups.record(3, 8), 7074.0, 6, 7074.0, 6, false);
    MemoryImport im;
    ImportProblem problem;
    QVERIFY(ChirpCsv::readGroup(ChirpCsv::write(groups, 3, 3), 6, &im, &problem));
    QCOMPARE(describe(im), QStringLiteral("group 6.1: 7040 0 / 7040 0 simplex\n"
                                          "group 6.8: 7074 6 / 7074 6 simplex"));
    QVERIFY(!ChirpCsv::readGroup(fixture("chirp-quirks.csv"), 6, &im, &problem));
    QCOMPARE(problem.text(), QStringLiteral("it holds channels of more than one memory group "
                                            "(05 and 12); a memory group takes the channels of "
                                            "one group"));
}

void TestCsvFiles::chirpNamesSurviveARoundTripThroughMemdeck()
{
    QFile fixture(QStringLiteral(MEMDECK_FIXTURES_DIR "/csv/chirp-quirks.csv"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    MemoryImport first;
    ImportProblem problem;
    QVERIFY2(ChirpCsv::read(fixture.readAll(), &first, &problem), qPrintable(problem.text()));
    QVERIFY(first.leftOutSummary().indexOf(QLatin1String("names")) < 0);

    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    first.applyTo(bands, groups);
    QCOMPARE(groups.record(0, 0).name(), QStringLiteral("40M CW"));
    QCOMPARE(groups.record(0, 1).name(), QStringLiteral("20M FT8"));

    // Out to CHIRP and back, and through memdeck's own CSV too.
    MemoryImport again;
    QVERIFY2(ChirpCsv::read(ChirpCsv::write(groups, 0, 9), &again, &problem),
             qPrintable(problem.text()));
    MemoryImport own;
    QVERIFY2(MemdeckCsv::read(MemdeckCsv::writeAll(bands, groups), &own, &problem),
             qPrintable(problem.text()));
    int named = 0;
    for (const MemoryImport::Entry &e : first.entries) {
        named += e.values.name().isEmpty() ? 0 : 1;
        for (const MemoryImport *back : {&again, &own}) {
            const auto it = std::find_if(
                back->entries.cbegin(), back->entries.cend(), [&](const MemoryImport::Entry &b) {
                    return b.bank == e.bank && b.list == e.list && b.slot == e.slot;
                });
            QVERIFY(it != back->entries.cend());
            QCOMPARE(it->values.name(), e.values.name());
            QVERIFY(it->hasName);
        }
    }
    QCOMPARE(named, 6);
}

void TestCsvFiles::namesThatLookLikeFormulasAreWrittenAsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Club net"
                           << "Club net";
    QTest::newRow("=") << "=HYPERLINK(\"x\")"
                       << "'=HYPERLINK(\"x\")";
    QTest::newRow("+") << "+49 net"
                       << "'+49 net";
    QTest::newRow("-") << "-10 dB"
                       << "'-10 dB";
    QTest::newRow("@") << "@SUM(A1)"
                       << "'@SUM(A1)";
    QTest::newRow("apostrophe") << "'73"
                                << "''73";
    QTest::newRow("inner =") << "a=b"
                             << "a=b";
}

void TestCsvFiles::namesThatLookLikeFormulasAreWrittenAsText()
{
    QFETCH(QString, name);
    QFETCH(QString, cell);
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    fill(groups.record(0, 3), 7040.0, 0, 0.0, -1, false);
    groups.record(0, 3).setName(name);

    auto cellsOfChannel3 = [](const QByteArray &file, int nameColumn, int channelColumn,
                              const QString &channel) {
        QList<CsvReader::Row> rows;
        QString reason;
        if (!CsvReader::read(file, ',', &rows, &reason))
            return QString();
        for (const CsvReader::Row &r : rows)
            if (r.cells.size() > nameColumn && r.cells.at(channelColumn) == channel)
                return r.cells.at(nameColumn);
        return QString();
    };
    const QByteArray own = MemdeckCsv::writeAll(bands, groups);
    const QByteArray chirp = ChirpCsv::write(groups, 0, 9);
    QCOMPARE(cellsOfChannel3(own, 7, 1, QStringLiteral("03")), cell);
    QCOMPARE(cellsOfChannel3(chirp, 1, 0, QStringLiteral("3")), cell);

    // The readers take the apostrophe off again.
    ImportProblem problem;
    MemoryImport back;
    QVERIFY2(MemdeckCsv::read(own, &back, &problem), qPrintable(problem.text()));
    QCOMPARE(back.entries.at(44 + 3).values.name(), name);
    QVERIFY2(ChirpCsv::read(chirp, &back, &problem), qPrintable(problem.text()));
    QCOMPARE(back.entries.at(0).values.name(), name);
}

void TestCsvFiles::namesAreBounded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("32 characters") << QString(32, QLatin1Char('x')) << true;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('x')) << false;
    QTest::newRow("32 non-Latin") << QString(32, QChar(0x00fc)) << true;
    QTest::newRow("control character") << QStringLiteral("a\u0007b") << false;
    QTest::newRow("line break") << QStringLiteral("a\nb") << false;
    QTest::newRow("escape") << QStringLiteral("\u001b[31m") << false;
}

void TestCsvFiles::namesAreBounded()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    const QByteArray quoted = "\"" + name.toUtf8() + "\"";
    const QByteArray own = "Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split,Name\r\n"
                           "General,03,7040.000,CW,,,off," +
                           quoted + "\r\n";
    const QByteArray chirp = "Location,Name,Frequency,Duplex,Offset,Mode\r\n"
                             "3," +
                             quoted + ",7.040000,,0.000000,CW\r\n";
    for (const QByteArray &file : {own, chirp}) {
        MemoryImport im;
        ImportProblem problem;
        const bool read = file == own ? MemdeckCsv::read(file, &im, &problem)
                                      : ChirpCsv::read(file, &im, &problem);
        QCOMPARE(read, taken);
        if (taken) {
            QCOMPARE(im.entries.at(0).values.name(), name);
        } else {
            QCOMPARE(problem.row, 2);
            QCOMPARE(problem.columnName, QStringLiteral("Name"));
            QVERIFY2(problem.reason.contains(QLatin1String("name")), qPrintable(problem.reason));
        }
    }
}

void TestCsvFiles::memdeckFileWithoutNamesKeepsTheNames()
{
    const QByteArray old = "Bank,Memory,VFO A kHz,Mode A,VFO B kHz,Mode B,Split\r\n"
                           "General,03,7040.000,CW,,,off\r\n";
    MemoryImport im;
    ImportProblem problem;
    QVERIFY2(MemdeckCsv::read(old, &im, &problem), qPrintable(problem.text()));
    QVERIFY(im.leftOut.isEmpty());
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    groups.record(0, 3).setName(QStringLiteral("Net"));
    const RecordChanges changes = im.changes(bands, groups);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).record.name(), QStringLiteral("Net"));
    QCOMPARE(changes.at(0).record.frequencyA(), 7040.0);
    im.applyTo(bands, groups);
    QCOMPARE(groups.record(0, 3).name(), QStringLiteral("Net"));
}

QTEST_GUILESS_MAIN(TestCsvFiles)
#include "tst_csvformats.moc"
