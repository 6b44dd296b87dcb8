// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "ui/files/RecentFiles.h"
#include "ui/radio/CompareDialog.h"
#include "ui/radio/RadioTrafficWindow.h"
#include "ui/radio/WinPefs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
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

// What a label or button shows, as a voice-control user says it.
QString spoken(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0x2026)) ||
           text.endsWith(QLatin1String("...")))
        text.chop(text.endsWith(QLatin1String("...")) ? 3 : 1);
    return text.trimmed();
}

// Controls in `window` whose accessible name does not hold what is
// visibly written on them or beside them (their label): voice control
// ("click Take from Radio") finds a control by that.
QStringList namesNotSayingTheLabel(QWidget *window)
{
    QStringList wrong;
    const auto check = [&](QWidget *w, const QString &visible) {
        const QString name = accessibleText(w, QAccessible::Name);
        if (!visible.isEmpty() && !name.contains(visible, Qt::CaseInsensitive))
            wrong << QStringLiteral("%1 \"%2\" named \"%3\"").arg(w->objectName(), visible, name);
    };
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (w->window() != window || !w->isVisible())
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(button, spoken(button->text()));
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy()) {
            // On Linux Qt names a combo box by its value and points to its
            // label by the "labelled by" relation, which screen readers read.
            if (qobject_cast<QComboBox *>(label->buddy())) {
                QAccessibleInterface *box = QAccessible::queryAccessibleInterface(label->buddy());
                bool labelled = false;
                for (const auto &relation : box->relations(QAccessible::Label))
                    labelled = labelled || relation.first->object() == label;
                if (!labelled)
                    wrong << QStringLiteral("%1 not labelled by \"%2\"")
                                 .arg(label->buddy()->objectName(), spoken(label->text()));
            } else {
                check(label->buddy(), spoken(label->text()));
            }
            // An editable box is read by its line edit, which has the focus.
            if (auto *combo = qobject_cast<QComboBox *>(label->buddy()); combo && combo->lineEdit())
                check(combo->lineEdit(), spoken(label->text()));
        }
    }
    return wrong;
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
    void namesSayTheVisibleLabels();
};

void TestAccessibility::mainWindowControlsAreNamed()
{
    WindowRig rig;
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
    WindowRig rig;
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
    WindowRig rig;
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

void TestAccessibility::namesSayTheVisibleLabels()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    rig.settings()->setValue(QStringLiteral("PortName"), QStringLiteral("/dev/ttyUSB0"));
    WinMain &win = rig.start();
    QCOMPARE(namesNotSayingTheLabel(&win).join(QLatin1String(", ")), QString());

    win.menuPreferencesWin();
    QDialog *prefs = nullptr;
    QTRY_VERIFY((prefs = shownDialog(&win)));
    QCOMPARE(namesNotSayingTheLabel(prefs).join(QLatin1String(", ")), QString());
    // Named by their labels, not by the value they show, which is the value.
    auto *pacing = prefs->findChild<QComboBox *>(QStringLiteral("popPacing"));
    QCOMPARE(accessibleText(pacing, QAccessible::Name), QStringLiteral("Pacing"));
    QCOMPARE(accessibleText(pacing, QAccessible::Value), QStringLiteral("Fixed waits"));
    QCOMPARE(QAccessible::queryAccessibleInterface(pacing)->role(), QAccessible::ComboBox);
    // The port box, and its text field where the focus is.
    auto *port = prefs->findChild<QComboBox *>(QStringLiteral("popSerialPort"));
    QCOMPARE(accessibleText(port, QAccessible::Name), QStringLiteral("Serial port"));
    QCOMPARE(accessibleText(port, QAccessible::Value), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(accessibleText(port->lineEdit(), QAccessible::Name), QStringLiteral("Serial port"));
    prefs->reject();

    ComparedMemory differing;
    CompareDialog compare(QStringLiteral("20 m M1\u2013M4"), {differing}, 3, &win);
    compare.show();
    QVERIFY(waitExposed(&compare));
    QCOMPARE(namesNotSayingTheLabel(&compare).join(QLatin1String(", ")), QString());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
