// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "ui/radio/WinPefs.h"
#include "ui/tables/FindBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>

namespace {

double luminance(QRgb rgb)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// How well the text drawn in `area` of `w` stands out: the contrast between
// the commonest colour (the background) and the colour farthest from it (the
// core of the glyphs).
double textContrast(QWidget *w, const QRect &area = QRect())
{
    const QImage image =
        w->grab(area.isValid() ? area : w->rect()).toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(background, it.key()));
    return best;
}

QRect groupTitle(QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    option.features = QStyleOptionFrame::None;
    return box->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
        .intersected(box->rect());
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    return p;
}

} // namespace

// Text in the main window and in Preferences reads under a light and under
// a dark desktop theme.
class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textReads_data();
    void textReads();
    void followsAThemeChange();
};

void TestThemes::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The look every desktop can have; the platform's own would vary by machine.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestThemes::cleanup()
{
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void TestThemes::textReads_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("paleBackground");
    QTest::newRow("light theme") << false << true;
    QTest::newRow("dark theme") << true << false;
}

void TestThemes::textReads()
{
    QFETCH(bool, dark);
    QFETCH(bool, paleBackground);
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    WindowRig rig;
    WinMain &win = rig.start();
    win.resize(1000, 700);
    win.statusBar()->showMessage(QStringLiteral("Read 20 m from the radio (2 of 4)"));
    QVERIFY(waitExposed(&win));
    const bool pale = win.palette().color(QPalette::Window) == QColor(243, 244, 255);

    const auto check = [](QWidget *w, const QRect &area = QRect()) {
        QVERIFY2(w, "missing");
        const double ratio = textContrast(w, area);
        QVERIFY2(ratio >= 4.5,
                 qPrintable(QStringLiteral("%1: %2:1").arg(w->objectName()).arg(ratio)));
    };
    check(win.findChild<QLabel *>(QStringLiteral("labelLight1")));
    check(win.findChild<QLabel *>(QStringLiteral("labelLight2")));
    for (const char *name : {"groupBandMemories", "groupGpMemories"}) {
        auto *box = win.findChild<QGroupBox *>(QLatin1String(name));
        check(box, groupTitle(box));
    }
    check(win.menuBar());
    check(win.statusBar());
    // The find bar, with something found and nothing found.
    win.findBar().open();
    QTest::keyClicks(win.findBar().textEdit(), QStringLiteral("7040"));
    check(win.findBar().textEdit());
    check(win.findChild<QLabel *>(QStringLiteral("labelFindResult")));
    for (const char *button : {"buttonFindNext", "buttonFindPrevious", "buttonCloseFind"})
        check(win.findChild<QWidget *>(QLatin1String(button)));
    win.findBar().hide();
    QCOMPARE(pale, paleBackground);

    win.menuPreferencesWin();
    WinPefs *prefs = win.winPrefs();
    QVERIFY(prefs);
    QVERIFY(waitExposed(prefs));
    QCOMPARE(prefs->palette().color(QPalette::Window) == QColor(243, 244, 255), paleBackground);
    const auto labels = prefs->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!label->text().isEmpty())
            check(label);
    }
    check(prefs->checkWrites());
    // A check box's outline against what is around it (WCAG 1.4.11: 3:1),
    // checked or not.
    const auto outline = [](QWidget *w, const QRect &area, const QString &what) {
        const double ratio = textContrast(w, area);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1: %2:1").arg(what).arg(ratio)));
    };
    for (const bool on : {false, true}) {
        prefs->checkWrites()->setChecked(on);
        QStyleOptionButton option;
        option.initFrom(prefs->checkWrites());
        const QRect box = prefs->checkWrites()->style()->subElementRect(
            QStyle::SE_CheckBoxIndicator, &option, prefs->checkWrites());
        outline(prefs->checkWrites(), box, QStringLiteral("Check each memory"));
    }
    prefs->buttonCancelPushed();

    // The Split boxes in the tables, off and on.
    QTableView *split = win.tableWithTag(201);
    for (const int row : {0, 1}) {
        const QModelIndex cell = split->model()->index(row, 4);
        split->model()->setData(cell, row == 1 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        QApplication::processEvents();
        outline(split->viewport(), split->visualRect(cell).adjusted(1, 1, -1, -1),
                QStringLiteral("Split, row %1").arg(row));
    }

    // A row marked after a failed check reads in its pale red.
    win.tables().markRow(201, 3, QStringLiteral("not as written"));
    QTableView *table = win.tableWithTag(201);
    table->model()->setData(table->model()->index(3, 0), QStringLiteral("7040"));
    QTRY_COMPARE(table->model()->index(3, 0).data().toString(), QStringLiteral("7040.000"));
    const QModelIndex marked = table->model()->index(3, 0);
    const QColor back = marked.data(Qt::BackgroundRole).value<QColor>();
    QVariant fore = marked.data(Qt::ForegroundRole);
    const QColor text =
        fore.isValid() ? fore.value<QColor>() : table->palette().color(QPalette::Text);
    QVERIFY2(contrast(back.rgb(), text.rgb()) >= 4.5, qPrintable(text.name()));
}

void TestThemes::followsAThemeChange()
{
    WindowRig rig;
    WinMain &win = rig.start();
    QCOMPARE(win.palette().color(QPalette::Window), QColor(243, 244, 255));
    QApplication::setPalette(darkPalette());
    QCOMPARE(win.palette().color(QPalette::Window), darkPalette().color(QPalette::Window));
    QCOMPARE(win.palette().color(QPalette::WindowText), darkPalette().color(QPalette::WindowText));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QCOMPARE(win.palette().color(QPalette::Window), QColor(243, 244, 255));
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
