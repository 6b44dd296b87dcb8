// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "memory/archive/MemoryFile.h"
#include "memory/model/MemoryBank.h"
#include "ui/radio/WinPefs.h"
#include "ui/window/NoticeQueue.h"
#include "ui/window/WindowNotice.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

QDialog *shown(const WinMain &win, const QString &name)
{
    const auto dialogs = win.findChildren<QDialog *>(name);
    for (QDialog *d : dialogs) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

// Centred on the window, give or take the rounding of halves.
bool centredOn(const QWidget *dialog, const QWidget *window)
{
    const QPoint offset = dialog->frameGeometry().center() - window->frameGeometry().center();
    return offset.manhattanLength() <= 2;
}

} // namespace

// Notices and questions over the main window come one at a time, centred
// on it; a later start brings the window back.
class TestNotices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void importQuestionAndSetupNoticeTakeTurns();
    void noticeWaitsForPreferences();
    void showingAgainRestoresAMinimizedWindow();
    void longReasonsGoIntoTheDetails();
};

void TestNotices::importQuestionAndSetupNoticeTakeTurns()
{
    WindowRig rig;
    // As when a file is opened from the file manager and memdeck starts
    // with it: the setup notice comes at once, with the keyboard, and the
    // file's question after it.
    WinMain &win = rig.start();
    win.move(40, 30);
    // A file is read before its question, so it has to be a sound one.
    const QString path = rig.dir.filePath(QStringLiteral("bands.kx3"));
    QString error;
    QVERIFY2(MemoryFile::writeFile(path,
                                   MemoryFile::encode(MemoryFile::numberList(
                                       MemoryFileKind::AllBand, MemoryBank::emptyBandBank(), 0)),
                                   &error),
             qPrintable(error));
    win.openMemoryFiles({path});
    QVERIFY(win.startTimer());
    QVERIFY(!win.startTimer()->isActive());
    QDialog *notice = shown(win, QStringLiteral("setupNotice"));
    QVERIFY(notice);
    QVERIFY(!shown(win, QStringLiteral("openFileQuestion")));
    QCOMPARE(NoticeQueue::of(&win)->waiting(), 1);
    QVERIFY(centredOn(notice, &win));
    QTRY_COMPARE(QApplication::activeWindow(), notice);
    QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()));
    QCOMPARE(QApplication::focusWidget()->window(), notice);

    // Return takes the notice's default, then the question has the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(shown(win, QStringLiteral("openFileQuestion")));
    QVERIFY(!shown(win, QStringLiteral("setupNotice")));
    QDialog *question = shown(win, QStringLiteral("openFileQuestion"));
    QVERIFY(centredOn(question, &win));
    QTRY_COMPARE(QApplication::activeWindow(), question);
}

void TestNotices::noticeWaitsForPreferences()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    win.menuPreferencesWin();
    QVERIFY(win.winPrefs());
    WindowNotice::open(&win, QStringLiteral("laterNotice"), QStringLiteral("Title"),
                       QStringLiteral("Details"));
    QApplication::processEvents();
    QVERIFY(!shown(win, QStringLiteral("laterNotice")));
    win.winPrefs()->buttonCancelPushed();
    QTRY_VERIFY(shown(win, QStringLiteral("laterNotice")));
    // Told to screen readers: headline and details.
    QDialog *notice = shown(win, QStringLiteral("laterNotice"));
    QCOMPARE(notice->accessibleName(), QStringLiteral("Title"));
    QCOMPARE(notice->accessibleDescription(), QStringLiteral("Details"));
}

void TestNotices::showingAgainRestoresAMinimizedWindow()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    QVERIFY(waitExposed(&win));
    win.showMinimized();
    QTRY_VERIFY(win.isMinimized());
    // What a second start asks of the running one.
    win.showWindow();
    QTRY_VERIFY(!win.isMinimized());
    QVERIFY(win.isVisible());
    QTRY_VERIFY(win.isActiveWindow());
}

void TestNotices::longReasonsGoIntoTheDetails()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    const QString path = QStringLiteral("/home/user/memories/plan.csv");
    const QString reason = QStringList(8, QStringLiteral("A long reason that says what went "
                                                         "wrong and how to put it right."))
                               .join(QLatin1Char(' '));
    const QString whole = path + QStringLiteral("\n\n") + reason;
    QMessageBox *box =
        WindowNotice::open(&win, QStringLiteral("fileProblem"), QStringLiteral("Title"), whole);
    QTRY_VERIFY(box->isVisible());
    // The path stays in view; the reason is whole in the details.
    QVERIFY(box->informativeText().startsWith(path));
    QVERIFY(box->informativeText().size() < whole.size());
    QVERIFY(box->informativeText().endsWith(QLatin1String("has all of it.")));
    QCOMPARE(box->detailedText(), whole);
    box->close();

    // A short one is shown as it stands.
    QMessageBox *shortBox =
        WindowNotice::open(&win, QStringLiteral("fileProblem"), QStringLiteral("Title"), path);
    QTRY_VERIFY(shortBox->isVisible());
    QCOMPARE(shortBox->informativeText(), path);
    QCOMPARE(shortBox->detailedText(), QString());
    shortBox->close();
}

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
