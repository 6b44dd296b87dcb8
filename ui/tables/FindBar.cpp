// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/FindBar.h"

#include "ui/tables/EditMenuActions.h"
#include "ui/tables/MemoryTableModel.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/TableReveal.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

FindBar::FindBar(MemoryTables &tables, const MemoryBank &bands, const MemoryBank &groups,
                 QWidget *parent)
    : QWidget(parent), m_tables(tables), m_bands(bands), m_groups(groups),
      m_text(new QLineEdit(this)), m_previousButton(new QToolButton(this)),
      m_nextButton(new QToolButton(this)), m_closeButton(new QToolButton(this)),
      m_result(new QLabel(this)), m_find(new QAction(tr("&Find…"), this)),
      m_next(new QAction(tr("Find &Next"), this)),
      m_previous(new QAction(tr("Find Pre&vious"), this))
{
    setObjectName(QStringLiteral("findBar"));
    m_text->setObjectName(QStringLiteral("findText"));
    m_previousButton->setObjectName(QStringLiteral("buttonFindPrevious"));
    m_nextButton->setObjectName(QStringLiteral("buttonFindNext"));
    m_closeButton->setObjectName(QStringLiteral("buttonCloseFind"));
    m_result->setObjectName(QStringLiteral("labelFindResult"));
    m_find->setObjectName(QStringLiteral("actionFind"));
    m_next->setObjectName(QStringLiteral("actionFindNext"));
    m_previous->setObjectName(QStringLiteral("actionFindPrevious"));

    auto *label = new QLabel(tr("F&ind:"), this);
    label->setBuddy(m_text);
    m_text->setPlaceholderText(tr("Frequency (kHz or MHz), mode or name"));
    // The clear button when the bar is first shown (showEvent): its icon
    // loads the icon theme, which the window's first frame does without.
    m_text->setAccessibleName(tr("Find"));
    m_text->setAccessibleDescription(
        tr("Finds a frequency in kHz or MHz, a mode or a name in every table."));
    m_previousButton->setText(tr("Previous"));
    m_previousButton->setAccessibleName(tr("Find previous"));
    m_previousButton->setToolTip(tr("Find Previous (Shift+F3)"));
    m_previousButton->setArrowType(Qt::UpArrow);
    m_nextButton->setText(tr("Next"));
    m_nextButton->setAccessibleName(tr("Find next"));
    m_nextButton->setToolTip(tr("Find Next (F3)"));
    m_nextButton->setArrowType(Qt::DownArrow);
    m_closeButton->setText(tr("Close"));
    m_closeButton->setAccessibleName(tr("Close the find bar"));
    m_closeButton->setToolTip(tr("Close the find bar (Esc)"));
    for (QToolButton *b : {m_previousButton, m_nextButton, m_closeButton}) {
        b->setToolButtonStyle(b == m_closeButton ? Qt::ToolButtonTextOnly
                                                 : Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::TabFocus);
    }
    m_result->setAccessibleName(tr("Find result"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(label);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_previousButton);
    layout->addWidget(m_nextButton);
    layout->addWidget(m_result);
    layout->addStretch();
    layout->addWidget(m_closeButton);

    m_find->setShortcuts(QKeySequence::Find);
    m_next->setShortcuts(QKeySequence::FindNext);
    m_previous->setShortcuts(QKeySequence::FindPrevious);
    m_find->setStatusTip(tr("Finds a frequency, a mode or a name in both banks."));
    connect(m_find, &QAction::triggered, this, &FindBar::open);
    connect(m_next, &QAction::triggered, this, &FindBar::findNext);
    connect(m_previous, &QAction::triggered, this, &FindBar::findPrevious);
    connect(m_nextButton, &QToolButton::clicked, this, &FindBar::findNext);
    connect(m_previousButton, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::hide);
    connect(m_text, &QLineEdit::textChanged, this, &FindBar::search);
    connect(m_text, &QLineEdit::returnPressed, this, &FindBar::findNext);
    hide();
}

void FindBar::addTo(QMenu *menu, QAction *before)
{
    menu->insertActions(before, {m_find, m_next, m_previous});
    menu->insertSeparator(before);
}

void FindBar::showEvent(QShowEvent *event)
{
    if (!m_text->isClearButtonEnabled())
        m_text->setClearButtonEnabled(true);
    QWidget::showEvent(event);
}

void FindBar::open()
{
    show();
    m_text->setFocus(Qt::ShortcutFocusReason);
    m_text->selectAll();
}

QList<MemoryFinder::Hit> FindBar::hits() const
{
    return MemoryFinder(m_text->text(), EditMenuActions::tableDecimalPoint())
        .findAll(m_bands, m_groups);
}

QString FindBar::resultText() const
{
    return m_result->text();
}

void FindBar::search()
{
    m_index = -1;
    if (m_text->text().trimmed().isEmpty()) {
        m_result->clear();
        return;
    }
    step(1);
}

void FindBar::step(int direction)
{
    if (m_text->text().trimmed().isEmpty()) {
        open();
        return;
    }
    const QList<MemoryFinder::Hit> found = hits();
    if (found.isEmpty()) {
        m_index = -1;
        m_result->setText(tr("Not found"));
        emit message(tr("No memory matches “%1”.").arg(m_text->text().trimmed()));
        return;
    }
    // From the match shown last, where it still is among the matches.
    const int at = found.indexOf(m_hit);
    const int from = m_index < 0 ? -1 : (at >= 0 ? at : qMin(m_index, int(found.size()) - 1));
    int next = from < 0 ? (direction > 0 ? 0 : int(found.size()) - 1) : from + direction;
    if (next >= found.size() || next < 0) {
        next = next < 0 ? int(found.size()) - 1 : 0;
        emit message(direction > 0 ? tr("Found again from the first memory.")
                                   : tr("Found again from the last memory."));
    }
    m_index = next;
    m_hit = found.at(next);
    m_result->setText(tr("%1 of %2").arg(next + 1).arg(found.size()));
    showHit(!m_text->hasFocus());
}

void FindBar::showHit(bool focusTable)
{
    // The cell that matched is made current, so the eye lands on it.
    const int column = int(qMax(qsizetype(0), MemoryTableModel::columnIds().indexOf(m_hit.field)));
    TableReveal::show(m_tables, MemoryTables::tableOf(m_hit.bank, m_hit.list), {m_hit.slot}, column,
                      focusTable);
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        if (QTableView *view = m_tables.tableWithTag(m_tables.currentTableTag()))
            view->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(event);
}
