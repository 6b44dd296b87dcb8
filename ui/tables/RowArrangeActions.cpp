// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/RowArrangeActions.h"

#include "memory/model/MemoryName.h"
#include "ui/editing/BankEditGate.h"
#include "ui/editing/BankEditor.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/RowDropLine.h"
#include "ui/tables/TableReveal.h"
#include "ui/tables/TagScheme.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <utility>

namespace {

RowArrangement::Run runOfTable(int tag)
{
    return TagScheme::isBandTable(tag) ? RowArrangement::bandMemories(TagScheme::bandOfTable(tag))
                                       : RowArrangement::channels();
}

} // namespace

RowArrangeActions::RowArrangeActions(MemoryTables &tables, BankEditor &editor,
                                     BankEditGate &changes, const ClipboardActions &clipboard,
                                     QObject *parent)
    : QObject(parent), m_tables(tables), m_editor(editor), m_editGate(changes),
      m_clipboard(clipboard), m_moveUp(new QAction(tr("&Move Up"), this)),
      m_moveDown(new QAction(tr("Move D&own"), this)),
      m_insert(new QAction(tr("&Insert Empty Row"), this)),
      m_delete(new QAction(tr("&Delete Row"), this)),
      m_sortFrequency(new QAction(tr("By &Frequency"), this)),
      m_sortName(new QAction(tr("By &Name"), this)), m_sortMenu(nullptr)
{
    m_moveUp->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    m_moveDown->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    m_insert->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Insert));
    m_delete->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Delete));
    m_moveUp->setObjectName(QStringLiteral("actionMoveUp"));
    m_moveDown->setObjectName(QStringLiteral("actionMoveDown"));
    m_insert->setObjectName(QStringLiteral("actionInsertEmptyRow"));
    m_delete->setObjectName(QStringLiteral("actionDeleteRow"));
    m_sortFrequency->setObjectName(QStringLiteral("actionSortByFrequency"));
    m_sortName->setObjectName(QStringLiteral("actionSortByName"));
    m_moveUp->setStatusTip(tr("Moves the selected memories one place up, names and all."));
    m_moveDown->setStatusTip(tr("Moves the selected memories one place down, names and all."));
    m_insert->setStatusTip(
        tr("Moves the memories from here down to the next empty row one place down."));
    m_delete->setStatusTip(
        tr("Empties the selected rows and moves the memories below up to the next empty row."));
    m_sortFrequency->setStatusTip(tr("Puts the selected memories in order of VFO A frequency."));
    m_sortName->setStatusTip(tr("Puts the selected memories in order of their names."));
    connect(m_moveUp, &QAction::triggered, this, &RowArrangeActions::moveUp);
    connect(m_moveDown, &QAction::triggered, this, &RowArrangeActions::moveDown);
    connect(m_insert, &QAction::triggered, this, &RowArrangeActions::insertEmptyRow);
    connect(m_delete, &QAction::triggered, this, &RowArrangeActions::deleteRows);
    connect(m_sortFrequency, &QAction::triggered, this, &RowArrangeActions::sortByFrequency);
    connect(m_sortName, &QAction::triggered, this, &RowArrangeActions::sortByName);
    connect(&m_tables, &MemoryTables::rowsDropped, this, &RowArrangeActions::dropRows);
    connect(&m_editor, &BankEditor::stateChanged, this, &RowArrangeActions::updateEnabled);
    updateEnabled();
}

void RowArrangeActions::addTo(QMenu *menu, QAction *before)
{
    m_sortMenu = new QMenu(tr("&Sort Selected"), menu);
    m_sortMenu->menuAction()->setObjectName(QStringLiteral("menuSortSelected"));
    m_sortMenu->addAction(m_sortFrequency);
    m_sortMenu->addAction(m_sortName);
    menu->insertActions(before, {m_moveUp, m_moveDown, m_insert, m_delete});
    menu->insertMenu(before, m_sortMenu);
    menu->insertSeparator(before);
}

void RowArrangeActions::attachPage(QWidget *page)
{
    const QList<QTableView *> views = page->findChildren<QTableView *>();
    for (QTableView *view : views) {
        if (!view->property("tag").isValid() || view->property("rowArranging").toBool())
            continue;
        view->setProperty("rowArranging", true);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        view->installEventFilter(this);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint &pos) { showContextMenu(view, pos); });
        // Whole rows go between rows, a line showing where. They are picked
        // up by their numbers in the row header, so that dragging over the
        // cells still selects them.
        view->setDragEnabled(false);
        view->setAcceptDrops(true);
        view->setDragDropMode(QAbstractItemView::DropOnly);
        view->setDragDropOverwriteMode(false);
        // Our own line, across the whole row.
        view->setDropIndicatorShown(false);
        new RowDropLine(view);
        view->setDefaultDropAction(Qt::MoveAction);
        view->verticalHeader()->viewport()->installEventFilter(this);
        view->verticalHeader()->viewport()->setProperty("rowHeaderOf",
                                                        QVariant::fromValue<QObject *>(view));
    }
    // A row held over another group's tab opens that tab.
    for (QWidget *w = page; w; w = w->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            tabs->tabBar()->setChangeCurrentOnDrag(true);
    }
}

void RowArrangeActions::takeTyping(QTableView *view)
{
    // A cell being typed in is taken first, into the memory it belongs to,
    // before that memory moves away from under the editor.
    if (QWidget *focus = QApplication::focusWidget();
        view && focus && focus != view && view->isAncestorOf(focus))
        view->setFocus(Qt::OtherFocusReason);
}

bool RowArrangeActions::selection(int *tag, RowArrangement::Run *run, QList<int> *positions) const
{
    *tag = m_tables.currentTableTag();
    QTableView *view = m_tables.tableWithTag(*tag);
    if (!view)
        return false;
    takeTyping(view);
    *run = runOfTable(*tag);
    const int list = TagScheme::listOfTable(*tag);
    positions->clear();
    for (int row : m_tables.selectedRows(*tag))
        positions->append(RowArrangement::positionOf(*run, list, row));
    return true;
}

void RowArrangeActions::apply(const RowArrangement::Result &result, const RowArrangement::Run &run,
                              bool towardsEnd)
{
    if (result.refused()) {
        emit message(result.refusal);
        emit refused();
        return;
    }
    if (result.changes.isEmpty()) {
        emit message(tr("Nothing changed: the memories are in that order already."));
        return;
    }
    if (!m_editGate.editRecords(result.changes, result.title))
        return;
    // The rows stay selected where they went; a run of channels that now
    // spans two groups is shown where its leading row is.
    const int lead = towardsEnd ? result.positions.last() : result.positions.first();
    const int list = RowArrangement::listOf(run, lead);
    QList<int> rows;
    for (int p : result.positions) {
        if (RowArrangement::listOf(run, p) == list)
            rows.append(RowArrangement::slotOf(run, p));
    }
    if (towardsEnd)
        std::rotate(rows.begin(), rows.end() - 1, rows.end());
    TableReveal::show(m_tables, MemoryTables::tableOf(run.bank, list), rows);
    emit message(tr("%1. Nothing was sent to the radio.").arg(result.title));
}

void RowArrangeActions::moveBy(int delta)
{
    int tag = 0;
    RowArrangement::Run run;
    QList<int> positions;
    if (!selection(&tag, &run, &positions))
        return;
    apply(RowArrangement::moveBy(m_editor.bank(run.bank), run, positions, delta), run, delta > 0);
}

void RowArrangeActions::insertEmptyRow()
{
    int tag = 0;
    RowArrangement::Run run;
    QList<int> positions;
    if (!selection(&tag, &run, &positions))
        return;
    apply(RowArrangement::insertEmpty(m_editor.bank(run.bank), run,
                                      positions.isEmpty() ? -1 : positions.first()),
          run, false);
}

void RowArrangeActions::deleteRows()
{
    int tag = 0;
    RowArrangement::Run run;
    QList<int> positions;
    if (!selection(&tag, &run, &positions))
        return;
    apply(RowArrangement::deleteRows(m_editor.bank(run.bank), run, positions), run, false);
}

void RowArrangeActions::sort(RowArrangement::SortKey key)
{
    int tag = 0;
    RowArrangement::Run run;
    QList<int> positions;
    if (!selection(&tag, &run, &positions))
        return;
    apply(RowArrangement::sort(m_editor.bank(run.bank), run, positions, key), run, false);
}

void RowArrangeActions::dropRows(int fromTag, const QList<int> &rows, int toTag, int beforeRow)
{
    takeTyping(m_tables.tableWithTag(fromTag));
    takeTyping(m_tables.tableWithTag(toTag));
    const RowArrangement::Run run = runOfTable(toTag);
    QList<int> positions;
    for (int row : rows)
        positions.append(RowArrangement::positionOf(run, TagScheme::listOfTable(fromTag), row));
    const int before = RowArrangement::positionOf(run, TagScheme::listOfTable(toTag), beforeRow);
    const RowArrangement::Result result =
        RowArrangement::moveTo(m_editor.bank(run.bank), run, positions, before);
    // Dropped where they were: nothing to say.
    if (!result.refused() && result.changes.isEmpty())
        return;
    apply(result, run, false);
}

QMenu *RowArrangeActions::contextMenu(int tag, int row, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("rowContextMenu"));
    for (QAction *a : {m_clipboard.cut, m_clipboard.copy, m_clipboard.paste, m_clipboard.clear}) {
        if (a)
            menu->addAction(a);
    }
    menu->addSeparator();
    menu->addActions({m_moveUp, m_moveDown, m_insert, m_delete});
    QMenu *sortMenu = menu->addMenu(tr("&Sort Selected"));
    sortMenu->addActions({m_sortFrequency, m_sortName});
    menu->addSeparator();
    const QString memory =
        MemoryName::shown(MemoryTables::bankOfTable(tag), TagScheme::listOfTable(tag), row);
    const bool idle = !m_editor.isChangingInPlace();
    QAction *take = menu->addAction(tr("Take &VFOs into %1").arg(memory), this, [this, tag, row] {
        emit rowButtonPushed(tag, QStringLiteral("readVfo"), row);
    });
    QAction *write =
        menu->addAction(tr("&Write %1 to the Radio").arg(memory), this, [this, tag, row] {
            emit rowButtonPushed(tag, QStringLiteral("writeTrx"), row);
        });
    QAction *compare = menu->addAction(tr("Compare %1 with the &Radio").arg(memory), this,
                                       [this, tag, row] { emit compareMemory(tag, row); });
    for (QAction *a : {take, write, compare})
        a->setEnabled(idle);
    return menu;
}

void RowArrangeActions::showContextMenu(QTableView *view, const QPoint &pos)
{
    QItemSelectionModel *selection = view->selectionModel();
    if (!selection)
        return;
    QModelIndex index = view->indexAt(pos);
    QPoint at = pos;
    // The menu key asks at no particular cell: the menu is for the current
    // one, where the keyboard is. (A right click has made its cell current.)
    if ((!index.isValid() || !selection->isSelected(index)) && view->currentIndex().isValid() &&
        selection->isSelected(view->currentIndex())) {
        index = view->currentIndex();
        at = view->visualRect(index).center();
    }
    if (!index.isValid())
        return;
    const int tag = view->property("tag").toInt();
    // A right click outside the selection selects the row clicked.
    if (!selection->isSelected(index))
        TableReveal::show(m_tables, tag, {index.row()}, index.column());
    m_tables.setCurrentTableTag(tag);
    QMenu *menu = contextMenu(tag, index.row(), view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(view->viewport()->mapToGlobal(at));
}

bool RowArrangeActions::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *view =
            qobject_cast<QTableView *>(watched->property("rowHeaderOf").value<QObject *>()))
        return rowHeaderEvent(view, event);
    // The menu key and Shift+F10 open the menu of the current row.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu ||
                             (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        if (auto *view = qobject_cast<QTableView *>(watched); view && menuKey) {
            const QModelIndex current = view->currentIndex();
            showContextMenu(view, current.isValid() ? view->visualRect(current).center()
                                                    : QPoint(-1, -1));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool RowArrangeActions::rowHeaderEvent(QTableView *view, QEvent *event)
{
    QHeaderView *header = view->verticalHeader();
    QItemSelectionModel *selection = view->selectionModel();
    if (!selection || m_editor.isChangingInPlace())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const int row = header->logicalIndexAt(mouse->position().toPoint());
        // A selected row's number picks the selection up; any other
        // press selects as the header always does.
        if (mouse->button() != Qt::LeftButton || mouse->modifiers() != Qt::NoModifier || row < 0 ||
            !m_tables.selectedRows(view->property("tag").toInt()).contains(row))
            return false;
        m_pressedRow = row;
        m_pressedAt = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressedRow < 0 || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - m_pressedAt).manhattanLength() <
                QApplication::startDragDistance())
            return m_pressedRow >= 0;
        m_pressedRow = -1;
        QMimeData *data = view->model()->mimeData(selection->selectedIndexes());
        if (!data)
            return true;
        auto *drag = new QDrag(header);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction, Qt::MoveAction);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_pressedRow < 0)
            return false;
        // Pressed and let go without a drag: that row alone, as a click.
        TableReveal::show(m_tables, view->property("tag").toInt(),
                          {std::exchange(m_pressedRow, -1)});
        return true;
    default:
        return false;
    }
}

void RowArrangeActions::updateEnabled()
{
    const bool idle = !m_editor.isChangingInPlace();
    for (QAction *a : {m_moveUp, m_moveDown, m_insert, m_delete, m_sortFrequency, m_sortName})
        a->setEnabled(idle);
}
