// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/RowDropLine.h"

#include <QDragMoveEvent>
#include <QHeaderView>
#include <QTableView>

RowDropLine::RowDropLine(QTableView *view)
    : QObject(view), m_view(view), m_line(new QWidget(view->viewport()))
{
    m_line->setObjectName(QStringLiteral("rowDropLine"));
    m_line->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The selection colour: it reads on light and dark themes alike.
    m_line->setAutoFillBackground(true);
    m_line->setBackgroundRole(QPalette::Highlight);
    m_line->hide();
    view->viewport()->installEventFilter(this);
}

bool RowDropLine::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        const auto *drag = static_cast<QDragMoveEvent *>(event);
        QAbstractItemModel *model = m_view->model();
        const int rows = model ? model->rowCount() : 0;
        const int y = drag->position().toPoint().y();
        int row = m_view->rowAt(y);
        int before = rows;
        if (row >= 0) {
            const int top = m_view->rowViewportPosition(row);
            before = y < top + m_view->rowHeight(row) / 2 ? row : row + 1;
        }
        if (model && model->canDropMimeData(drag->mimeData(), Qt::MoveAction, before, 0, {}))
            showAt(before);
        else
            hideLine();
        break;
    }
    case QEvent::DragLeave:
    case QEvent::Drop:
        hideLine();
        break;
    default:
        break;
    }
    return false;
}

void RowDropLine::showAt(int before)
{
    m_before = before;
    const int rows = m_view->model()->rowCount();
    const int y = before < rows
                      ? m_view->rowViewportPosition(before)
                      : m_view->rowViewportPosition(rows - 1) + m_view->rowHeight(rows - 1);
    m_line->setGeometry(0, qMax(0, y - 1), m_view->viewport()->width(), 3);
    m_line->show();
    m_line->raise();
}

void RowDropLine::hideLine()
{
    m_before = -1;
    m_line->hide();
}
