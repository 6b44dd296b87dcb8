// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// Check boxes, in forms and in the tables' Split column, with an outline
// that stands out 3:1 from what is around it (WCAG 1.4.11) under a light
// and a dark theme. Fusion draws it a shade darker than the window, which
// on a dark theme's base is all but invisible.
class ControlOutlines : public QProxyStyle
{
    Q_OBJECT
public:
    // The application's style wrapped once, keeping its look otherwise.
    static void apply();

    explicit ControlOutlines(const QString &baseKey);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;

    // The outline's colour for a box filled with `fill` and marked in `mark`.
    static QColor outline(const QColor &fill, const QColor &mark);
};
