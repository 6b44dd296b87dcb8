// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/MemoryFileImportExport.h"

#include "memory/archive/MemoryFileDecoding.h"
#include "memory/model/FrequencyPolicy.h"
#include "memory/store/FreedMemory.h"
#include "ui/files/FilePanels.h"
#include "ui/window/WindowNotice.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

QString fileDescription(MemoryFileKind kind)
{
    switch (kind) {
    case MemoryFileKind::Group:
        return MemoryFileImportExport::tr("Memory group files");
    case MemoryFileKind::AllGp:
        return MemoryFileImportExport::tr("General-purpose memory files");
    case MemoryFileKind::AllBand:
        return MemoryFileImportExport::tr("Band memory files");
    }
    return QString();
}

} // namespace

MemoryFileImportExport::MemoryFileImportExport(QWidget *window, FilePanels &panels,
                                               std::function<void()> beep, const MemoryBank &bands,
                                               const MemoryBank &groups, QObject *parent)
    : QObject(parent), m_window(window), m_panels(panels), m_beep(std::move(beep)), m_bands(bands),
      m_groups(groups)
{
}

const MemoryBank &MemoryFileImportExport::bankOf(MemoryFileKind kind) const
{
    return kind == MemoryFileKind::AllBand ? m_bands : m_groups;
}

void MemoryFileImportExport::exportFile(MemoryFileKind kind, int group)
{
    // Taken now: what the bank holds when the action starts is exported.
    const QVariantList numbers = MemoryFile::numberList(kind, bankOf(kind), group);
    const QString path = chooseFile(kind, true);
    if (path.isEmpty())
        return;
    QString error;
    if (!MemoryFile::writeFile(path, MemoryFile::encode(numbers), &error)) {
        m_beep();
        showFileProblem(tr("The memories could not be exported."), path, error);
        return;
    }
    emit fileUsed(path);
    emit message(tr("Exported to %1").arg(QFileInfo(path).fileName()));
}

void MemoryFileImportExport::importFile(MemoryFileKind kind, int group)
{
    const QString path = chooseFile(kind, false);
    if (!path.isEmpty())
        importFromFile(kind, group, path);
}

void MemoryFileImportExport::importFromFile(MemoryFileKind kind, int group, const QString &path)
{
    const auto imported = readFile(kind, path, bankOf(kind), group);
    // The file read whole is gone, taken in or refused; the heap it took is not.
    FreedMemory::giveBack();
    if (imported) {
        const QString name = QFileInfo(path).fileName();
        emit fileUsed(path);
        const BankKind bank = kind == MemoryFileKind::AllBand ? BankKind::Bands : BankKind::Groups;
        QString summary = tr("Imported %1").arg(name);
        // A file saved by a program that took 10136.000 for 10136000 puts
        // a 30 m channel into the 3 cm band, which a channel may hold.
        const int first = kind == MemoryFileKind::Group ? group : 0;
        const int last = kind == MemoryFileKind::Group ? group
                         : bank == BankKind::Bands     ? MemoryBank::BandCount - 1
                                                       : 9;
        const QStringList hints = FrequencyPolicy::transverterHintsIn(bank, *imported, first, last);
        if (!hints.isEmpty()) {
            summary += tr("; %n memories only in a transverter band, perhaps 1000 times too large",
                          nullptr, int(hints.size()));
            QMessageBox *box = WindowNotice::open(
                m_window, QStringLiteral("importNotes"),
                tr("Not everything in %1 may be what it was meant to be.").arg(name),
                summary + QLatin1Char('.'));
            box->setIcon(QMessageBox::Information);
            box->setDetailedText(box->detailedText().isEmpty()
                                     ? hints.join(QLatin1Char('\n'))
                                     : box->detailedText() + QStringLiteral("\n\n") +
                                           hints.join(QLatin1Char('\n')));
        }
        emit importReady(bank, *imported, tr("Import %1").arg(name), summary);
    }
}

std::optional<int> MemoryFileImportExport::changesFrom(MemoryFileKind kind, int group,
                                                       const QString &path, QString *title,
                                                       QString *reason, bool *damaged) const
{
    const MemoryBank &now = bankOf(kind);
    const std::optional<MemoryBank> imported =
        decodeFile(kind, path, now, group, title, reason, damaged);
    if (!imported)
        return std::nullopt;
    // What the user would see change: a memory without a frequency is blank
    // whatever mode it holds.
    return shownChangesBetween(now, *imported);
}

QString MemoryFileImportExport::chooseFile(MemoryFileKind kind, bool save)
{
    const QString ext = MemoryFile::extension(kind);
    return save ? m_panels.chooseSaveFile(m_window, ext, fileDescription(kind))
                : m_panels.chooseOpenFile(m_window, ext, fileDescription(kind));
}

std::optional<MemoryBank>
MemoryFileImportExport::decodeFile(MemoryFileKind kind, const QString &path, const MemoryBank &bank,
                                   int group, QString *title, QString *reason, bool *damaged)
{
    return MemoryFileDecoding::decode(kind, path, bank, group, title, reason, damaged);
}

std::optional<MemoryBank> MemoryFileImportExport::readFile(MemoryFileKind kind, const QString &path,
                                                           const MemoryBank &bank, int group)
{
    QString title, reason;
    bool damaged = false;
    std::optional<MemoryBank> imported =
        decodeFile(kind, path, bank, group, &title, &reason, &damaged);
    if (!imported) {
        if (damaged)
            m_beep();
        showFileProblem(title, path, reason);
    }
    return imported;
}

void MemoryFileImportExport::showFileProblem(const QString &title, const QString &path,
                                             const QString &reason)
{
    WindowNotice::open(m_window, QStringLiteral("fileProblem"), title,
                       tr("%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
    emit message(title);
}
