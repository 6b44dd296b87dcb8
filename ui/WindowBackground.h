// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The pale blue behind the main window and the preferences window (red
// 243/255, green 244/255, blue 1.0), the same in both.
namespace WindowBackground {

void apply(QWidget *window);

} // namespace WindowBackground
