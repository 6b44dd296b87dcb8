// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;
class Settings;
class QSplitter;

// The main window's size, place and the split between the two banks, kept
// from one run to the next ("WindowGeometry", "WindowSplitter"). Without a
// stored size the window opens as large as its contents want, but no larger
// than the screen.
namespace WindowLayout {

// Rows of each bank's table the first split shows, when the window has room.
constexpr int FirstRows = 5;
// The channels' rows that a whole band may leave them when room is short.
constexpr int ShortRows = 3;

void restore(QMainWindow *window, QSplitter *splitter, const Settings &settings);
// The split when none is stored, once the window is shown.
void firstSplit(QSplitter *splitter);
void store(const QMainWindow *window, const QSplitter *splitter, Settings &settings);

} // namespace WindowLayout
