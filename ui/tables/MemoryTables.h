// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RadioKnownState.h"
#include "memory/model/RecordChange.h"
#include "ui/tables/MemoryTableDataSource.h"

#include <QAbstractItemView>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSize>

#include <functional>

class MemoryTableModel;
class QTableView;
class QWidget;

// The memory tables of the main window: each table view, found by its tag
// (ui/tables/TagScheme.h), gets a model reading the banks through this data
// source. Plain edits and row-button clicks go out as signals; the window
// decides what they do (an undoable change, a transfer).
class MemoryTables : public QObject, public MemoryTableDataSource
{
    Q_OBJECT
public:
    MemoryTables(MemoryBank &bands, MemoryBank &groups, QObject *parent = nullptr);
    ~MemoryTables() override;

    // Every table view under `content` with a "tag" property. Tables on
    // tab pages that are not shown get their model when first shown (or
    // first asked for), which keeps start-up short; they are sized at once,
    // so the window's layout is the same either way.
    void attachAll(QWidget *content);
    // One table view: its model, delegates and size.
    void attach(QTableView *view, int tag);
    // Whether the table has its model yet.
    bool isBuilt(int tag) const;
    // Called with a table's tag when that table is asked for and has no
    // view yet (its tab page is not built); attachAll follows from it.
    void setPageBuilder(std::function<void(int tag)> build) { m_buildPage = std::move(build); }

    // What the radio is known to hold, for the rows' marks (null: none).
    // Call reloadAll() after it changes.
    void setKnownState(const RadioKnownState *known) { m_known = known; }
    // The model of the radio on the port (None: none known). When it is
    // another model than the one whose memories are known, every row is
    // marked unknown; what is known is kept. Call reloadMarks() after it
    // changes.
    void setPortModel(std::function<RadioKnownState::Model()> portModel)
    {
        m_portModel = std::move(portModel);
    }
    // Redraws every row's header mark.
    void reloadMarks();
    // A memory's contents as one line: "14074.000 kHz USB, B 14074.000 kHz
    // USB, split off", or "empty".
    static QString recordText(const MemoryDataSet &record);

    // Until the banks exist every table has 0 rows.
    void setBanksExist(bool exist);
    bool banksExist() const { return m_banksExist; }

    // The table, built if it was not yet.
    QTableView *tableWithTag(int tag) const;
    MemoryTableModel *modelWithTag(int tag) const;
    // Re-reads the table's rows and cells; a tag without a table is ignored.
    void reloadTableWithTag(int tag);
    void reloadAll();
    // Redraws the rows these changes touched.
    void showChanges(const RecordChanges &changes);
    // A row whose memory did not read back from the radio as written,
    // marked until the next write (see MemoryTableModel::setRowMark).
    void markRow(int tag, int row, const QString &why);
    void clearRowMarks();

    // The table the user works in: the one that last had the focus, else
    // the band table shown.
    int currentTableTag() const;
    void setCurrentTableTag(int tag);
    // Rows with a selected cell, in order; else the current cell's row;
    // else none.
    QList<int> selectedRows(int tag) const;
    // The first row a paste goes to: the first selected, else the current
    // cell's, else the first.
    int firstSelectedRow(int tag) const;
    // The first value column (0 VFO A kHz .. 4 Split) with a selected cell,
    // else the current cell's, else 0.
    int firstSelectedValueColumn(int tag) const;

    // Which bank and list a table shows.
    static BankKind bankOfTable(int tag);
    static int tableOf(BankKind bank, int list);
    // "20 m M2-M4", "channels 25-27", or one memory's name.
    static QString rowsName(int tag, int first, int last);
    // How a memory table is edited when no transfer holds it.
    static QAbstractItemView::EditTriggers editTriggers();

    qint64 numberOfRowsInTableView(int tag) const override;
    QVariant objectValueForTableColumn(int tag, const QString &columnId, int row) const override;
    void setObjectValue(int tag, const QVariant &value, const QString &columnId, int row) override;
    RadioMark radioMark(int tag, int row) const override;
    QMimeData *rowsMimeData(int tag, const QList<int> &rows) const override;
    bool canDropRows(const QMimeData *data, int tag) const override;
    bool dropRows(const QMimeData *data, int tag, int beforeRow) override;

signals:
    // A typed value was taken: the record shown in `change` should become
    // what it holds. Nothing has changed yet.
    void recordEdited(const RecordChange &change, const QString &title);
    // A click on a row's "readVfo" or "writeTrx" control.
    void rowButtonPushed(int tag, const QString &columnId, int row);
    // Typed text was not taken; the record is unchanged.
    void editRefused(const QString &message);
    // Whole rows of table `fromTag` were dropped into table `toTag` before
    // row `beforeRow`; nothing has moved yet.
    void rowsDropped(int fromTag, const QList<int> &rows, int toTag, int beforeRow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Rows a table shows at least, however small the window.
    static constexpr int MinimumRows = 2;
    void build(QTableView *view) const;
    const MemoryBank &bank(int tag) const;
    void sizeTable(QTableView *view, const MemoryTableModel *model);

    MemoryBank &m_bands;
    MemoryBank &m_groups;
    bool m_banksExist = false;
    QHash<int, QTableView *> m_views;
    int m_currentTag = 0; // none yet
    // Views waiting for their model, with their tags.
    mutable QHash<QTableView *, int> m_unbuilt;
    // A built table's size per kind (band, group), for the unbuilt ones.
    QSize m_bandSize, m_groupSize;
    std::function<void(int tag)> m_buildPage;
    const RadioKnownState *m_known = nullptr;
    std::function<RadioKnownState::Model()> m_portModel;
};
