// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/SerialPortFacility.h"

// A port reached by an address the user types ("host:port",
// "rigctld://host:port"), never found by looking: it lists no ports, and
// while open it is named by the address it was opened on.
class AddressedPortFacility : public SerialPortFacility
{
    Q_OBJECT
public:
    using SerialPortFacility::SerialPortFacility;

    QList<SerialPortEntry> availablePorts() const override;
    QString openPath() const override;

protected:
    // The address as openPath() gives it once open.
    void setAddress(const QString &address) { m_address = address; }
    // What open() answers to an address it cannot take; `detail` says
    // what it takes.
    static OpenOutcome invalidAddress(const QString &detail);

private:
    QString m_address;
};
