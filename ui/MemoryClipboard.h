#pragma once

#include "memory/ImportProblem.h"
#include "memory/TableText.h"

#include <QList>

class QMimeData;

// Memory rows on the clipboard, in two forms: memdeck's own (a private MIME
// type that pastes back exactly, frequencies to the last bit) and
// tab-separated text with a header row, which spreadsheets take as columns.
namespace MemoryClipboard {

QString mimeType(); // "application/x-memdeck-memories"

// Either form larger than this is refused, as a file of that size is: no
// table holds anywhere near as much.
constexpr qsizetype MaxBytes = 4 << 20;

// Both forms of `rows`; the caller hands it to the clipboard.
QMimeData *encode(const QList<TableText::Row> &rows);
// The rows in `data`: memdeck's own form when present, else its text (as
// memdeck or a spreadsheet wrote it). False with the problem, and `rows`
// untouched, when nothing usable is there, it is larger than MaxBytes, or
// a cell cannot be taken.
bool decode(const QMimeData *data, QList<TableText::Row> *rows, ImportProblem *problem);

} // namespace MemoryClipboard
