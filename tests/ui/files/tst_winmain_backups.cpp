// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/EventLoopClock.h"
#include "link/TrafficLog.h"
#include "link/TransceiverLink.h"
#include "memory/store/BackupFolder.h"
#include "memory/store/StoredBanks.h"
#include "support/SimulatedRadio.h"
#include "support/WindowRig.h"
#include "ui/editing/BankEditor.h"
#include "ui/files/RestoreBackupDialog.h"
#include "ui/radio/RadioTrafficWindow.h"
#include "ui/tables/TagScheme.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>

// Takes the URLs the window asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

class TestWinMainBackups : public QObject
{
    Q_OBJECT
private slots:
    void menuItems();
    void restoreReplacesBothBanksAndKeepsWhatItReplaced();
    void restoreOfAVanishedBackupChangesNothing();
    void restoreTakesTheNamesOfTheBackup();
    void showBackupsOpensTheFolder();
    void trafficWindowShowsATransfer();

private:
    static QAction *action(WinMain &win, const char *name)
    {
        return win.findChild<QAction *>(QLatin1String(name));
    }
    static RestoreBackupDialog *openRestoreDialog(WinMain &win)
    {
        action(win, "actionRestoreFromBackup")->trigger();
        return win.findChild<RestoreBackupDialog *>();
    }
};

void TestWinMainBackups::menuItems()
{
    WindowRig rig;
    WinMain &win = rig.start();
    QMenu *file = win.menuBar()->findChild<QMenu *>(QStringLiteral("menuFile"));
    QMenu *window = win.menuBar()->findChild<QMenu *>(QStringLiteral("menuWindow"));
    QVERIFY(file && window);
    QVERIFY(file->actions().contains(action(win, "actionRestoreFromBackup")));
    QVERIFY(file->actions().contains(action(win, "actionShowBackups")));
    QVERIFY(window->actions().contains(action(win, "actionRadioTraffic")));
    QCOMPARE(action(win, "actionRestoreFromBackup")->text(),
             QStringLiteral("&Restore from Backup…"));
    QCOMPARE(action(win, "actionRadioTraffic")->text(), QStringLiteral("Radio &Traffic"));
    // The tests' backups stay in the test's own folder.
    QVERIFY(win.backups().dir().startsWith(rig.dir.path()));
}

void TestWinMainBackups::restoreReplacesBothBanksAndKeepsWhatItReplaced()
{
    WindowRig rig;
    WinMain &win = rig.start();
    // What the backup holds.
    win.bandBank().record(3, 2).setFrequencyA(7040.0);
    win.gpBank().record(9, 9).setFrequencyA(144174.0);
    QCOMPARE(win.backups().save(win.bandBank(), win.gpBank()), QString());
    const MemoryBank backedUpBands = win.bandBank();
    const MemoryBank backedUpGroups = win.gpBank();

    // What the tables hold when the user restores.
    win.bandBank().record(3, 2).setFrequencyA(14074.0);
    win.bandBank().record(0, 0).setFrequencyA(1840.0);
    win.gpBank().record(9, 9).setFrequencyA(50313.0);
    win.gpBank().record(10, 4).setFrequencyA(28074.0); // not in a backup
    const MemoryBank currentBands = win.bandBank();
    const MemoryBank currentGroups = win.gpBank();

    RestoreBackupDialog *dialog = openRestoreDialog(win);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->listBackups()->topLevelItemCount(), 1);
    QCOMPARE(dialog->listBackups()->topLevelItem(0)->text(1), QStringLiteral("1 of 44"));
    dialog->buttonRestore()->click();

    QCOMPARE(win.bandBank(), backedUpBands);
    for (int g = 0; g < 10; ++g)
        for (int s = 0; s < 10; ++s)
            QCOMPARE(win.gpBank().record(g, s), backedUpGroups.record(g, s));
    QCOMPARE(win.gpBank().record(10, 4).frequencyA(), 28074.0);
    // The tables show it and the stored banks hold it.
    QCOMPARE(rig.cell(TagScheme::bandTable(3), 2, "frequencyA").data().toString(),
             QStringLiteral("7040.000"));
    QCOMPARE(rig.cell(TagScheme::bandTable(0), 0, "frequencyA").data().toString(), QString());
    auto settings = rig.settings();
    QString error;
    const auto stored =
        StoredBanks::decode(settings->value(StoredBanks::bandKey()).toByteArray(), 11, 4, &error);
    QVERIFY2(stored, qPrintable(error));
    QCOMPARE(*stored, backedUpBands);

    // What it replaced is now the newest backup.
    const QList<BackupFolder::Entry> entries = win.backups().list();
    QCOMPARE(entries.size(), 2);
    QVariantList bandNumbers, channelNumbers;
    QVERIFY(BackupFolder::read(entries.first(), &bandNumbers, &channelNumbers, nullptr));
    QCOMPARE(bandNumbers, MemoryFile::numberList(MemoryFileKind::AllBand, currentBands));
    QCOMPARE(channelNumbers, MemoryFile::numberList(MemoryFileKind::AllGp, currentGroups));
    QCOMPARE(rig.beeps, 0);

    // One undo takes both banks back to what they were before the restore.
    QVERIFY(win.editor().canUndo());
    QVERIFY(win.editor().undoStack().undoText().startsWith(QStringLiteral("Restore Backup of ")));
    win.editor().undo();
    QCOMPARE(win.bandBank(), currentBands);
    QCOMPARE(win.gpBank(), currentGroups);
    QVERIFY(!win.editor().canUndo());
}

void TestWinMainBackups::restoreTakesTheNamesOfTheBackup()
{
    WindowRig rig;
    WinMain &win = rig.start();
    win.bandBank().record(3, 2).setFrequencyA(7040.0);
    win.bandBank().record(3, 2).setName(QStringLiteral("Club net"));
    QCOMPARE(win.backups().save(win.bandBank(), win.gpBank()), QString());

    // Only names differ from the backup now.
    win.bandBank().record(3, 2).setName(QStringLiteral("Other"));
    win.bandBank().record(0, 0).setName(QStringLiteral("Unsaved"));
    win.gpBank().record(10, 1).setName(QStringLiteral("Group 10"));
    const MemoryBank currentBands = win.bandBank();

    RestoreBackupDialog *dialog = openRestoreDialog(win);
    QVERIFY(dialog);
    dialog->buttonRestore()->click();
    QCOMPARE(win.bandBank().record(3, 2).name(), QStringLiteral("Club net"));
    QCOMPARE(win.bandBank().record(0, 0).name(), QString());
    QCOMPARE(win.gpBank().record(10, 1).name(), QStringLiteral("Group 10"));
    QCOMPARE(rig.cell(TagScheme::bandTable(3), 2, "name").data().toString(),
             QStringLiteral("Club net"));

    // The names it replaced are in the backup made of them.
    const QList<BackupFolder::Entry> entries = win.backups().list();
    QCOMPARE(entries.size(), 2);
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    QVERIFY(BackupFolder::readNames(entries.first(), bands, groups, nullptr));
    QCOMPARE(bands.record(0, 0).name(), QStringLiteral("Unsaved"));

    win.editor().undo();
    QCOMPARE(win.bandBank(), currentBands);
    QCOMPARE(rig.beeps, 0);
}

void TestWinMainBackups::restoreOfAVanishedBackupChangesNothing()
{
    WindowRig rig;
    WinMain &win = rig.start();
    win.bandBank().record(1, 1).setFrequencyA(3573.0);
    QCOMPARE(win.backups().save(win.bandBank(), win.gpBank()), QString());
    win.bandBank().record(1, 1).setFrequencyA(3575.0);
    const MemoryBank before = win.bandBank();

    RestoreBackupDialog *dialog = openRestoreDialog(win);
    QVERIFY(dialog);
    // Gone between listing and choosing.
    QVERIFY(QFile::remove(win.backups().list().first().bandFile));
    dialog->buttonRestore()->click();

    QCOMPARE(win.bandBank(), before);
    QCOMPARE(rig.beeps, 1);
    QMessageBox *box = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY(box);
    box->close();
}

void TestWinMainBackups::showBackupsOpensTheFolder()
{
    WindowRig rig;
    WinMain &win = rig.start();
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    action(win, "actionShowBackups")->trigger();
    // From the restore dialog too.
    openRestoreDialog(win)->buttonShowBackups()->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    const QUrl folder = QUrl::fromLocalFile(win.backups().dir());
    QCOMPARE(catcher.urls, (QList<QUrl>{folder, folder}));
    // Made, so there is something to open before the first backup.
    QVERIFY(QFileInfo(win.backups().dir()).isDir());
}

void TestWinMainBackups::trafficWindowShowsATransfer()
{
    SimulatedRadio radio(SimulatedRadio::Model::K3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    WindowRig rig;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("PortName"), radio.devicePath());
        s->setValue(QStringLiteral("AlertSeen"), true);
    }
    // The real serial path, with the waits shortened.
    rig.ownFacility.reset();
    WinMain::Dependencies deps;
    deps.settingsFile = rig.settingsPath;
    deps.clock = std::make_unique<EventLoopClock>(0.2);
    deps.watchDevices = false;
    deps.backupDir = rig.dir.filePath(QStringLiteral("backups"));
    deps.beep = [&rig] { ++rig.beeps; };
    WinMain win(std::move(deps));
    win.showWindow();
    QVERIFY(win.link().isOpen());

    win.findChild<QAction *>(QStringLiteral("actionRadioTraffic"))->trigger();
    RadioTrafficWindow *window = win.trafficWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QTRY_VERIFY(window->textTraffic()->toPlainText().contains(QStringLiteral("RX  OM ")));

    win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"))->setCurrentIndex(3);
    win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand3"))->click();
    QVERIFY(win.isTransferRunning());
    // Live while the transfer runs, and the window can be used meanwhile.
    QTRY_VERIFY(window->textTraffic()->toPlainText().contains(QStringLiteral("TX  MC112;")));
    QVERIFY(win.isTransferRunning());
    QVERIFY(window->isEnabled());
    QVERIFY(window->buttonCopy()->isEnabled());
    // A restore would change the banks under the transfer.
    QVERIFY(!action(win, "actionRestoreFromBackup")->isEnabled());
    QVERIFY(action(win, "actionShowBackups")->isEnabled());
    window->buttonCopy()->click();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("TX  MC112;")));
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 20000);
    QVERIFY(action(win, "actionRestoreFromBackup")->isEnabled());
    // The read was backed up when it ended.
    QCOMPARE(win.backups().list().size(), 1);

    const QString text = window->textTraffic()->toPlainText();
    const qsizetype began = text.indexOf(QStringLiteral("--  transfer began"));
    QVERIFY2(began > 0, qPrintable(text));
    const QString transfer = text.mid(began);
    QVERIFY2(transfer.contains(QStringLiteral("TX  BN03;")), qPrintable(transfer));
    for (int channel = 112; channel < 116; ++channel)
        QVERIFY(transfer.contains(QStringLiteral("TX  MC%1;").arg(channel)));
    QVERIFY(transfer.contains(QStringLiteral("TX  FA;FB;MD;MD$;DT;FT;DB;")));
    QVERIFY(transfer.contains(QStringLiteral("RX  FA000")));
    // Same lines as the log, which the traffic window shows whole.
    QCOMPARE(text + u'\n', win.trafficLog().text());
}

QTEST_MAIN(TestWinMainBackups)
#include "tst_winmain_backups.moc"
