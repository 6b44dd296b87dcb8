// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/AddressedPortFacility.h"

QList<SerialPortEntry> AddressedPortFacility::availablePorts() const
{
    return {};
}

QString AddressedPortFacility::openPath() const
{
    return isOpen() ? m_address : QString();
}

SerialPortFacility::OpenOutcome AddressedPortFacility::invalidAddress(const QString &detail)
{
    OpenOutcome outcome;
    outcome.network = LinkStatus::Network::Invalid;
    outcome.detail = detail;
    return outcome;
}
