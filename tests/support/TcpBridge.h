// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>

class QSerialPort;
class QTcpServer;
class QTcpSocket;
class QTimer;

// What ser2net does in raw mode, for tests: a TCP server on the loopback
// interface that relays bytes between its one client and a serial device
// (the simulated radio's pseudo-terminal), each way after a settable
// delay. The device is opened when a client connects and closed when it
// goes; when it cannot be opened the client is closed at once. Runs on the thread that creates it,
// off the event loop.
class TcpBridge : public QObject
{
    Q_OBJECT
public:
    explicit TcpBridge(const QString &devicePath, QObject *parent = nullptr);
    ~TcpBridge() override;

    // Listens on 127.0.0.1 at a free port (or `port`); false when it cannot.
    bool listen(quint16 port = 0);
    // Stops listening; a client connected stays.
    void stopListening();
    bool isListening() const;
    quint16 port() const { return m_port; }
    // "127.0.0.1:<port>", what the link is given.
    QString address() const;

    // Bytes from the client reach the device this long after they came,
    // and bytes from the device reach the client this long after; a round
    // trip over the bridge adds the sum of both.
    void setLatencyMs(int toDeviceMs, int toClientMs);

    bool hasClient() const { return m_client != nullptr; }
    // Cuts the client off at once, as a network that fails; what is still
    // on its way is lost. Listening goes on, so it may connect again.
    void dropClient();
    // Bytes the client has sent so far.
    qint64 bytesFromClient() const { return m_fromClient; }
    int connections() const { return m_connections; }
    // Clients taken and closed at once because the device would not open.
    int refusals() const { return m_refusals; }

signals:
    void clientConnected();
    void clientGone();

private:
    struct Delayed
    {
        QDeadlineTimer due;
        QByteArray bytes;
    };
    void accept();
    void relay();
    void schedule();

    QString m_devicePath;
    QTcpServer *m_server;
    QTcpSocket *m_client = nullptr;
    QSerialPort *m_device = nullptr;
    QTimer *m_timer;
    QList<Delayed> m_toDevice;
    QList<Delayed> m_toClient;
    int m_toDeviceMs = 0;
    int m_toClientMs = 0;
    quint16 m_port = 0;
    qint64 m_fromClient = 0;
    int m_connections = 0;
    int m_refusals = 0;
};
