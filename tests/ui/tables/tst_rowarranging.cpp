// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/RadioKnownState.h"
#include "support/EventWait.h"
#include "support/WindowRig.h"
#include "ui/editing/BankEditor.h"
#include "ui/tables/RowArrangeActions.h"
#include "ui/tables/RowDrag.h"
#include "ui/tables/TagScheme.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Rearranging rows in the window: the Edit menu and its keys, drag and drop
// through the views (the drag's data dropped again), and the row's context
// menu.
class TestRowArranging : public QObject
{
    Q_OBJECT

    static MemoryDataSet usb(double kHz, const QString &name = {})
    {
        MemoryDataSet r;
        r.setFrequencyA(kHz);
        r.setFrequencyB(kHz);
        r.setModeA(1);
        r.setModeB(1);
        r.setName(name);
        return r;
    }
    static MemoryDataSet &channel(WinMain &win, int number)
    {
        return win.gpBank().record(number / 10, number % 10);
    }
    static QTableView *workIn(WinMain &win, int tag, const QList<int> &rows)
    {
        QTableView *view = win.tableWithTag(tag);
        auto *tabs =
            qobject_cast<QTabWidget *>(view->parentWidget()->parentWidget()->parentWidget());
        tabs->setCurrentWidget(view->parentWidget());
        win.tables().setCurrentTableTag(tag);
        view->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->selectionModel()->setCurrentIndex(view->model()->index(rows.first(), 0),
                                                QItemSelectionModel::NoUpdate);
        view->setFocus();
        return view;
    }
    static QList<int> selected(QTableView *view)
    {
        QList<int> rows;
        for (const QModelIndex &i : view->selectionModel()->selectedIndexes())
            if (!rows.contains(i.row()))
                rows.append(i.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }

private slots:
    void moveOverAGroupsEndFollowsTheRow();
    void dragAndDropMovesWholeRows();
    void aCellBeingTypedInIsTakenBeforeTheMove();
    void rowNumbersPickTheSelectionUp();
    void refusalsSayWhy();
    void contextMenuOffersTheRowsCommands();
};

void TestRowArranging::moveOverAGroupsEndFollowsTheRow()
{
    WindowRig rig;
    {
        // The radio holds channels 09 and 10 as the tables do.
        RadioKnownState known;
        known.learn(RadioKnownState::Model::K3, BankKind::Groups, 0, 9, usb(7009.0),
                    QDateTime::currentDateTimeUtc());
        known.learn(RadioKnownState::Model::K3, BankKind::Groups, 1, 0, usb(7010.0),
                    QDateTime::currentDateTimeUtc());
        rig.settings()->setValue(RadioKnownState::settingsKey(), QString::fromUtf8(known.encode()));
        rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMain &win = rig.start();
    win.activateWindow();
    QVERIFY(waitActive(&win));
    channel(win, 9) = usb(7009.0, QStringLiteral("Net"));
    channel(win, 10) = usb(7010.0, QStringLiteral("Club"));
    const qint64 id9 = channel(win, 9).idNumber();
    win.tables().reloadAll();
    using Kind = MemoryTableDataSource::RadioMark::Kind;
    QCOMPARE(win.tables().radioMark(TagScheme::groupTable(0), 9).kind, Kind::None);

    QTableView *view = workIn(win, TagScheme::groupTable(0), {9});
    QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(channel(win, 10).name(), QStringLiteral("Net"));
    QCOMPARE(channel(win, 10).frequencyA(), 7009.0);
    QCOMPARE(channel(win, 9).name(), QStringLiteral("Club"));
    QCOMPARE(channel(win, 9).idNumber(), id9);
    QCOMPARE(win.editor().undoStack().undoText(), QStringLiteral("Move channel 09 to 10"));
    // Both now differ from what the radio holds there.
    QCOMPARE(win.tables().radioMark(TagScheme::groupTable(0), 9).kind, Kind::Differs);
    QCOMPARE(win.tables().radioMark(TagScheme::groupTable(1), 0).kind, Kind::Differs);
    // The row is followed onto group 1's tab, so Alt+Up brings it back.
    QTableView *next = win.tableWithTag(TagScheme::groupTable(1));
    QTRY_VERIFY(next->isVisible());
    QCOMPARE(selected(next), QList<int>{0});
    QCOMPARE(win.tables().currentTableTag(), TagScheme::groupTable(1));
    QTest::keyClick(next, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(channel(win, 9).name(), QStringLiteral("Net"));
    QCOMPARE(win.editor().undoStack().count(), 2);
    QCOMPARE(win.tables().radioMark(TagScheme::groupTable(0), 9).kind, Kind::None);
    win.editor().undo();
    QCOMPARE(channel(win, 10).name(), QStringLiteral("Net"));
}

void TestRowArranging::dragAndDropMovesWholeRows()
{
    WindowRig rig;
    WinMain &win = rig.start();
    for (int ch = 0; ch < 5; ++ch)
        channel(win, ch) = usb(7000.0 + ch, QStringLiteral("ch%1").arg(ch));
    win.bandBank().record(5, 0) = usb(14074.0, QStringLiteral("FT8"));
    win.tables().reloadAll();
    const int group0 = TagScheme::groupTable(0), group3 = TagScheme::groupTable(3);
    QTableView *view = workIn(win, group0, {1, 2});
    QCOMPARE(view->dragDropMode(), QAbstractItemView::DropOnly);
    QVERIFY(view->acceptDrops());
    QVERIFY(!view->dragDropOverwriteMode());
    auto *tabs = qobject_cast<QTabWidget *>(view->parentWidget()->parentWidget()->parentWidget());
    QVERIFY(tabs->tabBar()->changeCurrentOnDrag());

    // What the view hands to the drag for the selected cells.
    QAbstractItemModel *model = view->model();
    const QModelIndexList dragged = view->selectionModel()->selectedIndexes();
    std::unique_ptr<QMimeData> data(model->mimeData(dragged));
    QVERIFY(data);
    RowDrag::Rows rows;
    QVERIFY(RowDrag::decode(data.get(), &rows));
    QCOMPARE(rows.tag, group0);
    QCOMPARE(rows.rows, (QList<int>{1, 2}));
    // Other programs get the rows as text.
    QVERIFY(data->text().contains(QLatin1String("ch1")));
    // Not into a band, nor onto a cell.
    QAbstractItemModel *band = win.tableWithTag(TagScheme::bandTable(5))->model();
    QVERIFY(!band->canDropMimeData(data.get(), Qt::MoveAction, 0, 0, {}));
    QVERIFY(!model->canDropMimeData(data.get(), Qt::MoveAction, -1, -1, model->index(0, 0)));

    // Dropped on the line between channels 34 and 35: with the two taken
    // out above, they become channels 33 and 34, just above channel 35's
    // memory.
    QAbstractItemModel *target = win.tableWithTag(group3)->model();
    QVERIFY(target->canDropMimeData(data.get(), Qt::MoveAction, 5, 0, {}));
    QVERIFY(target->dropMimeData(data.get(), Qt::MoveAction, 5, 0, {}));
    QCOMPARE(channel(win, 33).name(), QStringLiteral("ch1"));
    QCOMPARE(channel(win, 34).name(), QStringLiteral("ch2"));
    QCOMPARE(channel(win, 1).name(), QStringLiteral("ch3"));
    QCOMPARE(win.editor().undoStack().undoText(),
             QStringLiteral("Move channels 01–02 to channels 33–34"));
    QTRY_VERIFY(win.tableWithTag(group3)->isVisible());
    QCOMPARE(selected(win.tableWithTag(group3)), (QList<int>{3, 4}));
    win.editor().undo();
    QCOMPARE(channel(win, 1).name(), QStringLiteral("ch1"));

    // The same through the view, as the pointer brings them: held just
    // below the border of rows 1 and 2 of group 3, a line across the whole
    // table shows where they go, and the drop puts them there.
    QTableView *targetView = workIn(win, group3, {0});
    targetView->scrollToTop();
    QWidget *viewport = targetView->viewport();
    const QPoint at(viewport->width() / 3, targetView->rowViewportPosition(2) + 3);
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QVERIFY(move.isAccepted());
    auto *line = viewport->findChild<QWidget *>(QStringLiteral("rowDropLine"));
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->width(), viewport->width());
    QVERIFY(qAbs(line->geometry().center().y() - targetView->rowViewportPosition(2)) <= 2);
    QDropEvent drop(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(!line->isVisible());
    QCOMPARE(channel(win, 30).name(), QStringLiteral("ch1"));
    QCOMPARE(channel(win, 31).name(), QStringLiteral("ch2"));
    QCOMPARE(win.editor().undoStack().undoText(),
             QStringLiteral("Move channels 01–02 to channels 30–31"));
    // Held over a band's table, no line: it does not take them.
    QTableView *bandTable = workIn(win, TagScheme::bandTable(5), {0});
    QDragMoveEvent overBand(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(bandTable->viewport(), &overBand);
    QVERIFY(
        !bandTable->viewport()->findChild<QWidget *>(QStringLiteral("rowDropLine"))->isVisible());
    win.editor().undo();

    // A band's memories move within the band only.
    QTableView *bandView = workIn(win, TagScheme::bandTable(5), {0});
    std::unique_ptr<QMimeData> bandData(
        bandView->model()->mimeData(bandView->selectionModel()->selectedIndexes()));
    QVERIFY(!win.tableWithTag(TagScheme::bandTable(6))
                 ->model()
                 ->canDropMimeData(bandData.get(), Qt::MoveAction, 0, 0, {}));
    QVERIFY(!target->canDropMimeData(bandData.get(), Qt::MoveAction, 0, 0, {}));
    QVERIFY(bandView->model()->dropMimeData(bandData.get(), Qt::MoveAction, 4, 0, {}));
    QCOMPARE(win.bandBank().record(5, 3).name(), QStringLiteral("FT8"));
}

void TestRowArranging::aCellBeingTypedInIsTakenBeforeTheMove()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    win.activateWindow();
    QVERIFY(waitActive(&win));
    channel(win, 4) = usb(7004.0, QStringLiteral("four"));
    channel(win, 5) = usb(7005.0, QStringLiteral("five"));
    win.tables().reloadAll();
    QTableView *view = workIn(win, TagScheme::groupTable(0), {5});
    const QModelIndex name = rig.cell(TagScheme::groupTable(0), 5, "name");
    view->setCurrentIndex(name);
    view->edit(name);
    QLineEdit *editor = nullptr;
    QTRY_VERIFY((editor = qobject_cast<QLineEdit *>(QApplication::focusWidget())));
    QVERIFY(view->isAncestorOf(editor));
    editor->setText(QStringLiteral("renamed"));
    // Alt+Up while typing: the name goes to the memory typed in, which
    // then moves up.
    QTest::keyClick(editor, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(channel(win, 4).name(), QStringLiteral("renamed"));
    QCOMPARE(channel(win, 4).frequencyA(), 7005.0);
    QCOMPARE(channel(win, 5).name(), QStringLiteral("four"));
    QCOMPARE(win.editor().undoStack().count(), 2);
}

void TestRowArranging::rowNumbersPickTheSelectionUp()
{
    WindowRig rig;
    WinMain &win = rig.start();
    QTableView *view = workIn(win, TagScheme::groupTable(0), {2, 3});
    QWidget *numbers = view->verticalHeader()->viewport();
    const QPoint row3(numbers->width() / 2, view->verticalHeader()->sectionViewportPosition(3) + 2);
    // Pressed on a selected row's number: the selection stays, to be dragged.
    QTest::mousePress(numbers, Qt::LeftButton, Qt::NoModifier, row3);
    QCOMPARE(selected(view), (QList<int>{2, 3}));
    // Let go without a drag: that row alone, as a click on it selects.
    QTest::mouseRelease(numbers, Qt::LeftButton, Qt::NoModifier, row3);
    QCOMPARE(selected(view), QList<int>{3});
    // Any other number selects as before.
    const QPoint row0(numbers->width() / 2, view->verticalHeader()->sectionViewportPosition(0) + 2);
    QTest::mouseClick(numbers, Qt::LeftButton, Qt::NoModifier, row0);
    QCOMPARE(selected(view), QList<int>{0});
}

void TestRowArranging::refusalsSayWhy()
{
    WindowRig rig;
    WinMain &win = rig.start();
    for (int ch = 0; ch < 100; ++ch)
        channel(win, ch) = usb(7000.0 + ch);
    win.tables().reloadAll();
    workIn(win, TagScheme::groupTable(4), {2});
    const MemoryBank before = win.gpBank();
    win.rowActions().insertAction()->trigger();
    QCOMPARE(win.gpBank(), before);
    QCOMPARE(rig.beeps, 1);
    const QString said = win.statusBar()->currentMessage();
    QVERIFY2(said.contains(QLatin1String("channel 99")), qPrintable(said));
    QCOMPARE(win.editor().undoStack().count(), 0);

    // Delete makes room at the end; then the insert goes.
    workIn(win, TagScheme::groupTable(9), {9});
    win.rowActions().deleteAction()->trigger();
    workIn(win, TagScheme::groupTable(4), {2});
    win.rowActions().insertAction()->trigger();
    QCOMPARE(channel(win, 43).frequencyA(), 7042.0);
    QCOMPARE(channel(win, 42).frequencyA(), 0.0);
    QCOMPARE(channel(win, 99).frequencyA(), 7098.0);
    QCOMPARE(win.editor().undoStack().undoText(),
             QStringLiteral("Insert an empty row at channel 42"));
}

void TestRowArranging::contextMenuOffersTheRowsCommands()
{
    WindowRig rig;
    WinMain &win = rig.start();
    const int tag = TagScheme::bandTable(5);
    QTableView *view = workIn(win, tag, {2});
    QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);
    std::unique_ptr<QMenu> menu(win.rowActions().contextMenu(tag, 2, view));
    QStringList items;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            items << a->text().remove(QLatin1Char('&'));
    for (const char *expected :
         {"Cut", "Copy", "Paste", "Clear", "Move Up", "Move Down", "Insert Empty Row", "Delete Row",
          "Sort Selected", "Take VFOs into 20 m M3", "Write 20 m M3 to the Radio",
          "Compare 20 m M3 with the Radio"})
        QVERIFY2(items.contains(QString::fromUtf8(expected)),
                 qPrintable(items.join(QLatin1String(" | "))));
    QSignalSpy pushed(&win.rowActions(), &RowArrangeActions::rowButtonPushed);
    for (QAction *a : menu->actions())
        if (a->text().startsWith(QLatin1String("Take")))
            a->trigger();
    QCOMPARE(pushed.count(), 1);
    QCOMPARE(pushed.at(0).at(0).toInt(), tag);
    QCOMPARE(pushed.at(0).at(1).toString(), QStringLiteral("readVfo"));
    QCOMPARE(pushed.at(0).at(2).toInt(), 2);
    // The Edit menu has the same commands, with their keys.
    QCOMPARE(win.rowActions().moveUpAction()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Up));
    QVERIFY(win.findChild<QMenu *>(QStringLiteral("menuEdit"))
                ->actions()
                .contains(win.rowActions().moveDownAction()));
}

QTEST_MAIN(TestRowArranging)
#include "tst_rowarranging.moc"
