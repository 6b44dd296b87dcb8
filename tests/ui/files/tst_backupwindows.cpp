// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TrafficLog.h"
#include "support/EventWait.h"
#include "ui/files/FilePanels.h"
#include "ui/files/RestoreBackupDialog.h"
#include "ui/radio/RadioTrafficWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

namespace {

class AnsweringPanels : public FilePanels
{
public:
    QString answer;
    QStringList asked;
    QString chooseSaveFile(QWidget *, const QString &ext, const QString &) override
    {
        asked << QStringLiteral("save ") + ext;
        return answer;
    }
    QString chooseOpenFile(QWidget *, const QString &ext, const QString &) override
    {
        asked << QStringLiteral("open ") + ext;
        return answer;
    }
};

BackupFolder::Entry entry(int day, int bands, int channels)
{
    BackupFolder::Entry e;
    e.taken = QDateTime(QDate(2026, 12, day), QTime(17, 30, 5, 250), Qt::UTC);
    e.bandFile = QStringLiteral("/backups/%1.kx3").arg(day);
    e.channelFile = QStringLiteral("/backups/%1.kx2").arg(day);
    e.bandMemories = bands;
    e.channels = channels;
    return e;
}

} // namespace

Q_DECLARE_METATYPE(RestoreBackupDialog::Choice::Action)

class TestBackupWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dialogListsBackupsWithWhatTheyHold();
    void dialogReturnsTheChoice_data();
    void dialogReturnsTheChoice();
    void dialogWithoutBackups();

    void trafficWindowShowsTheLogLive();
    void trafficWindowKeepsTheNewestLines();
    void trafficWindowAddsInBatchesOnlyWhileShown();
    void trafficWindowCopies();
    void trafficWindowSavesAs();
    void trafficWindowTellsAFailedSave();
};

void TestBackupWindows::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestBackupWindows::dialogListsBackupsWithWhatTheyHold()
{
    RestoreBackupDialog dialog({entry(18, 44, 100), entry(17, 3, 0)});
    QTreeWidget *list = dialog.listBackups();
    QCOMPARE(list->topLevelItemCount(), 2);
    const QLocale locale;
    QCOMPARE(list->topLevelItem(0)->text(0),
             locale.toString(entry(18, 0, 0).taken.toLocalTime(), QLocale::ShortFormat));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("44 of 44"));
    QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("100 of 100"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("3 of 44"));
    QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("0 of 100"));
    // The newest is chosen to begin with.
    QCOMPARE(list->currentItem(), list->topLevelItem(0));
    QVERIFY(dialog.buttonRestore()->isEnabled());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelEmpty"))->isHidden());
}

void TestBackupWindows::dialogReturnsTheChoice_data()
{
    using A = RestoreBackupDialog::Choice::Action;
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    QTest::addColumn<A>("action");
    QTest::addColumn<int>("day"); // of the entry returned, 0 for none

    QTest::newRow("restore the newest") << 0 << "buttonRestore" << A::Restore << 18;
    QTest::newRow("restore an older one") << 2 << "buttonRestore" << A::Restore << 16;
    QTest::newRow("double-click an older one") << 1 << "activate" << A::Restore << 17;
    QTest::newRow("show the folder") << 1 << "buttonShowBackups" << A::ShowFolder << 0;
    QTest::newRow("cancel") << 1 << "buttonCancel" << A::Cancel << 0;
    QTest::newRow("escape") << 1 << "escape" << A::Cancel << 0;
}

void TestBackupWindows::dialogReturnsTheChoice()
{
    using A = RestoreBackupDialog::Choice::Action;
    QFETCH(int, row);
    QFETCH(QString, button);
    QFETCH(A, action);
    QFETCH(int, day);

    RestoreBackupDialog dialog({entry(18, 1, 1), entry(17, 2, 2), entry(16, 3, 3)});
    dialog.show();
    QVERIFY(waitExposed(&dialog));
    QTreeWidget *list = dialog.listBackups();
    list->setCurrentItem(list->topLevelItem(row));
    if (button == QLatin1String("activate"))
        emit list->itemActivated(list->topLevelItem(row), 0);
    else if (button == QLatin1String("escape"))
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.findChild<QPushButton *>(button)->click();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(),
             action == A::Cancel ? int(QDialog::Rejected) : int(QDialog::Accepted));
    const RestoreBackupDialog::Choice c = dialog.choice();
    QCOMPARE(c.action, action);
    if (day) {
        QCOMPARE(c.entry.taken, entry(day, 0, 0).taken);
        QCOMPARE(c.entry.bandFile, entry(day, 0, 0).bandFile);
        QCOMPARE(c.entry.channelFile, entry(day, 0, 0).channelFile);
    } else {
        QVERIFY(c.entry.bandFile.isEmpty());
    }
}

void TestBackupWindows::dialogWithoutBackups()
{
    RestoreBackupDialog dialog({});
    dialog.show();
    QCOMPARE(dialog.listBackups()->topLevelItemCount(), 0);
    QVERIFY(!dialog.buttonRestore()->isEnabled());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelEmpty"))->isVisible());
    // The folder can still be opened, e.g. to put a backup there by hand.
    QVERIFY(dialog.buttonShowBackups()->isEnabled());
}

void TestBackupWindows::trafficWindowShowsTheLogLive()
{
    TrafficLog log;
    log.setTimeSource([] { return 0; });
    log.addSent(QStringLiteral("FA;"));
    AnsweringPanels panels;
    RadioTrafficWindow window(&log, &panels);
    // A window of its own that does not block the main window.
    QVERIFY(window.isWindow());
    QCOMPARE(window.windowModality(), Qt::NonModal);
    window.show();
    QVERIFY(waitExposed(&window));
    QPlainTextEdit *text = window.textTraffic();
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->toPlainText(), QStringLiteral("       0 ms  TX  FA;"));

    // New lines come in batches.
    log.addReceived(QStringLiteral("FA00014060000"));
    QTRY_COMPARE(text->toPlainText(),
                 QStringLiteral("       0 ms  TX  FA;\n       0 ms  RX  FA00014060000;"));

    window.buttonClear()->click();
    QVERIFY(log.lines().empty());
    QCOMPARE(text->toPlainText(), QString());
    log.addSent(QStringLiteral("FB;"));
    QTRY_COMPARE(text->toPlainText(), QStringLiteral("       0 ms  TX  FB;"));
}

void TestBackupWindows::trafficWindowKeepsTheNewestLines()
{
    TrafficLog log;
    log.setTimeSource([] { return 0; });
    AnsweringPanels panels;
    RadioTrafficWindow window(&log, &panels);
    window.show();
    for (int i = 0; i < TrafficLog::MaxLines + 10; ++i)
        log.addSent(QStringLiteral("MC%1;").arg(i, 3, 10, QLatin1Char('0')));
    QPlainTextEdit *text = window.textTraffic();
    QTRY_COMPARE(text->blockCount(), TrafficLog::MaxLines);
    QCOMPARE(text->document()->firstBlock().text(), log.lines().front().toText());
    QCOMPARE(text->document()->lastBlock().text(), log.lines().back().toText());
}

void TestBackupWindows::trafficWindowAddsInBatchesOnlyWhileShown()
{
    // A flood of lines costs the view one append per batch, and nothing
    // while it is hidden; it catches up from the log when shown again.
    TrafficLog log;
    log.setTimeSource([] { return 0; });
    AnsweringPanels panels;
    RadioTrafficWindow window(&log, &panels);
    window.show();
    QVERIFY(waitExposed(&window));
    QPlainTextEdit *text = window.textTraffic();
    QSignalSpy changes(text->document(), &QTextDocument::contentsChange);
    for (int i = 0; i < 1000; ++i)
        log.addSent(QStringLiteral("MC%1;").arg(i));
    QCOMPARE(changes.size(), 0);
    QTRY_COMPARE(text->blockCount(), 1000);
    QCOMPARE(changes.size(), 1);

    window.hide();
    changes.clear();
    for (int i = 1000; i < 1500; ++i)
        log.addSent(QStringLiteral("MC%1;").arg(i));
    // A batch due while hidden would come before this, started later with
    // twice its interval: timers of one thread fire in the order they are due.
    QTimer witness;
    witness.setSingleShot(true);
    witness.setTimerType(Qt::PreciseTimer);
    witness.setInterval(2 * 1000 / RadioTrafficWindow::BatchesPerSecond);
    QSignalSpy witnessed(&witness, &QTimer::timeout);
    witness.start();
    QVERIFY(witnessed.wait(20000));
    QCOMPARE(changes.size(), 0);
    window.show();
    QCOMPARE(text->blockCount(), 1500);
    QCOMPARE(text->document()->lastBlock().text(), log.lines().back().toText());
}

void TestBackupWindows::trafficWindowCopies()
{
    TrafficLog log;
    log.setTimeSource([] { return 0; });
    log.addSent(QStringLiteral("MC001;"));
    log.addSent(QStringLiteral("MC002;"));
    log.addSent(QStringLiteral("MC003;"));
    AnsweringPanels panels;
    RadioTrafficWindow window(&log, &panels);
    window.show(); // it fills when shown
    QClipboard *clipboard = QGuiApplication::clipboard();

    // Nothing selected: everything.
    window.buttonCopy()->click();
    QCOMPARE(clipboard->text(), log.text());

    // The second and third lines selected.
    QPlainTextEdit *text = window.textTraffic();
    QTextCursor c(text->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    text->setTextCursor(c);
    window.buttonCopy()->click();
    QCOMPARE(clipboard->text(), log.lines().at(1).toText() + u'\n' + log.lines().at(2).toText());
}

void TestBackupWindows::trafficWindowSavesAs()
{
    TrafficLog log;
    log.setTimeSource([] { return 0; });
    log.addSent(QStringLiteral("FA;"));
    AnsweringPanels panels;
    RadioTrafficWindow window(&log, &panels);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("traffic.txt"));

    window.buttonSaveAs()->click(); // cancelled
    QCOMPARE(panels.asked, QStringList{QStringLiteral("save txt")});
    QVERIFY(!QFileInfo::exists(path));

    panels.answer = path;
    window.buttonSaveAs()->click();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(f.readAll()), log.text());
    QVERIFY(!window.findChild<QMessageBox *>(QStringLiteral("saveProblem")));
}

void TestBackupWindows::trafficWindowTellsAFailedSave()
{
    TrafficLog log;
    AnsweringPanels panels;
    RadioTrafficWindow window(&log, &panels);
    window.show();
    QTemporaryDir tmp;
    panels.answer = tmp.filePath(QStringLiteral("no/such/folder/traffic.txt"));
    window.buttonSaveAs()->click();
    auto *box = window.findChild<QMessageBox *>(QStringLiteral("saveProblem"));
    QVERIFY(box);
    QVERIFY2(box->informativeText().contains(panels.answer), qPrintable(box->informativeText()));
    box->close();
}

QTEST_MAIN(TestBackupWindows)
#include "tst_backupwindows.moc"
