// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/TableReveal.h"

#include "ui/tables/MemoryTables.h"

#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>

void TableReveal::show(MemoryTables &tables, int tag, const QList<int> &rows, int column,
                       bool focus)
{
    QTableView *view = tables.tableWithTag(tag);
    if (!view || rows.isEmpty())
        return;
    // Every tab widget above the table shows the page that holds it (a
    // page's parent is the tab widget's stack).
    for (QWidget *page = view; page && page->parentWidget(); page = page->parentWidget()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    QAbstractItemModel *model = view->model();
    QItemSelectionModel *selection = view->selectionModel();
    if (!model || !selection)
        return;
    QItemSelection rowsSelected;
    for (int row : rows) {
        if (row >= 0 && row < model->rowCount())
            rowsSelected.select(model->index(row, 0), model->index(row, model->columnCount() - 1));
    }
    const QModelIndex current = model->index(rows.first(), column);
    selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selection->select(rowsSelected, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(current);
    if (focus)
        view->setFocus(Qt::OtherFocusReason);
    tables.setCurrentTableTag(tag);
}
