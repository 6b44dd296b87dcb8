// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/LinkStatus.h"

#include <QPixmap>
#include <QString>

// The two status lights are drawn here rather than taken from an icon theme,
// so they look the same on every desktop and under the offscreen platform.
namespace StatusLight {

enum class Light
{
    Red,   // the port is not open
    Amber, // open, but the radio on it does not answer
    Green, // open, and the radio answers (or has not yet had time to)
};

// A filled dot of that colour.
QPixmap pixmap(Light light, int size = 16);
// Green when the port is open, red otherwise.
QPixmap pixmap(bool available, int size = 16);

// What the light's tool tip says: the port, and why it is not open.
QString toolTip(const LinkStatus &status);
// The same for an open port whose radio does not answer.
QString silentToolTip(const LinkStatus &status);

// What the status line says when the link's state changes from `before`
// to `now`, so that a red light's reason is there without a transfer
// (a busy port, a refused permission); empty when nothing is to be said.
QString statusLine(const LinkStatus &before, const LinkStatus &now);

} // namespace StatusLight
