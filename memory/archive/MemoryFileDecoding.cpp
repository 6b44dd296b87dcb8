// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/archive/MemoryFileDecoding.h"

#include "memory/model/FrequencyPolicy.h"

#include <QCoreApplication>

namespace MemoryFileDecoding {

std::optional<MemoryBank> decode(MemoryFileKind kind, const QString &path, const MemoryBank &bank,
                                 int group, QString *title, QString *reason, bool *damaged)
{
    if (damaged)
        *damaged = false;
    QByteArray data;
    if (!MemoryFile::readFile(path, &data, reason)) {
        *title =
            QCoreApplication::translate("MemoryFileImportExport", "The file could not be read.");
        return std::nullopt;
    }
    // From here on the file itself is at fault.
    if (damaged)
        *damaged = true;
    QVariantList numbers;
    if (!MemoryFile::decode(kind, data, &numbers, reason)) {
        *title = QCoreApplication::translate("MemoryFileImportExport",
                                             "The file is not a %1 memory file.")
                     .arg(MemoryFile::extension(kind));
        return std::nullopt;
    }
    MemoryBank imported = bank;
    MemoryFile::apply(kind, numbers, imported, group);
    const bool bands = kind == MemoryFileKind::AllBand;
    const int first = kind == MemoryFileKind::Group ? group : 0;
    const int last = kind == MemoryFileKind::Group ? group : bands ? MemoryBank::BandCount - 1 : 9;
    const QString refused =
        FrequencyPolicy::firstRefusalIn(bands ? BankKind::Bands : BankKind::Groups, imported, first,
                                        last, FrequencyPolicy::Use::Entry);
    if (!refused.isEmpty()) {
        *title = QCoreApplication::translate("MemoryFileImportExport",
                                             "The memory file was not imported.");
        *reason =
            QCoreApplication::translate("MemoryFileImportExport", "%1\n\nNo memory has changed.")
                .arg(refused);
        return std::nullopt;
    }
    if (damaged)
        *damaged = false;
    return imported;
}

} // namespace MemoryFileDecoding
