// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/text/MemoryImport.h"

#include <QString>

// Reading a CSV file whole for an import, as the window's CSV import and
// memdeck-cli do: the regular file at `path` (at most MaxFileBytes), read by
// memdeck's or CHIRP's reader, into one memory group when `group` is 0 or
// more. On failure `title` and `reason` say what went wrong in the window's
// words, and `damaged` (if given) whether the content is at fault rather
// than the file being unreadable.
namespace CsvFileDecoding {

enum class Format
{
    Memdeck,
    Chirp,
};

inline constexpr qint64 MaxFileBytes = 4 << 20;

bool decode(Format format, const QString &path, int group, MemoryImport *result, QString *title,
            QString *reason, bool *damaged = nullptr);

} // namespace CsvFileDecoding
