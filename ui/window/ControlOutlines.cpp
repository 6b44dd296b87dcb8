// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/ControlOutlines.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace {

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor mixed(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

void ControlOutlines::apply()
{
    if (qobject_cast<ControlOutlines *>(QApplication::style()))
        return;
    // By name: the proxy owns its base, and the application deletes the
    // style it replaces.
    QApplication::setStyle(new ControlOutlines(QApplication::style()->name()));
}

ControlOutlines::ControlOutlines(const QString &baseKey) : QProxyStyle(baseKey) {}

QColor ControlOutlines::outline(const QColor &fill, const QColor &mark)
{
    // Halfway to the text colour when that is enough, else further.
    for (double t = 0.5; t < 1.0; t += 0.1) {
        const QColor c = mixed(fill, mark, t);
        if (contrast(c, fill) >= 3.2)
            return c;
    }
    return mark;
}

void ControlOutlines::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                    QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorItemViewItemCheck)
        return;
    const QColor fill = option->palette.color(QPalette::Base);
    const QColor mark = option->palette.color(QPalette::Text);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(outline(fill, mark), 1));
    const QRect box = option->rect.adjusted(0, 0, -1, -1);
    painter->drawRect(box);
    painter->restore();
}
