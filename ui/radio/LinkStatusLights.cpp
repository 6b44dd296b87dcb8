// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/LinkStatusLights.h"

#include "ui/radio/StatusLight.h"

#include <QLabel>

LinkStatusLights::LinkStatusLights(const QList<QLabel *> &lights, const QList<QLabel *> &captions)
    : m_lights(lights), m_captions(captions)
{
    for (QLabel *light : m_lights)
        light->setPixmap(StatusLight::pixmap(false));
}

void LinkStatusLights::show(const LinkStatus &status)
{
    m_status = status;
    paint();
}

void LinkStatusLights::setAnswering(bool answering)
{
    m_answering = answering;
    paint();
}

void LinkStatusLights::paint()
{
    const LinkStatus &status = m_status;
    const bool silent = status.open && !m_answering;
    const QPixmap pix = StatusLight::pixmap(silent        ? StatusLight::Light::Amber
                                            : status.open ? StatusLight::Light::Green
                                                          : StatusLight::Light::Red);
    const QString tip = silent ? StatusLight::silentToolTip(status) : StatusLight::toolTip(status);
    for (QLabel *light : m_lights) {
        light->setPixmap(pix);
        light->setToolTip(tip);
        light->setAccessibleDescription(tip);
    }
    for (QLabel *caption : m_captions)
        caption->setToolTip(tip);
}
