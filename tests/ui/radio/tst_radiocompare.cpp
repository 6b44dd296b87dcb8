// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"

#include "memory/model/RadioKnownState.h"
#include "support/ScriptedRadio.h"
#include "support/VirtualClock.h"
#include "ui/radio/CompareDialog.h"
#include "ui/tables/RowArrangeActions.h"
#include "ui/tables/TagScheme.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>

// The window beside what the radio holds: rows marked where they differ,
// Compare with Radio and its window, Write Changes to Radio.
class TestRadioCompare : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void rowsAreMarkedAgainstWhatTheRadioHolds();
    void rowMarksFollowTheModelOnThePort();
    void compareLeavesTheTablesAndTakesFromTheRadio();
    void compareWritesTheSelectedRows();
    void contextMenuComparesOneMemory_data();
    void contextMenuComparesOneMemory();
    void cancelledCompareKeepsWhatItRead();
    void writeChangesSendsOnlyWhatDiffers();
    void writeChangesAsksToCompareWhatIsOld();
    void compareAndWriteChangesNeedARadio_data();
    void compareAndWriteChangesNeedARadio();
};

namespace {

struct Rig
{
    std::unique_ptr<VirtualClock> ownClock = std::make_unique<VirtualClock>();
    VirtualClock *clock = ownClock.get();
    std::unique_ptr<ScriptedRadio> radio = std::make_unique<ScriptedRadio>(*clock);
    WindowRig ui;

    WinMain &start()
    {
        {
            auto s = ui.settings();
            s->setValue(QStringLiteral("TransferPacing"), QStringLiteral("Quick"));
            s->setValue(QStringLiteral("CheckWrites"), false);
            s->setValue(QStringLiteral("AlertSeen"), true);
        }
        return ui.start(radio.get(), std::move(ownClock));
    }
    void trigger(const char *name) { ui.win->findChild<QAction *>(QLatin1String(name))->trigger(); }
    // The transfer to its end, and what follows it once the window has seen it end.
    void settle()
    {
        clock->runUntilIdle();
        QCoreApplication::processEvents();
        clock->runUntilIdle();
    }
    QString message() const { return ui.win->statusBar()->currentMessage(); }
    QString header(int tag, int row) const
    {
        return ui.model(tag)->headerData(row, Qt::Vertical).toString();
    }
    QString tip(int tag, int row) const
    {
        return ui.model(tag)->headerData(row, Qt::Vertical, Qt::ToolTipRole).toString();
    }
    void click(const char *box, const char *button)
    {
        QMessageBox *b = ui.messageBox(QLatin1String(box));
        QVERIFY2(b, box);
        b->findChild<QPushButton *>(QLatin1String(button))->click();
    }
};

// Channels 00-99 and the band memories, each one of its own.
void fillRadio(ScriptedRadio &radio)
{
    for (int ch = 0; ch < 144; ++ch)
        radio.setChannel(ch, {7000000 + 1000 * ch, 7100000, 2, 2, 0, false});
}

MemoryDataSet usb(double kHz)
{
    MemoryDataSet r;
    r.setFrequencyA(kHz);
    r.setFrequencyB(7100.0);
    r.setModeA(2);
    r.setModeB(2);
    return r;
}

void edit(Rig &rig, int tag, int row, const QString &kHz)
{
    MemoryTableModel *model = rig.ui.model(tag);
    QVERIFY(model->setData(rig.ui.cell(tag, row, "frequencyA"), kHz));
}

} // namespace

void TestRadioCompare::rowsAreMarkedAgainstWhatTheRadioHolds()
{
    Rig rig;
    fillRadio(*rig.radio);
    rig.start();
    const int group = TagScheme::groupTable(3);
    // No radio talked to yet: nothing to mark.
    QCOMPARE(rig.header(group, 0), QStringLiteral("30"));
    rig.ui.button(QStringLiteral("buttonReadGroup3"))->click();
    rig.clock->runUntilIdle();
    QCOMPARE(rig.header(group, 0), QStringLiteral("30"));
    // The rest of this radio was never read.
    QCOMPARE(rig.header(TagScheme::groupTable(4), 0), QStringLiteral("40 ?"));
    QVERIFY(rig.tip(TagScheme::groupTable(4), 0).contains(QLatin1String("K3")));

    edit(rig, group, 2, QStringLiteral("7040.5"));
    QCOMPARE(rig.header(group, 2), QStringLiteral("32 \u25cf"));
    QVERIFY2(rig.tip(group, 2).contains(QLatin1String("7032.000 kHz USB")),
             qPrintable(rig.tip(group, 2)));
    QCOMPARE(rig.header(group, 1), QStringLiteral("31"));
    // Marks follow undo and redo.
    QAction *undo = rig.ui.win->findChild<QAction *>(QStringLiteral("actionUndo"));
    QAction *redo = rig.ui.win->findChild<QAction *>(QStringLiteral("actionRedo"));
    undo->trigger();
    QCOMPARE(rig.header(group, 2), QStringLiteral("32"));
    redo->trigger();
    QCOMPARE(rig.header(group, 2), QStringLiteral("32 \u25cf"));
    QCOMPARE(rig.header(group, 3), QStringLiteral("33"));

    // What was known survives a restart.
    rig.ui.win.reset();
    auto clock = std::make_unique<VirtualClock>();
    VirtualClock *againClock = clock.get();
    ScriptedRadio again(*clock);
    rig.ui.start(&again, std::move(clock));
    QCOMPARE(rig.header(group, 2), QStringLiteral("32 \u25cf"));
    QCOMPARE(rig.header(group, 3), QStringLiteral("33"));
    QCOMPARE(rig.header(TagScheme::groupTable(4), 0), QStringLiteral("40 ?"));

    // A write that is not read back leaves what the radio holds unknown.
    rig.ui.button(QStringLiteral("buttonWriteGroup3"))->click();
    QVERIFY(rig.ui.win->isTransferRunning());
    againClock->runUntilIdle();
    QCOMPARE(again.channels().value(32).aHz, qint64(7040500));
    QCOMPARE(rig.header(group, 2), QStringLiteral("32 ?"));
    QCOMPARE(rig.header(group, 9), QStringLiteral("39 ?"));
}

void TestRadioCompare::rowMarksFollowTheModelOnThePort()
{
    Rig rig;
    fillRadio(*rig.radio);
    rig.radio->identifyAs(ScriptedRadio::Model::K3);
    rig.start();
    const int group = TagScheme::groupTable(3);
    rig.ui.button(QStringLiteral("buttonReadGroup3"))->click();
    rig.settle();
    QCOMPARE(rig.header(group, 0), QStringLiteral("30"));

    // A KX3 on the port in place of the K3: nothing of it is known.
    rig.radio->identifyAs(ScriptedRadio::Model::KX3);
    QCOMPARE(rig.header(group, 0), QStringLiteral("30 ?"));
    QCOMPARE(rig.header(TagScheme::bandTable(3), 1), QStringLiteral("M2 ?"));
    QVERIFY2(rig.tip(group, 0).contains(QLatin1String("KX3")), qPrintable(rig.tip(group, 0)));
    // What was known of the K3 is kept for when it comes back.
    rig.radio->identifyAs(ScriptedRadio::Model::K3);
    QCOMPARE(rig.header(group, 0), QStringLiteral("30"));

    // Read from the KX3, its rows are known again; the K3's are gone.
    rig.radio->identifyAs(ScriptedRadio::Model::KX3);
    rig.ui.button(QStringLiteral("buttonReadGroup3"))->click();
    rig.settle();
    QCOMPARE(rig.header(group, 0), QStringLiteral("30"));
    QCOMPARE(rig.header(TagScheme::groupTable(4), 0), QStringLiteral("40 ?"));
    QVERIFY2(rig.tip(TagScheme::groupTable(4), 0).contains(QLatin1String("Not read from the KX3")),
             qPrintable(rig.tip(TagScheme::groupTable(4), 0)));
}

void TestRadioCompare::compareLeavesTheTablesAndTakesFromTheRadio()
{
    Rig rig;
    fillRadio(*rig.radio);
    WinMain &win = rig.start();
    for (int s = 0; s < 4; ++s)
        win.bandBank().record(3, s) = usb(7112.0 + s); // as the radio holds them
    win.bandBank().record(3, 1) = usb(14001.0);
    win.bandBank().record(3, 3) = usb(14003.0);
    const MemoryBank before = win.bandBank();
    win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"))->setCurrentIndex(3);
    rig.ui.win->tableWithTag(TagScheme::bandTable(3))->setFocus();

    rig.trigger("actionCompareWithRadio");
    rig.click("compareQuestion", "buttonCompareShown");
    QVERIFY(win.isTransferRunning());
    rig.settle();
    QVERIFY(!win.isTransferRunning());
    QVERIFY(win.bandBank() == before);
    QVERIFY(!rig.ui.win->findChild<QAction *>(QStringLiteral("actionUndo"))->isEnabled());
    // Only 40 m was read.
    for (const QString &c : rig.radio->commands())
        QVERIFY2(!c.startsWith(QLatin1String("MC")) || c.startsWith(QLatin1String("MC11")) ||
                     c == QLatin1String("MC;"),
                 qPrintable(c));

    auto *dialog = win.findChild<CompareDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QAbstractItemModelTester tester(dialog->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(dialog->model()->rowCount(), 2);
    QCOMPARE(dialog->model()->index(0, ComparisonModel::Memory).data().toString(),
             QStringLiteral("40 m M2"));
    QVERIFY(dialog->model()
                ->index(0, ComparisonModel::Tables)
                .data()
                .toString()
                .startsWith(QLatin1String("14001.000 kHz")));
    QVERIFY(dialog->model()
                ->index(0, ComparisonModel::Radio)
                .data()
                .toString()
                .startsWith(QLatin1String("7113.000 kHz")));
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("labelSummary"))
                ->text()
                .contains(QLatin1String("2 memories agree")));
    // Beside the mark of a row outside its band.
    QCOMPARE(rig.header(TagScheme::bandTable(3), 1), QStringLiteral("M2 \u25cf \u26a0"));

    // Both were selected; take the second only.
    dialog->table()->selectRow(1);
    dialog->buttonTake()->click();
    QCOMPARE(win.bandBank().record(3, 3).frequencyA(), 7115.0);
    QCOMPARE(win.bandBank().record(3, 1).frequencyA(), 14001.0);
    QCOMPARE(rig.header(TagScheme::bandTable(3), 3), QStringLiteral("M4"));
    // One undo step.
    rig.ui.win->findChild<QAction *>(QStringLiteral("actionUndo"))->trigger();
    QVERIFY(win.bandBank() == before);
}

void TestRadioCompare::compareWritesTheSelectedRows()
{
    Rig rig;
    fillRadio(*rig.radio);
    WinMain &win = rig.start();
    for (int s = 0; s < 10; ++s)
        win.gpBank().record(6, s) = usb(7060.0 + s);
    win.gpBank().record(6, 4) = usb(3564.0);
    rig.trigger("actionCompareWithRadio");
    rig.click("compareQuestion", "buttonCompareEverything");
    rig.settle();
    auto *dialog = win.findChild<CompareDialog *>();
    QVERIFY(dialog);
    // The tables hold nothing but group 6, and channel 64 differs there.
    QCOMPARE(dialog->model()->rowCount(), 44 + 90 + 1);
    int row64 = -1;
    for (int row = 0; row < dialog->model()->rowCount(); ++row) {
        const QString name = dialog->model()->index(row, ComparisonModel::Memory).data().toString();
        QVERIFY(!name.startsWith(QLatin1String("channel 6")) ||
                name == QLatin1String("channel 64"));
        if (name == QLatin1String("channel 64"))
            row64 = row;
    }
    QVERIFY(row64 >= 0);
    dialog->table()->selectRow(row64);
    dialog->buttonWrite()->click();
    QVERIFY(win.isTransferRunning());
    rig.clock->runUntilIdle();
    QCOMPARE(rig.radio->channels().value(64).aHz, qint64(3564000));
    QCOMPARE(rig.radio->channels().value(65).aHz, qint64(7065000));
    QVERIFY2(rig.message().contains(QLatin1String("channel 64")), qPrintable(rig.message()));
    // Written and checked: known to be the same now.
    QCOMPARE(rig.header(TagScheme::groupTable(6), 4), QStringLiteral("64"));
}

void TestRadioCompare::contextMenuComparesOneMemory_data()
{
    QTest::addColumn<bool>("band");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("recalls");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unread");
    // A quick memory is recalled on its own band only.
    QTest::newRow("40 m M3") << true << 3 << 2 << QStringLiteral("40 m M3")
                             << QStringList{QStringLiteral("MC114;")}
                             << QStringLiteral("7150.000 kHz") << QStringLiteral("M1 ?");
    QTest::newRow("channel 64") << false << 6 << 4 << QStringLiteral("channel 64")
                                << QStringList{QStringLiteral("MC064;")}
                                << QStringLiteral("3564.000 kHz") << QStringLiteral("60 ?");
}

// The row's context menu compares that memory alone, through the same
// comparison window, and learns only what it read.
void TestRadioCompare::contextMenuComparesOneMemory()
{
    QFETCH(bool, band);
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QStringList, recalls);
    QFETCH(QString, shown);
    QFETCH(QString, unread);
    Rig rig;
    fillRadio(*rig.radio);
    WinMain &win = rig.start();
    // As the radio holds them, but the one row.
    for (int s = 0; s < 4; ++s)
        win.bandBank().record(3, s) = usb(7112.0 + s);
    for (int s = 0; s < 10; ++s)
        win.gpBank().record(6, s) = usb(7060.0 + s);
    if (band)
        win.bandBank().record(list, row) = usb(7150.0);
    else
        win.gpBank().record(list, row) = usb(3564.0);
    const MemoryBank bandsBefore = win.bandBank();
    const MemoryBank groupsBefore = win.gpBank();
    const int tag = band ? TagScheme::bandTable(list) : TagScheme::groupTable(list);

    std::unique_ptr<QMenu> menu(
        win.rowActions().contextMenu(tag, row, rig.ui.win->tableWithTag(tag)));
    QAction *compare = nullptr;
    for (QAction *a : menu->actions())
        if (a->text().remove(QLatin1Char('&')) ==
            QStringLiteral("Compare %1 with the Radio").arg(name))
            compare = a;
    QVERIFY(compare && compare->isEnabled());
    compare->trigger();
    QVERIFY(win.isTransferRunning());
    rig.settle();
    QVERIFY(!win.isTransferRunning());
    QVERIFY2(rig.message().contains(QStringLiteral("Compared %1 with the radio").arg(name)),
             qPrintable(rig.message()));
    QVERIFY(win.bandBank() == bandsBefore);
    QVERIFY(win.gpBank() == groupsBefore);
    QVERIFY(!rig.ui.win->findChild<QAction *>(QStringLiteral("actionUndo"))->isEnabled());
    QStringList recalled;
    for (const QString &c : rig.radio->commands())
        if (c.startsWith(QLatin1String("MC")) && c != QLatin1String("MC;"))
            recalled << c;
    QCOMPARE(recalled, recalls);

    auto *dialog = win.findChild<CompareDialog *>();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->model()->rowCount(), 1);
    QCOMPARE(dialog->model()->index(0, ComparisonModel::Memory).data().toString(), name);
    QVERIFY(dialog->model()->index(0, ComparisonModel::Tables).data().toString().startsWith(shown));
    // Only this memory was learned: it differs, its neighbours are unknown.
    QVERIFY2(rig.header(tag, row).contains(QStringLiteral("\u25cf")),
             qPrintable(rig.header(tag, row)));
    QCOMPARE(rig.header(tag, 0), unread);
}

void TestRadioCompare::cancelledCompareKeepsWhatItRead()
{
    Rig rig;
    fillRadio(*rig.radio);
    rig.radio->setLatency(0.02);
    WinMain &win = rig.start();
    rig.trigger("actionCompareWithRadio");
    rig.click("compareQuestion", "buttonCompareEverything");
    rig.clock->runUntilIdle(1.0);
    QVERIFY(win.isTransferRunning());
    rig.trigger("actionCancelTransfer");
    rig.settle();
    QVERIFY(!win.isTransferRunning());
    QVERIFY2(rig.message().startsWith(QLatin1String("Cancelled")), qPrintable(rig.message()));
    QCOMPARE(rig.ui.beeps, 1);
    QVERIFY(!win.findChild<CompareDialog *>());
    // What was read before is known; the rest is not.
    QCOMPARE(rig.header(TagScheme::bandTable(0), 0), QStringLiteral("M1 \u25cf"));
    QCOMPARE(rig.header(TagScheme::groupTable(9), 9), QStringLiteral("99 ?"));
    QVERIFY(win.bandBank() == MemoryBank::emptyBandBank());
}

void TestRadioCompare::writeChangesSendsOnlyWhatDiffers()
{
    Rig rig;
    fillRadio(*rig.radio);
    WinMain &win = rig.start();
    rig.trigger("actionReadEverything");
    rig.clock->runUntilIdle();
    edit(rig, TagScheme::bandTable(4), 2, QStringLiteral("10125"));
    edit(rig, TagScheme::groupTable(0), 7, QStringLiteral("3577"));
    edit(rig, TagScheme::groupTable(9), 9, QStringLiteral("7199.5"));
    const int sentBefore = int(rig.radio->commands().size());

    rig.trigger("actionWriteChanges");
    // Everything was learned in this run: no question.
    QVERIFY(!rig.ui.messageBox(QStringLiteral("writeChangesQuestion")));
    QVERIFY(win.isTransferRunning());
    rig.clock->runUntilIdle();
    QVERIFY2(rig.message().startsWith(
                 QLatin1String("Wrote and checked 30 m M3, channel 07, channel 99; 141 "
                               "unchanged, not sent")),
             qPrintable(rig.message()));
    QCOMPARE(rig.radio->channels().value(100 + 4 * 4 + 2).aHz, qint64(10125000));
    QCOMPARE(rig.radio->channels().value(7).aHz, qint64(3577000));
    QCOMPARE(rig.radio->channels().value(99).aHz, qint64(7199500));
    // Only those three were recalled.
    QStringList recalls;
    const QStringList sent = rig.radio->commands().mid(sentBefore);
    for (const QString &c : sent) {
        if (c.startsWith(QLatin1String("MC")) && c != QLatin1String("MC;") && !recalls.contains(c))
            recalls << c;
    }
    QCOMPARE(recalls, (QStringList{QStringLiteral("MC118;"), QStringLiteral("MC007;"),
                                   QStringLiteral("MC099;")}));
    for (int tag : {TagScheme::bandTable(4), TagScheme::groupTable(0), TagScheme::groupTable(9)})
        for (int row = 0; row < rig.ui.model(tag)->rowCount(); ++row)
            QVERIFY2(!rig.header(tag, row).contains(QStringLiteral("\u25cf")) &&
                         !rig.header(tag, row).contains(QLatin1Char('?')),
                     qPrintable(rig.header(tag, row) + rig.tip(tag, row)));

    // Nothing left to send; a band row emptied in the tables stays as the
    // radio holds it, since a store without a frequency takes the VFOs.
    win.bandBank().record(0, 0).setEmptyForm();
    rig.trigger("actionWriteChanges");
    QVERIFY(!win.isTransferRunning());
    QVERIFY2(rig.message().startsWith(QLatin1String("Nothing was sent")),
             qPrintable(rig.message()));
    QVERIFY2(rig.message().contains(QLatin1String("1 band memories without a frequency")),
             qPrintable(rig.message()));
    win.bandBank().record(0, 0).setFrequencyA(1810.0);
    win.bandBank().record(0, 0).setModeA(0);
    rig.trigger("actionWriteChanges");
    rig.clock->runUntilIdle();
    QVERIFY2(rig.message().startsWith(QLatin1String("Wrote and checked 160 m M1; 143 unchanged")),
             qPrintable(rig.message()));
}

void TestRadioCompare::writeChangesAsksToCompareWhatIsOld()
{
    Rig rig;
    fillRadio(*rig.radio);
    {
        // Known from an earlier run: every memory as the radio holds it.
        RadioKnownState known;
        const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
        for (int ch = 0; ch < 100; ++ch)
            known.learn(RadioKnownState::Model::K3, BankKind::Groups, ch / 10, ch % 10,
                        usb(7000.0 + ch), old);
        for (int m = 0; m < 44; ++m)
            known.learn(RadioKnownState::Model::K3, BankKind::Bands, m / 4, m % 4, usb(7100.0 + m),
                        old);
        auto s = rig.ui.settings();
        s->setValue(RadioKnownState::settingsKey(), QString::fromUtf8(known.encode()));
    }
    WinMain &win = rig.start();
    // The tables hold nothing: by what was known, everything differs.
    QCOMPARE(rig.header(TagScheme::groupTable(2), 5), QStringLiteral("25 \u25cf"));
    rig.trigger("actionWriteChanges");
    QVERIFY(!win.isTransferRunning());
    QMessageBox *box = rig.ui.messageBox(QStringLiteral("writeChangesQuestion"));
    QVERIFY(box);
    QVERIFY(box->informativeText().contains(QLatin1String("144 memories")));
    // Meanwhile the radio's channel 25 changed; comparing finds it.
    rig.radio->setChannel(25, {3525000, 3525000, 1, 1, 0, false});
    for (int ch = 0; ch < 100; ++ch)
        win.gpBank().record(ch / 10, ch % 10) = usb(7000.0 + ch);
    for (int m = 0; m < 44; ++m)
        win.bandBank().record(m / 4, m % 4) = usb(7100.0 + m);
    rig.click("writeChangesQuestion", "buttonCompareFirst");
    rig.settle();
    QVERIFY(!win.isTransferRunning());
    QVERIFY2(rig.message().startsWith(
                 QLatin1String("Wrote and checked channel 25; 143 unchanged, not sent")),
             qPrintable(rig.message()));
    QCOMPARE(rig.radio->channels().value(25).aHz, qint64(7025000));
    QVERIFY(!win.findChild<CompareDialog *>());
}

void TestRadioCompare::compareAndWriteChangesNeedARadio_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("question");
    QTest::newRow("Write Changes") << "actionWriteChanges"
                                   << "writeChangesQuestion";
    QTest::newRow("Compare") << "actionCompareWithRadio"
                             << "compareQuestion";
}

void TestRadioCompare::compareAndWriteChangesNeedARadio()
{
    // Neither claims the radio holds anything, nor asks what to compare,
    // with no radio there.
    QFETCH(QString, action);
    QFETCH(QString, question);
    Rig rig;
    rig.start();
    rig.radio->setConnected(false);
    rig.trigger(action.toLatin1().constData());
    rig.settle();
    QVERIFY(!rig.ui.messageBox(question));
    QVERIFY2(rig.message().startsWith(QLatin1String("No radio connected")),
             qPrintable(rig.message()));
    QVERIFY(rig.radio->commands().isEmpty());
}

QTEST_MAIN(TestRadioCompare)
#include "tst_radiocompare.moc"
