// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/archive/MemoryFile.h"
#include "memory/model/MemoryBank.h"

#include <QString>
#include <optional>

// Reading a memory file whole for an import, as the window's kx buttons and
// memdeck-cli do: a copy of `bank` with the file's records in it, checked by
// the frequency policy as entered values are. On failure `title` and
// `reason` say what went wrong in the window's words, and `damaged` (if
// given) whether the file itself is wrong rather than unreadable.
namespace MemoryFileDecoding {

std::optional<MemoryBank> decode(MemoryFileKind kind, const QString &path, const MemoryBank &bank,
                                 int group, QString *title, QString *reason,
                                 bool *damaged = nullptr);

} // namespace MemoryFileDecoding
