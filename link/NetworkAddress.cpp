// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/NetworkAddress.h"

#include <QHostAddress>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetterOrDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A host name as resolvers take it: dot-separated labels of letters,
// digits and inner hyphens, at most 63 characters each and 253 in all; one
// trailing dot (the root) is allowed.
bool isHostName(QString name)
{
    if (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty() || name.size() > 253)
        return false;
    const auto labels = QStringView(name).split(u'.');
    for (const QStringView label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-')
            return false;
        for (const QChar c : label) {
            if (!isLetterOrDigit(c) && c != u'-')
                return false;
        }
    }
    // All digits and dots is an IPv4 address or nothing: "300.1.1.1" and
    // "10.1" are not names.
    for (const QChar c : name) {
        if (!isDigit(c) && c != u'.')
            return true;
    }
    return false;
}

bool isIpv4(const QString &text)
{
    const auto parts = QStringView(text).split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QStringView part : parts) {
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.front() == u'0'))
            return false;
        for (const QChar c : part) {
            if (!isDigit(c))
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

std::optional<quint16> portNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 5 || text.front() == u'0')
        return std::nullopt;
    for (const QChar c : text) {
        if (!isDigit(c))
            return std::nullopt;
    }
    const int n = text.toInt();
    if (n < 1 || n > 65535)
        return std::nullopt;
    return quint16(n);
}

} // namespace

bool NetworkAddress::isMeantAsAddress(const QString &text)
{
    return !text.startsWith(u'/') && text.contains(u':');
}

std::optional<NetworkAddress> NetworkAddress::parse(const QString &text)
{
    if (!isMeantAsAddress(text))
        return std::nullopt;
    const qsizetype colon = text.lastIndexOf(u':');
    const std::optional<quint16> port = portNumber(QStringView(text).mid(colon + 1));
    if (!port)
        return std::nullopt;
    QString host = text.left(colon);
    if (host.startsWith(u'[')) {
        if (!host.endsWith(u']'))
            return std::nullopt;
        host = host.mid(1, host.size() - 2);
        // A scope ("fe80::1%eth0") is allowed; QHostAddress checks the rest.
        QHostAddress address;
        if (host.isEmpty() || !address.setAddress(host) ||
            address.protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
    } else if (!isIpv4(host) && !isHostName(host)) {
        // An IPv6 address without brackets lands here too: its colons
        // make the port ambiguous.
        return std::nullopt;
    }
    return NetworkAddress{host, *port};
}

QString NetworkAddress::text() const
{
    const QString shownHost = host.contains(u':') ? u'[' + host + u']' : host;
    return shownHost + u':' + QString::number(port);
}
