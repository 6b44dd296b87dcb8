// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MemoryFileCommands.h"

#include "ui/MemoryFileActions.h"

#include <QFileInfo>

MemoryFileCommands::MemoryFileCommands(MemoryFileActions &files, const MemoryBank &bands,
                                       const MemoryBank &groups, QObject *parent)
    : QObject(parent), m_files(files), m_bands(bands), m_groups(groups)
{
}

const MemoryBank &MemoryFileCommands::bankOf(MemoryFileKind kind) const
{
    return kind == MemoryFileKind::AllBand ? m_bands : m_groups;
}

void MemoryFileCommands::exportFile(MemoryFileKind kind, int group)
{
    m_files.exportFile(kind, bankOf(kind), group);
}

void MemoryFileCommands::importFile(MemoryFileKind kind, int group)
{
    const QString path = m_files.chooseFile(kind, false);
    if (!path.isEmpty())
        importFromFile(kind, group, path);
}

void MemoryFileCommands::importFromFile(MemoryFileKind kind, int group, const QString &path)
{
    if (const auto imported = m_files.readFile(kind, path, bankOf(kind), group)) {
        const QString name = QFileInfo(path).fileName();
        emit importReady(kind == MemoryFileKind::AllBand ? BankKind::Bands : BankKind::Groups,
                         *imported, tr("Import %1").arg(name), tr("Imported %1").arg(name));
    }
}

std::optional<int> MemoryFileCommands::changesFrom(MemoryFileKind kind, int group,
                                                   const QString &path, QString *title,
                                                   QString *reason, bool *damaged) const
{
    const MemoryBank &now = bankOf(kind);
    const std::optional<MemoryBank> imported =
        MemoryFileActions::decodeFile(kind, path, now, group, title, reason, damaged);
    if (!imported)
        return std::nullopt;
    return int(
        recordChangesBetween(kind == MemoryFileKind::AllBand ? BankKind::Bands : BankKind::Groups,
                             now, *imported)
            .size());
}
