// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/PrintActions.h"

#include "ui/files/FilePanels.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

PrintActions::PrintActions(QWidget *window, FilePanels &panels, const MemoryBank &bands,
                           const MemoryBank &groups, std::function<QString()> radioModel,
                           QObject *parent)
    : QObject(parent), m_window(window), m_panels(panels), m_bands(bands), m_groups(groups),
      m_radioModel(std::move(radioModel)), m_print(new QAction(tr("Pri&nt…"), this)),
      m_exportPdf(new QAction(tr("Export as P&DF…"), this))
{
    m_print->setObjectName(QStringLiteral("actionPrint"));
    m_exportPdf->setObjectName(QStringLiteral("actionExportPdf"));
    m_print->setShortcuts(QKeySequence::Print);
    m_print->setStatusTip(tr("Prints the band memories and channels as a list."));
    m_exportPdf->setStatusTip(tr("Saves the printed list as a PDF file."));
    connect(m_print, &QAction::triggered, this, &PrintActions::print);
    connect(m_exportPdf, &QAction::triggered, this, &PrintActions::exportPdf);
}

void PrintActions::addTo(QMenu *menu, QAction *before)
{
    menu->insertActions(before, {m_print, m_exportPdf});
    menu->insertSeparator(before);
}

MemoryPrintout PrintActions::printout() const
{
    return MemoryPrintout(m_bands, m_groups, {m_radioModel(), QDate::currentDate()});
}

void PrintActions::print()
{
    auto *printer = new QPrinter(QPrinter::HighResolution);
    MemoryPrintout::setUp(printer);
    auto *preview = new QPrintPreviewDialog(printer, m_window);
    preview->setObjectName(QStringLiteral("printPreview"));
    preview->setWindowTitle(tr("Print Preview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    connect(preview, &QObject::destroyed, preview, [printer] { delete printer; });
    connect(preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *p) { printout().print(p); });
    connect(preview, &QDialog::accepted, this, [this] { emit message(tr("Printed the list.")); });
    preview->setWindowModality(Qt::WindowModal);
    preview->open();
}

bool PrintActions::writePdf(const QString &path, QString *reason) const
{
    QPrinter printer(QPrinter::HighResolution);
    MemoryPrintout::setUp(&printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printout().print(&printer);
    // QPrinter says nothing of a file it could not write.
    const QFileInfo written(path);
    if (!written.exists() || written.size() == 0) {
        *reason = tr("The file could not be written there.");
        return false;
    }
    return true;
}

void PrintActions::exportPdf()
{
    const QString path = m_panels.chooseSaveFile(m_window, QStringLiteral("pdf"), tr("PDF file"));
    if (path.isEmpty())
        return;
    QString reason;
    if (!writePdf(path, &reason)) {
        emit fileProblem(tr("The PDF file could not be saved."), path, reason);
        return;
    }
    emit message(tr("Saved the list as %1.").arg(QFileInfo(path).fileName()));
}
