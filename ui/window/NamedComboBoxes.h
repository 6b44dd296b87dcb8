// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// On Linux Qt names a combo box by the value it shows and leaves its label
// to the "labelled by" relation; screen readers and voice control then say
// "Fixed waits combo box" for the Pacing box. Every combo box is given an
// interface named by its accessible name (its label's words), else by its
// label, with the shown text as its value. Installed once.
namespace NamedComboBoxes {
void install();
}
