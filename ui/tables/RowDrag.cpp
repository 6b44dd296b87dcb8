// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/RowDrag.h"

#include <QMimeData>

QString RowDrag::mimeType()
{
    return QStringLiteral("application/x-memdeck-rows");
}

// "tag:row,row,...": small, and checked as strictly as any outside input,
// since any program may offer the type.
QByteArray RowDrag::encode(const Rows &rows)
{
    QByteArray text = QByteArray::number(rows.tag) + ':';
    for (int i = 0; i < rows.rows.size(); ++i)
        text += (i ? "," : "") + QByteArray::number(rows.rows.at(i));
    return text;
}

bool RowDrag::decode(const QMimeData *data, Rows *rows)
{
    if (!data || !data->hasFormat(mimeType()))
        return false;
    const QByteArray text = data->data(mimeType());
    if (text.size() > 4096)
        return false;
    const qsizetype colon = text.indexOf(':');
    if (colon <= 0)
        return false;
    Rows read;
    bool ok = false;
    read.tag = text.left(colon).toInt(&ok);
    if (!ok)
        return false;
    for (const QByteArray &row : text.mid(colon + 1).split(',')) {
        const int r = row.toInt(&ok);
        if (!ok || r < 0 || r > 99)
            return false;
        read.rows.append(r);
    }
    *rows = read;
    return true;
}
