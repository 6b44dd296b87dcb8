// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/text/TableText.h"

#include "memory/model/MemoryName.h"

#include <QCoreApplication>

#include "memory/model/MemoryCells.h"
#include "memory/text/CsvReader.h"
#include "memory/text/CsvWriter.h"

#include <algorithm>

const QStringList &TableText::header()
{
    static const QStringList names = QStringList{QStringLiteral("Memory")} +
                                     MemoryCells::valueHeader() +
                                     QStringList{MemoryCells::nameHeader()};
    return names;
}

namespace {

// The Name column only when a row has a name: rows without names copy as
// they always did.
bool anyName(const QList<TableText::Row> &rows)
{
    for (const TableText::Row &r : rows)
        if (!r.values.name().isEmpty())
            return true;
    return false;
}

QStringList headerOf(const QList<TableText::Row> &rows)
{
    return anyName(rows) ? TableText::header() : TableText::header().mid(0, 6);
}

QStringList cellsOf(const TableText::Row &r, QChar decimalPoint, bool withName)
{
    QStringList cells = QStringList{r.memory} + MemoryCells::valueCells(r.values);
    if (withName)
        cells.append(MemoryCells::nameCell(r.values.name()));
    if (decimalPoint != QLatin1Char('.')) {
        cells[1].replace(QLatin1Char('.'), decimalPoint);
        cells[3].replace(QLatin1Char('.'), decimalPoint);
    }
    return cells;
}

} // namespace

QString TableText::write(const QList<Row> &rows, QChar decimalPoint)
{
    CsvWriter w('\t', QByteArrayLiteral("\n"));
    const bool withName = anyName(rows);
    w.addRow(headerOf(rows));
    for (const Row &r : rows)
        w.addRow(cellsOf(r, decimalPoint, withName));
    return QString::fromUtf8(w.data());
}

QString TableText::writeHtml(const QList<Row> &rows, QChar decimalPoint)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n<tr>");
    const bool withName = anyName(rows);
    for (const QString &name : headerOf(rows))
        html += QStringLiteral("<th>%1</th>").arg(name.toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (const Row &r : rows) {
        html += QStringLiteral("<tr>");
        const QStringList cells = cellsOf(r, decimalPoint, withName);
        for (int i = 0; i < cells.size(); ++i) {
            // Calc takes sdval as the number whatever its locale; others
            // read the text, which has the decimal mark the table shows.
            const bool number = (i == 1 || i == 3) && !cells.at(i).isEmpty();
            QString plain = cells.at(i);
            plain.replace(decimalPoint, QLatin1Char('.'));
            html += number ? QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;0;0.000\">%2</td>")
                                 .arg(plain.toHtmlEscaped(), cells.at(i).toHtmlEscaped())
                           : QStringLiteral("<td>%1</td>").arg(cells.at(i).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table></body></html>\n");
    return html;
}

bool TableText::read(const QString &text, QList<Row> *rows, ImportProblem *problem, Layout *layout,
                     int firstValueColumn)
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
        // A paste changes only the columns it carries: names alone will do.
        const bool names = std::any_of(columns.cbegin(), columns.cend(), [](const auto &c) {
            return c.field == MemoryCells::Field::Name;
        });
        if (!MemoryCells::namesAnyValue(columns) && !names) {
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
        if (!lines.isEmpty() && !wide && firstValueColumn < 0) {
            p.reason = QCoreApplication::translate(
                           "TableText", "one column without a header row; text without one needs "
                                        "the columns %1, so give a single column its header")
                           .arg(TableText::header().join(QStringLiteral(", ")));
            *problem = p;
            return false;
        }
        columns.clear();
        const QStringList names =
            firstValueColumn < 0
                ? TableText::header()
                : (MemoryCells::valueHeader() + QStringList{MemoryCells::nameHeader()})
                      .mid(firstValueColumn);
        // The columns the widest row reaches: a block of two columns
        // carries those two, and a paste leaves the others as they are.
        qsizetype widest = 0;
        for (const CsvReader::Row &line : lines)
            widest = qMax(widest, line.cells.size());
        for (const QString &name : names.mid(0, qMax<qsizetype>(widest, 1)))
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
            // Rows copied with their Memory column and pasted onto a value
            // column put a frequency into a mode column; say so.
            int band = 0, slot = 0, number = 0;
            const QString first = line.cells.isEmpty() ? QString() : line.cells.first().trimmed();
            if (!header && firstValueColumn >= 0 &&
                (MemoryName::parseBandMemory(first, &band, &slot) ||
                 MemoryName::parseChannel(first, &number)))
                p.reason += QCoreApplication::translate(
                                "TableText", ". The text seems to begin with a Memory column "
                                             "(\"%1\"): paste it onto the Memory column, or "
                                             "copy it without that column")
                                .arg(first);
            *problem = p;
            return false;
        }
        out.append(Row{v.memory, v.record, line.line});
    }
    *rows = out;
    if (layout) {
        layout->hadHeader = header;
        layout->columns = columns;
    }
    return true;
}
