// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/LinkStatus.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QSerialPort;

// One serial port as the system lists it.
struct SerialPortEntry
{
    QString name;        // QSerialPortInfo::portName(), e.g. "ttyUSB0"
    QString devicePath;  // e.g. "/dev/ttyUSB0"
    QString description; // for a tool tip; may be empty
    // The name that follows the adapter from socket to socket, e.g.
    // "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3-if00-port0";
    // empty when the system gives it none.
    QString stablePath = QString();
};

// The platform's serial ports, one open at a time. Everything is delivered
// on the thread that owns the facility (the main thread). Virtual so tests
// can list ports of their own or stand in for the device.
class SerialPortFacility : public QObject
{
    Q_OBJECT
public:
    struct OpenOutcome
    {
        LinkStatus::Problem problem = LinkStatus::Problem::OpenFailed;
        QString detail;     // the system's error text
        QString ownerGroup; // the device's group, for PermissionDenied
        // Network::Connecting: the outcome follows in openFinished().
        LinkStatus::Network network = LinkStatus::Network::None;
        QString holder = QString(); // for Busy: the program holding it, if seen
        bool ok() const { return problem == LinkStatus::Problem::None; }
    };

    explicit SerialPortFacility(QObject *parent = nullptr);
    ~SerialPortFacility() override;

    // The ports present, sorted by name so the order is stable.
    virtual QList<SerialPortEntry> availablePorts() const;

    // The link in `byIdFolder` that leads to `devicePath`, or empty.
    static QString stablePathOf(const QString &devicePath,
                                const QString &byIdFolder = QStringLiteral("/dev/serial/by-id"));

    // Closes any open port, then opens `devicePath` at `baudRate`, 8N1,
    // every flow control off, raw, exclusively, and de-asserts RTS and DTR.
    // A symbolic link (a stable name, a virtual port's link) is followed to
    // its device, so the lock is taken on the device's own name.
    virtual OpenOutcome open(const QString &devicePath, qint32 baudRate);
    virtual void close();
    virtual bool isOpen() const;
    virtual QString openPath() const;
    // Blocks until the driver has taken every byte; a write error ends the
    // write. Returns whether all bytes went out.
    virtual bool write(const QByteArray &bytes);
    // How much longer than the round trip an answer may take on this link,
    // in seconds: a go-between that waits out a silent radio holds the
    // answers behind it as long.
    virtual double answerAllowance() const { return 0; }

signals:
    void dataReceived(const QByteArray &chunk);
    // Any error the port reports, removal included; informational only.
    void errorOccurred(const QString &text);
    // The open port's device went away; the port is already closed.
    void linkLost();
    // The outcome of an open() that came back still connecting; not sent
    // when close() or another open() came first.
    void openFinished(const SerialPortFacility::OpenOutcome &outcome);
    // What a go-between said that is no reply of the radio's, in its own
    // words, for the traffic log.
    void note(const QString &text);

private:
    void onError(int error);
    void dropOutput();

    QSerialPort *m_port;
};
