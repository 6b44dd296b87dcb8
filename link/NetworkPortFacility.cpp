// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/NetworkPortFacility.h"

#include "link/NetworkAddress.h"
#include "link/SerialLog.h"

#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

// A peer that vanishes without closing (the remote computer lost power,
// a cable came out) is noticed within about half a minute, idle or while
// commands go unacknowledged, instead of the system's two hours or fifteen
// minutes.
void noticeVanishedPeer(qintptr descriptor)
{
    const int fd = int(descriptor);
    const int on = 1, idle = 15, interval = 5, count = 3;
    const unsigned int unacknowledgedMs = 30000;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof count);
    ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &unacknowledgedMs, sizeof unacknowledgedMs);
}

} // namespace

NetworkPortFacility::NetworkPortFacility(QObject *parent)
    : AddressedPortFacility(parent), m_socket(new QTcpSocket(this)),
      m_connectTimer(new QTimer(this))
{
    // The address typed is the one contacted: no proxy in between, whatever
    // the environment asks for.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_connectTimer->setSingleShot(true);
    m_connectTimer->setInterval(defaultConnectTimeoutMs);
    connect(m_connectTimer, &QTimer::timeout, this, [this] {
        if (!m_connecting)
            return;
        // Before aborting, so whatever the abort reports is not taken for
        // the outcome.
        m_connecting = false;
        m_socket->abort();
        OpenOutcome outcome;
        outcome.network = LinkStatus::Network::Unreachable;
        outcome.detail = tr("no answer from the host");
        finishOpen(outcome);
    });
    connect(m_socket, &QTcpSocket::connected, this, &NetworkPortFacility::onConnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &NetworkPortFacility::onError);
    connect(m_socket, &QTcpSocket::disconnected, this, [this] {
        if (m_connected)
            dropped();
    });
    connect(m_socket, &QTcpSocket::readyRead, this, [this] {
        const QByteArray chunk = m_socket->readAll();
        if (chunk.isEmpty())
            return;
        qCDebug(lcSerial) << "received" << chunk;
        emit dataReceived(chunk);
    });
}

NetworkPortFacility::~NetworkPortFacility()
{
    // Quietly: nobody listens to a facility going away.
    m_connecting = m_connected = false;
    m_socket->abort();
}

void NetworkPortFacility::setConnectTimeoutMs(int ms)
{
    m_connectTimer->setInterval(ms);
}

SerialPortFacility::OpenOutcome NetworkPortFacility::open(const QString &text, qint32)
{
    close();
    const std::optional<NetworkAddress> address = NetworkAddress::parse(text);
    if (!address)
        return invalidAddress(tr("not a valid host:port"));
    setAddress(address->text());
    m_connecting = true;
    OpenOutcome outcome;
    outcome.network = LinkStatus::Network::Connecting;
    outcome.detail = tr("still connecting");
    qCDebug(lcSerial) << "connecting to" << address->text();
    // The one host typed is looked up, and the one port on it contacted.
    m_connectTimer->start();
    // An outcome known at once (connectToHost may report it before it
    // returns) is the answer of open() itself, not a signal before it.
    m_inOpen = true;
    m_earlyOutcome.reset();
    m_socket->connectToHost(address->host, address->port);
    m_inOpen = false;
    if (m_earlyOutcome)
        return *std::exchange(m_earlyOutcome, std::nullopt);
    return outcome;
}

void NetworkPortFacility::onConnected()
{
    if (!m_connecting)
        return;
    // Commands are a few bytes each and each waits for its answer: send
    // them at once instead of gathering them up.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    noticeVanishedPeer(m_socket->socketDescriptor());
    m_connected = true;
    OpenOutcome outcome;
    outcome.problem = LinkStatus::Problem::None;
    finishOpen(outcome);
}

void NetworkPortFacility::finishOpen(OpenOutcome outcome)
{
    m_connectTimer->stop();
    m_connecting = false;
    if (m_inOpen)
        m_earlyOutcome = outcome;
    else
        emit openFinished(outcome);
}

void NetworkPortFacility::onError()
{
    const auto error = m_socket->error();
    const QString text = m_socket->errorString();
    qCDebug(lcSerial) << "socket error" << error << text;
    if (m_connecting) {
        OpenOutcome outcome;
        outcome.detail = text;
        outcome.network = error == QAbstractSocket::ConnectionRefusedError
                              ? LinkStatus::Network::Refused
                              : LinkStatus::Network::Unreachable;
        m_connecting = false;
        m_socket->abort();
        finishOpen(outcome);
        return;
    }
    if (!m_connected)
        return;
    emit errorOccurred(text);
    // Every error on an established stream ends it; the far end closing
    // comes here as RemoteHostClosedError before disconnected().
    dropped();
}

void NetworkPortFacility::dropped()
{
    if (!m_connected)
        return;
    m_connected = false;
    m_socket->abort();
    emit linkLost();
}

void NetworkPortFacility::close()
{
    m_connectTimer->stop();
    m_connecting = false;
    m_connected = false;
    m_socket->abort();
}

bool NetworkPortFacility::isOpen() const
{
    return m_connected;
}

bool NetworkPortFacility::write(const QByteArray &bytes)
{
    if (!m_connected)
        return false;
    qCDebug(lcSerial) << "write" << bytes;
    if (m_socket->write(bytes) != bytes.size()) {
        dropped();
        return false;
    }
    // As on the serial line: hand the bytes to the system without reading,
    // and wait only while it cannot take them all.
    m_socket->flush();
    while (m_connected && m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(5000)) {
            // A far end that takes nothing for that long is gone.
            dropped();
            return false;
        }
    }
    return m_connected;
}
