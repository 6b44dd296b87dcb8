// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"
#include "ui/tables/FindBar.h"
#include "ui/tables/TagScheme.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

// Find over both banks and every tab, by the keys alone.
class TestFindBar : public QObject
{
    Q_OBJECT

    static QList<int> selected(QTableView *view)
    {
        QList<int> rows;
        for (const QModelIndex &i : view->selectionModel()->selectedIndexes())
            if (!rows.contains(i.row()))
                rows.append(i.row());
        return rows;
    }
    static bool shown(WinMain &win, int tag, int row)
    {
        QTableView *view = win.tableWithTag(tag);
        return view && view->isVisible() && selected(view) == QList<int>{row} &&
               win.tables().currentTableTag() == tag;
    }

private slots:
    void findsAcrossTabsByKeys();
};

void TestFindBar::findsAcrossTabsByKeys()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    win.activateWindow();
    QVERIFY(waitActive(&win));
    win.bandBank().record(5, 2).setFrequencyA(14074.0);
    win.gpBank().record(7, 3).setFrequencyA(14074.2);
    win.gpBank().record(1, 2).setFrequencyA(3573.0);
    win.gpBank().record(1, 2).setName(QStringLiteral("FT8 80"));
    win.tables().reloadAll();
    FindBar &bar = win.findBar();
    QVERIFY(!bar.isVisible());

    QTest::keyClick(&win, Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(bar.isVisible());
    QVERIFY(bar.textEdit()->hasFocus());
    // Added on showing, not with the window.
    QVERIFY(bar.textEdit()->isClearButtonEnabled());
    QTest::keyClicks(bar.textEdit(), QStringLiteral("14.074"));
    QVERIFY(shown(win, TagScheme::bandTable(5), 2));
    QCOMPARE(bar.resultText(), QStringLiteral("1 of 2"));
    // Typing goes on in the bar while the match is shown.
    QVERIFY(bar.textEdit()->hasFocus());

    QTest::keyClick(bar.textEdit(), Qt::Key_F3);
    QTRY_VERIFY(shown(win, TagScheme::groupTable(7), 3));
    QCOMPARE(bar.resultText(), QStringLiteral("2 of 2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QTRY_VERIFY(shown(win, TagScheme::bandTable(5), 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, Qt::ShiftModifier);
    QTRY_VERIFY(shown(win, TagScheme::groupTable(7), 3));

    // A name, on a tab not shown until now.
    bar.open();
    QTest::keyClicks(bar.textEdit(), QStringLiteral("ft8"));
    QTRY_VERIFY(shown(win, TagScheme::groupTable(1), 2));
    QCOMPARE(bar.resultText(), QStringLiteral("1 of 1"));
    // The cell that matched is the current one.
    QCOMPARE(win.tableWithTag(TagScheme::groupTable(1))->currentIndex().column(),
             rig.model(TagScheme::groupTable(1))->columnOf(QStringLiteral("name")));
    bar.textEdit()->setText(QStringLiteral("nothing like it"));
    QCOMPARE(bar.resultText(), QStringLiteral("Not found"));

    QTest::keyClick(bar.textEdit(), Qt::Key_Escape);
    QVERIFY(!bar.isVisible());
    QCOMPARE(QApplication::focusWidget(), win.tableWithTag(TagScheme::groupTable(1)));
}

QTEST_MAIN(TestFindBar)
#include "tst_findbar.moc"
