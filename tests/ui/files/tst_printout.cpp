// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"
#include "ui/files/MemoryPrintout.h"
#include "ui/files/PrintActions.h"

#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

// The printed list: its text, taken out of the PDF again by poppler's
// pdftotext, holds every memory as the tables show it, on the pages it
// should; the paper follows the locale.
class TestPrintout : public QObject
{
    Q_OBJECT

    struct Memory
    {
        int place; // band * 4 + slot, or the channel
        double a;
        int modeA; // 0 CW, 1 LSB, 2 USB, 6 DATA A, 8 AM
        double b;
        bool split;
        const char *name;
    };
    // A shack's list: CW, FT8 and phone spots on each band, nets and time
    // signals among the channels.
    static void fill(WinMain &win, int firstChannel, int lastChannel)
    {
        static const Memory bands[] = {
            {0, 1836.0, 0, 0, false, "QRP"},          {1, 1840.0, 6, 0, false, "FT8"},
            {2, 1910.0, 1, 0, false, "Top band SSB"}, {4, 3560.0, 0, 0, false, "QRP"},
            {5, 3573.0, 6, 0, false, "FT8"},          {6, 3760.0, 1, 0, false, "Net"},
            {9, 5357.0, 6, 0, false, "FT8"},          {12, 7030.0, 0, 0, false, "QRP"},
            {13, 7074.0, 6, 0, false, "FT8"},         {14, 7150.0, 1, 0, false, "Phone"},
            {16, 10116.0, 0, 0, false, "QRP"},        {17, 10136.0, 6, 0, false, "FT8"},
            {20, 14060.0, 0, 0, false, "QRP"},        {21, 14074.0, 6, 0, false, "FT8"},
            {22, 14285.0, 2, 0, false, "QRP SSB"},    {23, 14195.0, 2, 14200.0, true, "DX split"},
            {24, 18086.0, 0, 0, false, "QRP"},        {25, 18100.0, 6, 0, false, "FT8"},
            {28, 21060.0, 0, 0, false, "QRP"},        {29, 21074.0, 6, 0, false, "FT8"},
            {32, 24906.0, 0, 0, false, "QRP"},        {33, 24915.0, 6, 0, false, "FT8"},
            {36, 28060.0, 0, 0, false, "QRP"},        {37, 28074.0, 6, 0, false, "FT8"},
            {38, 28400.0, 2, 0, false, "Phone"},      {40, 50060.0, 0, 0, false, "Beacons"},
            {41, 50313.0, 6, 0, false, "FT8"},        {42, 50125.0, 2, 0, false, "Calling"},
        };
        static const Memory channels[] = {
            {0, 5000.0, 8, 0, false, "WWV 5"},
            {1, 10000.0, 8, 0, false, "WWV 10"},
            {2, 15000.0, 8, 0, false, "WWV 15"},
            {3, 7040.0, 0, 0, false, "QRP calling"},
            {4, 3985.0, 1, 0, false, "County net – Süd"},
            {5, 14300.0, 2, 0, false, "Maritime net"},
            {10, 5330.5, 2, 0, false, "60 m ch 1"},
            {11, 5346.5, 2, 0, false, "60 m ch 2"},
            {12, 5357.0, 2, 0, false, "60 m ch 3"},
            {13, 5371.5, 2, 0, false, "60 m ch 4"},
            {14, 5403.5, 2, 0, false, "60 m ch 5"},
            {20, 7185.0, 1, 0, false, "Sunday net"},
            {21, 3690.0, 1, 0, false, "Club & friends"},
            {30, 14230.0, 2, 0, false, "SSTV"},
            {31, 14070.5, 6, 0, false, "PSK31"},
            {32, 10142.0, 6, 0, false, "JS8"},
            {33, 7078.0, 6, 0, false, "JS8"},
            {40, 21150.0, 0, 21155.0, true, "DXpedition"},
            {55, 3818.0, 1, 0, false, "Field day"},
            {56, 7230.0, 1, 0, false, "Field day"},
            {57, 14290.0, 2, 0, false, "Field day"},
            {99, 28120.0, 6, 0, false, "Beacon WSPR"},
        };
        const auto set = [](MemoryDataSet &r, const Memory &m) {
            r.setFrequencyA(m.a);
            r.setModeA(m.modeA);
            r.setFrequencyB(m.b);
            r.setModeB(m.modeA);
            r.setSplit(m.split);
            r.setName(QString::fromUtf8(m.name));
        };
        for (const Memory &m : bands)
            set(win.bandBank().record(m.place / 4, m.place % 4), m);
        for (const Memory &m : channels) {
            if (m.place >= firstChannel && m.place <= lastChannel)
                set(win.gpBank().record(m.place / 10, m.place % 10), m);
        }
    }
    // The PDF's text, one entry a page, each line's spaces made one.
    static QList<QStringList> pdfPages(const QString &pdf)
    {
        QProcess tool;
        tool.start(QStringLiteral(MEMDECK_PDFTOTEXT),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
            return {};
        QList<QStringList> pages;
        const QStringList texts = QString::fromUtf8(tool.readAllStandardOutput())
                                      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        for (const QString &text : texts) {
            QStringList lines;
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    lines << line.simplified();
            if (!lines.isEmpty())
                pages << lines;
        }
        return pages;
    }
    static QString line(const QStringList &cells)
    {
        QStringList shown;
        for (const QString &c : cells)
            if (!c.isEmpty())
                shown << c;
        return shown.join(QLatin1Char(' '));
    }

private slots:
    void initTestCase()
    {
        if (!QFileInfo(QStringLiteral(MEMDECK_PDFTOTEXT)).isExecutable())
            QSKIP("pdftotext (poppler-utils) is missing: scripts/install-deps --test");
    }
    void pdfTextIsTheTables_data();
    void pdfTextIsTheTables();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void printOpensThePreview();
};

void TestPrintout::pdfTextIsTheTables_data()
{
    QTest::addColumn<int>("firstChannel");
    QTest::addColumn<int>("lastChannel");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper"); // as pdfinfo names it
    QTest::newRow("channels up to 49: two pages") << 0 << 48 << 2 << "en_GB"
                                                  << "A4";
    QTest::newRow("channels up to 99: three pages") << 0 << 99 << 3 << "en_GB"
                                                    << "A4";
    QTest::newRow("only channels 50-99: two pages") << 50 << 99 << 2 << "en_GB"
                                                    << "A4";
    QTest::newRow("on Letter") << 0 << 99 << 3 << "en_US"
                               << "letter";
    QTest::newRow("with a decimal comma") << 0 << 99 << 3 << "de_DE"
                                          << "A4";
}

void TestPrintout::pdfTextIsTheTables()
{
    QFETCH(int, firstChannel);
    QFETCH(int, lastChannel);
    QFETCH(int, pages);
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    const QString mark = QLocale().decimalPoint();
    WindowRig rig;
    WinMain &win = rig.start();
    fill(win, firstChannel, lastChannel);
    const QString pdf = rig.dir.filePath(QStringLiteral("list.pdf"));
    QString reason;
    QVERIFY2(win.printing().writePdf(pdf, &reason), qPrintable(reason));
    if (const QByteArray keep = qgetenv("MEMDECK_KEEP_PRINTOUT"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    const QList<QStringList> text = pdfPages(pdf);
    QCOMPARE(text.size(), pages);
    QProcess info;
    info.start(
        QFileInfo(QStringLiteral(MEMDECK_PDFTOTEXT)).dir().filePath(QStringLiteral("pdfinfo")),
        {pdf});
    QVERIFY(info.waitForFinished(60000));
    QVERIFY2(
        QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("(%1)").arg(paper)),
        qPrintable(paper));

    const MemoryPrintout printout = win.printing().printout();
    QCOMPARE(printout.pageCount(), pages);
    // The band memories, all 44, on the first page, each row as a line.
    for (int b = 0; b < MemoryBank::BandCount; ++b) {
        for (int s = 0; s < MemoryBank::BandSlots; ++s) {
            const QString row = line(printout.rowCells(BankKind::Bands, b, s));
            QVERIFY2(text.at(0).contains(row), qPrintable(row));
        }
    }
    QVERIFY(text.at(0).contains(
        QStringLiteral("20 m M4 14195.000 USB 14200.000 USB split DX split").replace(u'.', mark)));
    // Channels 00-49 and 50-99 each on a page of its own, under its title.
    const auto channelPages = printout.channelPages();
    QCOMPARE(channelPages.size(), pages - 1);
    for (int p = 0; p < channelPages.size(); ++p) {
        const auto [first, last] = channelPages.at(p);
        QVERIFY(text.at(1 + p).contains(
            QStringLiteral("Channels %1–%2").arg(first, 2, 10, QLatin1Char('0')).arg(last)));
        for (int ch = first; ch <= last; ++ch) {
            const QString row = line(printout.rowCells(BankKind::Groups, ch / 10, ch % 10));
            QVERIFY2(text.at(1 + p).contains(row), qPrintable(row));
        }
    }
    if (firstChannel == 0)
        QVERIFY(text.at(1).contains(
            QStringLiteral("04 3985.000 LSB County net – Süd").replace(u'.', mark)));
    // The model and the date head each page.
    for (const QStringList &page : text)
        QVERIFY(page.join(QLatin1Char(' ')).contains(QLatin1String("Elecraft K3 or KX3")));
}

void TestPrintout::paperFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("paper");
    QTest::newRow("US") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Britain") << "en_GB" << int(QPageSize::A4);
}

void TestPrintout::paperFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(int, paper);
    QCOMPARE(int(MemoryPrintout::pageSizeFor(QLocale(locale))), paper);
}

void TestPrintout::printOpensThePreview()
{
    WindowRig rig;
    WinMain &win = rig.start();
    QCOMPARE(win.printing().printAction()->shortcut(), QKeySequence(QKeySequence::Print));
    win.printing().printAction()->trigger();
    auto *preview = win.findChild<QPrintPreviewDialog *>(QStringLiteral("printPreview"));
    QVERIFY(preview);
    QTRY_VERIFY(preview->isVisible());
    preview->reject();
    QTRY_VERIFY(!win.findChild<QPrintPreviewDialog *>(QStringLiteral("printPreview")));

    // Export as PDF… writes where the panel says.
    rig.panels->answer = rig.dir.filePath(QStringLiteral("shack.pdf"));
    win.printing().exportPdfAction()->trigger();
    QCOMPARE(rig.panels->asked, QStringList{QStringLiteral("save pdf")});
    QVERIFY(QFileInfo(rig.panels->answer).size() > 1000);
}

QTEST_MAIN(TestPrintout)
#include "tst_printout.moc"
