// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/text/CsvReader.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <csv.h>

bool CsvReader::Row::isBlank() const
{
    for (const QString &c : cells)
        if (!c.trimmed().isEmpty())
            return false;
    return true;
}

namespace {

struct Collector
{
    QList<CsvReader::Row> rows;
    CsvReader::Row current;
    bool rowOpen = false;
    int line = 1;
    int rowStartLine = 1; // rows start only where the quotes are balanced
};

void onField(void *text, size_t length, void *data)
{
    auto *c = static_cast<Collector *>(data);
    if (!c->rowOpen) {
        c->current = CsvReader::Row();
        c->current.line = c->rowStartLine;
        c->rowOpen = true;
    }
    // Not QString::fromUtf8, which drops a U+FEFF at the start of every
    // cell: a cell must read back as it was written.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    c->current.cells.append(
        decoder.decode(QByteArrayView(static_cast<const char *>(text), qsizetype(length))));
}

void onRowEnd(int, void *data)
{
    auto *c = static_cast<Collector *>(data);
    if (!c->rowOpen)
        return;
    c->rows.append(c->current);
    c->rowOpen = false;
}

// Only the plain space is trimmed around unquoted cells: a tab may be the
// delimiter, and cell text is trimmed later where it matters.
int isSpace(unsigned char c)
{
    return c == CSV_SPACE ? 1 : 0;
}

bool pairedSurrogates(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

// Where the first byte that is not part of well-formed UTF-8 is, or -1:
// no overlong forms, no surrogates, nothing above U+10FFFF.
qsizetype firstInvalidUtf8(const QByteArray &data)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned char low = 0x80, high = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return i;
        }
        if (i + more >= n)
            return i;
        if (b[i + 1] < low || b[i + 1] > high)
            return i;
        for (int k = 2; k <= more; ++k)
            if (b[i + k] < 0x80 || b[i + k] > 0xBF)
                return i;
        i += more + 1;
    }
    return -1;
}

// The line (from 1) that byte `at` is on, counting CRLF, LF and CR ends.
int lineOf(const QByteArray &data, qsizetype at)
{
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (data.at(i) == '\n' || (data.at(i) == '\r' && (i + 1 >= at || data.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

} // namespace

bool CsvReader::toUtf8(const QByteArray &data, QByteArray *utf8, QString *reason)
{
    struct Mark
    {
        QByteArrayView bytes;
        QStringDecoder::Encoding encoding;
        const char *name;
        qsizetype unit; // bytes per code unit
    };
    // UTF-32 LE before UTF-16 LE: its mark begins with the other's.
    static const Mark marks[] = {
        {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringDecoder::Utf32LE, "UTF-32 little-endian", 4},
        {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringDecoder::Utf32BE, "UTF-32 big-endian", 4},
        {QByteArrayView("\xFF\xFE", 2), QStringDecoder::Utf16LE, "UTF-16 little-endian", 2},
        {QByteArrayView("\xFE\xFF", 2), QStringDecoder::Utf16BE, "UTF-16 big-endian", 2},
    };
    if (data.startsWith("\xEF\xBB\xBF")) {
        *utf8 = data.mid(3);
        return true;
    }
    for (const Mark &mark : marks) {
        if (!data.startsWith(mark.bytes))
            continue;
        const QByteArrayView payload = QByteArrayView(data).sliced(mark.bytes.size());
        QStringDecoder decoder(mark.encoding, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(payload);
        // The decoder lets a cut-off unit and a lone surrogate through.
        if (decoder.hasError() || payload.size() % mark.unit != 0 || !pairedSurrogates(text)) {
            if (reason)
                *reason = QCoreApplication::translate(
                              "CsvReader", "the file is marked as %1 text but is not valid %1; "
                                           "save it as UTF-8 CSV")
                              .arg(QLatin1String(mark.name));
            return false;
        }
        *utf8 = text.toUtf8();
        return true;
    }
    // UTF-32 of text in the first plane has its two high bytes zero in
    // every unit; UTF-16 of the same text has a letter there.
    const qsizetype units = qMin<qsizetype>(data.size(), 64) / 4;
    const auto looksUtf32 = [&data, units](int high) {
        bool any = false;
        for (qsizetype u = 0; u < units; ++u) {
            const char *unit = data.constData() + 4 * u;
            if (unit[high] != 0 || unit[high + 1] != 0)
                return false;
            any |= unit[2 - high] != 0 || unit[3 - high] != 0;
        }
        return units > 0 && any;
    };
    if (looksUtf32(2) || looksUtf32(0)) {
        if (reason)
            *reason = QCoreApplication::translate(
                "CsvReader", "the file looks like UTF-32 text without a byte-order mark; "
                             "save it as UTF-8 CSV");
        return false;
    }
    // Latin letters in UTF-16 have a zero byte beside each; no CSV of
    // memories has zero bytes otherwise.
    const qsizetype probe = qMin<qsizetype>(data.size(), 64);
    if (probe >= 2 && data.left(probe).count('\0') * 3 >= probe) {
        if (reason)
            *reason = QCoreApplication::translate(
                "CsvReader", "the file looks like UTF-16 text without a byte-order mark; "
                             "save it as UTF-8 CSV");
        return false;
    }
    // A file in Latin-1 or Windows-1252 would have "Müller" come in as "M?ller"
    // without a word: refuse it where it first goes wrong.
    const qsizetype bad = firstInvalidUtf8(data);
    if (bad >= 0) {
        if (reason)
            *reason =
                QCoreApplication::translate(
                    "CsvReader", "row %1 is not UTF-8 text (byte %2, as a file in Latin-1 or "
                                 "Windows-1252 has for a letter such as \"ü\"); save it as UTF-8 "
                                 "(in LibreOffice Calc: Save As, Text CSV, Edit filter settings, "
                                 "character set \"Unicode (UTF-8)\")")
                    .arg(lineOf(data, bad))
                    .arg(QStringLiteral("0x") + QString::number(uchar(data.at(bad)), 16)
                                                    .toUpper()
                                                    .rightJustified(2, QLatin1Char('0')));
        return false;
    }
    *utf8 = data;
    return true;
}

bool CsvReader::read(const QByteArray &data, char delimiter, QList<Row> *rows, QString *reason)
{
    rows->clear();
    QByteArray text;
    if (!toUtf8(data, &text, reason))
        return false;

    csv_parser parser;
    if (csv_init(&parser, CSV_APPEND_NULL) != 0) {
        if (reason)
            *reason = QCoreApplication::translate("CsvReader", "the CSV reader could not start");
        return false;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
    csv_set_space_func(&parser, isSpace);
    // libcsv grows a cell's buffer by this much at a time; its default of
    // 128 bytes makes a cell of megabytes cost a copy per 128 bytes.
    csv_set_blk_size(&parser, 64 * 1024);

    Collector c;
    // Feed line by line so every row knows its line. A line starts a row
    // when it is not inside a quoted cell; a line that is empty there is a
    // row of its own, which libcsv would drop.
    bool insideQuotes = false;
    int quoteLine = 0;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text.at(end) != '\n' && text.at(end) != '\r')
            ++end;
        qsizetype next = end;
        if (next < size && text.at(next) == '\r')
            ++next;
        if (next < size && text.at(next) == '\n' && (next == end || text.at(end) == '\r'))
            ++next;
        const QByteArray line = text.mid(start, next - start);
        if (!insideQuotes)
            c.rowStartLine = c.line;
        if (!insideQuotes && end == start) {
            Row blank;
            blank.line = c.line;
            c.rows.append(blank);
        } else if (csv_parse(&parser, line.constData(), size_t(line.size()), onField, onRowEnd,
                             &c) != size_t(line.size())) {
            if (reason)
                *reason = QStringLiteral("line %1: %2")
                              .arg(c.line)
                              .arg(QString::fromUtf8(csv_strerror(csv_error(&parser))));
            csv_free(&parser);
            rows->clear();
            return false;
        }
        if (c.rows.size() > CsvReader::MaxRows) {
            if (reason)
                *reason = QCoreApplication::translate(
                              "CsvReader", "more than %1 rows; memdeck holds 154 memories")
                              .arg(CsvReader::MaxRows);
            csv_free(&parser);
            rows->clear();
            return false;
        }
        // Follow the quoting as libcsv does: a quote opens a quoted cell only
        // at the start of a cell; elsewhere it is a plain character (Calc
        // writes Net "QRP" unquoted).
        bool cellStart = !insideQuotes;
        for (qsizetype i = start; i < end; ++i) {
            const char ch = text.at(i);
            if (insideQuotes) {
                if (ch == '"') {
                    if (i + 1 < end && text.at(i + 1) == '"')
                        ++i;
                    else
                        insideQuotes = false;
                }
            } else if (ch == delimiter) {
                cellStart = true;
            } else if (ch == ' ' && cellStart) {
                continue;
            } else {
                if (ch == '"' && cellStart) {
                    insideQuotes = true;
                    quoteLine = c.line;
                }
                cellStart = false;
            }
        }
        if (next == end)
            break;
        start = next;
        ++c.line;
    }
    // libcsv takes an unclosed quote to the end as the cell's text; that
    // would swallow every row after it, so refuse it.
    if (insideQuotes || csv_fini(&parser, onField, onRowEnd, &c) != 0) {
        if (reason)
            *reason = insideQuotes ? QCoreApplication::translate(
                                         "CsvReader",
                                         "a quoted cell starting on line %1 has no closing quote")
                                         .arg(quoteLine)
                                   : QString::fromUtf8(csv_strerror(csv_error(&parser)));
        csv_free(&parser);
        rows->clear();
        return false;
    }
    csv_free(&parser);
    *rows = c.rows;
    return true;
}
