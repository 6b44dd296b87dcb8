// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/RecordComparison.h"

#include <QAbstractTableModel>
#include <QList>

// The comparison window's table: each memory that differs, the tables'
// value beside the radio's.
class ComparisonModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        Memory,
        Tables,
        Radio,
        ColumnCount
    };

    explicit ComparisonModel(QObject *parent = nullptr);

    void setMemories(const QList<ComparedMemory> &memories);
    const QList<ComparedMemory> &memories() const { return m_memories; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ComparedMemory> m_memories;
};
