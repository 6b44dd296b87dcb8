// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TcpBridge.h"

#include <QHostAddress>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

TcpBridge::TcpBridge(const QString &devicePath, QObject *parent)
    : QObject(parent), m_devicePath(devicePath), m_server(new QTcpServer(this)),
      m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &TcpBridge::relay);
    connect(m_server, &QTcpServer::newConnection, this, &TcpBridge::accept);
}

TcpBridge::~TcpBridge()
{
    dropClient();
}

bool TcpBridge::listen(quint16 port)
{
    if (!m_server->listen(QHostAddress::LocalHost, port))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void TcpBridge::stopListening()
{
    m_server->close();
}

bool TcpBridge::isListening() const
{
    return m_server->isListening();
}

QString TcpBridge::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void TcpBridge::setLatencyMs(int toDeviceMs, int toClientMs)
{
    m_toDeviceMs = toDeviceMs;
    m_toClientMs = toClientMs;
}

void TcpBridge::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        if (m_client) {
            // One client at a time, as ser2net serves a port.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_client = socket;
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_device = new QSerialPort(this);
        m_device->setPortName(m_devicePath);
        if (!m_device->open(QIODevice::ReadWrite)) {
            // As ser2net does when the device is missing or held.
            ++m_refusals;
            dropClient();
            continue;
        }
        ++m_connections;
        connect(m_client, &QTcpSocket::readyRead, this, [this] {
            const QByteArray bytes = m_client->readAll();
            m_fromClient += bytes.size();
            m_toDevice.append({QDeadlineTimer(m_toDeviceMs, Qt::PreciseTimer), bytes});
            relay();
        });
        connect(m_device, &QSerialPort::readyRead, this, [this] {
            m_toClient.append(
                {QDeadlineTimer(m_toClientMs, Qt::PreciseTimer), m_device->readAll()});
            relay();
        });
        connect(m_client, &QTcpSocket::disconnected, this,
                [this] { QTimer::singleShot(0, this, [this] { dropClient(); }); });
        emit clientConnected();
    }
}

void TcpBridge::relay()
{
    if (!m_client)
        return;
    while (!m_toDevice.isEmpty() && m_toDevice.first().due.hasExpired()) {
        m_device->write(m_toDevice.takeFirst().bytes);
        m_device->flush();
    }
    while (!m_toClient.isEmpty() && m_toClient.first().due.hasExpired()) {
        m_client->write(m_toClient.takeFirst().bytes);
        m_client->flush();
    }
    schedule();
}

void TcpBridge::schedule()
{
    qint64 next = -1;
    for (const QList<Delayed> *queue : {&m_toDevice, &m_toClient}) {
        if (queue->isEmpty())
            continue;
        const qint64 left = std::max<qint64>(queue->first().due.remainingTime(), 0);
        next = next < 0 ? left : std::min(next, left);
    }
    if (next >= 0)
        m_timer->start(int(next));
    else
        m_timer->stop();
}

void TcpBridge::dropClient()
{
    m_toDevice.clear();
    m_toClient.clear();
    m_timer->stop();
    const bool had = m_client != nullptr;
    if (m_client) {
        m_client->disconnect(this);
        m_client->abort();
        m_client->deleteLater();
        m_client = nullptr;
    }
    if (m_device) {
        m_device->disconnect(this);
        m_device->close();
        m_device->deleteLater();
        m_device = nullptr;
    }
    if (had)
        emit clientGone();
}
