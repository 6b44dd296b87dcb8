// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowBackground.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void WindowBackground::apply(QWidget *window)
{
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor::fromRgbF(243.0f / 255.0f, 244.0f / 255.0f, 1.0f));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}
