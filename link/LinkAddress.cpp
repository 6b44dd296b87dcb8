// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/LinkAddress.h"

namespace LinkAddress {

namespace {

bool hasScheme(const QString &text)
{
    return text.startsWith(QLatin1String(RigctldScheme), Qt::CaseInsensitive);
}

} // namespace

Kind kindOf(const QString &text)
{
    if (hasScheme(text))
        return Kind::Rigctld;
    return NetworkAddress::isMeantAsAddress(text) ? Kind::Network : Kind::Serial;
}

std::optional<NetworkAddress> parseRigctld(const QString &text)
{
    if (!hasScheme(text))
        return std::nullopt;
    const QString rest = text.mid(qsizetype(sizeof RigctldScheme) - 1);
    if (rest.isEmpty() || rest.startsWith(u'/'))
        return std::nullopt;
    if (std::optional<NetworkAddress> address = NetworkAddress::parse(rest))
        return address;
    // Without a port: rigctld's own. A text that names a port and was
    // refused stays refused ("host:0" is not "host:0:4532").
    const bool bracketed = rest.startsWith(u'[') && rest.endsWith(u']');
    if (!bracketed && rest.contains(u':'))
        return std::nullopt;
    return NetworkAddress::parse(rest + u':' + QString::number(RigctldDefaultPort));
}

QString rigctldText(const NetworkAddress &address)
{
    return QLatin1String(RigctldScheme) + address.text();
}

} // namespace LinkAddress
