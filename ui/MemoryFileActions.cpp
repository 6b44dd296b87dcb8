// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MemoryFileActions.h"

#include "ui/FilePanels.h"
#include "ui/WindowNotice.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString fileDescription(MemoryFileKind kind)
{
    switch (kind) {
    case MemoryFileKind::Group:
        return MemoryFileActions::tr("Memory group files");
    case MemoryFileKind::AllGp:
        return MemoryFileActions::tr("General-purpose memory files");
    case MemoryFileKind::AllBand:
        return MemoryFileActions::tr("Band memory files");
    }
    return QString();
}

} // namespace

MemoryFileActions::MemoryFileActions(QWidget *window, FilePanels &panels,
                                     std::function<void()> beep, QObject *parent)
    : QObject(parent), m_window(window), m_panels(panels), m_beep(std::move(beep))
{
}

void MemoryFileActions::exportFile(MemoryFileKind kind, const MemoryBank &bank, int group)
{
    // Taken now: what the bank holds when the action starts is exported.
    const QVariantList numbers = MemoryFile::numberList(kind, bank, group);
    const QString path = chooseFile(kind, true);
    if (path.isEmpty())
        return;
    QString error;
    if (!MemoryFile::writeFile(path, MemoryFile::encode(numbers), &error)) {
        m_beep();
        showFileProblem(tr("The memories could not be exported."), path, error);
        return;
    }
    emit message(tr("Exported to %1").arg(QFileInfo(path).fileName()));
}

std::optional<MemoryBank> MemoryFileActions::importFile(MemoryFileKind kind, const MemoryBank &bank,
                                                        int group, QString *fileName)
{
    const QString path = chooseFile(kind, false);
    if (path.isEmpty())
        return std::nullopt;
    std::optional<MemoryBank> imported = readFile(kind, path, bank, group);
    if (imported)
        *fileName = QFileInfo(path).fileName();
    return imported;
}

QString MemoryFileActions::chooseFile(MemoryFileKind kind, bool save)
{
    const QString ext = MemoryFile::extension(kind);
    return save ? m_panels.chooseSaveFile(m_window, ext, fileDescription(kind))
                : m_panels.chooseOpenFile(m_window, ext, fileDescription(kind));
}

std::optional<MemoryBank> MemoryFileActions::readFile(MemoryFileKind kind, const QString &path,
                                                      const MemoryBank &bank, int group)
{
    QByteArray data;
    QString error;
    if (!MemoryFile::readFile(path, &data, &error)) {
        showFileProblem(tr("The file could not be read."), path, error);
        return std::nullopt;
    }
    QVariantList numbers;
    if (!MemoryFile::decode(kind, data, &numbers, &error)) {
        m_beep();
        showFileProblem(tr("The file is not a %1 memory file.").arg(MemoryFile::extension(kind)),
                        path, error);
        return std::nullopt;
    }
    MemoryBank imported = bank;
    MemoryFile::apply(kind, numbers, imported, group);
    return imported;
}

void MemoryFileActions::showFileProblem(const QString &title, const QString &path,
                                        const QString &reason)
{
    WindowNotice::open(m_window, QStringLiteral("fileProblem"), title,
                       tr("%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
    emit message(title);
}
