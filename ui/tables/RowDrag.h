// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QMimeData;

// Rows dragged out of a memory table: which table and which rows, under a
// type of memdeck's own, so a drop into another memdeck table moves them.
// The drag carries the rows as clipboard text too, for other programs.
namespace RowDrag {

QString mimeType(); // "application/x-memdeck-rows"

struct Rows
{
    int tag = 0;
    QList<int> rows;
};

QByteArray encode(const Rows &rows);
// False unless `data` carries a well-formed list of rows.
bool decode(const QMimeData *data, Rows *rows);

} // namespace RowDrag
