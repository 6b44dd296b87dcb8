// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: the manual it opens, wherever memdeck runs from, and the
// About box.
#include "support/WindowRig.h"

#include "ui/window/AboutBox.h"
#include "ui/window/UserManual.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QUrl>

namespace {

QList<QUrl> opened;
bool openUrl(const QUrl &url)
{
    opened << url;
    return true;
}
bool cannotOpen(const QUrl &url)
{
    opened << url;
    return false;
}

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestHelpMenu : public QObject
{
    Q_OBJECT

private slots:
    void manualIsFoundBesideTheProgram_data();
    void manualIsFoundBesideTheProgram();
    void manualThatCannotBeShownIsReported_data();
    void manualThatCannotBeShownIsReported();
    void helpMenuOffersTheManual();
    void aboutBoxShowsIconVersionAndLicence();
};

void TestHelpMenu::manualIsFoundBesideTheProgram_data()
{
    QTest::addColumn<QString>("files"); // ";" between them, from the root; the program in bin/
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree") << "bin/docs/memdeck.html;share/doc/memdeck/memdeck.html"
                                << "bin/docs/memdeck.html";
    QTest::newRow("installed") << "share/doc/memdeck/memdeck.html;share/doc/memdeck/README.md"
                               << "share/doc/memdeck/memdeck.html";
    QTest::newRow("no HTML manual: the README") << "share/doc/memdeck/README.md"
                                                << "share/doc/memdeck/README.md";
    QTest::newRow("nothing") << "share/doc/other/README.md"
                             << "";
}

void TestHelpMenu::manualIsFoundBesideTheProgram()
{
    QFETCH(QString, files);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QDir().mkpath(root.filePath(QStringLiteral("bin")));
    for (const QString &f : files.split(QLatin1Char(';')))
        touch(root.filePath(f));
    const QString bin = root.filePath(QStringLiteral("bin"));
    QCOMPARE(UserManual::location(bin),
             expected.isEmpty() ? QString() : QDir::cleanPath(root.filePath(expected)));

    opened.clear();
    QWidget parent;
    UserManual::open(&parent, bin, &openUrl);
    if (expected.isEmpty()) {
        QVERIFY(opened.isEmpty());
        auto *notice = parent.findChild<QMessageBox *>(QStringLiteral("manualNotice"));
        QVERIFY(notice);
        QVERIFY(notice->informativeText().contains(QLatin1String("man memdeck")));
    } else {
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(UserManual::location(bin))});
        QVERIFY(!parent.findChild<QMessageBox *>(QStringLiteral("manualNotice")));
    }
}

void TestHelpMenu::manualThatCannotBeShownIsReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("HTML manual") << "share/doc/memdeck/memdeck.html";
    QTest::newRow("README") << "share/doc/memdeck/README.md";
}

void TestHelpMenu::manualThatCannotBeShownIsReported()
{
    QFETCH(QString, file);
    QTemporaryDir root;
    touch(root.filePath(file));
    QDir().mkpath(root.filePath(QStringLiteral("bin")));
    opened.clear();
    QWidget parent;
    UserManual::open(&parent, root.filePath(QStringLiteral("bin")), &cannotOpen);
    QCOMPARE(opened.size(), 1);
    auto *notice = parent.findChild<QMessageBox *>(QStringLiteral("manualNotice"));
    QVERIFY(notice);
    QVERIFY(notice->informativeText().contains(QDir::toNativeSeparators(root.filePath(file))));
}

void TestHelpMenu::helpMenuOffersTheManual()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    auto *help = win.findChild<QMenu *>(QStringLiteral("menuHelp"));
    QVERIFY(help);
    auto *manual = win.findChild<QAction *>(QStringLiteral("actionManual"));
    QVERIFY(manual);
    QVERIFY(help->actions().contains(manual));
    QCOMPARE(manual->text().remove(QLatin1Char('&')), QStringLiteral("memdeck Manual"));
    QCOMPARE(manual->shortcut(), QKeySequence(QKeySequence::HelpContents));
}

void TestHelpMenu::aboutBoxShowsIconVersionAndLicence()
{
    QWidget parent;
    QMessageBox *about = AboutBox::create(&parent);
    QVERIFY(!about->iconPixmap().isNull());
    QCOMPARE(about->text(), QStringLiteral("memdeck " MEMDECK_VERSION));
    QVERIFY(about->informativeText().contains(QLatin1String("GPL-3.0-or-later")));
    QVERIFY(about->informativeText().contains(QLatin1String("K3 and KX3")));
    QCOMPARE(about->windowModality(), Qt::WindowModal);
    delete about;
}

QTEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
