// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WinMain.h"
#include "link/EventLoopClock.h"
#include "link/TransceiverLink.h"
#include "ui/files/FilePanels.h"
#include "ui/radio/CompareDialog.h"
#include "ui/tables/MemoryTableModel.h"
#include "ui/tables/TagScheme.h"

#include "support/SimulatedRadio.h"
#include "support/WindowRig.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// The window over the real serial link to a radio on a pseudo-terminal,
// with the waits shortened.
class TestWinMainRadio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void readsAndWritesABandThroughThePort();
    void comparesAndWritesChangesThroughThePort();
};

void TestWinMainRadio::readsAndWritesABandThroughThePort()
{
    SimulatedRadio radio(SimulatedRadio::Model::K3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    SimulatedRadio::VfoState stored;
    stored.frequencyA = 7040000;
    stored.frequencyB = 7041500;
    stored.modeA = 2;
    radio.setChannel(SimulatedRadio::quickChannel(3, 2), SimulatedRadio::Channel::stored(stored));

    QTemporaryDir dir;
    const QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    {
        QSettings s(settingsPath, QSettings::IniFormat);
        s.setValue(QStringLiteral("PortName"), radio.devicePath()); // typed as a path
        s.setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMain::Dependencies deps;
    deps.settingsFile = settingsPath;
    deps.backupDir = dir.filePath(QStringLiteral("backups"));
    deps.clock = std::make_unique<EventLoopClock>(0.2);
    deps.watchDevices = false;
    int beeps = 0;
    deps.beep = [&beeps] { ++beeps; };
    WinMain win(std::move(deps));
    win.showWindow();
    QVERIFY(win.link().isOpen());
    QTRY_COMPARE(
        radio.commandLog().mid(0, 3),
        (QStringList{QStringLiteral("AI0;"), QStringLiteral("K30;"), QStringLiteral("OM;")}));

    win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"))->setCurrentIndex(3);
    win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand3"))->click();
    QVERIFY(win.isTransferRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 10000);
    QCOMPARE(beeps, 0);
    QCOMPARE(win.bandBank().record(3, 2).frequencyA(), 7040.0);
    QCOMPARE(win.bandBank().record(3, 2).frequencyB(), 7041.5);
    QCOMPARE(win.bandBank().record(3, 2).modeA(), 2);
    auto *model =
        qobject_cast<MemoryTableModel *>(win.tableWithTag(TagScheme::bandTable(3))->model());
    QCOMPARE(model->index(2, model->columnOf(QStringLiteral("frequencyB"))).data().toString(),
             QStringLiteral("7041.500"));

    // Store an edited row into M1 of the same band and find it in the radio.
    QVERIFY(model->setData(model->index(0, model->columnOf(QStringLiteral("frequencyA"))),
                           QStringLiteral("7012.5")));
    QVERIFY(model->setData(model->index(0, model->columnOf(QStringLiteral("modeA"))), 0LL));
    QVERIFY(model->setData(model->index(0, model->columnOf(QStringLiteral("writeTrx"))), true));
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 10000);
    QCOMPARE(beeps, 0);
    QCOMPARE(radio.channel(SimulatedRadio::quickChannel(3, 0)).vfos.frequencyA, 7012500);
}

void TestWinMainRadio::comparesAndWritesChangesThroughThePort()
{
    SimulatedRadio radio(SimulatedRadio::Model::KX3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    radio.setReplyDelayMs(2);
    radio.setBandChangeMs(20);
    for (int ch = 0; ch < SimulatedRadio::ChannelCount; ++ch) {
        SimulatedRadio::VfoState v;
        v.frequencyA = v.frequencyB = 7000000 + 1000 * ch;
        v.modeA = v.modeB = 2;
        radio.setChannel(ch, SimulatedRadio::Channel::stored(v));
    }
    QTemporaryDir dir;
    WinMain::Dependencies deps = quickRealTimeWindow(dir, radio.devicePath());
    int beeps = 0;
    deps.beep = [&beeps] { ++beeps; };
    WinMain win(std::move(deps));
    win.showWindow();
    QVERIFY(win.link().isOpen());
    QTRY_VERIFY(radio.commandLog().contains(QStringLiteral("OM;")));
    const auto action = [&win](const char *name) {
        return win.findChild<QAction *>(QLatin1String(name));
    };
    const auto header = [&win](int tag, int row) {
        return win.tableWithTag(tag)->model()->headerData(row, Qt::Vertical).toString();
    };

    action("actionReadEverything")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 60000);
    QCOMPARE(beeps, 0);
    win.gpBank().record(1, 1).setFrequencyA(7444.0);
    win.bandBank().record(3, 0).setFrequencyA(7099.0);
    win.reloadTableWithTag(TagScheme::groupTable(1));
    QCOMPARE(header(TagScheme::groupTable(1), 1), QStringLiteral("11 \u25cf"));
    QVERIFY(win.tableWithTag(TagScheme::groupTable(1))
                ->model()
                ->headerData(1, Qt::Vertical, Qt::ToolTipRole)
                .toString()
                .contains(QLatin1String("KX3")));

    // The radio's channel 15 changes behind memdeck's back; a comparison finds it.
    SimulatedRadio::VfoState changed;
    changed.frequencyA = changed.frequencyB = 3515000;
    changed.modeA = changed.modeB = 1;
    radio.setChannel(15, SimulatedRadio::Channel::stored(changed));
    win.findChild<QTabWidget *>(QStringLiteral("tabViewGroups"))->setCurrentIndex(1);
    win.tableWithTag(TagScheme::groupTable(1))->setFocus();
    action("actionCompareWithRadio")->trigger();
    QMessageBox *question = win.findChild<QMessageBox *>(QStringLiteral("compareQuestion"));
    QVERIFY(question);
    question->findChild<QPushButton *>(QStringLiteral("buttonCompareShown"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(win.findChild<CompareDialog *>(), 30000);
    auto *dialog = win.findChild<CompareDialog *>();
    QCOMPARE(dialog->model()->rowCount(), 2);
    QCOMPARE(dialog->model()->index(0, ComparisonModel::Memory).data().toString(),
             QStringLiteral("channel 11"));
    QCOMPARE(dialog->model()->index(1, ComparisonModel::Radio).data().toString(),
             QStringLiteral("3515.000 kHz LSB, B 3515.000 kHz LSB, split off"));
    dialog->reject();
    QCOMPARE(win.gpBank().record(1, 5).frequencyA(), 7015.0);

    // Write Changes sends the two edited memories and the one the radio changed.
    action("actionWriteChanges")->trigger();
    QVERIFY(win.isTransferRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 30000);
    QCOMPARE(beeps, 0);
    QCOMPARE(win.statusBar()->currentMessage(),
             QStringLiteral(
                 "Wrote and checked 40 m M1, channel 11, channel 15; 141 unchanged, not sent"));
    QCOMPARE(radio.channel(11).vfos.frequencyA, 7444000);
    QCOMPARE(radio.channel(15).vfos.frequencyA, 7015000);
    QCOMPARE(radio.channel(SimulatedRadio::quickChannel(3, 0)).vfos.frequencyA, 7099000);
    QCOMPARE(header(TagScheme::groupTable(1), 1), QStringLiteral("11"));
}

QTEST_MAIN(TestWinMainRadio)
#include "tst_winmain_radio.moc"
