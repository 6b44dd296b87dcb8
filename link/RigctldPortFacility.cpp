// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RigctldPortFacility.h"

#include "link/LinkAddress.h"
#include "link/NetworkPortFacility.h"
#include "link/SerialLog.h"

#include <QRegularExpression>
#include <QTimer>

namespace {

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "MC030;", "BN05;": what moves the radio to another memory or band, and
// the query that tells whether it did.
QByteArray provingQueryOf(const QByteArray &command)
{
    const QByteArray upper = command.toUpper();
    for (const char *letters : {"MC", "BN"}) {
        if (!upper.startsWith(letters) || upper.size() < 4)
            continue;
        bool digits = true;
        for (qsizetype i = 2; i + 1 < upper.size(); ++i)
            digits = digits && isDigit(upper.at(i));
        if (digits)
            return QByteArray(letters) + ';';
    }
    return {};
}

// Hamlib's K3 driver turns automatic reports off and the extended command
// set on when it opens the radio, and relies on both.
bool isKeptBack(const QByteArray &command)
{
    const QByteArray upper = command.toUpper();
    if (upper.startsWith("AI"))
        return true;
    return (upper.startsWith("K3") || upper.startsWith("K2")) && upper.size() == 4 &&
           isDigit(upper.at(2));
}

QString hamlibError(int code)
{
    switch (code) {
    case -1:
        return RigctldPortFacility::tr("invalid parameter");
    case -4:
        return RigctldPortFacility::tr("not implemented");
    case -5:
        return RigctldPortFacility::tr("the radio did not answer in time");
    case -6:
        return RigctldPortFacility::tr("input or output error on the radio's port");
    case -8:
        return RigctldPortFacility::tr("protocol error");
    case -9:
        return RigctldPortFacility::tr("command rejected by the radio");
    case -11:
        return RigctldPortFacility::tr("not available");
    case -14:
        return RigctldPortFacility::tr("the radio's port is busy");
    default:
        return RigctldPortFacility::tr("Hamlib error %1").arg(code);
    }
}

} // namespace

RigctldPortFacility::RigctldPortFacility(QObject *parent)
    : AddressedPortFacility(parent), m_stream(new NetworkPortFacility(this)),
      m_flush(new QTimer(this))
{
    m_flush->setSingleShot(true);
    m_flush->setInterval(0);
    connect(m_flush, &QTimer::timeout, this, &RigctldPortFacility::flushHeld);
    connect(m_stream, &SerialPortFacility::dataReceived, this, &RigctldPortFacility::received);
    connect(m_stream, &SerialPortFacility::errorOccurred, this, &SerialPortFacility::errorOccurred);
    connect(m_stream, &SerialPortFacility::linkLost, this, [this] {
        m_flush->stop();
        m_awaiting.clear();
        m_held.clear();
        m_received.clear();
        emit linkLost();
    });
    connect(m_stream, &SerialPortFacility::openFinished, this, &SerialPortFacility::openFinished);
}

RigctldPortFacility::~RigctldPortFacility() = default;

SerialPortFacility::OpenOutcome RigctldPortFacility::open(const QString &text, qint32 baudRate)
{
    close();
    const std::optional<NetworkAddress> address = LinkAddress::parseRigctld(text);
    if (!address)
        return invalidAddress(tr("not a valid rigctld://host:port"));
    setAddress(LinkAddress::rigctldText(*address));
    return m_stream->open(address->text(), baudRate);
}

void RigctldPortFacility::close()
{
    m_flush->stop();
    m_held.clear();
    m_awaiting.clear();
    m_received.clear();
    m_stream->close();
}

bool RigctldPortFacility::isOpen() const
{
    return m_stream->isOpen();
}

bool RigctldPortFacility::isQuery(const QByteArray &command)
{
    // A K3 command asks when it is its letters alone ("FA;", "MD$;"); the
    // two identification queries carry a digit in their name.
    QByteArray name = command.toUpper();
    if (name.endsWith(';'))
        name.chop(1);
    if (name == "K2" || name == "K3")
        return true;
    if (name.isEmpty())
        return false;
    for (const char c : std::as_const(name)) {
        if (!isLetter(c) && c != '$')
            return false;
    }
    return true;
}

bool RigctldPortFacility::sendLine(const QByteArray &commands, bool query)
{
    // The second argument is the answer's last character, or 0 for none;
    // never a byte count, which loses everything when the radio says less.
    const QByteArray line = "+W " + commands + (query ? " ;\n" : " 0\n");
    m_awaiting.append({commands, query});
    qCDebug(lcSerial) << "rigctld line" << line;
    return m_stream->write(line);
}

void RigctldPortFacility::flushHeld()
{
    if (m_held.isEmpty())
        return;
    // Nothing proves it: sent alone, its answer (a "?;") is not read.
    const QByteArray held = std::exchange(m_held, {});
    sendLine(held, false);
}

bool RigctldPortFacility::write(const QByteArray &bytes)
{
    if (!m_stream->isOpen())
        return false;
    QList<QByteArray> keptBack;
    bool ok = true;
    qsizetype from = 0;
    while (from < bytes.size() && ok) {
        qsizetype end = bytes.indexOf(';', from);
        if (end < 0)
            end = bytes.size() - 1;
        QByteArray command = bytes.mid(from, end - from + 1).trimmed();
        from = end + 1;
        if (command.isEmpty() || command == ";")
            continue;
        if (!command.endsWith(';'))
            command += ';';
        if (command.contains(' ') || command.contains('\n') || command.contains('\\')) {
            // rigctld splits its arguments at blanks: such a command would
            // reach the radio cut in two.
            emit note(
                tr("rigctld: not sent, it holds a blank: %1").arg(QString::fromLatin1(command)));
            ok = false;
            break;
        }
        if (isKeptBack(command)) {
            keptBack << command;
            continue;
        }
        if (!m_held.isEmpty()) {
            const QByteArray proof = provingQueryOf(m_held);
            if (command.toUpper() == proof) {
                m_flush->stop();
                ok = sendLine(std::exchange(m_held, {}) + command, true);
                continue;
            }
            m_flush->stop();
            flushHeld();
        }
        if (!provingQueryOf(command).isEmpty()) {
            // Its proving query follows in the same turn when there is one.
            m_held = command;
            m_flush->start();
            continue;
        }
        ok = sendLine(command, isQuery(command));
    }
    if (!keptBack.isEmpty()) {
        emit note(tr("rigctld: kept back %1 (Hamlib's K3 driver sets them itself)")
                      .arg(QString::fromLatin1(keptBack.join())));
    }
    return ok && m_stream->isOpen();
}

void RigctldPortFacility::received(const QByteArray &chunk)
{
    m_received += chunk;
    // Each answer ends with "RPRT n"; with an empty reply it follows
    // "Reply: " on the same line.
    static const QRegularExpression end(QStringLiteral("RPRT (-?\\d+)\\n"));
    for (;;) {
        const QRegularExpressionMatch match = end.match(QString::fromLatin1(m_received));
        if (!match.hasMatch())
            break;
        const QByteArray block = m_received.left(match.capturedStart());
        const int code = match.captured(1).toInt();
        m_received.remove(0, match.capturedEnd());
        answered(block, code);
    }
    // A stream that never ends an answer is not rigctld's.
    if (m_received.size() > 64 * 1024)
        m_received.clear();
}

void RigctldPortFacility::answered(const QByteArray &block, int code)
{
    const Line line = m_awaiting.isEmpty() ? Line{} : m_awaiting.takeFirst();
    const QString commands = QString::fromLatin1(line.commands);
    if (code != 0) {
        emit note(tr("rigctld: RPRT %1 to %2 (%3)").arg(code).arg(commands, hamlibError(code)));
        return;
    }
    const qsizetype at = block.indexOf("Reply:");
    QByteArray reply = at < 0 ? QByteArray() : block.mid(at + 6);
    if (reply.startsWith(' '))
        reply.remove(0, 1);
    while (reply.endsWith('\n') || reply.endsWith('\r'))
        reply.chop(1);
    if (!line.query)
        return;
    if (reply.isEmpty()) {
        emit note(tr("rigctld: no answer from the radio to %1 (an empty reply)").arg(commands));
        return;
    }
    if (!reply.endsWith(';')) {
        // Half an answer would run into the next one.
        emit note(tr("rigctld: dropped an unfinished answer to %1: %2")
                      .arg(commands, QString::fromLatin1(reply)));
        return;
    }
    emit dataReceived(reply);
}
