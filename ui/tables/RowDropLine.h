// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QTableView;
class QWidget;

// The line across a whole memory table that shows where dragged rows will
// go: between two rows, as wide as the table (a table view's own
// indicator marks only the cell under the pointer). Shown while a drag the
// table takes is over it.
class RowDropLine : public QObject
{
    Q_OBJECT
public:
    explicit RowDropLine(QTableView *view);

    // The row the rows would go before (0..rowCount), or -1 when none.
    int rowBefore() const { return m_before; }
    QWidget *line() const { return m_line; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showAt(int before);
    void hideLine();

    QTableView *m_view;
    QWidget *m_line;
    int m_before = -1;
};
