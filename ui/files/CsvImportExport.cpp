// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/CsvImportExport.h"

#include "memory/archive/MemoryFile.h"
#include "memory/store/FreedMemory.h"
#include "memory/text/ChirpCsv.h"
#include "memory/text/CsvFileDecoding.h"
#include "memory/text/MemdeckCsv.h"
#include "memory/text/MemoryImport.h"
#include "ui/files/FilePanels.h"
#include "ui/tables/TagScheme.h"
#include "ui/window/WindowNotice.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>

CsvImportExport::CsvImportExport(QWidget *window, FilePanels &panels, std::function<void()> beep,
                                 const MemoryBank &bands, const MemoryBank &groups, QObject *parent)
    : QObject(parent), m_window(window), m_panels(panels), m_beep(std::move(beep)), m_bands(bands),
      m_groups(groups)
{
}

void CsvImportExport::connectTo(const Actions &actions, QTabWidget *groupTabs)
{
    m_groupTabs = groupTabs;
    const struct
    {
        QAction *action;
        bool import;
        bool chirp;
        bool group;
    } routes[] = {
        {actions.importCsv, true, false, false},   {actions.importCsvGroup, true, false, true},
        {actions.importChirp, true, true, false},  {actions.importChirpGroup, true, true, true},
        {actions.exportCsv, false, false, false},  {actions.exportCsvGroup, false, false, true},
        {actions.exportChirp, false, true, false}, {actions.exportChirpGroup, false, true, true},
    };
    for (const auto &route : routes) {
        connect(route.action, &QAction::triggered, this, [this, route] {
            const Format format = route.chirp ? Format::Chirp : Format::Memdeck;
            const int group = route.group ? groupShown() : -1;
            if (route.import)
                importFile(format, group);
            else
                exportFile(format, group);
        });
    }
}

int CsvImportExport::groupShown() const
{
    if (QWidget *page = m_groupTabs ? m_groupTabs->currentWidget() : nullptr) {
        for (const QTableView *view : page->findChildren<QTableView *>()) {
            const QVariant tag = view->property("tag");
            if (tag.isValid() && !TagScheme::isBandTable(tag.toInt()))
                return TagScheme::groupOfTable(tag.toInt());
        }
    }
    return 0;
}

QString CsvImportExport::chooseFile(Format format, bool save)
{
    const QString ext = QStringLiteral("csv");
    const QString description =
        format == Format::Memdeck ? tr("memdeck CSV files") : tr("CHIRP CSV files");
    return save ? m_panels.chooseSaveFile(m_window, ext, description)
                : m_panels.chooseOpenFile(m_window, ext, description);
}

void CsvImportExport::exportFile(Format format, int group)
{
    // Taken now: what the banks hold when the action starts is exported.
    QByteArray data;
    if (format == Format::Memdeck)
        data = group < 0 ? MemdeckCsv::writeAll(m_bands, m_groups)
                         : MemdeckCsv::writeGroup(m_groups, group);
    else
        data =
            group < 0 ? ChirpCsv::write(m_groups, 0, 9) : ChirpCsv::write(m_groups, group, group);
    const QString path = chooseFile(format, true);
    if (path.isEmpty())
        return;
    QString error;
    // Into a temporary file that replaces the target only once all of it is
    // on disk (flush checked before the commit).
    if (!MemoryFile::writeFile(path, data, &error)) {
        m_beep();
        showFileProblem(tr("The memories could not be exported."), path, error);
        return;
    }
    emit fileUsed(format, group, path);
    emit message(tr("Exported to %1").arg(QFileInfo(path).fileName()));
}

void CsvImportExport::importFile(Format format, int group)
{
    const QString path = chooseFile(format, false);
    if (path.isEmpty())
        return;
    importFromFile(format, group, path);
}

void CsvImportExport::importFromFile(Format format, int group, const QString &path)
{
    if (group == -2)
        group = groupShown();
    const auto imported = readFile(format, path, group);
    // The file's rows are gone, taken in or refused; the heap they took is not.
    FreedMemory::giveBack();
    if (imported) {
        emit fileUsed(format, group, path);
        emit importReady(imported->changes, tr("Import %1").arg(imported->fileName),
                         imported->summary);
    }
}

std::optional<CsvImportExport::Imported> CsvImportExport::readFile(Format format,
                                                                   const QString &path, int group)
{
    MemoryImport imported;
    QString title, reason;
    bool damaged = false;
    if (!CsvFileDecoding::decode(format == Format::Memdeck ? CsvFileDecoding::Format::Memdeck
                                                           : CsvFileDecoding::Format::Chirp,
                                 path, group, &imported, &title, &reason, &damaged)) {
        if (damaged)
            m_beep();
        showFileProblem(title, path, reason);
        return std::nullopt;
    }
    Imported result;
    result.changes = imported.changes(m_bands, m_groups);
    result.fileName = QFileInfo(path).fileName();
    const int count = int(imported.entries.size());
    result.summary = (count == 1 ? tr("Imported 1 memory from %1")
                                 : tr("Imported %1 memories from %2").arg(count))
                         .arg(result.fileName);
    if (imported.skippedRows == 1)
        result.summary += tr(" (1 row without a frequency left out)");
    else if (imported.skippedRows > 1)
        result.summary += tr(" (%1 rows without a frequency left out)").arg(imported.skippedRows);
    // What a memory has no place for, and what a write will ask about, are
    // told at once, with the rows in the notice's details.
    const QString leftOut = imported.leftOutSummary();
    const QString adjusted = imported.adjustedSummary();
    const QStringList questions = imported.questions();
    const int thousandfold = imported.thousandfoldCount();
    if (!leftOut.isEmpty())
        result.summary += tr("; left out: %1").arg(leftOut);
    if (!adjusted.isEmpty())
        result.summary += tr("; %1").arg(adjusted);
    if (!questions.isEmpty())
        result.summary += tr("; %n only in a transverter band or outside the amateur bands",
                             nullptr, int(questions.size()));
    if (thousandfold > 0)
        result.summary += tr(" (%n of them perhaps 1000 times too large: see the details)", nullptr,
                             thousandfold);
    if (!leftOut.isEmpty() || !adjusted.isEmpty() || !questions.isEmpty()) {
        QStringList details;
        if (!leftOut.isEmpty())
            details << tr("Left out, as a K3 or KX3 memory has no place for them:") +
                           QLatin1Char('\n') + imported.leftOutDetails();
        if (!adjusted.isEmpty())
            details << tr("Taken otherwise than the file writes it:") + QLatin1Char('\n') +
                           imported.adjustedDetails();
        if (!questions.isEmpty())
            details << tr("Marked, and asked about before a write:") + QLatin1Char('\n') +
                           questions.join(QLatin1Char('\n'));
        QMessageBox *box = WindowNotice::open(
            m_window, QStringLiteral("importNotes"),
            tr("Not everything in %1 was imported as it stands.").arg(result.fileName),
            result.summary + QLatin1Char('.'));
        box->setIcon(QMessageBox::Information);
        if (!box->detailedText().isEmpty())
            details.prepend(box->detailedText());
        box->setDetailedText(details.join(QStringLiteral("\n\n")));
    }
    return result;
}

void CsvImportExport::showFileProblem(const QString &title, const QString &path,
                                      const QString &reason)
{
    WindowNotice::open(m_window, QStringLiteral("fileProblem"), title,
                       tr("%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
    emit message(title);
}
