// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/RadioFinder.h"

#include "link/Clock.h"
#include "link/RigctldPortFacility.h"
#include "link/SerialPortFacility.h"

#include <QRegularExpression>

namespace {

// The no-operation ends whatever half command the radio holds from line
// noise; then who it is and which options it has.
const char clearCommand[] = ";";
const char queries[] = "ID;OM;";
// The radio needs a moment after the port opens before it listens.
constexpr double settleWait = 0.1;

} // namespace

QList<qint32> RadioFinder::baudRates()
{
    return {38400, 19200, 9600, 4800};
}

QString RadioFinder::modelOfOptionReport(const QString &reply)
{
    // "OM APF---TB--02": characters 13 and 14 name the product on a KX3
    // ("02") and a KX2 ("01"); a K3 has "--" there.
    const QString product = reply.mid(13, 2);
    if (product == QLatin1String("02"))
        return QStringLiteral("KX3");
    if (product == QLatin1String("01"))
        return QStringLiteral("KX2");
    return QStringLiteral("K3");
}

RadioFinder::RadioFinder(SerialPortFacility *facility, Clock &clock, QObject *parent)
    : QObject(parent), m_facility(facility), m_clock(clock)
{
    m_facility->setParent(nullptr);
    connect(m_facility.get(), &SerialPortFacility::dataReceived, this, &RadioFinder::received);
}

RadioFinder::~RadioFinder()
{
    cancelTimer();
}

void RadioFinder::start(const QList<Port> &ports)
{
    cancel();
    m_ports = ports;
    m_bauds = baudRates();
    m_portIndex = 0;
    m_baudIndex = 0;
    m_done = 0;
    m_problems.clear();
    m_otherAnswers.clear();
    m_running = true;
    if (!m_rigctldAddress.isEmpty())
        tryRigctld();
    else
        tryNext();
}

void RadioFinder::tryRigctld()
{
    const int total = int(m_ports.size() * m_bauds.size()) + 1;
    emit trying(m_rigctldAddress, 0, m_done, total);
    ++m_done;
    m_input.clear();
    m_identified = false;
    m_optionReported = false;
    m_model.clear();
    m_rigctld = std::make_unique<RigctldPortFacility>();
    connect(m_rigctld.get(), &SerialPortFacility::dataReceived, this, &RadioFinder::received);
    connect(m_rigctld.get(), &SerialPortFacility::openFinished, this,
            [this](const SerialPortFacility::OpenOutcome &outcome) {
                if (outcome.ok()) {
                    m_rigctld->write(QByteArray(queries));
                    return;
                }
                // Nothing there: on to the serial ports at once.
                cancelTimer();
                m_timer = m_clock.callAt(m_clock.now(), [this] { endRigctldTry(); });
            });
    const SerialPortFacility::OpenOutcome outcome = m_rigctld->open(m_rigctldAddress, 0);
    if (outcome.ok())
        m_rigctld->write(QByteArray(queries));
    const bool failed = !outcome.ok() && outcome.network != LinkStatus::Network::Connecting;
    m_timer =
        m_clock.callAt(m_clock.now() + (failed ? 0 : RigctldWait), [this] { endRigctldTry(); });
}

void RadioFinder::endRigctldTry()
{
    m_timer = -1;
    if (!m_running)
        return;
    // Let go of it whatever it said: it may go on serving the logger.
    if (m_rigctld)
        m_rigctld->close();
    if (m_identified) {
        Found result{m_rigctldAddress, 0, m_optionReported ? m_model : QStringLiteral("K3")};
        m_running = false;
        emit found(result);
        return;
    }
    tryNext();
}

void RadioFinder::cancel()
{
    cancelTimer();
    m_running = false;
    m_facility->close();
    if (m_rigctld)
        m_rigctld->close();
}

void RadioFinder::cancelTimer()
{
    if (m_timer >= 0)
        m_clock.cancel(m_timer);
    m_timer = -1;
}

void RadioFinder::tryNext()
{
    m_timer = -1;
    if (!m_running)
        return;
    if (m_portIndex >= m_ports.size()) {
        finish();
        return;
    }
    const Port &port = m_ports.at(m_portIndex);
    const qint32 baud = m_bauds.at(m_baudIndex);
    const int total = int(m_ports.size() * m_bauds.size()) + (m_rigctldAddress.isEmpty() ? 0 : 1);
    emit trying(port.name, baud, m_done, total);
    ++m_done;
    m_input.clear();
    m_replies.clear();
    m_identified = false;
    m_optionReported = false;
    m_model.clear();
    const SerialPortFacility::OpenOutcome outcome = m_facility->open(port.devicePath, baud);
    if (!outcome.ok()) {
        // No other speed opens it either.
        QString why = outcome.detail;
        if (!outcome.holder.isEmpty())
            why = why.isEmpty() ? tr("held by %1").arg(outcome.holder)
                                : tr("%1, held by %2").arg(why, outcome.holder);
        m_problems << (why.isEmpty() ? port.name : QStringLiteral("%1: %2").arg(port.name, why));
        m_done += int(m_bauds.size()) - m_baudIndex - 1;
        ++m_portIndex;
        m_baudIndex = 0;
        m_timer = m_clock.callAt(m_clock.now(), [this] { tryNext(); });
        return;
    }
    const double start = m_clock.now();
    m_timer = m_clock.callAt(start + settleWait, [this, start] {
        m_facility->write(QByteArray(clearCommand));
        m_facility->write(QByteArray(queries));
        m_timer = m_clock.callAt(start + settleWait + AnswerWait, [this] { endTry(); });
    });
}

void RadioFinder::received(const QByteArray &chunk)
{
    if (!m_running)
        return;
    m_input += chunk;
    // At a wrong speed the bytes are noise; a reply is what ends in ";".
    static const QRegularExpression id(QStringLiteral("ID\\d{3}$"));
    static const QRegularExpression option(QStringLiteral("OM .{12}$"));
    qsizetype end;
    while ((end = m_input.indexOf(';')) >= 0) {
        const QString reply = QString::fromLatin1(m_input.left(end));
        m_input.remove(0, end + 1);
        // What a device of the radio's kind says: letters, or "?", then
        // printable text. Noise at a wrong speed is not.
        static const QRegularExpression form(QStringLiteral("^([A-Z]{2}[ -~]*|\\?)$"));
        if (form.match(reply).hasMatch() && m_replies.size() < 4)
            m_replies.append(reply);
        if (id.match(reply).hasMatch()) {
            m_identified = true;
        } else if (const auto m = option.match(reply); m.hasMatch()) {
            m_optionReported = true;
            m_model = modelOfOptionReport(m.captured(0));
        }
    }
    if (m_input.size() > 4096)
        m_input = m_input.right(64);
    // Both answers in: no need to wait out the rest.
    // Not from inside the port's own signal: whoever hears of the result
    // may delete this finder and its port.
    if (m_identified && m_optionReported) {
        cancelTimer();
        const bool throughRigctld = m_rigctld && m_rigctld->isOpen();
        m_timer = m_clock.callAt(m_clock.now(), [this, throughRigctld] {
            if (throughRigctld)
                endRigctldTry();
            else
                endTry();
        });
    }
}

void RadioFinder::endTry()
{
    m_timer = -1;
    if (!m_running)
        return;
    if (m_identified) {
        Found result{m_ports.at(m_portIndex).name, m_bauds.at(m_baudIndex),
                     m_optionReported ? m_model : QStringLiteral("K3")};
        m_running = false;
        m_facility->close();
        emit found(result);
        return;
    }
    m_facility->close();
    const QString portName = m_ports.at(m_portIndex).name;
    if (!m_replies.isEmpty() &&
        (m_otherAnswers.isEmpty() || m_otherAnswers.constLast().portName != portName))
        m_otherAnswers.append({portName, m_bauds.at(m_baudIndex), m_replies});
    if (++m_baudIndex >= m_bauds.size()) {
        m_baudIndex = 0;
        ++m_portIndex;
    }
    tryNext();
}

void RadioFinder::finish()
{
    m_running = false;
    m_facility->close();
    emit notFound(m_problems);
}
