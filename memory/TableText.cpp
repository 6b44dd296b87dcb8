// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/TableText.h"

#include <QCoreApplication>

#include "memory/CsvReader.h"
#include "memory/CsvWriter.h"
#include "memory/MemoryCells.h"

const QStringList &TableText::header()
{
    static const QStringList names =
        QStringList{QStringLiteral("Memory")} + MemoryCells::valueHeader();
    return names;
}

QString TableText::write(const QList<Row> &rows)
{
    CsvWriter w('\t', QByteArrayLiteral("\n"));
    w.addRow(header());
    for (const Row &r : rows)
        w.addRow(QStringList{r.memory} + MemoryCells::valueCells(r.values));
    return QString::fromUtf8(w.data());
}

bool TableText::read(const QString &text, QList<Row> *rows, ImportProblem *problem, bool *hadHeader)
{
    ImportProblem p;
    QList<CsvReader::Row> lines;
    if (!CsvReader::read(text.toUtf8(), '\t', &lines, &p.reason)) {
        *problem = p;
        return false;
    }
    while (!lines.isEmpty() && lines.last().isBlank())
        lines.removeLast();

    QList<MemoryCells::Column> columns;
    bool header = false;
    if (!lines.isEmpty()) {
        if (!MemoryCells::columnsOfHeader(lines.first().cells, &columns, &p)) {
            p.row = lines.first().line;
            *problem = p;
            return false;
        }
        header = MemoryCells::namesAnyField(columns);
    }
    if (header) {
        if (!MemoryCells::namesAnyValue(columns)) {
            p.row = lines.first().line;
            p.reason = QCoreApplication::translate(
                "TableText", "the header names no frequency, mode or split column");
            *problem = p;
            return false;
        }
        lines.removeFirst();
    } else {
        // A single column without a header would be taken as memory names
        // and clear every row it lands on; ask for the header instead.
        bool wide = false;
        for (const CsvReader::Row &line : lines)
            wide = wide || line.cells.size() > 1;
        if (!lines.isEmpty() && !wide) {
            p.reason = QCoreApplication::translate(
                           "TableText", "one column without a header row; text without one needs "
                                        "the columns %1, so give a single column its header")
                           .arg(TableText::header().join(QStringLiteral(", ")));
            *problem = p;
            return false;
        }
        columns.clear();
        for (const QString &name : TableText::header())
            columns.append(MemoryCells::columnOfHeader(name));
    }
    if (lines.isEmpty()) {
        p.reason = QCoreApplication::translate("TableText", "there are no rows in the text");
        *problem = p;
        return false;
    }

    QList<Row> out;
    for (const CsvReader::Row &line : lines) {
        MemoryCells::Values v;
        if (!MemoryCells::readRow(columns, line, &v, &p)) {
            *problem = p;
            return false;
        }
        out.append(Row{v.memory, v.record});
    }
    *rows = out;
    if (hadHeader)
        *hadHeader = header;
    return true;
}
