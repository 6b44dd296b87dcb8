// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

// A port typed as "host:port": a raw TCP stream to a serial port served
// over the network (ser2net in raw mode, or a terminal server). The host is
// a name, an IPv4 address, or an IPv6 address in brackets ("[::1]:3001").
// A text starting with "/" is always a device path, never an address.
struct NetworkAddress
{
    QString host; // without brackets
    quint16 port = 0;

    // The address the text names, or none unless it is one exactly: no
    // spaces, a port of 1 to 65535 in plain digits, host labels of letters,
    // digits and inner hyphens.
    static std::optional<NetworkAddress> parse(const QString &text);
    // Whether the text is meant as an address rather than a serial port's
    // name: it is not a path and it holds a ":". Such a text that parse()
    // refuses is a mistyped address, not a port name.
    static bool isMeantAsAddress(const QString &text);

    // "host:port", with brackets around an IPv6 host.
    QString text() const;
};
