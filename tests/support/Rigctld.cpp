// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Rigctld.h"
#include "support/EventWait.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <unistd.h>

namespace {

quint16 freePort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    return server.serverPort();
}

// Whether process `pid` holds the socket listening on the local TCP port:
// a port picked free may be taken by another test's rigctld in the
// meantime, and a connection alone would not tell whose it reached.
bool listensOn(qint64 pid, quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    QString inode;
    const QString local = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // local address, state 0A (listening), inode
        if (f.size() > 9 && f.at(1).endsWith(local.toLatin1()) && f.at(3) == "0A")
            inode = QString::fromLatin1(f.at(9));
    }
    if (inode.isEmpty())
        return false;
    const QByteArray socket = "socket:[" + inode.toLatin1() + ']';
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files)) {
        char target[64] = {};
        const ssize_t n =
            ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target - 1);
        if (n > 0 && QByteArray(target, int(n)) == socket)
            return true;
    }
    return false;
}

} // namespace

Rigctld::~Rigctld()
{
    kill();
}

bool Rigctld::isInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("rigctld")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("rigctl")).isEmpty();
}

QString Rigctld::address() const
{
    return QStringLiteral("rigctld://127.0.0.1:%1").arg(m_port);
}

bool Rigctld::start(const QString &devicePath, int timeoutMs)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        kill();
        m_port = freePort();
        if (m_port == 0)
            return false;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList arguments = QStringList{QStringLiteral("-m"), QString::number(m_model),
                                                  QStringLiteral("-r"), devicePath,
                                                  QStringLiteral("-s"), QStringLiteral("38400"),
                                                  QStringLiteral("-T"), QStringLiteral("127.0.0.1"),
                                                  QStringLiteral("-t"), QString::number(m_port)} +
                                      m_extra;
        m_process.start(QStringLiteral("rigctld"), arguments);
        if (!m_process.waitForStarted(5000))
            return false;
        // Up once it takes a connection; gone when the port was taken.
        bool up = false;
        (void)waitUntil(
            [&] {
                if (m_process.state() == QProcess::NotRunning)
                    return true;
                up = listensOn(m_process.processId(), m_port);
                return up;
            },
            timeoutMs);
        if (up)
            return true;
        if (m_process.state() != QProcess::NotRunning)
            return false; // running but never listening: not a taken port
    }
    return false;
}

void Rigctld::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

RigctlLogger::~RigctlLogger()
{
    stop();
}

bool RigctlLogger::start(quint16 rigctldPort)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process, [this] {
        while (m_process.canReadLine()) {
            // "Rig command: Frequency: 14060000", after its prompt.
            if (m_process.readLine().contains("Frequency: "))
                ++m_answers;
        }
    });
    QObject::connect(&m_poll, &QTimer::timeout, &m_process, [this] { m_process.write("f\n"); });
    m_process.start(QStringLiteral("rigctl"),
                    {QStringLiteral("-m"), QStringLiteral("2"), QStringLiteral("-r"),
                     QStringLiteral("127.0.0.1:%1").arg(rigctldPort)});
    return m_process.waitForStarted(5000);
}

void RigctlLogger::pollFrequency(int intervalMs)
{
    m_poll.start(intervalMs);
}

void RigctlLogger::setFrequency(qint64 hz)
{
    m_process.write("F " + QByteArray::number(hz) + '\n');
}

void RigctlLogger::stop()
{
    m_poll.stop();
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}
