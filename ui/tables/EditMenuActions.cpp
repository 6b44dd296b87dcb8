// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/EditMenuActions.h"

#include "memory/model/FrequencyPolicy.h"
#include "memory/model/MemoryCells.h"
#include "memory/model/MemoryName.h"
#include "ui/editing/BankEditor.h"
#include "ui/tables/MemoryClipboard.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/TagScheme.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QTableView>

EditMenuActions::EditMenuActions(const Actions &actions, MemoryTables &tables, BankEditor &editor,
                                 QObject *parent)
    : QObject(parent), m_actions(actions), m_tables(tables), m_editor(editor)
{
    const struct
    {
        QAction *action;
        QKeySequence::StandardKey key;
        void (EditMenuActions::*slot)();
    } wiring[] = {
        {actions.undo, QKeySequence::Undo, &EditMenuActions::undo},
        {actions.redo, QKeySequence::Redo, &EditMenuActions::redo},
        {actions.cut, QKeySequence::Cut, &EditMenuActions::cut},
        {actions.copy, QKeySequence::Copy, &EditMenuActions::copy},
        {actions.paste, QKeySequence::Paste, &EditMenuActions::paste},
        {actions.clear, QKeySequence::Delete, &EditMenuActions::clear},
        {actions.selectAll, QKeySequence::SelectAll, &EditMenuActions::selectAll},
    };
    for (const auto &w : wiring) {
        w.action->setShortcuts(w.key);
        connect(w.action, &QAction::triggered, this, w.slot);
    }
    connect(&m_editor, &BankEditor::stateChanged, this, &EditMenuActions::updateUndoRedo);
    updateUndoRedo();
}

void EditMenuActions::updateUndoRedo()
{
    const QUndoStack &stack = m_editor.undoStack();
    m_actions.undo->setEnabled(m_editor.canUndo());
    m_actions.redo->setEnabled(m_editor.canRedo());
    m_actions.undo->setText(m_editor.canUndo() ? tr("&Undo %1").arg(stack.undoText())
                                               : tr("&Undo"));
    m_actions.redo->setText(m_editor.canRedo() ? tr("&Redo %1").arg(stack.redoText())
                                               : tr("&Redo"));
    // A transfer is changing the banks; copying stays possible.
    for (QAction *change : {m_actions.cut, m_actions.paste, m_actions.clear})
        change->setEnabled(!m_editor.isChangingInPlace());
}

void EditMenuActions::undo()
{
    if (!m_editor.canUndo())
        return;
    const QString what = m_editor.undoStack().undoText();
    m_editor.undo();
    emit message(tr("Undone: %1. Nothing was sent to the radio.").arg(what));
}

void EditMenuActions::redo()
{
    if (!m_editor.canRedo())
        return;
    const QString what = m_editor.undoStack().redoText();
    m_editor.redo();
    emit message(tr("Redone: %1. Nothing was sent to the radio.").arg(what));
}

QList<TableText::Row> EditMenuActions::selectedRows() const
{
    const int tag = m_tables.currentTableTag();
    const BankKind kind = MemoryTables::bankOfTable(tag);
    const int list = TagScheme::listOfTable(tag);
    const MemoryBank &bank = m_editor.bank(kind);
    QList<TableText::Row> rows;
    for (int row : m_tables.selectedRows(tag)) {
        if (!bank.contains(list, row))
            continue;
        const QString name = kind == BankKind::Bands
                                 ? MemoryName::bandMemory(list, row)
                                 : MemoryName::channel(MemoryBank::GroupSlots * list + row);
        rows.append({name, bank.record(list, row)});
    }
    return rows;
}

void EditMenuActions::copy()
{
    const QList<TableText::Row> rows = selectedRows();
    if (rows.isEmpty()) {
        refuse(tr("Select the rows to copy."));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(MemoryClipboard::encode(rows, tableDecimalPoint()));
    emit message(rows.size() == 1 ? tr("Copied 1 row.") : tr("Copied %1 rows.").arg(rows.size()));
}

void EditMenuActions::cut()
{
    const QList<TableText::Row> rows = selectedRows();
    if (rows.isEmpty()) {
        refuse(tr("Select the rows to cut."));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(MemoryClipboard::encode(rows, tableDecimalPoint()));
    clearSelected(tr("Cut"));
}

void EditMenuActions::paste()
{
    pasteFrom(QGuiApplication::clipboard()->mimeData());
}

QChar EditMenuActions::tableDecimalPoint()
{
    // The tables show frequencies in the user's locale.
    const QString point = QLocale().decimalPoint();
    return point == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
}

bool EditMenuActions::pasteFrom(const QMimeData *data)
{
    if (m_editor.isChangingInPlace()) {
        refuse(tr("Nothing was pasted: wait until the transfer has finished."));
        return false;
    }
    const int tag = m_tables.currentTableTag();
    QList<TableText::Row> rows;
    ImportProblem problem;
    TableText::Layout layout;
    if (!MemoryClipboard::decode(data, &rows, &problem, &layout,
                                 m_tables.firstSelectedValueColumn(tag))) {
        refuse(tr("Nothing was pasted. %1").arg(problem.text()));
        return false;
    }
    const BankKind kind = MemoryTables::bankOfTable(tag);
    const int list = TagScheme::listOfTable(tag);
    const MemoryBank &bank = m_editor.bank(kind);
    const int first = m_tables.firstSelectedRow(tag);
    const int room = qMax(0, bank.slotCount() - first);
    const int taken = qMin(int(rows.size()), room);
    if (taken == 0) {
        refuse(tr("Nothing was pasted: no row of the table is left from the selected one on."));
        return false;
    }
    // Only the columns the text carries change; the others keep their values.
    QList<MemoryCells::Field> carried;
    for (const MemoryCells::Column &c : layout.columns)
        carried.append(c.field);
    RecordChanges changes;
    for (int i = 0; i < taken; ++i) {
        MemoryDataSet record = bank.record(list, first + i);
        const MemoryDataSet &v = rows.at(i).values;
        if (carried.contains(MemoryCells::Field::FrequencyA))
            record.setFrequencyA(v.frequencyA());
        if (carried.contains(MemoryCells::Field::ModeA))
            record.setModeA(v.modeA());
        if (carried.contains(MemoryCells::Field::FrequencyB))
            record.setFrequencyB(v.frequencyB());
        if (carried.contains(MemoryCells::Field::ModeB))
            record.setModeB(v.modeB());
        if (carried.contains(MemoryCells::Field::Split))
            record.setSplit(v.split());
        if (carried.contains(MemoryCells::Field::Name))
            record.setName(v.name());
        // What the row would hold is judged, but only for what the paste
        // changes: a value already in the table is not the paste's fault.
        for (const FrequencyPolicy::Finding &f :
             FrequencyPolicy::check(kind, list, record, FrequencyPolicy::Use::Entry)) {
            const MemoryCells::Field field = MemoryCells::fieldOf(f.field);
            const bool noMode = f.field == FrequencyPolicy::Field::ModeA &&
                                carried.contains(MemoryCells::Field::FrequencyA);
            if (f.level != FrequencyPolicy::Level::Refuse || (!carried.contains(field) && !noMode))
                continue;
            ImportProblem p;
            MemoryCells::checkRecord(
                [&](FrequencyPolicy::Field pf) {
                    const MemoryCells::Field wanted = MemoryCells::fieldOf(pf);
                    for (int c = 0; c < layout.columns.size(); ++c)
                        if (layout.columns.at(c).field == wanted)
                            return qMakePair(c, layout.columns.at(c).name);
                    return qMakePair(-1, QString());
                },
                rows.at(i).line, kind, list, record, &p);
            // The finding in hand, whichever came first in the record.
            p.reason = f.reason;
            const double kHz = f.field == FrequencyPolicy::Field::FrequencyA   ? record.frequencyA()
                               : f.field == FrequencyPolicy::Field::FrequencyB ? record.frequencyB()
                                                                               : 0.0;
            const QString hint = FrequencyPolicy::localeHint(kHz);
            if (!hint.isEmpty())
                p.reason += QStringLiteral(". ") + hint;
            refuse(tr("Nothing was pasted. %1 (for %2)")
                       .arg(p.text(), MemoryName::shown(kind, list, first + i)));
            return false;
        }
        changes.append({kind, list, first + i, record});
    }
    const QString where = MemoryTables::rowsName(tag, first, first + taken - 1);
    m_editor.apply(changes, tr("Paste into %1").arg(where));
    QString told = taken == 1 ? tr("Pasted 1 row into %1.").arg(where)
                              : tr("Pasted %1 rows into %2.").arg(taken).arg(where);
    const int leftOut = int(rows.size()) - taken;
    if (leftOut > 0)
        told +=
            QLatin1Char(' ') +
            (leftOut == 1 ? tr("1 row past the end of the table was left out.")
                          : tr("%1 rows past the end of the table were left out.").arg(leftOut));
    emit message(told);
    return true;
}

void EditMenuActions::clear()
{
    clearSelected(tr("Clear"));
}

bool EditMenuActions::clearSelected(const QString &verb)
{
    if (m_editor.isChangingInPlace()) {
        refuse(tr("Wait until the transfer has finished."));
        return false;
    }
    const int tag = m_tables.currentTableTag();
    const QList<int> rows = m_tables.selectedRows(tag);
    if (rows.isEmpty()) {
        refuse(tr("Select the rows to clear."));
        return false;
    }
    const BankKind kind = MemoryTables::bankOfTable(tag);
    const int list = TagScheme::listOfTable(tag);
    RecordChanges changes;
    for (int row : rows) {
        MemoryDataSet record = m_editor.bank(kind).record(list, row);
        record.setEmptyForm();
        // An emptied memory keeps no label of what it held.
        record.setName(QString());
        changes.append({kind, list, row, record});
    }
    const QString where = MemoryTables::rowsName(tag, rows.first(), rows.last());
    m_editor.apply(changes, tr("%1 %2").arg(verb, where));
    emit message(tr("%1 %2.").arg(verb, where));
    return true;
}

void EditMenuActions::selectAll()
{
    if (QTableView *view = m_tables.tableWithTag(m_tables.currentTableTag()))
        view->selectAll();
}

void EditMenuActions::refuse(const QString &why)
{
    emit message(why);
    emit refused();
}
