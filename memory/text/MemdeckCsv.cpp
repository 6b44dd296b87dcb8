// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/text/MemdeckCsv.h"

#include <QCoreApplication>

#include "memory/model/MemoryCells.h"
#include "memory/model/MemoryName.h"
#include "memory/text/CsvReader.h"
#include "memory/text/CsvWriter.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {
// Groups 0..9 are the channels a file carries, as in the memory files.
constexpr int FileGroups = 10;
} // namespace

const QStringList &MemdeckCsv::header()
{
    static const QStringList names = QStringList{QStringLiteral("Bank"), QStringLiteral("Memory")} +
                                     MemoryCells::valueHeader() +
                                     QStringList{MemoryCells::nameHeader()};
    return names;
}

QString MemdeckCsv::bankText(BankKind bank)
{
    return bank == BankKind::Bands ? QStringLiteral("Band") : QStringLiteral("General");
}

QByteArray MemdeckCsv::writeAll(const MemoryBank &bands, const MemoryBank &groups)
{
    CsvWriter w;
    w.addRow(header());
    for (int b = 0; b < bands.listCount(); ++b)
        for (int s = 0; s < bands.slotCount(); ++s)
            w.addRow(QStringList{bankText(BankKind::Bands), MemoryName::bandMemory(b, s)} +
                     MemoryCells::valueCells(bands.record(b, s)) +
                     QStringList{MemoryCells::nameCell(bands.record(b, s).name())});
    for (int g = 0; g < FileGroups && g < groups.listCount(); ++g)
        for (int s = 0; s < groups.slotCount(); ++s)
            w.addRow(QStringList{bankText(BankKind::Groups),
                                 MemoryName::channel(g * groups.slotCount() + s)} +
                     MemoryCells::valueCells(groups.record(g, s)) +
                     QStringList{MemoryCells::nameCell(groups.record(g, s).name())});
    return w.data();
}

QByteArray MemdeckCsv::writeGroup(const MemoryBank &groups, int group)
{
    CsvWriter w;
    w.addRow(header());
    for (int s = 0; s < groups.slotCount(); ++s)
        w.addRow(QStringList{bankText(BankKind::Groups),
                             MemoryName::channel(group * groups.slotCount() + s)} +
                 MemoryCells::valueCells(groups.record(group, s)) +
                 QStringList{MemoryCells::nameCell(groups.record(group, s).name())});
    return w.data();
}

namespace {

// Spreadsheets in locales with a decimal comma save CSV with ";" between
// cells; the header line tells which one a file uses.
char delimiterOf(const QByteArray &data)
{
    qsizetype from = 0;
    QByteArray line;
    while (from < data.size()) {
        qsizetype end = data.indexOf('\n', from);
        if (end < 0)
            end = data.size();
        line = data.mid(from, end - from).trimmed();
        if (!line.isEmpty())
            break;
        from = end + 1;
    }
    const qsizetype commas = line.count(',');
    const qsizetype semicolons = line.count(';');
    const qsizetype tabs = line.count('\t');
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

// A row with more cells than the header, saved with "," between cells by
// a spreadsheet that writes a decimal comma, has its numbers cut in two
// ("14070,5" is the cells "14070" and "5"): what then stands in a column is
// no fault of that column. The reason for such a row, or empty.
QString splitByDecimalComma(const CsvReader::Row &row, const QList<MemoryCells::Column> &columns,
                            qsizetype headerCells, char delimiter)
{
    if (delimiter != ',' || row.cells.size() <= headerCells)
        return QString();
    static const QRegularExpression whole(QStringLiteral("^\\s*-?\\d+\\s*$"));
    static const QRegularExpression digits(QStringLiteral("^\\d+\\s*$"));
    for (qsizetype i = 0; i + 1 < row.cells.size() && i < columns.size(); ++i) {
        const MemoryCells::Field f = columns.at(i).field;
        if (f != MemoryCells::Field::FrequencyA && f != MemoryCells::Field::FrequencyB)
            continue;
        if (whole.match(row.cells.at(i)).hasMatch() && digits.match(row.cells.at(i + 1)).hasMatch())
            return QCoreApplication::translate(
                       "MemdeckCsv",
                       "the row has %1 cells where the header has %2: a decimal comma seems to "
                       "have split a number (\"%3,%4\") into two cells. Save the file with a "
                       "decimal point, or with \";\" between the cells")
                .arg(row.cells.size())
                .arg(headerCells)
                .arg(row.cells.at(i).trimmed(), row.cells.at(i + 1).trimmed());
    }
    return QString();
}

} // namespace

bool MemdeckCsv::read(const QByteArray &data, MemoryImport *result, ImportProblem *problem)
{
    ImportProblem p;
    QList<CsvReader::Row> rows;
    const char delimiter = delimiterOf(data);
    if (!CsvReader::read(data, delimiter, &rows, &p.reason)) {
        *problem = p;
        return false;
    }
    while (!rows.isEmpty() && rows.first().isBlank())
        rows.removeFirst();
    if (rows.isEmpty()) {
        p.reason = QCoreApplication::translate("MemdeckCsv", "the file is empty");
        *problem = p;
        return false;
    }

    QList<MemoryCells::Column> columns;
    if (!MemoryCells::columnsOfHeader(rows.first().cells, &columns, &p)) {
        p.row = rows.first().line;
        *problem = p;
        return false;
    }
    int memoryColumn = -1;
    int bankColumn = -1;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).field == MemoryCells::Field::Memory)
            memoryColumn = i;
        if (columns.at(i).field == MemoryCells::Field::Bank)
            bankColumn = i;
    }
    if (memoryColumn < 0 || !MemoryCells::namesAnyValue(columns)) {
        p.row = rows.first().line;
        p.reason = QCoreApplication::translate(
                       "MemdeckCsv", "the first row is not a header of memdeck's CSV (%1)")
                       .arg(header().join(QLatin1Char(',')));
        *problem = p;
        return false;
    }

    // A file without a Name column leaves the names as they are.
    const bool hasNames =
        std::any_of(columns.cbegin(), columns.cend(), [](const MemoryCells::Column &c) {
            return c.field == MemoryCells::Field::Name;
        });
    MemoryImport out;
    QHash<int, int> rowOf; // bank * 10000 + list * 100 + slot -> row
    for (int i = 1; i < rows.size(); ++i) {
        const CsvReader::Row &row = rows.at(i);
        if (row.isBlank())
            continue;
        MemoryCells::Values v;
        const QString commaSplit =
            splitByDecimalComma(row, columns, rows.first().cells.size(), delimiter);
        auto blameTheSplit = [&] {
            if (commaSplit.isEmpty())
                return;
            p = ImportProblem();
            p.row = row.line;
            p.reason = commaSplit;
        };
        if (!MemoryCells::readRow(columns, row, &v, &p)) {
            blameTheSplit();
            *problem = p;
            return false;
        }
        auto refuse = [&](int column, const QString &reason) {
            p.row = row.line;
            p.column = column + 1;
            p.columnName = columns.at(column).name;
            p.reason = reason;
            blameTheSplit();
            *problem = p;
            return false;
        };

        MemoryImport::Entry e{BankKind::Groups, 0, 0, v.record, hasNames};
        int band = 0;
        int slot = 0;
        int number = 0;
        const bool isBand = MemoryName::parseBandMemory(v.memory, &band, &slot);
        const bool isChannel = !isBand && MemoryName::parseChannel(v.memory, &number);
        if (!isBand && !isChannel)
            return refuse(memoryColumn,
                          v.memory.isEmpty()
                              ? QCoreApplication::translate("MemdeckCsv", "no memory named")
                              : QCoreApplication::translate(
                                    "MemdeckCsv", "\"%1\" names no memory (band memories are "
                                                  "\"160 m M1\" to \"6 m M4\", channels \"00\" to "
                                                  "\"99\")")
                                    .arg(v.memory));
        if (bankColumn >= 0 && !v.bank.isEmpty()) {
            const QString expected = bankText(isBand ? BankKind::Bands : BankKind::Groups);
            if (v.bank.compare(expected, Qt::CaseInsensitive) != 0)
                return refuse(bankColumn,
                              QCoreApplication::translate(
                                  "MemdeckCsv", "memory \"%1\" is in bank \"%2\", not \"%3\"")
                                  .arg(v.memory, expected, v.bank));
        }
        if (isBand) {
            e.bank = BankKind::Bands;
            e.list = band;
            e.slot = slot;
        } else {
            if (number >= FileGroups * MemoryBank::GroupSlots)
                return refuse(memoryColumn,
                              QCoreApplication::translate(
                                  "MemdeckCsv", "channel %1 is above 99; files carry channels 00 "
                                                "to 99")
                                  .arg(number));
            e.list = number / MemoryBank::GroupSlots;
            e.slot = number % MemoryBank::GroupSlots;
        }
        if (!MemoryCells::checkRow(columns, row.line, e.bank, e.list, e.values, &p)) {
            if (isBand)
                p.reason = QStringLiteral("%1: %2").arg(v.memory, p.reason);
            blameTheSplit();
            *problem = p;
            return false;
        }
        const int key = (isBand ? 0 : 10000) + e.list * 100 + e.slot;
        if (rowOf.contains(key))
            return refuse(memoryColumn, QCoreApplication::translate(
                                            "MemdeckCsv", "memory \"%1\" is also on row %2")
                                            .arg(v.memory)
                                            .arg(rowOf.value(key)));
        rowOf.insert(key, row.line);
        out.entries.append(e);
        // Columns memdeck does not know are left out; say which held text.
        for (int c = 0; c < columns.size() && c < row.cells.size(); ++c) {
            if (columns.at(c).field != MemoryCells::Field::Ignored ||
                row.cells.at(c).trimmed().isEmpty())
                continue;
            const QString what = QCoreApplication::translate("MemdeckCsv", "cells of column \"%1\"")
                                     .arg(columns.at(c).name);
            auto l = std::find_if(out.leftOut.begin(), out.leftOut.end(),
                                  [&](const MemoryImport::LeftOut &x) { return x.what == what; });
            if (l == out.leftOut.end())
                out.leftOut.append({what, {row.line}});
            else
                l->rows.append(row.line);
        }
    }
    if (out.entries.isEmpty()) {
        p.reason = QCoreApplication::translate("MemdeckCsv", "the file holds no memories");
        *problem = p;
        return false;
    }
    *result = out;
    return true;
}

bool MemdeckCsv::readGroup(const QByteArray &data, int group, MemoryImport *result,
                           ImportProblem *problem)
{
    return MemoryImport::readIntoGroup(&MemdeckCsv::read, data, group, result, problem);
}
