// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/text/CsvFileDecoding.h"

#include "memory/store/RegularFile.h"
#include "memory/text/ChirpCsv.h"
#include "memory/text/MemdeckCsv.h"

#include <QCoreApplication>

namespace CsvFileDecoding {

bool decode(Format format, const QString &path, int group, MemoryImport *result, QString *title,
            QString *reason, bool *damaged)
{
    if (damaged)
        *damaged = false;
    QByteArray data;
    if (!readRegularFile(path, MaxFileBytes, &data, reason)) {
        *title = QCoreApplication::translate("CsvImportExport", "The file could not be read.");
        return false;
    }
    MemoryImport imported;
    ImportProblem problem;
    bool ok = false;
    if (format == Format::Memdeck)
        ok = group < 0 ? MemdeckCsv::read(data, &imported, &problem)
                       : MemdeckCsv::readGroup(data, group, &imported, &problem);
    else
        ok = group < 0 ? ChirpCsv::read(data, &imported, &problem)
                       : ChirpCsv::readGroup(data, group, &imported, &problem);
    if (!ok) {
        if (damaged)
            *damaged = true;
        *title = QCoreApplication::translate("CsvImportExport", "The CSV file was not imported.");
        *reason = problem.text() +
                  QCoreApplication::translate("CsvImportExport", "\n\nNo memory has changed.");
        return false;
    }
    *result = imported;
    return true;
}

} // namespace CsvFileDecoding
