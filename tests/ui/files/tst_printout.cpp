// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiRig.h"
#include "ui/files/MemoryPrintout.h"
#include "ui/files/PrintActions.h"

#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The printed list: its text, taken out of the PDF again by poppler's
// pdftotext, holds every memory as the tables show it, on the pages it
// should; the paper follows the locale.
class TestPrintout : public QObject
{
    Q_OBJECT

    static void fill(WinMain &win, int lastChannel)
    {
        for (int b = 0; b < MemoryBank::BandCount; ++b) {
            MemoryDataSet &r = win.bandBank().record(b, b % 4);
            r.setFrequencyA(1810.0 + 1000.0 * b + 0.5);
            r.setModeA(b % 3);
            r.setFrequencyB(b % 2 ? 1815.0 + 1000.0 * b : 0.0);
            r.setModeB(1);
            r.setSplit(b % 2);
            r.setName(QStringLiteral("Band %1 call").arg(b));
        }
        for (int ch = 0; ch <= lastChannel; ch += 3) {
            MemoryDataSet &r = win.gpBank().record(ch / 10, ch % 10);
            r.setFrequencyA(7000.0 + ch + 0.125);
            r.setModeA(ch % 9);
            r.setFrequencyB(0.0);
            r.setName(ch % 2 ? QStringLiteral("Net %1 – Süd").arg(ch) : QString());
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
    QTest::addColumn<int>("lastChannel");
    QTest::addColumn<int>("pages");
    QTest::newRow("channels up to 49: two pages") << 48 << 2;
    QTest::newRow("channels up to 99: three pages") << 99 << 3;
}

void TestPrintout::pdfTextIsTheTables()
{
    QFETCH(int, lastChannel);
    QFETCH(int, pages);
    UiRig rig;
    WinMain &win = rig.start();
    fill(win, lastChannel);
    const QString pdf = rig.dir.filePath(QStringLiteral("list.pdf"));
    QString reason;
    QVERIFY2(win.printing().writePdf(pdf, &reason), qPrintable(reason));
    if (const QByteArray keep = qgetenv("MEMDECK_KEEP_PRINTOUT"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    const QList<QStringList> text = pdfPages(pdf);
    QCOMPARE(text.size(), pages);

    const MemoryPrintout printout = win.printing().printout();
    QCOMPARE(printout.pageCount(), pages);
    // The band memories, all 44, on the first page, each row as a line.
    for (int b = 0; b < MemoryBank::BandCount; ++b) {
        for (int s = 0; s < MemoryBank::BandSlots; ++s) {
            const QString row = line(printout.rowCells(BankKind::Bands, b, s));
            QVERIFY2(text.at(0).contains(row), qPrintable(row));
        }
    }
    QVERIFY(
        text.at(0).contains(QLatin1String("20 m M2 6810.500 USB 6815.000 LSB split Band 5 call")));
    // Channels 00-49 on the next, 50-99 on the third.
    for (int ch = 0; ch < 100; ++ch) {
        const int page = ch < 50 ? 1 : 2;
        if (page >= pages)
            break;
        const QString row = line(printout.rowCells(BankKind::Groups, ch / 10, ch % 10));
        QVERIFY2(text.at(page).contains(row), qPrintable(row));
    }
    QVERIFY(text.at(1).contains(QStringLiteral("09 7009.125 CW Net 9 – Süd")));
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
    UiRig rig;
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
