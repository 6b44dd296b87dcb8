// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"

#include "support/ScriptedRadio.h"
#include "support/VirtualClock.h"
#include "ui/tables/MemoryTableModel.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/TagScheme.h"

#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

// What the window does with values the radio would not store as shown: a
// write refuses before anything goes out, a doubtful one asks, a typed
// value is refused with its reason, and a read keeps what the radio reports
// but marks it.
class TestWritePreflight : public QObject
{
    Q_OBJECT

private slots:
    void refusedWriteSendsNothing_data();
    void refusedWriteSendsNothing();
    void transverterChannelIsAskedAboutFirst();
    void theWriteAskedAboutIsTheWriteSent();
    void typedValuesAreJudgedWhereTheyGo_data();
    void typedValuesAreJudgedWhereTheyGo();
    void readKeepsWhatTheRadioReportsAndMarksIt();
};

static void fill(MemoryDataSet &r, double fa, qint64 ma, double fb = 0.0, qint64 mb = -1)
{
    r.setFrequencyA(fa);
    r.setModeA(ma);
    r.setFrequencyB(fb);
    r.setModeB(mb);
    r.setSplit(false);
}

void TestWritePreflight::refusedWriteSendsNothing_data()
{
    QTest::addColumn<bool>("bandRow");
    QTest::addColumn<int>("slot");
    QTest::addColumn<double>("kHz");
    QTest::addColumn<qint64>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("told");
    QTest::newRow("20 m M2 holding 40 m")
        << true << 1 << 7030.0 << qint64(3) << "buttonWriteBand5"
        << "20 m M2: 7030.000 kHz is in the 40 m band, not in 20 m: the radio would store it into "
           "a 40 m quick memory";
    QTest::newRow("20 m M4 outside the radio's range")
        << true << 3 << 35000.0 << qint64(2) << "buttonWriteBand5"
        << "20 m M4: 35000.000 kHz is outside the radio's range";
    QTest::newRow("channel with a frequency and no mode")
        << false << 3 << 7040.0 << qint64(-1) << "buttonWriteGroup4"
        << "channel 43: 7040.000 kHz has no mode A";
    QTest::newRow("channel on broadcast FM")
        << false << 5 << 98500.0 << qint64(7) << "buttonWriteGroup4"
        << "channel 45: 98500.000 kHz is outside the radio's range";
}

void TestWritePreflight::refusedWriteSendsNothing()
{
    QFETCH(bool, bandRow);
    QFETCH(int, slot);
    QFETCH(double, kHz);
    QFETCH(qint64, mode);
    QFETCH(QString, button);
    QFETCH(QString, told);
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    // The other rows are fine; one row spoils the write.
    for (int s = 0; s < 4; ++s)
        fill(win.bandBank().record(5, s), 14010.0 + s, 0);
    for (int s = 0; s < 10; ++s)
        fill(win.gpBank().record(4, s), 3550.0 + s, 0);
    MemoryBank &bank = bandRow ? win.bandBank() : win.gpBank();
    fill(bank.record(bandRow ? 5 : 4, slot), kHz, mode);
    const MemoryBank before = bank;

    rig.button(button)->click();
    clock.runUntilIdle();
    QVERIFY2(radio.commands().isEmpty(), qPrintable(radio.commands().join(QLatin1Char(' '))));
    QVERIFY(clock.waits().isEmpty());
    QCOMPARE(bandRow ? win.bandBank() : win.gpBank(), before);
    QCOMPARE(rig.beeps, 1);
    const QString message = win.statusBar()->currentMessage();
    QVERIFY2(message.startsWith(QLatin1String("Nothing was sent to the radio. ") + told),
             qPrintable(message));
    QMessageBox *notice = rig.messageBox(QStringLiteral("writeRefused"));
    QVERIFY(notice);
    QVERIFY2(notice->informativeText().contains(told), qPrintable(notice->informativeText()));
}

void TestWritePreflight::transverterChannelIsAskedAboutFirst()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    fill(win.gpBank().record(2, 0), 145500.0, 7, 145500.0, 7);

    // Marked in its row while it is there.
    const QString mark = rig.model(TagScheme::groupTable(2))->policyMark(0);
    QVERIFY2(mark.contains(QLatin1String("only in a transverter band set up on the radio")),
             qPrintable(mark));

    rig.button(QStringLiteral("buttonWriteGroup2"))->click();
    QMessageBox *question = rig.messageBox(QStringLiteral("writeQuestion"));
    QVERIFY(question);
    QVERIFY2(question->informativeText().startsWith(
                 QLatin1String("channel 20: 145500.000 kHz is in the 2 m band")),
             qPrintable(question->informativeText()));
    QVERIFY(radio.commands().isEmpty());
    question->button(QMessageBox::Cancel)->click();
    clock.runUntilIdle();
    QVERIFY(radio.commands().isEmpty());

    rig.button(QStringLiteral("buttonWriteGroup2"))->click();
    question = rig.messageBox(QStringLiteral("writeQuestion"));
    QVERIFY(question);
    for (QAbstractButton *b : question->buttons())
        if (question->buttonRole(b) == QMessageBox::AcceptRole)
            b->click();
    clock.runUntilIdle();
    QVERIFY2(radio.commands().contains(QStringLiteral("FA00145500000;")),
             qPrintable(radio.commands().join(QLatin1Char(' '))));
    QCOMPARE(rig.beeps, 0);
}

void TestWritePreflight::theWriteAskedAboutIsTheWriteSent()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    fill(win.gpBank().record(2, 0), 145500.0, 7, 145500.0, 7);
    fill(win.gpBank().record(2, 1), 7050.0, 2, 7050.0, 2);

    rig.button(QStringLiteral("buttonWriteGroup2"))->click();
    QMessageBox *question = rig.messageBox(QStringLiteral("writeQuestion"));
    QVERIFY(question);
    // Whatever reaches the bank while the question is open is not part of
    // the write that was asked about.
    fill(win.gpBank().record(2, 1), 7060.0, 2, 7060.0, 2);
    for (QAbstractButton *b : question->buttons())
        if (question->buttonRole(b) == QMessageBox::AcceptRole)
            b->click();
    clock.runUntilIdle();
    const QString sent = radio.commands().join(QLatin1Char(' '));
    QVERIFY2(sent.contains(QLatin1String("FA00145500000;")), qPrintable(sent));
    QVERIFY2(sent.contains(QLatin1String("FA00007050000;")), qPrintable(sent));
    QVERIFY2(!sent.contains(QLatin1String("FA00007060000;")), qPrintable(sent));
}

void TestWritePreflight::typedValuesAreJudgedWhereTheyGo_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told"); // empty: taken
    QTest::newRow("20 m row, 20 m frequency") << TagScheme::bandTable(5) << "14074"
                                              << "";
    QTest::newRow("20 m row, 40 m frequency")
        << TagScheme::bandTable(5) << "7030"
        << "20 m M1: 7030.000 kHz is in the 40 m band, not in 20 m";
    QTest::newRow("channel, thousandfold")
        << TagScheme::groupTable(0) << "14070150"
        << "As 14070.150 kHz it would be in range: a spreadsheet may have read the decimal point";
    QTest::newRow("channel, digit group read as a decimal mark")
        << TagScheme::groupTable(0) << "14,070"
        << "As 14070.000 kHz it would be in range";
    QTest::newRow("channel, grouped") << TagScheme::groupTable(0) << "14.070,5"
                                      << "not a frequency";
    QTest::newRow("channel, 2 m") << TagScheme::groupTable(0) << "145500"
                                  << "";
}

void TestWritePreflight::typedValuesAreJudgedWhereTheyGo()
{
    QFETCH(int, tag);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    WindowRig rig;
    WinMain &win = rig.start();
    const BankKind kind = MemoryTables::bankOfTable(tag);
    fill(win.bank(kind).record(TagScheme::listOfTable(tag), 0), 0.0, 2);
    const MemoryBank before = win.bank(kind);
    rig.model(tag)->setData(rig.cell(tag, 0, "frequencyA"), typed);
    const QString message = win.statusBar()->currentMessage();
    if (told.isEmpty()) {
        QVERIFY2(win.bank(kind) != before, qPrintable(message));
    } else {
        QCOMPARE(win.bank(kind), before);
        QVERIFY2(message.contains(told), qPrintable(message));
    }
}

void TestWritePreflight::readKeepsWhatTheRadioReportsAndMarksIt()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    ScriptedRadio::Contents fortyMetres;
    fortyMetres.aHz = 7030000;
    fortyMetres.bHz = 7030000;
    fortyMetres.aMode = 3;
    for (int ch = 120; ch < 124; ++ch)
        radio.setChannel(ch, fortyMetres);
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    rig.button(QStringLiteral("buttonReadBand5"))->click();
    clock.runUntilIdle();
    QCOMPARE(win.bandBank().record(5, 1).frequencyA(), 7030.0);
    MemoryTableModel *model = rig.model(TagScheme::bandTable(5));
    QVERIFY2(model->policyMark(1).contains(QLatin1String("is in the 40 m band, not in 20 m")),
             qPrintable(model->policyMark(1)));
    QVERIFY(model->headerData(1, Qt::Vertical).toString().endsWith(QStringLiteral("\u26a0")));
    QCOMPARE(model->data(rig.cell(TagScheme::bandTable(5), 1, "modeA"), Qt::ToolTipRole).toString(),
             model->policyMark(1));
}

QTEST_MAIN(TestWritePreflight)
#include "tst_writepreflight.moc"
