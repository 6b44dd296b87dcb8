// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/CompareDialog.h"

#include "ui_CompareDialog.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <algorithm>

CompareDialog::CompareDialog(const QString &what, const QList<ComparedMemory> &differing,
                             int agreeing, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::CompareDialog>()), m_model(new ComparisonModel(this))
{
    ui->setupUi(this);
    m_model->setMemories(differing);
    ui->tableDiffering->setModel(m_model);
    // Each memory's values on one line, the name as wide as it needs.
    QHeaderView *header = ui->tableDiffering->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);
    const QString summary =
        differing.isEmpty()
            ? tr("Compared %1: the radio holds every memory as the tables show it (%n agree).",
                 nullptr, agreeing)
                  .arg(what)
            : tr("Compared %1: %n memories agree with the radio; these differ.", nullptr, agreeing)
                  .arg(what);
    ui->labelSummary->setText(summary);
    setAccessibleDescription(summary);
    ui->tableDiffering->setVisible(!differing.isEmpty());

    m_take = ui->buttonBox->addButton(tr("&Take from Radio"), QDialogButtonBox::ActionRole);
    m_take->setObjectName(QStringLiteral("buttonTakeFromRadio"));
    // Named as labelled, for voice control; what it does is the description.
    m_take->setAccessibleName(tr("Take from Radio"));
    m_take->setAccessibleDescription(
        tr("Take the selected memories from the radio into the tables"));
    m_take->setToolTip(m_take->accessibleDescription());
    m_write = ui->buttonBox->addButton(tr("&Write to Radio"), QDialogButtonBox::ActionRole);
    m_write->setObjectName(QStringLiteral("buttonWriteToRadio"));
    m_write->setAccessibleName(tr("Write to Radio"));
    m_write->setAccessibleDescription(tr("Write the selected memories to the radio"));
    m_write->setToolTip(m_write->accessibleDescription());
    QPushButton *close = ui->buttonBox->button(QDialogButtonBox::Close);
    close->setAccessibleName(tr("Close"));
    close->setDefault(true);
    connect(m_take, &QPushButton::clicked, this, [this] { choose(Choice::Action::TakeFromRadio); });
    connect(m_write, &QPushButton::clicked, this, [this] { choose(Choice::Action::WriteToRadio); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->tableDiffering->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CompareDialog::selectionChanged);
    // Everything that differs is selected to begin with.
    if (!differing.isEmpty())
        ui->tableDiffering->selectAll();
    selectionChanged();
}

CompareDialog::~CompareDialog() = default;

QTableView *CompareDialog::table() const
{
    return ui->tableDiffering;
}

void CompareDialog::selectionChanged()
{
    const bool any = ui->tableDiffering->selectionModel()->hasSelection();
    m_take->setEnabled(any);
    m_write->setEnabled(any);
}

void CompareDialog::choose(Choice::Action action)
{
    QList<int> rows;
    const QModelIndexList selected = ui->tableDiffering->selectionModel()->selectedRows();
    for (const QModelIndex &index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    m_choice.action = action;
    m_choice.memories.clear();
    for (int row : std::as_const(rows))
        m_choice.memories << m_model->memories().at(row);
    accept();
}
