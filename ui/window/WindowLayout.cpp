// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowLayout.h"

#include "memory/store/Settings.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTimer>

void WindowLayout::restore(QMainWindow *window, QSplitter *splitter, const Settings &settings)
{
    // restoreGeometry moves a window that was on a screen no longer there.
    if (!window->restoreGeometry(settings.windowGeometry())) {
        // The size the window was made with, or more when its contents want it.
        QSize size = window->size().expandedTo(window->sizeHint());
        if (const QScreen *screen = window->screen())
            // Room for the frame and title bar, which are not known before
            // the window is shown.
            size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
        window->resize(size);
    }
    if (splitter && !splitter->restoreState(settings.windowSplitter()))
        QTimer::singleShot(0, splitter, [splitter] { firstSplit(splitter); });
}

namespace {

// The table on show in a part of the splitter, or null.
QTableView *tableIn(QWidget *part)
{
    const auto views = part->findChildren<QTableView *>();
    for (QTableView *view : views)
        if (view->isVisible())
            return view;
    return nullptr;
}

// The height `part` needs (at `now`) for its table to show `rows` whole
// rows, or none of them; its minimum when it has no table.
int heightForRows(QWidget *part, int now, int rows)
{
    QTableView *view = tableIn(part);
    if (!view || !view->model())
        return part->minimumSizeHint().height();
    rows = qMin(rows, view->model()->rowCount());
    const int needed = rows * view->verticalHeader()->defaultSectionSize();
    return qMax(part->minimumSizeHint().height(), now + needed - view->viewport()->height());
}

} // namespace

void WindowLayout::firstSplit(QSplitter *splitter)
{
    // Once shown: each bank gets room for FirstRows rows of its table (a
    // band has four), then the bands all they ask for, and the rest goes to
    // the channels. Left to itself the splitter shares a shortage by the
    // parts' hints, which at scale 2 left one and a half rows of channels.
    const QList<int> sizes = splitter->sizes();
    if (sizes.size() != 2)
        return;
    const int total = sizes.at(0) + sizes.at(1);
    const int bands = heightForRows(splitter->widget(0), sizes.at(0), FirstRows);
    const int channels = heightForRows(splitter->widget(1), sizes.at(1), FirstRows);
    // Short of room for both: a whole band still, while the channels keep
    // three rows; else the shortage shared.
    const int fewerChannels = heightForRows(splitter->widget(1), sizes.at(1), ShortRows);
    int first = 0;
    if (bands + channels <= total)
        first = qBound(bands, splitter->widget(0)->sizeHint().height(), total - channels);
    else if (bands + fewerChannels <= total)
        first = bands;
    else
        first = bands * total / qMax(1, bands + channels);
    splitter->setSizes({first, total - first});
}

void WindowLayout::store(const QMainWindow *window, const QSplitter *splitter, Settings &settings)
{
    settings.storeWindowLayout(window->saveGeometry(),
                               splitter ? splitter->saveState() : QByteArray());
}
