// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/NetworkAddress.h"

#include <QString>
#include <optional>

// What kind of link a port name asks for: a serial port ("ttyUSB0",
// "/dev/ttyUSB0"), a serial port served as a raw TCP stream ("host:port"),
// or the radio shared through Hamlib's rigctld ("rigctld://host:port",
// "rigctld://host" for rigctld's own port 4532).
namespace LinkAddress {

enum class Kind
{
    Serial,
    Network,
    Rigctld,
};

inline constexpr quint16 RigctldDefaultPort = 4532;
inline constexpr char RigctldScheme[] = "rigctld://";

Kind kindOf(const QString &text);

// The address a "rigctld://" text names, or none unless it is one exactly;
// the host and port as NetworkAddress takes them.
std::optional<NetworkAddress> parseRigctld(const QString &text);

// "rigctld://host:port", with brackets around an IPv6 host.
QString rigctldText(const NetworkAddress &address);

} // namespace LinkAddress
