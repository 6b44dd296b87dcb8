// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// What a memory table asks of its controller. Tables are told apart by their
// tag alone (ui/tables/TagScheme.h) and columns by the name of the
// record field they show.
class QMimeData;

class MemoryTableDataSource
{
public:
    virtual ~MemoryTableDataSource() = default;

    virtual qint64 numberOfRowsInTableView(int tag) const = 0;
    // The field named `columnId` of the row's record, or "" for a frequency
    // that is shown blank.
    virtual QVariant objectValueForTableColumn(int tag, const QString &columnId, int row) const = 0;
    // An edit, or a click on a row's button (any non-null value).
    virtual void setObjectValue(int tag, const QVariant &value, const QString &columnId,
                                int row) = 0;

    // How the row stands against what the radio is known to hold in its
    // memory, for the row's header, with a tip that tells it.
    struct RadioMark
    {
        enum class Kind
        {
            None,    // the same, or no radio known at all
            Unknown, // never read from this radio
            Differs,
        };
        Kind kind = Kind::None;
        QString tip;
    };
    virtual RadioMark radioMark(int tag, int row) const
    {
        Q_UNUSED(tag);
        Q_UNUSED(row);
        return {};
    }

    // Whole rows dragged out of a table (null: none can be), and dropped
    // into one before `beforeRow`: false when they cannot go there.
    virtual QMimeData *rowsMimeData(int tag, const QList<int> &rows) const
    {
        Q_UNUSED(tag);
        Q_UNUSED(rows);
        return nullptr;
    }
    virtual bool canDropRows(const QMimeData *data, int tag) const
    {
        Q_UNUSED(data);
        Q_UNUSED(tag);
        return false;
    }
    virtual bool dropRows(const QMimeData *data, int tag, int beforeRow)
    {
        Q_UNUSED(data);
        Q_UNUSED(tag);
        Q_UNUSED(beforeRow);
        return false;
    }
};
