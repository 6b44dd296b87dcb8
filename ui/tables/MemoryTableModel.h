// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

class MemoryTableDataSource;

// The table adapter of one memory table: it holds nothing but its tag and
// turns the controller's field values into cells and typed text back into
// field values.
class MemoryTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // headerData(section, Horizontal, ColumnIdRole) is the column identifier.
    static constexpr int ColumnIdRole = Qt::UserRole + 1;

    MemoryTableModel(MemoryTableDataSource &source, int tag, QObject *parent = nullptr);

    // "frequencyA", "modeA", "frequencyB", "modeB", "split", "name", "readVfo",
    // "writeTrx".
    static const QStringList &columnIds();
    // Mode names for indexes 0..8.
    static const QStringList &modeNames();
    // Typed frequency text in kHz: a number of 0 or more with a decimal
    // point or comma and no digit groups; false otherwise.
    static bool parseFrequency(const QString &text, double *kHz);
    // The Name column's tool tip: where a name lives, and that the radio
    // never gets it.
    static QString nameTip();

    int tag() const { return m_tag; }
    int columnOf(const QString &columnId) const;
    // Re-reads the row count and every cell. Rows that stay are redrawn in
    // place (dataChanged), so selections and editors survive.
    void reload();
    // Redraws rows first..last (the whole row: a blank frequency B cell
    // depends on frequency A).
    void reloadRows(int first, int last);
    // A row whose memory in the radio did not read back as written: shown
    // tinted, with `why` as its tip, until cleared (an empty `why`).
    void setRowMark(int row, const QString &why);
    QString rowMark(int row) const { return m_marks.value(row); }
    // What the frequency policy says about a row's values (a read keeps
    // what the radio reports), one reason a line; empty when nothing. Shown
    // as a tint and tip while no check mark is on the row.
    QString policyMark(int row) const;
    void clearRowMarks();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Whole rows are dragged and dropped between the rows (a line shows
    // where); the data source moves them.
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }

signals:
    // Typed text was not taken; the record is unchanged.
    void editRefused(const QString &message);

private:
    bool isFrequency(int column) const;
    bool isMode(int column) const;
    bool isButton(int column) const;
    QString rowLabel(int row) const;

    MemoryTableDataSource &m_source;
    int m_tag;
    int m_rows; // the row count last read from the source
    QHash<int, QString> m_marks;
};
