// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/MemoryTables.h"

#include "memory/model/FrequencyPolicy.h"
#include "memory/model/FrequencyText.h"
#include "memory/model/MemoryName.h"
#include "memory/model/ModeName.h"
#include "memory/model/RadioKnownState.h"
#include "transfer/MemoryTransfer.h"
#include "ui/tables/EditMenuActions.h"
#include "ui/tables/MemoryClipboard.h"
#include "ui/tables/MemoryDelegates.h"
#include "ui/tables/MemoryTableModel.h"
#include "ui/tables/RowDrag.h"
#include "ui/tables/TagScheme.h"

#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QMap>
#include <QMimeData>
#include <QStackedWidget>
#include <QTableView>
#include <algorithm>

MemoryTables::MemoryTables(MemoryBank &bands, MemoryBank &groups, QObject *parent)
    : QObject(parent), m_bands(bands), m_groups(groups)
{
}

MemoryTables::~MemoryTables()
{
    // The models ask this object for their cells; detach them from views
    // that may outlive it.
    for (QTableView *view : std::as_const(m_views))
        view->setModel(nullptr);
}

namespace {

// Whether `view` is on the current page of every tab or stack above it,
// that is, shown when its window is.
bool onCurrentPages(const QWidget *view)
{
    for (const QWidget *w = view; w && !w->isWindow(); w = w->parentWidget()) {
        const auto *stack = qobject_cast<const QStackedWidget *>(w->parentWidget());
        if (stack && stack->currentWidget() != w)
            return false;
    }
    return true;
}

} // namespace

void MemoryTables::attachAll(QWidget *content)
{
    const auto views = content->findChildren<QTableView *>();
    QList<std::pair<QTableView *, int>> later;
    for (QTableView *view : views) {
        const QVariant tag = view->property("tag");
        if (!tag.isValid())
            continue;
        const int t = tag.toInt();
        // Set with the page, not with the model: a transfer that is running
        // when the page is built turns them off until it ends, and a model
        // attached later must not turn them back on.
        view->setEditTriggers(editTriggers());
        QSize &size = TagScheme::isBandTable(t) ? m_bandSize : m_groupSize;
        if (onCurrentPages(view) || !size.isValid()) {
            attach(view, t);
            size = QSize(view->minimumWidth(), view->minimumHeight());
        } else {
            later.append({view, t});
        }
    }
    for (const auto &[view, tag] : std::as_const(later)) {
        if (m_views.contains(tag))
            continue; // a second view with the tag: only the first is ever used
        // Sized as the built ones of its kind, so layouts see no difference.
        const QSize &size = TagScheme::isBandTable(tag) ? m_bandSize : m_groupSize;
        view->setMinimumWidth(size.width());
        view->setMinimumHeight(size.height());
        view->setTabKeyNavigation(false);
        view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        m_views.insert(tag, view);
        m_unbuilt.insert(view, tag);
        view->installEventFilter(this);
    }
}

QAbstractItemView::EditTriggers MemoryTables::editTriggers()
{
    return QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked;
}

bool MemoryTables::isBuilt(int tag) const
{
    QTableView *view = m_views.value(tag);
    return view && !m_unbuilt.contains(view);
}

void MemoryTables::build(QTableView *view) const
{
    const auto it = m_unbuilt.find(view);
    if (it == m_unbuilt.end())
        return;
    const int tag = it.value();
    m_unbuilt.erase(it);
    // Building is no change of the banks: a const caller may ask for it.
    const_cast<MemoryTables *>(this)->attach(view, tag);
}

void MemoryTables::attach(QTableView *view, int tag)
{
    auto *model = new MemoryTableModel(*this, tag, view);
    connect(model, &MemoryTableModel::editRefused, this, &MemoryTables::editRefused);
    view->setModel(model);
    auto *modes = new ModeDelegate(view);
    auto *buttons = new ButtonDelegate(view);
    const QStringList &ids = MemoryTableModel::columnIds();
    for (int c = 0; c < ids.size(); ++c) {
        const QString &id = ids.at(c);
        if (id.startsWith(QLatin1String("mode")))
            view->setItemDelegateForColumn(c, modes);
        else if (id == QLatin1String("readVfo") || id == QLatin1String("writeTrx"))
            view->setItemDelegateForColumn(c, buttons);
    }
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab leaves the table for the next control; the arrow keys move
    // between cells.
    view->setTabKeyNavigation(false);
    view->installEventFilter(this);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->setAlternatingRowColors(true);
    // A small screen gets a scroll bar rather than rows out of reach; the
    // columns always fit the width (see sizeTable).
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    sizeTable(view, model);
    // The first view with a tag is the one found by it.
    if (!m_views.contains(tag))
        m_views.insert(tag, view);
}

void MemoryTables::sizeTable(QTableView *view, const MemoryTableModel *model)
{
    const QStringList &ids = MemoryTableModel::columnIds();
    QHeaderView *h = view->horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Stretch);
    // The check box and the row buttons take what they need (a caption may
    // be longer in another language); the value columns share the rest.
    for (const char *id : {"split", "readVfo", "writeTrx"})
        h->setSectionResizeMode(model->columnOf(QLatin1String(id)), QHeaderView::ResizeToContents);
    // Wide enough for "14060.000", "DATA AFSK A" and the button captions.
    const QFontMetrics fm = view->fontMetrics();
    int width = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString widest = model->headerData(c, Qt::Horizontal).toString();
        const QString sample =
            ids.at(c).startsWith(QLatin1String("frequency")) ? QStringLiteral("000000.000")
            : ids.at(c).startsWith(QLatin1String("mode"))    ? QStringLiteral("DATA AFSK A")
            : model->rowCount() > 0                          ? model->index(0, c).data().toString()
                                                             : widest;
        width += qMax(fm.horizontalAdvance(widest), fm.horizontalAdvance(sample)) + 28;
    }
    QHeaderView *v = view->verticalHeader();
    v->setSectionResizeMode(QHeaderView::Fixed);
    v->setDefaultSectionSize(fm.height() + 8);
    view->setMinimumWidth(width + fm.horizontalAdvance(QStringLiteral("000")) + 16 +
                          2 * view->frameWidth());
    // Where there is room the table shows all its rows (its size hint
    // follows its contents); on a small screen it keeps two and scrolls.
    view->setMinimumHeight(h->sizeHint().height() + MinimumRows * v->defaultSectionSize() +
                           2 * view->frameWidth());
}

void MemoryTables::setBanksExist(bool exist)
{
    m_banksExist = exist;
}

QTableView *MemoryTables::tableWithTag(int tag) const
{
    if (!m_views.contains(tag) && m_buildPage)
        m_buildPage(tag);
    QTableView *view = m_views.value(tag);
    if (view)
        build(view);
    return view;
}

MemoryTableModel *MemoryTables::modelWithTag(int tag) const
{
    QTableView *view = tableWithTag(tag);
    return view ? qobject_cast<MemoryTableModel *>(view->model()) : nullptr;
}

void MemoryTables::reloadTableWithTag(int tag)
{
    // A table not built yet reads the banks as they are when it is.
    if (!isBuilt(tag))
        return;
    if (MemoryTableModel *model = modelWithTag(tag))
        model->reload();
}

void MemoryTables::reloadAll()
{
    for (int band = 0; band < MemoryBank::BandCount; ++band)
        reloadTableWithTag(TagScheme::bandTable(band));
    for (int group = 0; group < TagScheme::GroupTables; ++group)
        reloadTableWithTag(TagScheme::groupTable(group));
}

void MemoryTables::reloadMarks()
{
    // Tables not built yet read the marks when they are.
    for (QTableView *view : std::as_const(m_views))
        if (auto *model = qobject_cast<MemoryTableModel *>(view->model());
            model && model->rowCount() > 0)
            emit model->headerDataChanged(Qt::Vertical, 0, model->rowCount() - 1);
}

void MemoryTables::showChanges(const RecordChanges &changes)
{
    // One redraw per table, from its first changed row to its last.
    QMap<int, std::pair<int, int>> rows;
    for (const RecordChange &change : changes) {
        const int tag = tableOf(change.bank, change.list);
        auto it = rows.find(tag);
        if (it == rows.end())
            rows.insert(tag, {change.slot, change.slot});
        else
            *it = {qMin(it->first, change.slot), qMax(it->second, change.slot)};
    }
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        if (!isBuilt(it.key()))
            continue;
        if (MemoryTableModel *model = modelWithTag(it.key()))
            model->reloadRows(it->first, it->second);
    }
}

int MemoryTables::currentTableTag() const
{
    if (QTableView *view = tableWithTag(m_currentTag); view && view->isVisible())
        return m_currentTag;
    // The last one is on a tab no longer shown: the table shown of the same
    // kind, else the band table shown.
    const auto shown = [this](bool bands) {
        for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
            if (TagScheme::isBandTable(it.key()) == bands && it.value()->isVisible())
                return it.key();
        }
        return 0;
    };
    const bool bands = m_currentTag == 0 || TagScheme::isBandTable(m_currentTag);
    if (const int tag = shown(bands))
        return tag;
    if (const int tag = shown(true))
        return tag;
    return m_views.contains(m_currentTag) ? m_currentTag : TagScheme::bandTable(0);
}

void MemoryTables::setCurrentTableTag(int tag)
{
    m_currentTag = tag;
}

QList<int> MemoryTables::selectedRows(int tag) const
{
    QTableView *view = tableWithTag(tag);
    if (!view || !view->selectionModel())
        return {};
    QList<int> rows;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty() && view->currentIndex().isValid())
        rows.append(view->currentIndex().row());
    return rows;
}

int MemoryTables::firstSelectedRow(int tag) const
{
    const QList<int> rows = selectedRows(tag);
    return rows.isEmpty() ? 0 : rows.first();
}

int MemoryTables::firstSelectedValueColumn(int tag) const
{
    // The value columns and the name come first in a memory table, in the
    // order text lays them out.
    constexpr int valueColumns = 6;
    QTableView *view = tableWithTag(tag);
    if (!view || !view->selectionModel())
        return 0;
    int first = -1;
    const QModelIndexList selected = view->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        if (index.column() < valueColumns && (first < 0 || index.column() < first))
            first = index.column();
    if (first < 0 && view->currentIndex().isValid() && view->currentIndex().column() < valueColumns)
        first = view->currentIndex().column();
    return qMax(first, 0);
}

bool MemoryTables::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const QVariant tag = watched->property("tag");
        if (tag.isValid())
            m_currentTag = tag.toInt();
    }
    // A table not built yet is built when shown, before it is painted; its
    // size was set already.
    if (event->type() == QEvent::Show) {
        if (auto *view = qobject_cast<QTableView *>(watched))
            build(view);
    }
    return QObject::eventFilter(watched, event);
}

QMimeData *MemoryTables::rowsMimeData(int tag, const QList<int> &rows) const
{
    const BankKind kind = bankOfTable(tag);
    const int list = TagScheme::listOfTable(tag);
    QList<TableText::Row> text;
    for (int row : rows) {
        if (!bank(tag).contains(list, row))
            return nullptr;
        const QString name = kind == BankKind::Bands
                                 ? MemoryName::bandMemory(list, row)
                                 : MemoryName::channel(MemoryBank::GroupSlots * list + row);
        text.append({name, bank(tag).record(list, row)});
    }
    // Other programs take the rows as the clipboard has them.
    QMimeData *data = MemoryClipboard::encode(text, EditMenuActions::tableDecimalPoint());
    data->setData(RowDrag::mimeType(), RowDrag::encode({tag, rows}));
    return data;
}

bool MemoryTables::canDropRows(const QMimeData *data, int tag) const
{
    RowDrag::Rows rows;
    if (!RowDrag::decode(data, &rows) || !m_views.contains(rows.tag) || !m_views.contains(tag))
        return false;
    // Channels move between the groups; a band's memories stay in the band.
    if (TagScheme::isBandTable(tag))
        return rows.tag == tag;
    return !TagScheme::isBandTable(rows.tag);
}

bool MemoryTables::dropRows(const QMimeData *data, int tag, int beforeRow)
{
    RowDrag::Rows rows;
    if (!canDropRows(data, tag) || !RowDrag::decode(data, &rows))
        return false;
    emit rowsDropped(rows.tag, rows.rows, tag, beforeRow);
    return true;
}

QString MemoryTables::rowsName(int tag, int first, int last)
{
    return MemoryName::shownRows(bankOfTable(tag), TagScheme::listOfTable(tag), first, last);
}

BankKind MemoryTables::bankOfTable(int tag)
{
    return TagScheme::isBandTable(tag) ? BankKind::Bands : BankKind::Groups;
}

int MemoryTables::tableOf(BankKind bank, int list)
{
    return bank == BankKind::Bands ? TagScheme::bandTable(list) : TagScheme::groupTable(list);
}

const MemoryBank &MemoryTables::bank(int tag) const
{
    return bankOfTable(tag) == BankKind::Bands ? m_bands : m_groups;
}

qint64 MemoryTables::numberOfRowsInTableView(int tag) const
{
    if (!m_banksExist)
        return 0;
    return TagScheme::isBandTable(tag) ? MemoryBank::BandSlots : MemoryBank::GroupSlots;
}

QVariant MemoryTables::objectValueForTableColumn(int tag, const QString &columnId, int row) const
{
    const MemoryBank &b = bank(tag);
    const int list = TagScheme::listOfTable(tag);
    if (!m_banksExist || !b.contains(list, row))
        return QVariant();
    const MemoryDataSet &record = b.record(list, row);
    const bool isFrequency =
        columnId == QLatin1String("frequencyA") || columnId == QLatin1String("frequencyB");
    if (isFrequency && record.frequencyA() < 1.0)
        return QString(QLatin1String(""));
    if (columnId == QLatin1String("frequencyB") && record.frequencyB() < 1.0)
        return QString(QLatin1String(""));
    return record.valueForKey(columnId);
}

void MemoryTables::setObjectValue(int tag, const QVariant &value, const QString &columnId, int row)
{
    const int list = TagScheme::listOfTable(tag);
    if (!value.isValid() || !m_banksExist || !bank(tag).contains(list, row))
        return;
    if (columnId == QLatin1String("readVfo") || columnId == QLatin1String("writeTrx")) {
        emit rowButtonPushed(tag, columnId, row);
        return;
    }
    RecordChange change{bankOfTable(tag), list, row, bank(tag).record(list, row)};
    if (!change.record.setValueForKey(columnId, value) ||
        change.record == bank(tag).record(list, row))
        return;
    // Only the edited cell is judged: a row read from the radio may hold
    // what the policy would not take, and stays editable.
    const QHash<QString, FrequencyPolicy::Field> fields{
        {QStringLiteral("frequencyA"), FrequencyPolicy::Field::FrequencyA},
        {QStringLiteral("modeA"), FrequencyPolicy::Field::ModeA},
        {QStringLiteral("frequencyB"), FrequencyPolicy::Field::FrequencyB},
        {QStringLiteral("modeB"), FrequencyPolicy::Field::ModeB},
    };
    const auto field = fields.constFind(columnId);
    if (field != fields.constEnd()) {
        for (const FrequencyPolicy::Finding &f :
             FrequencyPolicy::check(change.bank, list, change.record, FrequencyPolicy::Use::Edit)) {
            if (f.field != *field || f.level != FrequencyPolicy::Level::Refuse)
                continue;
            QString told = tr("%1: %2.").arg(MemoryName::shown(change.bank, list, row), f.reason);
            const QString hint =
                FrequencyPolicy::localeHint(change.record.valueForKey(columnId).toDouble());
            if (!hint.isEmpty() && (*field == FrequencyPolicy::Field::FrequencyA ||
                                    *field == FrequencyPolicy::Field::FrequencyB))
                told += QLatin1Char(' ') + hint;
            emit editRefused(told + QLatin1Char(' ') + tr("Nothing was changed."));
            return;
        }
    }
    const QString what = MemoryName::shown(change.bank, list, row);
    emit recordEdited(change, columnId == QLatin1String("name") ? tr("Rename %1").arg(what)
                                                                : tr("Edit %1").arg(what));
}

void MemoryTables::markRow(int tag, int row, const QString &why)
{
    if (MemoryTableModel *model = modelWithTag(tag))
        model->setRowMark(row, why);
}

void MemoryTables::clearRowMarks()
{
    for (int band = 0; band < MemoryBank::BandCount; ++band) {
        if (isBuilt(TagScheme::bandTable(band)))
            modelWithTag(TagScheme::bandTable(band))->clearRowMarks();
    }
    for (int group = 0; group < TagScheme::GroupTables; ++group) {
        if (isBuilt(TagScheme::groupTable(group)))
            modelWithTag(TagScheme::groupTable(group))->clearRowMarks();
    }
}

QString MemoryTables::recordText(const MemoryDataSet &r)
{
    if (!r.isStorable())
        return tr("empty");
    const auto vfo = [](double kHz, qint64 mode) {
        // A VFO without a frequency shows no mode, as in the tables.
        QStringList text;
        if (kHz < 1.0)
            return QString();
        text << tr("%1 kHz").arg(FrequencyText::kHzText(kHz));
        if (mode >= 0)
            text << ModeName::text(mode);
        return text.join(QLatin1Char(' '));
    };
    QStringList parts{vfo(r.frequencyA(), r.modeA())};
    const QString b = vfo(r.frequencyB(), r.modeB());
    if (!b.isEmpty())
        parts << tr("B %1").arg(b);
    parts << (r.split() ? tr("split on") : tr("split off"));
    return parts.join(QStringLiteral(", "));
}

MemoryTableDataSource::RadioMark MemoryTables::radioMark(int tag, int row) const
{
    const MemoryBank &b = bank(tag);
    const int list = TagScheme::listOfTable(tag);
    if (!m_known || m_known->model() == RadioKnownState::Model::None || !m_banksExist ||
        !b.contains(list, row))
        return {};
    const BankKind kind = bankOfTable(tag);
    const QString model = RadioKnownState::modelName(m_known->model());
    const RadioKnownState::Model port = m_portModel ? m_portModel() : RadioKnownState::Model::None;
    if (port != RadioKnownState::Model::None && port != m_known->model())
        return {RadioMark::Kind::Unknown,
                tr("Known from a %1, but the radio on the port is a %2: read or compare it to "
                   "know what it holds here.")
                    .arg(model, RadioKnownState::modelName(port))};
    const RadioKnownState::Entry *entry = m_known->find(kind, list, row);
    if (!entry)
        return {RadioMark::Kind::Unknown,
                tr("Not read from the %1 yet: what it holds here is not known.").arg(model)};
    if (RadioKnownState::holds(entry->radio, b.record(list, row)))
        return {};
    return {RadioMark::Kind::Differs,
            tr("Differs from the %1, which holds: %2 (as of %3).")
                .arg(model, recordText(entry->radio),
                     QLocale().toString(entry->learned.toLocalTime(), QLocale::ShortFormat))};
}
