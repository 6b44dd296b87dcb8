// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/RadioActions.h"

#include "memory/model/MemoryName.h"
#include "memory/store/BankStore.h"
#include "memory/store/Settings.h"
#include "transfer/KnownStateLearner.h"
#include "transfer/MemoryTransfer.h"
#include "transfer/WritePreflight.h"
#include "ui/radio/CompareFlow.h"
#include "ui/radio/RadioMenu.h"
#include "ui/radio/WindowTransfer.h"
#include "ui/radio/WriteEverythingDialog.h"
#include "ui/radio/WriteGate.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/TagScheme.h"

#include <QAction>
#include <QMainWindow>

namespace {

QString groupName(int group)
{
    return MemoryTables::rowsName(TagScheme::groupTable(group), 0, MemoryBank::GroupSlots - 1);
}

int tableOf(const MemoryRef &ref)
{
    return ref.bank == MemoryRef::Bank::Bands ? TagScheme::bandTable(ref.list)
                                              : TagScheme::groupTable(ref.list);
}

} // namespace

RadioActions::RadioActions(QMainWindow *window, QMenu *beforeMenu, MemoryTables &tables,
                           const MemoryBank &bands, const MemoryBank &groups, Settings &settings)
    : QObject(window), m_window(window), m_tables(tables), m_bands(bands), m_groups(groups),
      m_settings(settings), m_menu(new RadioMenu(window, beforeMenu)),
      m_gate(new WriteGate(window, bands, groups, settings, this)),
      m_compare(new CompareFlow(window, tables, bands, groups, settings, *m_gate, this))
{
    connect(m_menu->readEverything(), &QAction::triggered, this, &RadioActions::menuReadEverything);
    connect(m_menu->writeEverything(), &QAction::triggered, this,
            &RadioActions::menuWriteEverything);
    connect(m_menu->compareWithRadio(), &QAction::triggered, m_compare,
            &CompareFlow::menuCompareWithRadio);
    connect(m_menu->writeChanges(), &QAction::triggered, m_compare, &CompareFlow::menuWriteChanges);
    connect(m_menu->cancelTransfer(), &QAction::triggered, this, [this] {
        if (m_controls)
            m_controls->cancel();
    });
    connect(m_compare, &CompareFlow::takeFromRadio, this, &RadioActions::takeFromRadio);
}

void RadioActions::setControls(WindowTransfer *controls)
{
    m_controls = controls;
    m_gate->setControls(controls);
    m_compare->setControls(controls);
}

void RadioActions::setTransfer(MemoryTransfer *transfer)
{
    m_transfer = transfer;
    m_learner = new KnownStateLearner(*transfer, m_settings.banks().known(), {}, this);
    connect(m_learner, &KnownStateLearner::knownStateChanged, this,
            &RadioActions::knownStateChanged);
    m_gate->setTransfer(transfer);
    m_compare->setTransfer(transfer, m_learner);
}

void RadioActions::run(const QString &title, const std::function<bool()> &operation)
{
    if (m_controls)
        // Read at each start, so a change in Preferences takes effect at once.
        m_controls->run(title, m_settings.preferences(), operation);
}

void RadioActions::readBand(int band)
{
    run(tr("Read %1 from the radio").arg(TransferPlanner::bandName(band)),
        [=] { return m_transfer->readAllBand(band); });
}

void RadioActions::writeBand(int band)
{
    m_gate->write(tr("Write %1").arg(TransferPlanner::bandName(band)),
                  [=] { return m_transfer->writeAllBandPlan(band); });
}

void RadioActions::readGroup(int group)
{
    run(tr("Read %1 from the radio").arg(groupName(group)),
        [=] { return m_transfer->readGpGroup(group); });
}

void RadioActions::writeGroup(int group)
{
    m_gate->write(tr("Write %1").arg(groupName(group)),
                  [=] { return m_transfer->writeGpGroupPlan(group); });
}

void RadioActions::rowButtonPushed(int tag, const QString &columnId, int row)
{
    const int list = TagScheme::listOfTable(tag);
    const bool band = TagScheme::isBandTable(tag);
    const QString name = MemoryName::shown(MemoryTables::bankOfTable(tag), list, row);
    if (columnId == QLatin1String("readVfo")) {
        if (band)
            run(tr("Take the VFOs into %1").arg(name),
                [=] { return m_transfer->readVfoIntoBandMem(list, row); });
        else
            run(tr("Take the VFOs into %1").arg(name),
                [=] { return m_transfer->readVfoIntoGpMem(list, row); });
    } else if (band) {
        m_gate->write(tr("Write %1").arg(name),
                      [=] { return m_transfer->writeBandMemPlan(list, row); });
    } else {
        // The transfer redisplays the row's table when it ends.
        const qint64 channel = MemoryBank::GroupSlots * list + row;
        m_gate->write(tr("Write %1").arg(name),
                      [=] { return m_transfer->writeGpMemPlan(list, row, channel); });
    }
}

void RadioActions::menuReadEverything()
{
    run(tr("Read everything from the radio"), [this] { return m_transfer->readEverything(); });
}

void RadioActions::menuWriteEverything()
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning() || m_writeDialog) {
        m_controls->refuseDuringTransfer();
        return;
    }
    m_gate->usePreferences();
    const TransferPlan plan = m_transfer->writeEverythingPlan(false);
    // A memory that cannot be written is told before the question.
    if (m_gate->isAsking() && WritePreflight::check(plan, m_bands, m_groups).isRefused()) {
        m_controls->refuseDuringTransfer();
        return;
    }
    if (m_gate->refused(plan))
        return;
    const int memories = int(plan.memories.size());
    auto *dialog = new WriteEverythingDialog(memories, m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    m_writeDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog, plan] {
        const WriteEverythingDialog::Choice choice = dialog->choice();
        if (!choice.write)
            return;
        // What was counted for the question is what is sent, unless the
        // radio is to be read first.
        m_gate->write(tr("Write everything to the radio"), [this, plan, choice] {
            return choice.readFirst ? m_transfer->writeEverythingPlan(true) : plan;
        });
    });
    dialog->open();
}

void RadioActions::transferStarted()
{
    m_learner->transferStarted();
    m_menu->cancelTransfer()->setEnabled(true);
    // Marks say what the last write left; a new one starts clean.
    if (m_transfer->runner().plan().writes())
        m_tables.clearRowMarks();
}

void RadioActions::transferFinished()
{
    m_menu->cancelTransfer()->setEnabled(false);
    m_learner->transferFinished();
    // Rows whose memory did not read back as written.
    for (const MemoryRef &ref : m_transfer->lastResult().failedChecks)
        m_tables.markRow(tableOf(ref), ref.slot,
                         tr("The radio did not read back what was written here, even after a "
                            "second write."));
    // The row whose store the transfer stopped inside.
    const MemoryRef &stopped = m_transfer->lastResult().stoppedInside;
    if (stopped.bank == MemoryRef::Bank::Bands || stopped.bank == MemoryRef::Bank::Groups)
        m_tables.markRow(tableOf(stopped), stopped.slot,
                         tr("The transfer stopped while storing or checking this memory: the "
                            "radio may hold anything here. Write it again."));
    m_compare->transferFinished();
}
