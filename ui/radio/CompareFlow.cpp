// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/CompareFlow.h"

#include "memory/model/MemoryName.h"
#include "memory/model/RadioKnownState.h"
#include "memory/model/RecordComparison.h"
#include "memory/store/BankStore.h"
#include "memory/store/Settings.h"
#include "transfer/KnownStateLearner.h"
#include "transfer/MemoryTransfer.h"
#include "ui/radio/CompareDialog.h"
#include "ui/radio/WindowTransfer.h"
#include "ui/radio/WriteGate.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/TagScheme.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <utility>

namespace {

QString groupName(int group)
{
    return MemoryTables::rowsName(TagScheme::groupTable(group), 0, MemoryBank::GroupSlots - 1);
}

BankKind kindOf(const MemoryRef &ref)
{
    return ref.bank == MemoryRef::Bank::Bands ? BankKind::Bands : BankKind::Groups;
}

// Every memory Write Changes may write: the band memories, then channels 00-99.
QList<MemoryRef> everyMemory()
{
    QList<MemoryRef> refs;
    for (int band = 0; band < MemoryBank::BandCount; ++band)
        for (int slot = 0; slot < MemoryBank::BandSlots; ++slot)
            refs.append({MemoryRef::Bank::Bands, band, slot});
    for (int group = 0; group < TagScheme::GroupTables; ++group)
        for (int slot = 0; slot < MemoryBank::GroupSlots; ++slot)
            refs.append({MemoryRef::Bank::Groups, group, slot});
    return refs;
}

} // namespace

CompareFlow::CompareFlow(QMainWindow *window, MemoryTables &tables, const MemoryBank &bands,
                         const MemoryBank &groups, Settings &settings, WriteGate &gate,
                         QObject *parent)
    : QObject(parent), m_window(window), m_tables(tables), m_bands(bands), m_groups(groups),
      m_settings(settings), m_gate(gate)
{
}

void CompareFlow::setTransfer(MemoryTransfer *transfer, KnownStateLearner *learner)
{
    m_transfer = transfer;
    m_learner = learner;
}

void CompareFlow::transferFinished()
{
    if (!std::exchange(m_comparing, false))
        return;
    const bool thenWrite = std::exchange(m_writeAfterCompare, false);
    // Shown, or written, once every part has seen the transfer end.
    if (m_transfer->lastResult().outcome == TransferOutcome::Done)
        QTimer::singleShot(0, this,
                           thenWrite ? &CompareFlow::writeChanges : &CompareFlow::showComparison);
}

void CompareFlow::menuCompareWithRadio()
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning() || (m_compareDialog && m_compareDialog->isVisible()) ||
        m_gate.isAsking()) {
        m_controls->refuseDuringTransfer();
        return;
    }
    // Both read the radio or write it: with none there, nothing is asked.
    if (!m_transfer->isConnected()) {
        m_window->statusBar()->showMessage(m_transfer->noRadioMessage());
        return;
    }
    const int tag = m_tables.currentTableTag();
    const QString shown = TagScheme::isBandTable(tag)
                              ? MemoryTables::rowsName(tag, 0, MemoryBank::BandSlots - 1)
                              : groupName(TagScheme::groupOfTable(tag));
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                tr("Compare which memories with the radio?"), QMessageBox::Cancel,
                                m_window);
    box->setObjectName(QStringLiteral("compareQuestion"));
    box->setInformativeText(tr("The radio is read; the tables stay as they are."));
    QPushButton *one = box->addButton(tr("&Shown: %1").arg(shown), QMessageBox::AcceptRole);
    one->setObjectName(QStringLiteral("buttonCompareShown"));
    QPushButton *all = box->addButton(tr("&Everything"), QMessageBox::AcceptRole);
    all->setObjectName(QStringLiteral("buttonCompareEverything"));
    box->setDefaultButton(one);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    m_gate.asking(box);
    connect(box, &QMessageBox::buttonClicked, this, [this, one, all, tag](QAbstractButton *b) {
        m_gate.answered();
        if (b == one)
            compareWithRadio(tag);
        else if (b == all)
            compareWithRadio(0);
    });
    box->open();
}

void CompareFlow::compareWithRadio(int tableTag)
{
    startCompare(tableTag, false);
}

void CompareFlow::compareMemory(int tableTag, int row)
{
    const int list = TagScheme::listOfTable(tableTag);
    const MemoryRef ref{TagScheme::isBandTable(tableTag) ? MemoryRef::Bank::Bands
                                                         : MemoryRef::Bank::Groups,
                        list, row};
    startComparing(
        MemoryName::shown(MemoryTables::bankOfTable(tableTag), list, row),
        [this, ref] { return m_transfer->compareMemory(ref); }, false);
}

void CompareFlow::startCompare(int tableTag, bool thenWriteChanges)
{
    if (tableTag == 0) {
        startComparing(
            tr("every memory"), [this] { return m_transfer->compareEverything(); },
            thenWriteChanges);
    } else if (TagScheme::isBandTable(tableTag)) {
        const int band = TagScheme::bandOfTable(tableTag);
        startComparing(
            MemoryTables::rowsName(tableTag, 0, MemoryBank::BandSlots - 1),
            [this, band] { return m_transfer->compareBand(band); }, thenWriteChanges);
    } else {
        const int group = TagScheme::groupOfTable(tableTag);
        startComparing(
            groupName(group), [this, group] { return m_transfer->compareGroup(group); },
            thenWriteChanges);
    }
}

void CompareFlow::startComparing(const QString &what, const std::function<bool()> &operation,
                                 bool thenWriteChanges)
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning()) {
        m_controls->refuseDuringTransfer();
        return;
    }
    m_comparedWhat = what;
    m_comparing = true;
    m_writeAfterCompare = thenWriteChanges;
    m_controls->run(tr("Compare %1 with the radio").arg(m_comparedWhat), m_settings.preferences(),
                    [this, operation] {
                        const bool started = operation();
                        // Refused: there is nothing to show.
                        if (!started)
                            m_comparing = m_writeAfterCompare = false;
                        return started;
                    });
    if (!m_controls->isRunning())
        m_comparing = m_writeAfterCompare = false;
}

void CompareFlow::showComparison()
{
    const RadioKnownState &known = m_settings.banks().known();
    QList<ComparedMemory> differing;
    int agreeing = 0;
    for (const MemoryRef &ref : m_learner->reported()) {
        const BankKind kind = kindOf(ref);
        const RadioKnownState::Entry *entry = known.find(kind, ref.list, ref.slot);
        if (!entry)
            continue;
        const MemoryDataSet &record =
            (kind == BankKind::Bands ? m_bands : m_groups).record(ref.list, ref.slot);
        if (auto m = RecordComparison::compare(kind, ref.list, ref.slot, record, entry->radio,
                                               RecordComparison::Rule::RadioHolds))
            differing.append(*m);
        else
            ++agreeing;
    }
    auto *dialog = new CompareDialog(m_comparedWhat, differing, agreeing, m_window);
    dialog->setObjectName(QStringLiteral("compareDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    m_compareDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        const CompareDialog::Choice choice = dialog->choice();
        comparisonChosen(int(choice.action), choice.memories);
    });
    dialog->open();
}

void CompareFlow::comparisonChosen(int action, const QList<ComparedMemory> &memories)
{
    if (memories.isEmpty())
        return;
    if (CompareDialog::Choice::Action(action) == CompareDialog::Choice::Action::TakeFromRadio) {
        RecordChanges changes;
        for (const ComparedMemory &m : memories) {
            // The radio's values; the name stays the tables' own.
            MemoryDataSet r = m.table;
            r.setRadioValues(m.radio);
            changes.append({m.bank, m.list, m.slot, r});
        }
        emit takeFromRadio(changes, tr("Take from the radio"));
        return;
    }
    if (CompareDialog::Choice::Action(action) != CompareDialog::Choice::Action::WriteToRadio)
        return;
    QList<MemoryRef> refs;
    for (const ComparedMemory &m : memories)
        refs.append({m.bank == BankKind::Bands ? MemoryRef::Bank::Bands : MemoryRef::Bank::Groups,
                     m.list, m.slot});
    m_gate.write(tr("Write to the radio"),
                 [this, refs] { return m_transfer->writeMemoriesPlan(refs); });
}

QList<MemoryRef> CompareFlow::changedMemories() const
{
    QList<MemoryRef> refs;
    const RadioKnownState &known = m_settings.banks().known();
    const bool sameRadio = known.model() == m_transfer->radioModel();
    for (const MemoryRef &ref : everyMemory()) {
        const BankKind kind = kindOf(ref);
        const MemoryDataSet &record =
            (kind == BankKind::Bands ? m_bands : m_groups).record(ref.list, ref.slot);
        if (!sameRadio ||
            known.match(kind, ref.list, ref.slot, record) != RadioKnownState::Match::Same)
            refs.append(ref);
    }
    return refs;
}

void CompareFlow::menuWriteChanges()
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning() || m_gate.isAsking() ||
        (m_compareDialog && m_compareDialog->isVisible())) {
        m_controls->refuseDuringTransfer();
        return;
    }
    // Both read the radio or write it: with none there, nothing is asked.
    if (!m_transfer->isConnected()) {
        m_window->statusBar()->showMessage(m_transfer->noRadioMessage());
        return;
    }
    const RadioKnownState &known = m_settings.banks().known();
    const bool sameRadio = known.model() == m_transfer->radioModel();
    int unsure = 0;
    for (const MemoryRef &ref : everyMemory()) {
        const RadioKnownState::Entry *entry = known.find(kindOf(ref), ref.list, ref.slot);
        if (!sameRadio || !entry || entry->learned < m_runStart)
            ++unsure;
    }
    if (unsure == 0) {
        writeChanges();
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                tr("Compare with the radio first?"), QMessageBox::Cancel, m_window);
    box->setObjectName(QStringLiteral("writeChangesQuestion"));
    box->setInformativeText(
        tr("What the radio holds in %n memories is not known, or was learned before memdeck "
           "was started. Comparing reads the radio first, then writes only what differs; "
           "without it, every memory not known to be the same is written.",
           nullptr, unsure));
    QPushButton *compare = box->addButton(tr("&Compare First"), QMessageBox::AcceptRole);
    compare->setObjectName(QStringLiteral("buttonCompareFirst"));
    QPushButton *without =
        box->addButton(tr("Write &Without Comparing"), QMessageBox::DestructiveRole);
    without->setObjectName(QStringLiteral("buttonWriteWithoutComparing"));
    box->setDefaultButton(compare);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    m_gate.asking(box);
    connect(box, &QMessageBox::buttonClicked, this, [this, compare, without](QAbstractButton *b) {
        m_gate.answered();
        if (b == compare)
            startCompare(0, true);
        else if (b == without)
            writeChanges();
    });
    box->open();
}

void CompareFlow::writeChanges()
{
    if (!m_controls || !m_transfer)
        return;
    const QList<MemoryRef> changed = changedMemories();
    const int unchanged = int(everyMemory().size() - changed.size());
    // A band memory stored without a frequency takes whatever the VFOs
    // hold: it is left as the radio has it.
    QList<MemoryRef> refs;
    int withoutFrequency = 0;
    for (const MemoryRef &ref : changed) {
        if (ref.bank == MemoryRef::Bank::Bands && !m_bands.record(ref.list, ref.slot).isStorable())
            ++withoutFrequency;
        else
            refs.append(ref);
    }
    if (refs.isEmpty()) {
        m_window->statusBar()->showMessage(
            withoutFrequency > 0
                ? tr("Nothing was sent: the radio holds the other memories as the tables show "
                     "them, and %n band memories without a frequency are not written.",
                     nullptr, withoutFrequency)
                : tr("The radio holds every memory as the tables show it; nothing was sent."));
        return;
    }
    QString notSent;
    if (withoutFrequency > 0)
        notSent = tr("; %n band memories without a frequency, not sent", nullptr, withoutFrequency);
    m_gate.write(tr("Write changes to the radio"), [this, refs, unchanged, notSent] {
        TransferPlan plan = m_transfer->writeMemoriesPlan(refs);
        QStringList names;
        for (const PlannedMemory &m : std::as_const(plan.memories))
            names << m.name;
        plan.doneMessage = tr("Wrote and checked %1; %n unchanged, not sent", nullptr, unchanged)
                               .arg(names.join(QStringLiteral(", "))) +
                           notSent;
        return plan;
    });
}
