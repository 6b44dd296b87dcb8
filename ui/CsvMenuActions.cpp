// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CsvMenuActions.h"

#include "memory/TagScheme.h"
#include "ui/CsvFileActions.h"

#include <QAction>
#include <QTabWidget>
#include <QTableView>

CsvMenuActions::CsvMenuActions(QWidget *window, FilePanels &panels, std::function<void()> beep,
                               const MemoryBank &bands, const MemoryBank &groups, QObject *parent)
    : QObject(parent), m_files(new CsvFileActions(window, panels, std::move(beep), this)),
      m_bands(bands), m_groups(groups)
{
    connect(m_files, &CsvFileActions::message, this, &CsvMenuActions::message);
}

void CsvMenuActions::connectTo(const Actions &actions, QTabWidget *groupTabs)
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
            if (route.import)
                importCsv(route.chirp, route.group);
            else
                exportCsv(route.chirp, route.group);
        });
    }
}

int CsvMenuActions::groupShown() const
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

void CsvMenuActions::exportCsv(bool chirp, bool group)
{
    m_files->exportFile(chirp ? CsvFileActions::Format::Chirp : CsvFileActions::Format::Memdeck,
                        m_bands, m_groups, group ? groupShown() : -1);
}

void CsvMenuActions::importCsv(bool chirp, bool group)
{
    const auto imported =
        m_files->importFile(chirp ? CsvFileActions::Format::Chirp : CsvFileActions::Format::Memdeck,
                            m_bands, m_groups, group ? groupShown() : -1);
    if (imported)
        emit importReady(imported->changes, tr("Import %1").arg(imported->fileName),
                         imported->summary);
}
