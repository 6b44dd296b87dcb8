// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/StatusLight.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRadialGradient>

namespace StatusLight {

QPixmap pixmap(bool available, int size)
{
    return pixmap(available ? Light::Green : Light::Red, size);
}

QPixmap pixmap(Light light, int size)
{
    QPixmap pix(size, size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = light == Light::Green   ? QColor(40, 180, 60)
                        : light == Light::Amber ? QColor(235, 160, 20)
                                                : QColor(210, 40, 40);
    const QRectF r(1.0, 1.0, size - 2.0, size - 2.0);
    QRadialGradient g(r.center() - QPointF(size / 6.0, size / 6.0), size / 1.6);
    g.setColorAt(0.0, base.lighter(160));
    g.setColorAt(1.0, base);
    p.setBrush(g);
    p.setPen(QPen(base.darker(150), 1.0));
    p.drawEllipse(r);
    return pix;
}

static QString tr(const char *text)
{
    return QCoreApplication::translate("StatusLight", text);
}

QString toolTip(const LinkStatus &status)
{
    const QString port = status.portName.isEmpty() ? status.devicePath : status.portName;
    using P = LinkStatus::Problem;
    if (status.open)
        return tr("Connected to %1").arg(port);
    using N = LinkStatus::Network;
    switch (status.network) {
    case N::None:
        break;
    case N::Connecting:
        return tr("%1: connecting\u2026").arg(port);
    case N::Refused:
        if (status.portName.startsWith(QLatin1String("rigctld://"), Qt::CaseInsensitive))
            return tr("%1: connection refused. Is rigctld running there? Trying again.").arg(port);
        return tr("%1: connection refused. Nothing serves that port on the host; is ser2net "
                  "running there? Trying again.")
            .arg(port);
    case N::Unreachable:
        return status.detail.isEmpty()
                   ? tr("%1: unreachable. Trying again.").arg(port)
                   : tr("%1: unreachable (%2). Trying again.").arg(port, status.detail);
    case N::Dropped:
        return tr("%1: the connection dropped. Reconnecting.").arg(port);
    case N::Invalid:
        if (status.portName.startsWith(QLatin1String("rigctld://"), Qt::CaseInsensitive))
            return tr("%1: not a valid address. Type rigctld://host:port, such as "
                      "rigctld://localhost:4532.")
                .arg(port);
        return tr("%1: not a valid address. Type host:port, such as shack-pi:3001 or "
                  "[2001:db8::5]:3001.")
            .arg(port);
    }
    switch (status.problem) {
    case P::NotConfigured:
        return tr("No serial port chosen. Choose one in Preferences.");
    case P::NotPresent:
        return tr("%1: not present").arg(port);
    case P::Busy:
        if (!status.holder.isEmpty())
            return tr("%1: busy, held by %2. Close it, or share the radio with it through "
                      "Hamlib's rigctld (type rigctld://localhost:4532 in Preferences).")
                .arg(port, status.holder);
        return tr("%1: busy (held by another program). Close it, or share the radio with it "
                  "through Hamlib's rigctld (type rigctld://localhost:4532 in Preferences).")
            .arg(port);
    case P::PermissionDenied: {
        const QString group =
            status.ownerGroup.isEmpty() ? QStringLiteral("dialout") : status.ownerGroup;
        return tr("%1: permission denied. You must be a member of the group \"%2\" "
                  "(\"dialout\" on Debian and Ubuntu), then log in again.")
            .arg(port, group);
    }
    case P::Removed:
        return tr("%1: the device was removed").arg(port);
    case P::Garbage:
        return tr("%1: closed, %2. Check the port in Preferences; OK there opens it again.")
            .arg(port, status.detail);
    case P::OpenFailed:
    case P::None:
        break;
    }
    if (!status.detail.isEmpty())
        return tr("%1: could not be opened (%2)").arg(port, status.detail);
    return tr("%1: could not be opened").arg(port);
}

QString silentToolTip(const LinkStatus &status)
{
    const QString port = status.portName.isEmpty() ? status.devicePath : status.portName;
    if (status.network != LinkStatus::Network::None || port.contains(QLatin1Char(':')))
        return tr("Connected to %1, but the radio behind it does not answer. Is it on, and is the "
                  "serial server set to the radio's speed (CONFIG:RS232)?")
            .arg(port);
    return tr("%1 is open, but the radio does not answer. Is it on, and set to the same speed "
              "(CONFIG:RS232)? Find Radio in Preferences tries every speed.")
        .arg(port);
}

QString statusLine(const LinkStatus &before, const LinkStatus &now)
{
    using P = LinkStatus::Problem;
    const QString port = now.portName.isEmpty() ? now.devicePath : now.portName;
    if (now.open)
        return before.problem == P::Busy && !before.open
                   ? tr("Connected to %1: the other program has let go of it.").arg(port)
                   : QString();
    if (before == now)
        return QString();
    switch (now.problem) {
    case P::Busy:
        return toolTip(now) +
               tr(". memdeck takes it as soon as that program lets go; close it, or stop its use "
                  "of the port.");
    case P::PermissionDenied:
        return toolTip(now);
    default:
        return QString();
    }
}

} // namespace StatusLight
