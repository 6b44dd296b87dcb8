// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiRig.h"

#include "ui/files/RecentFiles.h"
#include "ui/radio/RadioTrafficWindow.h"
#include "ui/radio/WinPefs.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QStandardPaths>

namespace {

QString accessibleText(QWidget *w, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(which).trimmed() : QString();
}

// Controls Tab can reach in `window` that a screen reader could not name.
QStringList unnamedFocusable(QWidget *window)
{
    QStringList unnamed;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->window() != window || !w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (accessibleText(w, QAccessible::Name).isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(QLatin1String(w->metaObject()->className()),
                                                   w->objectName());
    }
    return unnamed;
}

QDialog *shownDialog(QWidget *window)
{
    const auto dialogs = window->findChildren<QDialog *>();
    for (QDialog *d : dialogs) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

} // namespace

// What a screen reader finds: a name for every control Tab reaches, and
// each dialog's text as its name and description.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void mainWindowControlsAreNamed();
    void dialogsTellTheirText_data();
    void dialogsTellTheirText();
    void writeEverythingWarningIsReadWhole();
};

void TestAccessibility::mainWindowControlsAreNamed()
{
    UiRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    // The find bar's controls too.
    win.findChild<QAction *>(QStringLiteral("actionFind"))->trigger();
    QVERIFY(win.findChild<QWidget *>(QStringLiteral("findBar"))->isVisible());
    for (const char *tabs : {"tabViewBands", "tabViewGroups"}) {
        auto *tabWidget = win.findChild<QTabWidget *>(QLatin1String(tabs));
        for (int i = 0; i < tabWidget->count(); ++i) {
            tabWidget->setCurrentIndex(i);
            QCOMPARE(unnamedFocusable(&win).join(u','), QString());
        }
    }
    win.menuRadioTraffic();
    QVERIFY(win.trafficWindow());
    QCOMPARE(unnamedFocusable(win.trafficWindow()).join(u','), QString());
}

void TestAccessibility::dialogsTellTheirText_data()
{
    QTest::addColumn<QString>("dialog");
    for (const char *name : {"preferences", "writeEverything", "restoreBackup", "help", "about",
                             "setupNotice", "fileQuestion", "recentFileMissing"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAccessibility::dialogsTellTheirText()
{
    QFETCH(QString, dialog);
    UiRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    if (dialog == QLatin1String("preferences"))
        win.menuPreferencesWin();
    else if (dialog == QLatin1String("writeEverything"))
        win.findChild<QAction *>(QStringLiteral("actionWriteEverything"))->trigger();
    else if (dialog == QLatin1String("restoreBackup"))
        win.menuRestoreFromBackup();
    else if (dialog == QLatin1String("help"))
        win.menuHelpHelp();
    else if (dialog == QLatin1String("about"))
        win.menuHelpAbout();
    else if (dialog == QLatin1String("setupNotice"))
        win.start();
    else if (dialog == QLatin1String("recentFileMissing")) {
        win.recentFiles().add(RecentFiles::Kind::MemoryFile,
                              rig.dir.filePath(QStringLiteral("gone.kx3")));
        win.recentFiles().choose(0);
    } else
        win.openMemoryFiles({rig.dir.filePath(QStringLiteral("channels.kx2"))});
    QDialog *shown = nullptr;
    QTRY_VERIFY((shown = shownDialog(&win)));
    QVERIFY2(!accessibleText(shown, QAccessible::Name).isEmpty(), "no name");
    QVERIFY2(!accessibleText(shown, QAccessible::Description).isEmpty(), "no description");
    QCOMPARE(unnamedFocusable(shown).join(u','), QString());
    shown->reject();
}

void TestAccessibility::writeEverythingWarningIsReadWhole()
{
    UiRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    win.findChild<QAction *>(QStringLiteral("actionWriteEverything"))->trigger();
    QDialog *shown = nullptr;
    QTRY_VERIFY((shown = shownDialog(&win)));
    auto *question = shown->findChild<QLabel *>(QStringLiteral("labelQuestion"));
    QVERIFY(question);
    QVERIFY(question->text().contains(QLatin1String("cannot undo it")));
    QCOMPARE(accessibleText(question, QAccessible::Name), question->text());
    QCOMPARE(accessibleText(shown, QAccessible::Description), question->text());
    shown->reject();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
