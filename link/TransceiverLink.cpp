// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TransceiverLink.h"

#include <QCoreApplication>

#include "link/PortPathWatcher.h"
#include "link/ReplyFramer.h"
#include "link/ReplyParser.h"
#include "link/SerialPortFacility.h"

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
    ReplyFramer framer;
    LinkStatus status;
    QString portName;
    QString baudRate;
    PortPathWatcher *watcher = nullptr; // when watching is on
    bool transferRunning = false;
    // Received since the last command, the opening or the transfer's end.
    qint64 unasked = 0;

    bool isFlooding(qsizetype bytes)
    {
        if (transferRunning)
            return false;
        unasked += bytes;
        return unasked > MaxUnaskedBytes;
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
        if (!facility->isOpen() && gone && !portName.isEmpty())
            watcher->watch(devicePathOf(portName));
        else
            watcher->stop();
    }
};

TransceiverLink::TransceiverLink(SerialPortFacility *facility, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->facility.reset(facility ? facility : new SerialPortFacility);
    // The link owns the facility through the unique_ptr, not as a QObject child.
    d->facility->setParent(nullptr);

    connect(d->facility.get(), &SerialPortFacility::dataReceived, this,
            [this](const QByteArray &chunk) {
                if (d->isFlooding(chunk.size())) {
                    closeForGarbage();
                    return;
                }
                if (!d->framer.feed(
                        chunk, [this](QStringView reply) { emit replyReceived(reply.toString()); }))
                    emit chunkDropped(chunk);
            });
    connect(d->facility.get(), &SerialPortFacility::deviceRemoved, this, [this] {
        d->status.open = false;
        d->status.problem = LinkStatus::Problem::Removed;
        d->status.detail.clear();
        emit statusChanged(d->status);
        emit portRemoved();
        d->updateWatch();
    });
}

TransceiverLink::~TransceiverLink() = default;

void TransceiverLink::closeForGarbage()
{
    if (!d->facility->isOpen())
        return;
    d->facility->close();
    d->status.open = false;
    d->status.problem = LinkStatus::Problem::Garbage;
    d->status.detail =
        tr("the device sent more than %1 MiB that nothing asked for; it may not be the radio")
            .arg(MaxUnaskedBytes / (1024 * 1024));
    emit statusChanged(d->status);
    emit portRemoved();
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

    // The lights go out first, whatever follows.
    LinkStatus status;
    status.portName = portName;
    status.problem =
        portName.isEmpty() ? LinkStatus::Problem::NotConfigured : LinkStatus::Problem::NotPresent;
    d->status = status;
    emit statusChanged(status);

    if (d->facility->isOpen())
        d->facility->close();
    if (portName.isEmpty()) {
        d->updateWatch();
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

    d->unasked = 0;
    const SerialPortFacility::OpenOutcome outcome =
        d->facility->open(devicePath, baudFromText(baudRate));
    status.problem = outcome.problem;
    status.detail = outcome.detail;
    status.ownerGroup = outcome.ownerGroup;
    status.open = outcome.ok();
    if (!(status == d->status)) {
        d->status = status;
        emit statusChanged(status);
    }
    d->updateWatch();
    if (status.open)
        writeToTrx(QLatin1String(probe));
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
    if (!isOpen())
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
    if (!d->facility->isOpen()) {
        emit commandDropped(commands,
                            QCoreApplication::translate("TransceiverLink", "no port open"));
        return;
    }
    emit commandSent(commands);
    d->unasked = 0;
    if (!d->facility->write(commands.toLatin1()))
        emit commandWriteFailed(commands);
}

bool TransceiverLink::isOpen() const
{
    return d->facility->isOpen();
}

LinkStatus TransceiverLink::status() const
{
    return d->status;
}

QString TransceiverLink::pendingText() const
{
    return d->framer.pending();
}

SerialPortFacility *TransceiverLink::facility() const
{
    return d->facility.get();
}
