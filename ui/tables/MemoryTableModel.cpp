// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/MemoryTableModel.h"

#include "memory/model/FrequencyPolicy.h"
#include "memory/model/FrequencyText.h"
#include "memory/model/MemoryCells.h"
#include "memory/model/ModeName.h"
#include "ui/tables/MemoryTableDataSource.h"
#include "ui/tables/RowDrag.h"
#include "ui/tables/TagScheme.h"

#include <QColor>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
enum Column
{
    FrequencyA,
    ModeA,
    FrequencyB,
    ModeB,
    Split,
    Name,
    ReadVfo,
    WriteTrx,
    ColumnCount
};
} // namespace

MemoryTableModel::MemoryTableModel(MemoryTableDataSource &source, int tag, QObject *parent)
    : QAbstractTableModel(parent), m_source(source), m_tag(tag),
      m_rows(int(source.numberOfRowsInTableView(tag)))
{
}

const QStringList &MemoryTableModel::columnIds()
{
    static const QStringList ids{
        QStringLiteral("frequencyA"), QStringLiteral("modeA"),    QStringLiteral("frequencyB"),
        QStringLiteral("modeB"),      QStringLiteral("split"),    QStringLiteral("name"),
        QStringLiteral("readVfo"),    QStringLiteral("writeTrx"),
    };
    return ids;
}

// The same names as files and the clipboard use.
const QStringList &MemoryTableModel::modeNames()
{
    return ModeName::names();
}

bool MemoryTableModel::parseFrequency(const QString &text, double *kHz)
{
    const QString t = text.trimmed();
    // Digits and one mark only: a cell is in kHz, so a unit is not typed.
    if (t.isEmpty() || std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    // A decimal point or comma, whichever the user's locale has, and no
    // digit groups: "7.040" is 7.04 kHz, which the range check then
    // refuses with a hint, never 7040 kHz by guess.
    double v = 0.0;
    if (!FrequencyText::parse(t, FrequencyText::Unit::kHz, &v, nullptr) || !std::isfinite(v) ||
        v < 0.0)
        return false;
    *kHz = v;
    return true;
}

int MemoryTableModel::columnOf(const QString &columnId) const
{
    return int(columnIds().indexOf(columnId));
}

void MemoryTableModel::reload()
{
    const int rows = int(qMax<qint64>(0, m_source.numberOfRowsInTableView(m_tag)));
    if (rows > m_rows) {
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows(QModelIndex(), rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    reloadRows(0, m_rows - 1);
}

void MemoryTableModel::reloadRows(int first, int last)
{
    first = qMax(first, 0);
    last = qMin(last, m_rows - 1);
    if (first > last)
        return;
    emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
    // The header's marks follow the record.
    emit headerDataChanged(Qt::Vertical, first, last);
}

int MemoryTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_rows;
}

int MemoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool MemoryTableModel::isFrequency(int column) const
{
    return column == FrequencyA || column == FrequencyB;
}

bool MemoryTableModel::isMode(int column) const
{
    return column == ModeA || column == ModeB;
}

bool MemoryTableModel::isButton(int column) const
{
    return column == ReadVfo || column == WriteTrx;
}

QString MemoryTableModel::rowLabel(int row) const
{
    if (TagScheme::isBandTable(m_tag))
        return QStringLiteral("M%1").arg(row + 1);
    return QStringLiteral("%1").arg(10 * TagScheme::groupOfTable(m_tag) + row, 2, 10,
                                    QLatin1Char('0'));
}

QVariant MemoryTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const int col = index.column();
    const QString &id = columnIds().at(col);

    const auto mark = m_marks.constFind(index.row());
    if (mark != m_marks.constEnd()) {
        if (role == Qt::BackgroundRole)
            return QColor(255, 214, 214);
        // Dark on the pale red, whatever the theme's text colour.
        if (role == Qt::ForegroundRole && !isButton(col))
            return QColor(Qt::black);
        if ((role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) && !isButton(col))
            return *mark;
    }
    if (role == Qt::BackgroundRole || role == Qt::ToolTipRole ||
        role == Qt::AccessibleDescriptionRole) {
        const QString doubt = policyMark(index.row());
        if (!doubt.isEmpty() && !isButton(col))
            return role == Qt::BackgroundRole ? QVariant(QColor(255, 240, 200)) : QVariant(doubt);
    }
    if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
        if (col == ReadVfo)
            return tr("Take the radio's current VFOs into %1").arg(rowLabel(index.row()));
        if (col == WriteTrx)
            return tr("Store %1 into the radio").arg(rowLabel(index.row()));
        if (col == Name && role == Qt::ToolTipRole)
            return nameTip();
        return QVariant();
    }

    const bool wantText = role == Qt::DisplayRole || role == Qt::AccessibleTextRole;
    if (!wantText && role != Qt::EditRole && role != Qt::CheckStateRole &&
        role != Qt::TextAlignmentRole)
        return QVariant();

    if (isButton(col)) {
        if (!wantText)
            return QVariant();
        // "Read" and "Write" on the group buttons move whole memories.
        return col == ReadVfo ? tr("Take VFOs") : tr("Write");
    }

    const QVariant value = m_source.objectValueForTableColumn(m_tag, id, index.row());

    if (isFrequency(col)) {
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::CheckStateRole)
            return QVariant();
        if (value.typeId() == QMetaType::QString)
            return value; // shown blank
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.toDouble(), 'f', 3);
    }
    if (col == Split) {
        if (role == Qt::CheckStateRole)
            return value.toBool() ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::AccessibleTextRole)
            return value.toBool() ? tr("Split on") : tr("Split off");
        return QVariant();
    }
    if (col == Name) {
        if (role == Qt::CheckStateRole || role == Qt::TextAlignmentRole)
            return QVariant();
        return value.toString();
    }
    if (isMode(col)) {
        if (role == Qt::CheckStateRole || role == Qt::TextAlignmentRole)
            return QVariant();
        if (role == Qt::EditRole)
            return value.toLongLong();
        // A VFO without a frequency shows no mode: a memory never read holds
        // mode 0, which would read as "CW". Files and the record keep it.
        const QVariant frequency = m_source.objectValueForTableColumn(
            m_tag, col == ModeA ? QStringLiteral("frequencyA") : QStringLiteral("frequencyB"),
            index.row());
        if (frequency.typeId() == QMetaType::QString || frequency.toDouble() < 1.0)
            return QString();
        return ModeName::text(value.toLongLong());
    }
    return QVariant();
}

QString MemoryTableModel::nameTip()
{
    return tr("Your name for this memory, up to %1 characters. It is kept on this computer "
              "and in memdeck's CSV files and backups; it is never sent to the radio, which "
              "has no place for it.")
        .arg(MemoryCells::NameLength);
}

QString MemoryTableModel::policyMark(int row) const
{
    MemoryDataSet r;
    r.setFrequencyA(
        m_source.objectValueForTableColumn(m_tag, QStringLiteral("frequencyA"), row).toDouble());
    r.setFrequencyB(
        m_source.objectValueForTableColumn(m_tag, QStringLiteral("frequencyB"), row).toDouble());
    r.setModeA(
        m_source.objectValueForTableColumn(m_tag, QStringLiteral("modeA"), row).toLongLong());
    r.setModeB(
        m_source.objectValueForTableColumn(m_tag, QStringLiteral("modeB"), row).toLongLong());
    // A blank cell shows no frequency, whatever the record holds.
    if (r.frequencyA() < 1.0)
        return QString();
    const BankKind bank = TagScheme::isBandTable(m_tag) ? BankKind::Bands : BankKind::Groups;
    const QList<FrequencyPolicy::Finding> findings =
        FrequencyPolicy::check(bank, TagScheme::listOfTable(m_tag), r, FrequencyPolicy::Use::Entry);
    QStringList reasons;
    for (const FrequencyPolicy::Finding &f : findings)
        reasons.append(f.reason);
    return reasons.join(QLatin1Char('\n'));
}

void MemoryTableModel::setRowMark(int row, const QString &why)
{
    if (why.isEmpty())
        m_marks.remove(row);
    else
        m_marks.insert(row, why);
    if (row >= 0 && row < m_rows) {
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
        emit headerDataChanged(Qt::Vertical, row, row);
    }
}

void MemoryTableModel::clearRowMarks()
{
    const QList<int> rows = m_marks.keys();
    m_marks.clear();
    for (int row : rows) {
        if (row >= 0 && row < m_rows)
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
}

QVariant MemoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount())
            return QVariant();
        if (role == Qt::DisplayRole) {
            QString label = rowLabel(section);
            switch (m_source.radioMark(m_tag, section).kind) {
            case MemoryTableDataSource::RadioMark::Kind::Differs:
                label += QStringLiteral(" \u25cf");
                break;
            case MemoryTableDataSource::RadioMark::Kind::Unknown:
                label += QStringLiteral(" ?");
                break;
            case MemoryTableDataSource::RadioMark::Kind::None:
                break;
            }
            if (m_marks.contains(section) || !policyMark(section).isEmpty())
                label += QStringLiteral(" \u26a0");
            return label;
        }
        if (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole) {
            QStringList tips;
            tips << m_source.radioMark(m_tag, section).tip << m_marks.value(section);
            if (!m_marks.contains(section))
                tips << policyMark(section);
            tips.removeAll(QString());
            return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
        }
        return QVariant();
    }
    if (section < 0 || section >= ColumnCount)
        return QVariant();
    if (role == ColumnIdRole)
        return columnIds().at(section);
    if (role == Qt::ToolTipRole && section == Name)
        return nameTip();
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case FrequencyA:
        return tr("VFO A kHz");
    case ModeA:
        return tr("Mode A");
    case FrequencyB:
        return tr("VFO B kHz");
    case ModeB:
        return tr("Mode B");
    case Split:
        return tr("Split");
    case Name:
        return tr("Name");
    case ReadVfo:
        return tr("From VFO");
    case WriteTrx:
        return tr("To radio");
    default:
        return QVariant();
    }
}

Qt::ItemFlags MemoryTableModel::flags(const QModelIndex &index) const
{
    // Rows are dropped between rows, never onto a cell.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    const int col = index.column();
    if (col == Split)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
               Qt::ItemIsDragEnabled;
    if (isButton(col))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QStringList MemoryTableModel::mimeTypes() const
{
    return {RowDrag::mimeType()};
}

QMimeData *MemoryTableModel::mimeData(const QModelIndexList &indexes) const
{
    QList<int> rows;
    for (const QModelIndex &index : indexes) {
        if (index.isValid() && !rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows.isEmpty() ? nullptr : m_source.rowsMimeData(m_tag, rows);
}

bool MemoryTableModel::canDropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                       int column, const QModelIndex &parent) const
{
    Q_UNUSED(row);
    Q_UNUSED(column);
    return action == Qt::MoveAction && !parent.isValid() && m_source.canDropRows(data, m_tag);
}

bool MemoryTableModel::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                    int column, const QModelIndex &parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Below the last row, or on the empty part of the table: at the end.
    return m_source.dropRows(data, m_tag, row < 0 ? rowCount() : row);
}

bool MemoryTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !value.isValid())
        return false;
    const int col = index.column();
    const int row = index.row();
    const QString &id = columnIds().at(col);

    if (isButton(col)) {
        // The controller runs the transfer and reloads the table itself.
        m_source.setObjectValue(m_tag, QVariant(true), id, row);
        return true;
    }

    QVariant stored;
    if (col == Split) {
        if (role != Qt::CheckStateRole && role != Qt::EditRole)
            return false;
        stored = role == Qt::CheckStateRole ? QVariant(value.value<Qt::CheckState>() == Qt::Checked)
                                            : QVariant(value.toBool());
    } else if (role != Qt::EditRole) {
        return false;
    } else if (col == Name) {
        const QString name = value.toString().trimmed();
        QString reason;
        if (!MemoryCells::checkName(name, &reason)) {
            emit editRefused(tr("%1: the name was not taken: %2.").arg(rowLabel(row), reason));
            return false;
        }
        stored = name;
    } else if (isFrequency(col)) {
        const QString text = value.toString();
        const QVariant shown = data(index, Qt::EditRole);
        // Leaving a blank cell without typing anything is not an edit.
        if (text.trimmed().isEmpty() && shown.toString().isEmpty())
            return false;
        double kHz = 0.0;
        if (!parseFrequency(text, &kHz)) {
            emit editRefused(
                tr("%1 %2: \"%3\" is not a frequency. Type kHz as a number of 0 "
                   "or more (0 clears it), e.g. 7040.000.")
                    .arg(rowLabel(row), col == FrequencyA ? tr("VFO A") : tr("VFO B"), text));
            return false;
        }
        stored = kHz;
    } else {
        bool ok = false;
        const qlonglong mode = value.toLongLong(&ok);
        if (!ok) {
            emit editRefused(tr("%1: \"%2\" is not a mode.").arg(rowLabel(row), value.toString()));
            return false;
        }
        stored = mode;
    }

    m_source.setObjectValue(m_tag, stored, id, row);
    // A frequency B cell is blank or not depending on frequency A, so the
    // whole row is redrawn.
    emit dataChanged(this->index(row, 0), this->index(row, ColumnCount - 1));
    return true;
}
