// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/LinkStatus.h"

#include <QList>

class QLabel;

// The window's two status lights and their captions: green while the port
// is open and the radio answers, amber while it is open but the radio does
// not answer, red otherwise, with the port and the reason in their tool tips.
class LinkStatusLights
{
public:
    // Both lights start red, as before the first opening.
    LinkStatusLights(const QList<QLabel *> &lights, const QList<QLabel *> &captions);
    void show(const LinkStatus &status);
    // Whether the radio on the open port answers.
    void setAnswering(bool answering);

private:
    void paint();

    QList<QLabel *> m_lights;
    QList<QLabel *> m_captions;
    LinkStatus m_status;
    bool m_answering = true;
};
