// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransceiverLink.h"

#include <QCoreApplication>

#include "link/LinkAddress.h"
#include "link/NetworkAddress.h"
#include "link/NetworkPortFacility.h"
#include "link/PortPathWatcher.h"
#include "link/ReplyFramer.h"
#include "link/ReplyParser.h"
#include "link/RigctldPortFacility.h"
#include "link/SerialPortFacility.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

constexpr qint32 defaultBaudRate = 38400;
const char probe[] = "AI0;K30;OM;";

qint32 baudFromText(const QString &text)
{
    if (text.isEmpty())
        return defaultBaudRate;
    const qint64 n = ReplyParser::numberAt(text, 0);
    // Zero would hang the line up; nonsense gets the radio's default.
    if (n <= 0 || n > std::numeric_limits<qint32>::max())
        return defaultBaudRate;
    return qint32(n);
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

} // namespace

struct TransceiverLink::Private
{
    std::unique_ptr<SerialPortFacility> facility;
    std::unique_ptr<SerialPortFacility> network;
    std::unique_ptr<SerialPortFacility> rigctld;
    ReplyFramer framer;
    LinkStatus status;
    QString portName;
    QString baudRate;
    PortPathWatcher *watcher = nullptr; // when watching is on
    bool transferRunning = false;
    // Received since the last command, the opening or the transfer's end.
    qint64 unasked = 0;
    // From the probe to its option report.
    QElapsedTimer probeSent;
    double probeRoundTrip = 0;

    bool isFlooding(qsizetype bytes)
    {
        if (transferRunning)
            return false;
        unasked += bytes;
        return unasked > MaxUnaskedBytes;
    }
    QTimer *reconnect = nullptr;
    int reconnectFirstMs = 1000;
    int reconnectMaxMs = 30000;
    int reconnectDelayMs = 0; // the last pause; 0 before the first retry

    LinkAddress::Kind kind() const { return LinkAddress::kindOf(portName); }
    bool networkPort() const { return kind() != LinkAddress::Kind::Serial; }
    SerialPortFacility *active() const { return facilityFor(kind()); }
    SerialPortFacility *facilityFor(LinkAddress::Kind k) const
    {
        switch (k) {
        case LinkAddress::Kind::Network:
            return network.get();
        case LinkAddress::Kind::Rigctld:
            return rigctld.get();
        case LinkAddress::Kind::Serial:
            break;
        }
        return facility.get();
    }

    // The path the configured port is found under.
    QString devicePathOf(const QString &name) const
    {
        if (name.startsWith(u'/'))
            return name;
        const auto ports = facility->availablePorts();
        for (const SerialPortEntry &port : ports) {
            if (port.name == name)
                return port.devicePath;
        }
        return QStringLiteral("/dev/") + name;
    }
    void updateWatch()
    {
        if (!watcher)
            return;
        const bool gone = status.problem == LinkStatus::Problem::NotPresent ||
                          status.problem == LinkStatus::Problem::Removed;
        if (!facility->isOpen() && gone && !portName.isEmpty() && !networkPort())
            watcher->watch(devicePathOf(portName));
        else
            watcher->stop();
    }
};

TransceiverLink::TransceiverLink(SerialPortFacility *facility, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->reconnect = new QTimer(this);
    d->reconnect->setSingleShot(true);
    connect(d->reconnect, &QTimer::timeout, this, [this] {
        if (isOpen())
            return;
        if (d->networkPort())
            openPort();
        else if (d->status.problem == LinkStatus::Problem::Busy)
            retryBusyPort();
    });
    d->facility.reset(facility ? facility : new SerialPortFacility);
    attach(d->facility.get(), LinkAddress::Kind::Serial);
    d->network.reset(new NetworkPortFacility);
    attach(d->network.get(), LinkAddress::Kind::Network);
    d->rigctld.reset(new RigctldPortFacility);
    attach(d->rigctld.get(), LinkAddress::Kind::Rigctld);
}

void TransceiverLink::attach(SerialPortFacility *facility, LinkAddress::Kind kind)
{
    const bool network = kind != LinkAddress::Kind::Serial;
    // The link owns the facility through the unique_ptr, not as a QObject child.
    facility->setParent(nullptr);

    connect(facility, &SerialPortFacility::dataReceived, this, [this](const QByteArray &chunk) {
        if (d->isFlooding(chunk.size())) {
            closeForGarbage();
            return;
        }
        if (!d->framer.feed(chunk, [this](QStringView reply) {
                // A connection that carries answers is a working one: when
                // it drops, retry soon.
                d->reconnectDelayMs = 0;
                if (d->probeSent.isValid() && reply.startsWith(QLatin1String("OM"))) {
                    d->probeRoundTrip = double(d->probeSent.nsecsElapsed()) / 1e9;
                    d->probeSent.invalidate();
                }
                emit replyReceived(reply.toString());
            }))
            emit chunkDropped(chunk);
    });
    connect(facility, &SerialPortFacility::linkLost, this, [this, network] {
        d->status.open = false;
        d->status.problem = LinkStatus::Problem::Removed;
        d->status.network = network ? LinkStatus::Network::Dropped : LinkStatus::Network::None;
        d->status.detail.clear();
        emit statusChanged(d->status);
        emit linkLost();
        d->updateWatch();
        // Soon when the radio had answered on it; else, as with a server
        // that takes connections and closes them at once (a port another
        // client holds), the pauses go on growing.
        if (network && d->networkPort())
            scheduleReconnect();
    });
    connect(facility, &SerialPortFacility::openFinished, this,
            [this, kind](const SerialPortFacility::OpenOutcome &outcome) {
                if (kind == d->kind())
                    settle(d->status, outcome);
            });
    connect(facility, &SerialPortFacility::note, this, [this, kind](const QString &text) {
        if (kind == d->kind())
            emit linkNote(text);
    });
}

TransceiverLink::~TransceiverLink() = default;

void TransceiverLink::closeForGarbage()
{
    SerialPortFacility *port = d->active();
    if (!port->isOpen())
        return;
    port->close();
    d->status.open = false;
    d->status.problem = LinkStatus::Problem::Garbage;
    d->status.detail =
        tr("the device sent more than %1 MiB that nothing asked for; it may not be the radio")
            .arg(MaxUnaskedBytes / (1024 * 1024));
    emit statusChanged(d->status);
    emit linkLost();
    d->updateWatch();
}

void TransceiverLink::setTransferRunning(bool running)
{
    d->transferRunning = running;
    d->unasked = 0;
}

void TransceiverLink::openSerPort(const QString &portName, const QString &baudRate)
{
    d->portName = portName;
    d->baudRate = baudRate;
    // Asked anew: a network port is tried at once, and retried from the
    // shortest pause.
    d->reconnect->stop();
    d->reconnectDelayMs = 0;
    openPort();
}

void TransceiverLink::openPort()
{
    const QString &portName = d->portName;

    // The lights go out first, whatever follows.
    LinkStatus status;
    status.portName = portName;
    status.problem =
        portName.isEmpty() ? LinkStatus::Problem::NotConfigured : LinkStatus::Problem::NotPresent;
    if (d->networkPort()) {
        status.problem = LinkStatus::Problem::OpenFailed;
        status.network = LinkStatus::Network::Connecting;
    }
    d->status = status;
    emit statusChanged(status);
    d->unasked = 0;

    if (d->facility->isOpen())
        d->facility->close();
    d->network->close();
    d->rigctld->close();
    if (portName.isEmpty()) {
        d->updateWatch();
        return;
    }

    if (d->networkPort()) {
        status.devicePath = portName;
        settle(status, d->active()->open(portName, baudFromText(d->baudRate)));
        return;
    }

    // A path names its device directly: pseudo-terminals are never listed.
    QString devicePath;
    if (portName.startsWith(u'/')) {
        devicePath = portName;
    } else {
        const auto ports = d->facility->availablePorts();
        for (const SerialPortEntry &port : ports) {
            if (port.name == portName) {
                devicePath = port.devicePath;
                break;
            }
        }
        if (devicePath.isEmpty()) {
            d->updateWatch();
            return;
        }
    }
    status.devicePath = devicePath;
    settle(status, d->facility->open(devicePath, baudFromText(d->baudRate)));
}

void TransceiverLink::settle(const LinkStatus &tried,
                             const SerialPortFacility::OpenOutcome &outcome)
{
    LinkStatus status = tried;
    status.problem = outcome.problem;
    status.detail = outcome.detail;
    status.ownerGroup = outcome.ownerGroup;
    status.holder = outcome.holder;
    status.network = outcome.network;
    status.open = outcome.ok();
    if (!(status == d->status)) {
        d->status = status;
        emit statusChanged(status);
    }
    d->updateWatch();
    if (status.open) {
        // A new connection is a new stream: what the last one left half
        // received can never be the start of a reply on this one.
        if (d->networkPort())
            d->framer = ReplyFramer();
        writeToTrx(QLatin1String(probe));
        d->probeSent.start();
    } else if (status.network == LinkStatus::Network::Refused ||
               status.network == LinkStatus::Network::Unreachable) {
        scheduleReconnect();
    } else if (!d->networkPort() && status.problem == LinkStatus::Problem::Busy) {
        // Another program holds it: take it once that program lets go,
        // with no sign of the holder's going but the port's lock.
        d->reconnect->start(BusyRetryMs);
    }
}

void TransceiverLink::retryBusyPort()
{
    // Quietly: the lights stay as they are unless the port opens.
    settle(d->status, d->facility->open(d->status.devicePath, baudFromText(d->baudRate)));
}

void TransceiverLink::scheduleReconnect()
{
    d->reconnectDelayMs = d->reconnectDelayMs <= 0
                              ? d->reconnectFirstMs
                              : std::min(2 * d->reconnectDelayMs, d->reconnectMaxMs);
    d->reconnect->start(d->reconnectDelayMs);
}

bool TransceiverLink::isNetworkPort() const
{
    return d->networkPort();
}

bool TransceiverLink::isSharedPort() const
{
    return d->kind() == LinkAddress::Kind::Rigctld;
}

double TransceiverLink::answerAllowance() const
{
    return d->active()->answerAllowance();
}

void TransceiverLink::setReconnectDelays(int firstMs, int maxMs)
{
    d->reconnectFirstMs = std::max(firstMs, 1);
    d->reconnectMaxMs = std::max(maxMs, d->reconnectFirstMs);
}

bool TransceiverLink::isReconnectPending() const
{
    return d->reconnect->isActive();
}

int TransceiverLink::reconnectDelayMs() const
{
    return d->reconnectDelayMs;
}

void TransceiverLink::setWatchPortPath(bool watch)
{
    if (watch == bool(d->watcher))
        return;
    if (watch) {
        d->watcher = new PortPathWatcher(this);
        connect(d->watcher, &PortPathWatcher::pathAppeared, this,
                &TransceiverLink::serialPortsAdded);
        d->updateWatch();
    } else {
        delete d->watcher;
        d->watcher = nullptr;
    }
}

bool TransceiverLink::isWatchingPortPath() const
{
    return d->watcher && d->watcher->isWatching();
}

void TransceiverLink::serialPortsAdded()
{
    if (!isOpen() && !d->networkPort())
        openSerPort(d->portName, d->baudRate);
}

void TransceiverLink::writeToTrx(const QString &commands)
{
    if (commands.isEmpty())
        return;
    if (!isAscii(commands)) {
        emit commandDropped(commands, QCoreApplication::translate("TransceiverLink", "not ASCII"));
        return;
    }
    SerialPortFacility *port = d->active();
    if (!port->isOpen()) {
        emit commandDropped(commands,
                            QCoreApplication::translate("TransceiverLink", "no port open"));
        return;
    }
    emit commandSent(commands);
    d->unasked = 0;
    if (!port->write(commands.toLatin1()))
        emit commandWriteFailed(commands);
}

bool TransceiverLink::isOpen() const
{
    return d->active()->isOpen();
}

LinkStatus TransceiverLink::status() const
{
    return d->status;
}

double TransceiverLink::probeRoundTrip() const
{
    return d->probeRoundTrip;
}

QString TransceiverLink::pendingText() const
{
    return d->framer.pending();
}

SerialPortFacility *TransceiverLink::facility() const
{
    return d->facility.get();
}

SerialPortFacility *TransceiverLink::networkFacility() const
{
    return d->network.get();
}

SerialPortFacility *TransceiverLink::rigctldFacility() const
{
    return d->rigctld.get();
}
