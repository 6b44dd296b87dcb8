// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"

#include "memory/store/BackupFolder.h"
#include "support/ScriptedRadio.h"
#include "support/VirtualClock.h"
#include "ui/radio/WriteEverythingDialog.h"
#include "ui/tables/TagScheme.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>

// The window around a transfer: the Radio menu, controls held while it
// runs, Cancel, marked rows, and the backup kept before a whole write.
class TestTransferWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void controlsAreHeldWhileATransferRuns();
    void readEverythingIsOneTransfer();
    void writeEverythingAsksFirst();
    void writeEverythingKeepsWhatTheRadioHeld();
    void cancelStopsBetweenMemories();
    void failedChecksAreMarkedInTheirRows();
    void aLongFixedTransferOffersQuickPacingOnce_data();
    void aLongFixedTransferOffersQuickPacingOnce();
};

namespace {

struct Rig
{
    std::unique_ptr<VirtualClock> ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio{clock};
    WindowRig ui;

    WinMain &start(bool quick = true, bool check = true)
    {
        {
            auto s = ui.settings();
            s->setValue(QStringLiteral("TransferPacing"),
                        quick ? QStringLiteral("Quick") : QStringLiteral("Fixed"));
            s->setValue(QStringLiteral("CheckWrites"), check);
            s->setValue(QStringLiteral("AlertSeen"), true);
        }
        return ui.start(&radio, std::move(ownClock));
    }
    QAction *action(const char *name) const
    {
        return ui.win->findChild<QAction *>(QLatin1String(name));
    }
    QString message() const { return ui.win->statusBar()->currentMessage(); }
};

void fillRadio(ScriptedRadio &radio)
{
    for (int ch = 0; ch < 144; ++ch) {
        if (ch % 9 == 4)
            continue;
        radio.setChannel(ch, {7000000 + 1000 * ch, 7100000, 2, 1, 0, ch % 2 == 0});
    }
}

void fillGroup(WinMain &win, int group)
{
    for (int s = 0; s < 10; ++s) {
        MemoryDataSet &r = win.gpBank().record(group, s);
        r.setFrequencyA(14000.0 + s);
        r.setFrequencyB(14100.0);
        r.setModeA(2);
        r.setModeB(2);
    }
}

} // namespace

void TestTransferWindow::controlsAreHeldWhileATransferRuns()
{
    Rig rig;
    WinMain &win = rig.start(false);
    QAbstractButton *read = rig.ui.button(QStringLiteral("buttonReadGroup3"));
    QAbstractButton *exportGroup = rig.ui.button(QStringLiteral("buttonExportGroup3"));
    auto *cancel = win.findChild<QPushButton *>(QStringLiteral("buttonCancelTransfer"));
    QVERIFY(!cancel->isVisible());
    read->click();
    QVERIFY(win.isTransferRunning());
    QVERIFY(!read->isEnabled());
    QVERIFY(!rig.ui.button(QStringLiteral("buttonWriteBand5"))->isEnabled());
    QVERIFY(!rig.ui.button(QStringLiteral("buttonImportGroup3"))->isEnabled());
    QVERIFY(!rig.action("actionReadEverything")->isEnabled());
    QVERIFY(!rig.action("actionWriteEverything")->isEnabled());
    QVERIFY(!rig.action("actionRestoreFromBackup")->isEnabled());
    QVERIFY(rig.action("actionCancelTransfer")->isEnabled());
    // Copying, exporting, tabs and the traffic window stay live.
    QVERIFY(exportGroup->isEnabled());
    QVERIFY(rig.action("actionRadioTraffic")->isEnabled());
    QVERIFY(win.findChild<QTabWidget *>()->isEnabled());
    QVERIFY(cancel->isVisible() && cancel->isEnabled());
    QCOMPARE(rig.ui.model(204)->flags(rig.ui.cell(204, 0, "frequencyA")) & Qt::ItemIsEnabled,
             Qt::ItemIsEnabled);

    // A row's store and a typed edit are refused meanwhile.
    const int sent = int(rig.radio.commands().size());
    rig.ui.model(204)->setData(rig.ui.cell(204, 2, "writeTrx"), true);
    rig.ui.model(204)->setData(rig.ui.cell(204, 2, "frequencyA"), QStringLiteral("7000"));
    QCOMPARE(rig.radio.commands().size(), sent);
    QCOMPARE(rig.ui.beeps, 2);

    rig.clock.runUntilIdle();
    QVERIFY(!win.isTransferRunning());
    QVERIFY(read->isEnabled());
    QVERIFY(rig.action("actionReadEverything")->isEnabled());
    QVERIFY(!rig.action("actionCancelTransfer")->isEnabled());
    QVERIFY(!cancel->isVisible());
}

void TestTransferWindow::readEverythingIsOneTransfer()
{
    Rig rig;
    fillRadio(rig.radio);
    WinMain &win = rig.start();
    QSignalSpy messages(win.statusBar(), &QStatusBar::messageChanged);
    rig.action("actionReadEverything")->trigger();
    rig.clock.runUntilIdle();
    QStringList shown;
    for (const auto &args : messages)
        shown << args.at(0).toString();
    QVERIFY(shown.contains(QStringLiteral("Reading 160 m M1 (1 of 144)")));
    QVERIFY(shown.contains(QStringLiteral("Reading channel 99 (144 of 144)")));
    QVERIFY2(rig.message().startsWith(QLatin1String("Read every memory")),
             qPrintable(rig.message()));
    QCOMPARE(win.bandBank().record(10, 3).frequencyA(), 7143.0);
    QCOMPARE(win.gpBank().record(9, 9).frequencyA(), 7099.0);
    QCOMPARE(win.gpBank().record(0, 4).frequencyA(), 0.0); // empty in the radio
    // One undo step takes it all back.
    QAction *undo = rig.action("actionUndo");
    QVERIFY(undo && undo->isEnabled());
    undo->trigger();
    QCOMPARE(win.bandBank().record(10, 3).frequencyA(), 0.0);
    QCOMPARE(win.gpBank().record(9, 9).frequencyA(), 0.0);
}

void TestTransferWindow::writeEverythingAsksFirst()
{
    Rig rig;
    WinMain &win = rig.start();
    rig.action("actionWriteEverything")->trigger();
    auto *dialog = win.findChild<WriteEverythingDialog *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->checkReadFirst()->isChecked());
    QVERIFY(dialog->findChild<QLabel *>()->text().contains(QLatin1String("144 memories")));
    dialog->reject();
    rig.clock.runUntilIdle();
    QVERIFY(rig.radio.commands().isEmpty());
    QVERIFY(!win.isTransferRunning());
}

void TestTransferWindow::writeEverythingKeepsWhatTheRadioHeld()
{
    Rig rig;
    fillRadio(rig.radio);
    WinMain &win = rig.start();
    fillGroup(win, 3);
    rig.action("actionWriteEverything")->trigger();
    auto *dialog = win.findChild<WriteEverythingDialog *>();
    QVERIFY(dialog);
    dialog->buttonWrite()->click();
    rig.clock.runUntilIdle();
    QVERIFY2(rig.message().startsWith(QLatin1String("Wrote every memory (144) and checked it")),
             qPrintable(rig.message()));
    // The radio now holds the tables.
    QCOMPARE(rig.radio.channels().value(35).aHz, qint64(14005000));
    // Two backups: what the tables held, and what the radio held.
    const QList<BackupFolder::Entry> backups =
        BackupFolder(rig.ui.dir.filePath(QStringLiteral("backups"))).list();
    QCOMPARE(backups.size(), 2);
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    QVariantList bandNumbers, channelNumbers;
    QString error;
    bool found = false;
    for (const BackupFolder::Entry &e : backups) {
        QVERIFY2(BackupFolder::read(e, &bandNumbers, &channelNumbers, &error), qPrintable(error));
        // Channel 35 held 7035 kHz in the radio before the write.
        for (const QVariant &v : std::as_const(channelNumbers))
            found = found || v.toDouble() == 7035.0;
    }
    QVERIFY(found);
}

void TestTransferWindow::cancelStopsBetweenMemories()
{
    Rig rig;
    WinMain &win = rig.start(false, false);
    fillGroup(win, 2);
    rig.ui.button(QStringLiteral("buttonWriteGroup2"))->click();
    rig.clock.runUntilIdle(4.0); // into channel 21
    win.findChild<QPushButton *>(QStringLiteral("buttonCancelTransfer"))->click();
    rig.clock.runUntilIdle();
    QVERIFY(!win.isTransferRunning());
    QVERIFY2(rig.message().startsWith(QLatin1String("Cancelled before channel 22")),
             qPrintable(rig.message()));
    QVERIFY(rig.radio.channels().contains(21));
    QVERIFY(!rig.radio.channels().contains(22));
    QCOMPARE(rig.ui.beeps, 1);
}

void TestTransferWindow::failedChecksAreMarkedInTheirRows()
{
    Rig rig;
    rig.radio.setIgnoresStoreKeys(true);
    rig.radio.setChannel(33, {14003000, 14100000, 2, 2, 0, false}); // already as written
    WinMain &win = rig.start();
    fillGroup(win, 3);
    rig.ui.button(QStringLiteral("buttonWriteGroup3"))->click();
    rig.clock.runUntilIdle();
    QVERIFY2(rig.message().contains(QLatin1String("read back differently")),
             qPrintable(rig.message()));
    MemoryTableModel *model = rig.ui.model(TagScheme::groupTable(3));
    QVERIFY(!model->rowMark(0).isEmpty());
    QVERIFY(model->rowMark(3).isEmpty());
    QVERIFY(model->data(rig.ui.cell(204, 0, "frequencyA"), Qt::BackgroundRole).isValid());
    QVERIFY(model->headerData(0, Qt::Vertical).toString().endsWith(QStringLiteral("\u26a0")));

    // The next write starts unmarked.
    rig.radio.setIgnoresStoreKeys(false);
    rig.ui.button(QStringLiteral("buttonWriteGroup3"))->click();
    rig.clock.runUntilIdle();
    QVERIFY(model->rowMark(0).isEmpty());

    // A write that stops inside a store marks that row alone.
    rig.radio.goSilentAfterWaits(int(rig.clock.waits().size()) + 1);
    rig.ui.button(QStringLiteral("buttonWriteGroup3"))->click();
    rig.clock.runUntilIdle();
    QVERIFY2(rig.message().startsWith(QLatin1String("No reply from the radio for channel 30")),
             qPrintable(rig.message()));
    QVERIFY(model->rowMark(0).contains(QLatin1String("stopped")));
    QVERIFY(model->rowMark(1).isEmpty());
}

void TestTransferWindow::aLongFixedTransferOffersQuickPacingOnce_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QString>("button");      // the answer; empty: no offer
    QTest::addColumn<QString>("pacingAfter"); // "TransferPacing" then
    QTest::newRow("fixed, taken") << false << "buttonUseQuickPacing"
                                  << "Quick";
    QTest::newRow("fixed, declined") << false << "buttonKeepFixedWaits"
                                     << "Fixed";
    QTest::newRow("quick: nothing to offer") << true << ""
                                             << "Quick";
}

void TestTransferWindow::aLongFixedTransferOffersQuickPacingOnce()
{
    QFETCH(bool, quick);
    QFETCH(QString, button);
    QFETCH(QString, pacingAfter);
    Rig rig;
    fillRadio(rig.radio);
    WinMain &win = rig.start(quick);
    const auto offer = [&win] {
        for (QMessageBox *box : win.findChildren<QMessageBox *>(QStringLiteral("quickPacingOffer")))
            if (box->isVisible())
                return box;
        return static_cast<QMessageBox *>(nullptr);
    };
    // A band (4 memories) is short; a memory group with fixed waits is not.
    rig.ui.button(QStringLiteral("buttonReadBand5"))->click();
    rig.clock.runUntilIdle();
    QApplication::processEvents();
    QVERIFY(!offer());
    rig.ui.button(QStringLiteral("buttonReadGroup0"))->click();
    rig.clock.runUntilIdle();
    QApplication::processEvents();
    if (button.isEmpty()) {
        QVERIFY(!offer());
    } else {
        QMessageBox *box = offer();
        QVERIFY(box);
        QVERIFY2(box->text().contains(QLatin1String("with fixed waits")), qPrintable(box->text()));
        // Declining is the default: Return keeps what was chosen.
        QCOMPARE(box->defaultButton()->objectName(), QStringLiteral("buttonKeepFixedWaits"));
        box->findChild<QPushButton *>(button)->click();
        QTRY_VERIFY(!offer());
    }
    QCOMPARE(rig.ui.settings()->value(QStringLiteral("TransferPacing")).toString(), pacingAfter);
    // Once only, whatever the answer.
    rig.ui.button(QStringLiteral("buttonReadGroup1"))->click();
    rig.clock.runUntilIdle();
    QApplication::processEvents();
    QVERIFY(!offer());
}

QTEST_MAIN(TestTransferWindow)
#include "tst_transferwindow.moc"
