// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class MemoryTables;

// Shows rows to the user: the tab pages holding the table brought forward,
// the rows selected, the first made current and scrolled to, and the table
// given the focus. Moves, drops and Find all end here.
namespace TableReveal {

// With `focus` false the focus stays where it is (a find bar being typed in).
void show(MemoryTables &tables, int tag, const QList<int> &rows, int column = 0, bool focus = true);

} // namespace TableReveal
