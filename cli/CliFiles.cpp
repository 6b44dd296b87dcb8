// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliFiles.h"

#include "memory/archive/MemoryFile.h"
#include "memory/archive/MemoryFileDecoding.h"
#include "memory/store/RegularFile.h"
#include "memory/text/ChirpCsv.h"
#include "memory/text/CsvFileDecoding.h"
#include "memory/text/MemdeckCsv.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int FileGroups = 10;

QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.trimmed();
}

QString problem(const QString &title, const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2 %3").arg(path, title, oneLine(reason));
}

int countStorable(const MemoryBank &bank, int first, int last)
{
    int n = 0;
    for (int l = first; l <= last && l < bank.listCount(); ++l)
        for (int s = 0; s < bank.slotCount(); ++s)
            n += bank.record(l, s).isStorable() ? 1 : 0;
    return n;
}

MemoryFileKind kindOf(CliFiles::Format format)
{
    return format == CliFiles::Format::Kx1   ? MemoryFileKind::Group
           : format == CliFiles::Format::Kx2 ? MemoryFileKind::AllGp
                                             : MemoryFileKind::AllBand;
}

} // namespace

int CliFiles::Content::bandCount() const
{
    return hasBands ? countStorable(bands, 0, MemoryBank::BandCount - 1) : 0;
}

int CliFiles::Content::channelCount() const
{
    return hasGroups() ? countStorable(groups, firstGroup, lastGroup) : 0;
}

CliFiles::Format CliFiles::formatNamed(const QString &name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("memdeck") || n == QLatin1String("csv"))
        return Format::Memdeck;
    if (n == QLatin1String("chirp"))
        return Format::Chirp;
    if (n == QLatin1String("kx1"))
        return Format::Kx1;
    if (n == QLatin1String("kx2"))
        return Format::Kx2;
    if (n == QLatin1String("kx3"))
        return Format::Kx3;
    return Format::Unknown;
}

QString CliFiles::name(Format format)
{
    switch (format) {
    case Format::Memdeck:
        return QStringLiteral("memdeck");
    case Format::Chirp:
        return QStringLiteral("chirp");
    case Format::Kx1:
        return QStringLiteral("kx1");
    case Format::Kx2:
        return QStringLiteral("kx2");
    case Format::Kx3:
        return QStringLiteral("kx3");
    case Format::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

CliFiles::Format CliFiles::formatOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("kx1") || suffix == QLatin1String("kx2") ||
        suffix == QLatin1String("kx3"))
        return formatNamed(suffix);
    return formatOfContent(path);
}

CliFiles::Format CliFiles::formatOfContent(const QString &path)
{
    QByteArray data;
    if (!readRegularFile(path, CsvFileDecoding::MaxFileBytes, &data, nullptr))
        return Format::Unknown;
    if (data.startsWith("bplist")) {
        for (const Format f : {Format::Kx1, Format::Kx2, Format::Kx3}) {
            QVariantList numbers;
            QString error;
            if (MemoryFile::decode(kindOf(f), data, &numbers, &error))
                return f;
        }
        return Format::Unknown;
    }
    // The header: the first line that is no CHIRP comment.
    for (const QByteArray &raw : data.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString header = QString::fromUtf8(line).remove(QChar(0xfeff));
        if (header.contains(QLatin1String("Location")) &&
            header.contains(QLatin1String("Frequency")))
            return Format::Chirp;
        if (header.contains(QLatin1String("Memory")))
            return Format::Memdeck;
        break;
    }
    return Format::Unknown;
}

bool CliFiles::read(const QString &path, Format format, int group, Content *content, QString *error,
                    bool *refused)
{
    *refused = false;
    Content c;
    c.format = format;
    QString title, reason;
    bool damaged = false;
    switch (format) {
    case Format::Unknown:
        if (!isRegularFile(path, &reason) ||
            !readRegularFile(path, CsvFileDecoding::MaxFileBytes, nullptr, &reason)) {
            *error = problem(QCoreApplication::translate("MemoryFileImportExport",
                                                         "The file could not be read."),
                             path, reason);
            return false;
        }
        *error = tr("%1: not a memdeck CSV, CHIRP CSV or memory file (kx1, kx2, kx3).").arg(path);
        return false;
    case Format::Memdeck:
    case Format::Chirp: {
        MemoryImport imported;
        if (!CsvFileDecoding::decode(format == Format::Memdeck ? CsvFileDecoding::Format::Memdeck
                                                               : CsvFileDecoding::Format::Chirp,
                                     path, -1, &imported, &title, &reason, &damaged)) {
            *refused = damaged;
            *error = problem(title, path, reason);
            return false;
        }
        imported.applyTo(c.bands, c.groups);
        c.hasBands = imported.touches(BankKind::Bands);
        if (format == Format::Chirp) {
            // CHIRP leaves empty channels out: its file stands for all of them.
            c.firstGroup = 0;
            c.lastGroup = FileGroups - 1;
        } else {
            // memdeck's writes every row of what it holds: a whole file, or one group.
            c.firstGroup = FileGroups;
            for (const MemoryImport::Entry &e : std::as_const(imported.entries)) {
                if (e.bank != BankKind::Groups)
                    continue;
                c.firstGroup = std::min(c.firstGroup, e.list);
                c.lastGroup = std::max(c.lastGroup, e.list);
            }
        }
        QStringList notes;
        if (imported.skippedRows == 1)
            notes << tr("1 row without a frequency left out");
        else if (imported.skippedRows > 1)
            notes << tr("%1 rows without a frequency left out").arg(imported.skippedRows);
        if (!imported.leftOutSummary().isEmpty())
            notes << tr("left out: %1").arg(imported.leftOutSummary());
        const QStringList questions = imported.questions();
        if (!questions.isEmpty())
            notes << tr("%1 only in a transverter band or outside the amateur bands")
                         .arg(questions.size());
        c.notes = notes.join(QStringLiteral("; "));
        break;
    }
    case Format::Kx1:
    case Format::Kx2:
    case Format::Kx3: {
        const MemoryFileKind kind = kindOf(format);
        const int into = group < 0 ? 0 : group;
        const MemoryBank &start = kind == MemoryFileKind::AllBand ? c.bands : c.groups;
        const std::optional<MemoryBank> bank =
            MemoryFileDecoding::decode(kind, path, start, into, &title, &reason, &damaged);
        if (!bank) {
            // Not a memory file of the kind at all is unknown, not refused.
            const QString notOne = QCoreApplication::translate("MemoryFileImportExport",
                                                               "The file is not a %1 memory file.")
                                       .arg(MemoryFile::extension(kind));
            *refused = damaged && title != notOne;
            *error = problem(title, path, reason);
            return false;
        }
        if (kind == MemoryFileKind::AllBand) {
            c.bands = *bank;
            c.hasBands = true;
        } else {
            c.groups = *bank;
            c.firstGroup = kind == MemoryFileKind::Group ? into : 0;
            c.lastGroup = kind == MemoryFileKind::Group ? into : FileGroups - 1;
        }
        break;
    }
    }
    *content = c;
    return true;
}

bool CliFiles::write(const QString &path, Format format, const Content &content, int group,
                     QString *error)
{
    QByteArray data;
    const auto nothing = [&](const QString &what) {
        *error = tr("%1 holds no %2; a %3 file would keep nothing of it.")
                     .arg(name(content.format), what, name(format));
        return false;
    };
    const int one = group >= 0 ? group : content.firstGroup;
    switch (format) {
    case Format::Unknown:
        *error = tr("%1: no format to write; give --to.").arg(path);
        return false;
    case Format::Memdeck:
        if (content.hasBands && content.hasGroups())
            data = MemdeckCsv::writeAll(content.bands, content.groups);
        else if (content.hasGroups() && content.firstGroup == content.lastGroup)
            data = MemdeckCsv::writeGroup(content.groups, content.firstGroup);
        else if (content.hasGroups())
            data = MemdeckCsv::writeAll(MemoryBank(0, MemoryBank::BandSlots), content.groups);
        else
            data = MemdeckCsv::writeAll(content.bands, MemoryBank(0, MemoryBank::GroupSlots));
        break;
    case Format::Chirp:
        if (!content.hasGroups())
            return nothing(tr("general-purpose channels"));
        data = ChirpCsv::write(content.groups, content.firstGroup, content.lastGroup);
        break;
    case Format::Kx1:
        if (!content.hasGroups())
            return nothing(tr("general-purpose channels"));
        if (one < content.firstGroup || one > content.lastGroup) {
            *error = tr("%1 holds no memory group %2.").arg(name(content.format)).arg(one);
            return false;
        }
        data =
            MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::Group, content.groups, one));
        break;
    case Format::Kx2:
        if (!content.hasGroups())
            return nothing(tr("general-purpose channels"));
        data = MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllGp, content.groups));
        break;
    case Format::Kx3:
        if (!content.hasBands)
            return nothing(tr("band memories"));
        data = MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllBand, content.bands));
        break;
    }
    QString reason;
    if (!MemoryFile::writeFile(path, data, &reason)) {
        *error = QStringLiteral("%1: %2 %3")
                     .arg(path,
                          QCoreApplication::translate("MemoryFileImportExport",
                                                      "The memories could not be exported."),
                          oneLine(reason));
        return false;
    }
    return true;
}
