// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/SerialPortFacility.h"

#include "link/PortHolder.h"
#include "link/SerialLog.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString groupOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (const struct group *g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    return QString::number(st.st_gid);
}

// "rigctld (process 1234)", or empty when nothing can be seen.
QString holderOf(const QString &devicePath)
{
    const PortHolder::Holder h = PortHolder::find(devicePath);
    if (h.pid <= 0)
        return {};
    if (h.name.isEmpty())
        return SerialPortFacility::tr("process %1").arg(h.pid);
    return SerialPortFacility::tr("%1 (process %2)").arg(h.name).arg(h.pid);
}

} // namespace

SerialPortFacility::SerialPortFacility(QObject *parent)
    : QObject(parent), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, [this] {
        const QByteArray chunk = m_port->readAll();
        if (chunk.isEmpty())
            return;
        qCDebug(lcSerial) << "received" << chunk;
        emit dataReceived(chunk);
    });
    connect(m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError e) { onError(int(e)); });
}

SerialPortFacility::~SerialPortFacility()
{
    close();
}

QList<SerialPortEntry> SerialPortFacility::availablePorts() const
{
    QList<SerialPortEntry> ports;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        ports.append({info.portName(), info.systemLocation(), info.description(),
                      stablePathOf(info.systemLocation())});
    }
    std::stable_sort(
        ports.begin(), ports.end(),
        [](const SerialPortEntry &a, const SerialPortEntry &b) { return a.name < b.name; });
    return ports;
}

QString SerialPortFacility::stablePathOf(const QString &devicePath, const QString &byIdFolder)
{
    const QString device = QFileInfo(devicePath).canonicalFilePath();
    if (device.isEmpty())
        return {};
    const QFileInfoList links =
        QDir(byIdFolder)
            .entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &link : links) {
        if (link.isSymLink() && link.canonicalFilePath() == device)
            return link.absoluteFilePath();
    }
    return {};
}

SerialPortFacility::OpenOutcome SerialPortFacility::open(const QString &givenPath, qint32 baudRate)
{
    close();
    OpenOutcome outcome;
    // The path itself first, so that a name too long or a folder that is
    // a file is told as such, not as a missing device or a permission.
    struct stat st;
    if (::stat(QFile::encodeName(givenPath).constData(), &st) != 0) {
        const int error = errno;
        outcome.problem =
            error == ENOENT ? LinkStatus::Problem::NotPresent : LinkStatus::Problem::OpenFailed;
        outcome.detail = QString::fromLocal8Bit(::strerror(error));
        return outcome;
    }
    // Empty for a missing device and for a link whose device is gone.
    const QString devicePath = QFileInfo(givenPath).canonicalFilePath();
    if (devicePath.isEmpty()) {
        outcome.problem = LinkStatus::Problem::NotPresent;
        return outcome;
    }

    m_port->setPortName(devicePath);
    m_port->setBaudRate(baudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    // QSerialPort opens with O_NOCTTY, takes a lock file against other
    // programs that honour them, sets TIOCEXCL and makes the line raw with
    // CLOCAL | CREAD.
    if (!m_port->open(QIODevice::ReadWrite)) {
        outcome.detail = m_port->errorString();
        const auto error = m_port->error();
        const QByteArray path = QFile::encodeName(devicePath);
        if (error == QSerialPort::DeviceNotFoundError) {
            outcome.problem = LinkStatus::Problem::NotPresent;
        } else if (error == QSerialPort::PermissionError) {
            // A held lock looks like a permission problem; a device we may
            // read and write that still refuses us is busy.
            if (::access(path.constData(), R_OK | W_OK) == 0) {
                outcome.problem = LinkStatus::Problem::Busy;
                outcome.holder = holderOf(devicePath);
            } else {
                outcome.problem = LinkStatus::Problem::PermissionDenied;
                outcome.ownerGroup = groupOf(devicePath);
            }
        } else {
            outcome.problem = LinkStatus::Problem::OpenFailed;
        }
        m_port->clearError();
        return outcome;
    }

    // TIOCEXCL does not stop root, and programs that skip lock files skip
    // QSerialPort's too. An flock on the device holds against both.
    if (::flock(int(m_port->handle()), LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        outcome.problem = busy ? LinkStatus::Problem::Busy : LinkStatus::Problem::OpenFailed;
        outcome.detail = QString::fromLocal8Bit(::strerror(errno));
        if (busy)
            outcome.holder = holderOf(devicePath);
        m_port->close();
        m_port->clearError();
        return outcome;
    }

    // Pseudo-terminals refuse these with UnsupportedOperationError, which
    // onError ignores.
    m_port->setRequestToSend(false);
    m_port->setDataTerminalReady(false);
    m_port->clearError();
    outcome.problem = LinkStatus::Problem::None;
    return outcome;
}

void SerialPortFacility::close()
{
    if (m_port->isOpen())
        m_port->close();
    m_port->clearError();
}

bool SerialPortFacility::isOpen() const
{
    return m_port->isOpen();
}

QString SerialPortFacility::openPath() const
{
    return m_port->isOpen() ? m_port->portName() : QString();
}

bool SerialPortFacility::write(const QByteArray &bytes)
{
    if (!m_port->isOpen())
        return false;
    qCDebug(lcSerial) << "write" << bytes;
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_port->write(bytes.constData() + done, bytes.size() - done);
        if (n < 0 || !m_port->isOpen()) {
            dropOutput();
            return false;
        }
        done += n;
    }
    // flush() hands the bytes to the driver without reading: waiting for
    // them instead reads pending input too, and the read notification
    // already queued for that input then finds nothing and reports
    // ResourceError ("Resource temporarily unavailable"), which would be
    // taken for an unplugged device.
    m_port->flush();
    while (m_port->isOpen() && m_port->bytesToWrite() > 0) {
        if (!m_port->waitForBytesWritten(1000)) {
            dropOutput();
            return false;
        }
    }
    return m_port->isOpen();
}

void SerialPortFacility::dropOutput()
{
    // The rest of a failed command string must not go out later.
    if (m_port->isOpen())
        m_port->clear(QSerialPort::Output);
}

void SerialPortFacility::onError(int error)
{
    const auto e = QSerialPort::SerialPortError(error);
    if (e == QSerialPort::NoError)
        return;
    const QString text = m_port->errorString();
    qCDebug(lcSerial) << "error" << e << text;
    const bool wasOpen = m_port->isOpen();
    emit errorOccurred(text);
    // An unplugged adapter reports ResourceError; a pseudo-terminal whose
    // other side closed reports ReadError over and over and stays open. Both
    // mean the device is gone: close at once so it costs no CPU.
    if (wasOpen && (e == QSerialPort::ResourceError || e == QSerialPort::ReadError)) {
        m_port->close();
        m_port->clearError();
        emit linkLost();
    }
}
