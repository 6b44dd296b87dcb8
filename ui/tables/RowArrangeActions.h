// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/RowArrangement.h"

#include <QList>
#include <QObject>
#include <QPoint>

class BankEditGate;
class BankEditor;
class MemoryTables;
class QAction;
class QMenu;
class QPoint;
class QTableView;
class QWidget;

// Rearranging the rows of the memory tables: Move Up and Move Down
// (Alt+Up, Alt+Down), Insert Empty Row (Alt+Insert), Delete Row
// (Alt+Delete), Sort Selected By Frequency and By Name, in the Edit menu
// and in each row's context menu, and whole rows dragged within a table or
// onto another group's tab. Each is one undo step through BankEditGate; the
// rows worked on stay selected where they went. The context menu offers the
// Edit menu's clipboard items and the row's radio commands too.
class RowArrangeActions : public QObject
{
    Q_OBJECT
public:
    // The Edit menu's clipboard actions, shown again in the context menu.
    struct ClipboardActions
    {
        QAction *cut = nullptr;
        QAction *copy = nullptr;
        QAction *paste = nullptr;
        QAction *clear = nullptr;
    };

    RowArrangeActions(MemoryTables &tables, BankEditor &editor, BankEditGate &changes,
                      const ClipboardActions &clipboard, QObject *parent = nullptr);

    // Into the Edit menu, before `before`.
    void addTo(QMenu *menu, QAction *before);
    // The page's tables get the context menu and whole-row drag and drop;
    // its tab widget switches tabs under a dragged row.
    void attachPage(QWidget *page);

    void moveUp() { moveBy(-1); }
    void moveDown() { moveBy(1); }
    void insertEmptyRow();
    void deleteRows();
    void sortByFrequency() { sort(RowArrangement::SortKey::Frequency); }
    void sortByName() { sort(RowArrangement::SortKey::Name); }
    // Rows of table `fromTag` dropped before `beforeRow` of table `toTag`.
    void dropRows(int fromTag, const QList<int> &rows, int toTag, int beforeRow);

    QAction *moveUpAction() const { return m_moveUp; }
    QAction *moveDownAction() const { return m_moveDown; }
    QAction *insertAction() const { return m_insert; }
    QAction *deleteAction() const { return m_delete; }
    QAction *sortByFrequencyAction() const { return m_sortFrequency; }
    QAction *sortByNameAction() const { return m_sortName; }
    // The context menu of a row, as it shows for `row` of table `tag`;
    // the caller owns it.
    QMenu *contextMenu(int tag, int row, QWidget *parent);

signals:
    void message(const QString &text);
    // Refused; the window beeps.
    void refused();
    // The row's radio commands: "readVfo" takes the VFOs, "writeTrx" writes.
    void rowButtonPushed(int tag, const QString &columnId, int row);
    // Compare this row's memory with the radio.
    void compareMemory(int tag, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void takeTyping(QTableView *view);
    void moveBy(int delta);
    void sort(RowArrangement::SortKey key);
    // The current table's run and its selected rows as positions.
    bool selection(int *tag, RowArrangement::Run *run, QList<int> *positions) const;
    void apply(const RowArrangement::Result &result, const RowArrangement::Run &run,
               bool towardsEnd);
    void showContextMenu(QTableView *view, const QPoint &pos);
    // A press on a selected row's number, then a move, drags the rows.
    bool rowHeaderEvent(QTableView *view, QEvent *event);
    void updateEnabled();

    MemoryTables &m_tables;
    BankEditor &m_editor;
    BankEditGate &m_editGate;
    ClipboardActions m_clipboard;
    QAction *m_moveUp;
    QAction *m_moveDown;
    QAction *m_insert;
    QAction *m_delete;
    QAction *m_sortFrequency;
    QAction *m_sortName;
    QMenu *m_sortMenu;
    int m_pressedRow = -1;
    QPoint m_pressedAt;
};
