// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Splits delimited text into rows of cells with libcsv: RFC 4180 quoting
// (cells in double quotes may hold the delimiter, line breaks and doubled
// quotes), CRLF, LF or CR line ends, a leading UTF-8 byte-order mark
// dropped. Cells are UTF-8 and keep their spaces; a row keeps as many
// cells as its line has (trailing empty cells a spreadsheet left out are
// simply missing). Text with a UTF-16 or UTF-32 byte-order mark (what a
// spreadsheet saves as "Unicode text") is decoded first; text that looks
// like UTF-16 without one, or does not decode, is refused naming its
// encoding; other text must be UTF-8, and is refused naming the row where
// it is not (a Latin-1 file).
class CsvReader
{
public:
    struct Row
    {
        int line = 0; // the line the row starts on, from 1
        QStringList cells;
        // No cell at all, or only empty ones.
        bool isBlank() const;
    };

    // Far more rows than any memory list (CHIRP files run to a thousand):
    // text beyond it is refused rather than held in memory row by row.
    static constexpr int MaxRows = 100000;

    // An empty line stands for a row without cells, so that rows keep their
    // places. Returns false with a reason when a quoted cell is not closed
    // or the parser fails; `rows` is then left empty.
    static bool read(const QByteArray &data, char delimiter, QList<Row> *rows, QString *reason);

    // `data` as UTF-8, without a byte-order mark: decoded from UTF-16 or
    // UTF-32 when a byte-order mark says so. False with a reason naming the
    // encoding when it cannot be read as text.
    static bool toUtf8(const QByteArray &data, QByteArray *utf8, QString *reason);
};
