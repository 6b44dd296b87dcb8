// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/LinkAddress.h"
#include "link/LinkStatus.h"
#include "link/SerialPortFacility.h"

#include <QObject>
#include <QString>
#include <memory>

// The serial connection to the radio: opens the configured port with fixed
// line settings, sends the probe, writes command strings and frames what
// comes back into replies at ";". A port typed as "host:port" is a serial
// port served over the network as a raw TCP stream; it goes through the
// network facility, and a connection that fails or drops is retried with
// growing pauses until it is up again. A "rigctld://host:port" shares the
// radio through Hamlib's rigctld, on its own facility, reconnected alike.
// A serial port another program holds is tried again every BusyRetryMs
// until that program lets go.
class TransceiverLink : public QObject
{
    Q_OBJECT
public:
    // A radio speaks when spoken to: its automatic reports are off (the
    // probe's "AI0;"). When this much arrives while no transfer runs and
    // no command was sent since, the device sends garbage, and the link
    // closes the port rather than spend a core reading it.
    static constexpr qint64 MaxUnaskedBytes = 1024 * 1024;
    // How often a serial port another program holds is tried again.
    static constexpr int BusyRetryMs = 2000;

    // Takes ownership of `facility`; a default one over QSerialPort when null.
    explicit TransceiverLink(SerialPortFacility *facility = nullptr, QObject *parent = nullptr);
    ~TransceiverLink() override;

    // (Re)opens: lights unavailable, close any open port, then open the port
    // named `portName` at the leading integer of `baudRate` (38400 when null)
    // and send the probe "AI0;K30;OM;". A null `portName` opens nothing.
    // A name starting with "/" is a device path, opened directly; a
    // "host:port" is connected to, and the lights go green once it is up.
    void openSerPort(const QString &portName, const QString &baudRate);
    // Sends ASCII text unchanged; nothing when closed, empty or not ASCII.
    void writeToTrx(const QString &commands);
    // New serial devices were connected: reopens with the last name and
    // baud rate unless the port is open or is a network port, which comes
    // back by itself.
    void serialPortsAdded();
    // Whether the configured port is a "host:port" or a "rigctld://" one.
    bool isNetworkPort() const;
    // Whether the radio is shared through rigctld: other programs may talk
    // to it between any two commands.
    bool isSharedPort() const;
    // How much longer than the round trip an answer may take (rigctld
    // waits out a silent radio), in seconds.
    double answerAllowance() const;
    // The pause before the first retry of a network connection, doubled
    // after each failure up to `maxMs`. 1 s and 30 s by default.
    void setReconnectDelays(int firstMs, int maxMs);
    // Whether a retry is waiting, and how long its pause is.
    bool isReconnectPending() const;
    int reconnectDelayMs() const;
    // While the configured device is absent or went away, watch its path
    // and reopen as soon as it is back, udev or not. Off by default.
    void setWatchPortPath(bool watch);
    bool isWatchingPortPath() const;

    bool isOpen() const;
    LinkStatus status() const;

    // How long the last probe took to be answered ("OM"), in seconds; 0
    // until one has been.
    double probeRoundTrip() const;

    // The text received after the last ";".
    QString pendingText() const;

    // The serial facility, still owned by the link.
    SerialPortFacility *facility() const;
    // The facility for "host:port" ports, a NetworkPortFacility unless
    // replaced; owned by the link.
    SerialPortFacility *networkFacility() const;
    // The facility for "rigctld://" ports, owned by the link.
    SerialPortFacility *rigctldFacility() const;

    // While a transfer runs, everything received is read, however much:
    // the transfer ends in bounded time and judges the answers itself.
    void setTransferRunning(bool running);

signals:
    // One reply, without its ";", in order of arrival.
    void replyReceived(const QString &reply);
    // A command string goes to the port now, before any reply to it can be
    // read; commandWriteFailed follows when it did not all go out.
    void commandSent(const QString &commands);
    void commandWriteFailed(const QString &commands);
    // A command string was not sent at all, and why.
    void commandDropped(const QString &commands, const QString &why);
    // A received chunk that is not valid UTF-8, dropped whole.
    void chunkDropped(const QByteArray &chunk);
    void statusChanged(const LinkStatus &status);
    // What a go-between (rigctld) said that is no reply of the radio's.
    void linkNote(const QString &text);
    // The open port is lost: its device went away, or the link closed it
    // because it sent garbage (status() says which).
    void linkLost();

private:
    void closeForGarbage();
    void openPort();
    void retryBusyPort();
    void attach(SerialPortFacility *facility, LinkAddress::Kind kind);
    void settle(const LinkStatus &tried, const SerialPortFacility::OpenOutcome &outcome);
    void scheduleReconnect();

    struct Private;
    std::unique_ptr<Private> d;
};
