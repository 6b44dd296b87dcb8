// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/RadioActions.h"

#include "memory/model/MemoryName.h"
#include "memory/model/RadioKnownState.h"
#include "memory/store/BankStore.h"
#include "memory/store/Settings.h"
#include "transfer/MemoryTransfer.h"
#include "transfer/WritePreflight.h"
#include "ui/radio/CompareDialog.h"
#include "ui/radio/RadioTrafficWindow.h"
#include "ui/radio/WindowTransfer.h"
#include "ui/radio/WriteEverythingDialog.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/TagScheme.h"
#include "ui/window/WindowNotice.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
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

// Every memory Write Everything writes: the band memories, then channels 00-99.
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

RadioActions::RadioActions(QMainWindow *window, QMenu *beforeMenu, MemoryTables &tables,
                           const MemoryBank &bands, const MemoryBank &groups, Settings &settings)
    : QObject(window), m_window(window), m_tables(tables), m_bands(bands), m_groups(groups),
      m_settings(settings)
{
    buildMenu(beforeMenu);
}

void RadioActions::buildMenu(QMenu *beforeMenu)
{
    auto *menu = new QMenu(tr("&Radio"), m_window);
    menu->setObjectName(QStringLiteral("menuRadio"));
    m_window->menuBar()->insertMenu(beforeMenu->menuAction(), menu);
    m_actionReadEverything = menu->addAction(tr("&Read Everything from Radio"));
    m_actionReadEverything->setObjectName(QStringLiteral("actionReadEverything"));
    m_actionReadEverything->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    connect(m_actionReadEverything, &QAction::triggered, this, &RadioActions::menuReadEverything);
    m_actionWriteEverything = menu->addAction(tr("&Write Everything to Radio\u2026"));
    m_actionWriteEverything->setObjectName(QStringLiteral("actionWriteEverything"));
    m_actionWriteEverything->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    connect(m_actionWriteEverything, &QAction::triggered, this, &RadioActions::menuWriteEverything);
    menu->addSeparator();
    m_actionCompare = menu->addAction(tr("Com&pare with Radio\u2026"));
    m_actionCompare->setObjectName(QStringLiteral("actionCompareWithRadio"));
    m_actionCompare->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(m_actionCompare, &QAction::triggered, this, &RadioActions::menuCompareWithRadio);
    m_actionWriteChanges = menu->addAction(tr("Write C&hanges to Radio"));
    m_actionWriteChanges->setObjectName(QStringLiteral("actionWriteChanges"));
    m_actionWriteChanges->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(m_actionWriteChanges, &QAction::triggered, this, &RadioActions::menuWriteChanges);
    menu->addSeparator();
    m_actionCancelTransfer = menu->addAction(tr("&Cancel Transfer"));
    m_actionCancelTransfer->setObjectName(QStringLiteral("actionCancelTransfer"));
    m_actionCancelTransfer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period));
    m_actionCancelTransfer->setEnabled(false);
    connect(m_actionCancelTransfer, &QAction::triggered, this, [this] {
        if (m_controls)
            m_controls->cancel();
    });
}

void RadioActions::addTrafficItem(QMenu *windowMenu, TrafficLog &traffic, FilePanels &panels)
{
    m_traffic = &traffic;
    m_panels = &panels;
    auto *item = new QAction(tr("Radio &Traffic"), m_window);
    item->setObjectName(QStringLiteral("actionRadioTraffic"));
    // Ctrl+Alt+T opens a terminal on many desktops.
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    windowMenu->addAction(item);
    connect(item, &QAction::triggered, this, &RadioActions::menuRadioTraffic);
}

void RadioActions::menuRadioTraffic()
{
    if (!m_traffic)
        return;
    if (!m_trafficWindow)
        m_trafficWindow = new RadioTrafficWindow(m_traffic, m_panels, m_window);
    m_trafficWindow->show();
    m_trafficWindow->raise();
    m_trafficWindow->activateWindow();
}

RadioTrafficWindow *RadioActions::trafficWindow() const
{
    return m_trafficWindow;
}

QList<QAction *> RadioActions::waitingActions() const
{
    return {m_actionReadEverything, m_actionWriteEverything, m_actionCompare, m_actionWriteChanges};
}

void RadioActions::setTransfer(MemoryTransfer *transfer)
{
    m_transfer = transfer;
    connect(&m_transfer->runner(), &TransferRunner::memoryReported, this,
            &RadioActions::memoryReported);
}

void RadioActions::memoryReported(const MemoryRef &ref, const MemoryDataSet &radio)
{
    m_settings.banks().known().learn(m_transfer->radioModel(), kindOf(ref), ref.list, ref.slot,
                                     radio, QDateTime::currentDateTimeUtc());
    m_learned = true;
    if (m_comparing && !m_compared.contains(ref))
        m_compared.append(ref);
}

void RadioActions::run(const QString &title, const std::function<bool()> &operation)
{
    if (m_controls)
        // Read at each start, so a change in Preferences takes effect at once.
        m_controls->run(title, m_settings.preferences(), operation);
}

void RadioActions::runWrite(const QString &title, const TransferPlan &plan,
                            const std::function<bool()> &operation)
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning() || m_writeQuestion) {
        m_controls->refuseDuringTransfer();
        return;
    }
    const WritePreflight check = WritePreflight::check(plan, m_bands, m_groups);
    if (check.isRefused()) {
        const int more = int(check.refusals.size()) - 1;
        m_controls->refuse(
            more > 0 ? tr("Nothing was sent to the radio. %1 (and %n more)", nullptr, more)
                           .arg(check.refusals.first())
                     : tr("Nothing was sent to the radio. %1").arg(check.refusals.first()));
        WindowNotice::open(m_window, QStringLiteral("writeRefused"),
                           tr("Nothing was sent to the radio."),
                           tr("These memories cannot be stored as they are:\n\n%1\n\nCorrect "
                              "them and write again.")
                               .arg(check.refusals.join(QLatin1Char('\n'))));
        return;
    }
    if (check.questions.isEmpty()) {
        run(title, operation);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                tr("Write memories the radio may not store as shown?"),
                                QMessageBox::Cancel, m_window);
    box->setObjectName(QStringLiteral("writeQuestion"));
    box->setInformativeText(check.questions.join(QLatin1Char('\n')));
    box->addButton(tr("Write"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    m_writeQuestion = box;
    connect(box, &QMessageBox::buttonClicked, this,
            [this, box, title, operation](QAbstractButton *b) {
                // Answered: the next write may ask again before the box is gone.
                m_writeQuestion = nullptr;
                if (box->buttonRole(b) == QMessageBox::AcceptRole)
                    run(title, operation);
            });
    box->open();
}

void RadioActions::readBand(int band)
{
    run(tr("Read %1 from the radio").arg(MemoryTransfer::bandName(band)),
        [=] { return m_transfer->readAllBand(band); });
}

void RadioActions::writeBand(int band)
{
    runWrite(tr("Write %1").arg(MemoryTransfer::bandName(band)),
             TransferPlanner::writeAllBand(m_bands, band, false),
             [=] { return m_transfer->writeAllBand(band); });
}

void RadioActions::readGroup(int group)
{
    run(tr("Read %1 from the radio").arg(groupName(group)),
        [=] { return m_transfer->readGpGroup(group); });
}

void RadioActions::writeGroup(int group)
{
    runWrite(tr("Write %1").arg(groupName(group)),
             TransferPlanner::writeGpGroup(m_groups, group, false),
             [=] { return m_transfer->writeGpGroup(group); });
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
        runWrite(tr("Write %1").arg(name), TransferPlanner::writeBandMem(m_bands, list, row, false),
                 [=] { return m_transfer->writeBandMem(list, row); });
    } else {
        // The transfer redisplays the row's table when it ends.
        const qint64 channel = MemoryBank::GroupSlots * list + row;
        runWrite(tr("Write %1").arg(name),
                 TransferPlanner::writeGpMem(m_groups, list, row, channel, false),
                 [=] { return m_transfer->writeGpMem(list, row, channel); });
    }
}

void RadioActions::menuReadEverything()
{
    run(tr("Read everything from the radio"), [this] { return m_transfer->readEverything(); });
}

void RadioActions::menuWriteEverything()
{
    if (!m_controls)
        return;
    if (m_controls->isRunning() || m_writeDialog) {
        m_controls->refuseDuringTransfer();
        return;
    }
    const TransferPlan plan = TransferPlanner::writeEverything(m_bands, m_groups, false);
    // A memory that cannot be written is told before the question.
    if (WritePreflight::check(plan, m_bands, m_groups).isRefused()) {
        runWrite(QString(), plan, [] { return false; });
        return;
    }
    const int memories = int(plan.memories.size());
    auto *dialog = new WriteEverythingDialog(memories, m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    m_writeDialog = dialog;
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        const WriteEverythingDialog::Choice choice = dialog->choice();
        if (!choice.write)
            return;
        runWrite(tr("Write everything to the radio"),
                 TransferPlanner::writeEverything(m_bands, m_groups, false, choice.readFirst),
                 [this, choice] { return m_transfer->writeEverything(choice.readFirst); });
    });
    dialog->open();
}

void RadioActions::transferStarted()
{
    m_learned = false;
    m_actionCancelTransfer->setEnabled(true);
    // Marks say what the last write left; a new one starts clean.
    if (m_transfer->runner().plan().writes())
        m_tables.clearRowMarks();
}

void RadioActions::forgetUncertainStores()
{
    // A memory stored and not read back, or read back differently, may hold
    // anything now: what was known of it before is no longer so.
    const TransferResult &result = m_transfer->lastResult();
    for (const PlannedMemory &m : m_transfer->runner().plan().memories) {
        if (!m.write ||
            (m.ref.bank != MemoryRef::Bank::Bands && m.ref.bank != MemoryRef::Bank::Groups))
            continue;
        if (result.storedUnchecked.contains(m.name) || result.failedChecks.contains(m.ref) ||
            result.stoppedInside == m.ref) {
            m_settings.banks().known().forget(kindOf(m.ref), m.ref.list, m.ref.slot);
            m_learned = true;
        }
    }
}

void RadioActions::transferFinished()
{
    m_actionCancelTransfer->setEnabled(false);
    forgetUncertainStores();
    if (std::exchange(m_learned, false))
        emit knownStateChanged();
    // Rows whose memory did not read back as written.
    for (const MemoryRef &ref : m_transfer->lastResult().failedChecks) {
        const int tag = ref.bank == MemoryRef::Bank::Bands ? TagScheme::bandTable(ref.list)
                                                           : TagScheme::groupTable(ref.list);
        m_tables.markRow(tag, ref.slot,
                         tr("The radio did not read back what was written here, even after a "
                            "second write."));
    }
    // The row whose store the transfer stopped inside.
    const MemoryRef &stopped = m_transfer->lastResult().stoppedInside;
    if (stopped.bank == MemoryRef::Bank::Bands || stopped.bank == MemoryRef::Bank::Groups) {
        const int tag = stopped.bank == MemoryRef::Bank::Bands
                            ? TagScheme::bandTable(stopped.list)
                            : TagScheme::groupTable(stopped.list);
        m_tables.markRow(tag, stopped.slot,
                         tr("The transfer stopped while storing or checking this memory: the "
                            "radio may hold anything here. Write it again."));
    }
    if (std::exchange(m_comparing, false)) {
        const bool thenWrite = std::exchange(m_writeAfterCompare, false);
        // Shown, or written, once every part has seen the transfer end.
        if (m_transfer->lastResult().outcome == TransferOutcome::Done)
            QTimer::singleShot(
                0, this, thenWrite ? &RadioActions::writeChanges : &RadioActions::showComparison);
    }
}

// --- Compare with Radio, Write Changes ------------------------------------

void RadioActions::menuCompareWithRadio()
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning() || (m_compareDialog && m_compareDialog->isVisible()) ||
        m_writeQuestion) {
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
    m_writeQuestion = box;
    connect(box, &QMessageBox::buttonClicked, this, [this, one, all, tag](QAbstractButton *b) {
        m_writeQuestion = nullptr;
        if (b == one)
            compareWithRadio(tag);
        else if (b == all)
            compareWithRadio(0);
    });
    box->open();
}

void RadioActions::compareWithRadio(int tableTag)
{
    startCompare(tableTag, false);
}

void RadioActions::compareMemory(int tableTag, int row)
{
    const int list = TagScheme::listOfTable(tableTag);
    const MemoryRef ref{TagScheme::isBandTable(tableTag) ? MemoryRef::Bank::Bands
                                                         : MemoryRef::Bank::Groups,
                        list, row};
    startComparing(
        MemoryName::shown(MemoryTables::bankOfTable(tableTag), list, row),
        [this, ref] { return m_transfer->compareMemory(ref); }, false);
}

void RadioActions::startCompare(int tableTag, bool thenWriteChanges)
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

void RadioActions::startComparing(const QString &what, const std::function<bool()> &operation,
                                  bool thenWriteChanges)
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning()) {
        m_controls->refuseDuringTransfer();
        return;
    }
    m_comparedWhat = what;
    m_compared.clear();
    m_comparing = true;
    m_writeAfterCompare = thenWriteChanges;
    run(tr("Compare %1 with the radio").arg(m_comparedWhat), [this, operation] {
        const bool started = operation();
        // Refused: there is nothing to show.
        if (!started)
            m_comparing = m_writeAfterCompare = false;
        return started;
    });
    if (!m_controls->isRunning())
        m_comparing = m_writeAfterCompare = false;
}

void RadioActions::showComparison()
{
    const RadioKnownState &known = m_settings.banks().known();
    QList<ComparedMemory> differing;
    int agreeing = 0;
    for (const MemoryRef &ref : std::as_const(m_compared)) {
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

void RadioActions::comparisonChosen(int action, const QList<ComparedMemory> &memories)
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
    const TransferPlan plan = TransferPlanner::writeMemories(m_bands, m_groups, refs, true);
    runWrite(tr("Write to the radio"), plan, [this, plan] { return m_transfer->run(plan); });
}

QList<MemoryRef> RadioActions::changedMemories() const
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

void RadioActions::menuWriteChanges()
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning() || m_writeQuestion ||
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
    m_writeQuestion = box;
    connect(box, &QMessageBox::buttonClicked, this, [this, compare, without](QAbstractButton *b) {
        m_writeQuestion = nullptr;
        if (b == compare)
            startCompare(0, true);
        else if (b == without)
            writeChanges();
    });
    box->open();
}

void RadioActions::writeChanges()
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
    TransferPlan plan = TransferPlanner::writeMemories(m_bands, m_groups, refs, true);
    QStringList names;
    for (const PlannedMemory &m : std::as_const(plan.memories))
        names << m.name;
    plan.doneMessage = tr("Wrote and checked %1; %n unchanged, not sent", nullptr, unchanged)
                           .arg(names.join(QStringLiteral(", "))) +
                       notSent;
    runWrite(tr("Write changes to the radio"), plan,
             [this, plan] { return m_transfer->run(plan); });
}
