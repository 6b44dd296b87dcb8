// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/AddressedPortFacility.h"

#include <optional>

class QTcpSocket;
class QTimer;

// A serial port served over the network as a raw TCP stream, as ser2net
// serves one in raw mode: open() takes "host:port" and connects to that
// address alone. The line speed is the far end's business, so the baud
// rate is not used. Connecting takes time: open() comes back with
// Network::Connecting and openFinished() follows.
class NetworkPortFacility : public AddressedPortFacility
{
    Q_OBJECT
public:
    // A connection not made by then counts as unreachable.
    static constexpr int defaultConnectTimeoutMs = 10000;

    explicit NetworkPortFacility(QObject *parent = nullptr);
    ~NetworkPortFacility() override;

    OpenOutcome open(const QString &address, qint32 baudRate) override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray &bytes) override;

    void setConnectTimeoutMs(int ms);

private:
    void onConnected();
    void onError();
    void finishOpen(OpenOutcome outcome);
    void dropped();

    QTcpSocket *m_socket;
    QTimer *m_connectTimer;
    bool m_connecting = false;
    bool m_connected = false;
    bool m_inOpen = false;
    std::optional<OpenOutcome> m_earlyOutcome;
};
