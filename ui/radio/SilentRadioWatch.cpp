// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/SilentRadioWatch.h"

#include "link/Clock.h"
#include "link/TransceiverLink.h"

#include <QRegularExpression>

SilentRadioWatch::SilentRadioWatch(TransceiverLink &link, Clock &clock, QObject *parent)
    : QObject(parent), m_link(link), m_clock(clock)
{
    // A reply of the radio's own form shows the speeds match; at another
    // speed only noise comes back.
    connect(&m_link, &TransceiverLink::replyReceived, this, [this](const QString &reply) {
        static const QRegularExpression form(QStringLiteral("^([A-Z]{2}|\\?$)"));
        if (!form.match(reply).hasMatch())
            return;
        stop();
        m_lastReply = m_clock.now();
        setAnswering(true);
    });
    connect(&m_link, &TransceiverLink::linkLost, this, [this] {
        stop();
        setAnswering(true);
    });
    connect(&m_link, &TransceiverLink::statusChanged, this, &SilentRadioWatch::linkStatusChanged);
    m_wasOpen = m_link.isOpen();
}

SilentRadioWatch::~SilentRadioWatch()
{
    stop();
}

void SilentRadioWatch::stop()
{
    if (m_timer >= 0)
        m_clock.cancel(m_timer);
    m_timer = -1;
}

void SilentRadioWatch::setAnswering(bool answering)
{
    if (answering == m_answering)
        return;
    m_answering = answering;
    emit answeringChanged(answering);
}

void SilentRadioWatch::linkStatusChanged(const LinkStatus &status)
{
    const bool opening = status.open && !m_wasOpen;
    m_wasOpen = status.open;
    if (!status.open) {
        stop();
        setAnswering(true); // red says more
        return;
    }
    if (opening && m_timer < 0 && !m_portName.isEmpty())
        startWait();
}

void SilentRadioWatch::opened(const QString &portName, qint32 baudRate)
{
    stop();
    m_portName = portName;
    m_baudRate = baudRate;
    m_lastReply = -1.0;
    setAnswering(true);
    if (!m_link.isOpen())
        return;
    startWait();
}

void SilentRadioWatch::startWait()
{
    stop();
    const QString portName = m_portName;
    const qint32 baudRate = m_baudRate;
    m_timer = m_clock.callAt(m_clock.now() + AnswerWait, [this, portName, baudRate] {
        m_timer = -1;
        if (!m_link.isOpen())
            return;
        setAnswering(false);
        emit message(m_link.isNetworkPort()
                         ? tr("The radio behind %1 does not answer. Is it on, is the serial "
                              "server's speed the radio's (CONFIG:RS232), and is the radio's "
                              "cable on that server's port?")
                               .arg(portName)
                         : tr("The radio on %1 does not answer at %2 baud. Most likely its RS232 "
                              "speed (CONFIG:RS232) is another: set both to the same, or use "
                              "Find Radio in Preferences. Is the radio on?")
                               .arg(portName)
                               .arg(baudRate));
    });
}

void SilentRadioWatch::transferEnded(TransferOutcome outcome)
{
    if (outcome != TransferOutcome::NoReply || !m_link.isOpen())
        return;
    // "?" to a command is an answer: only a radio heard from long ago is
    // silent.
    if (m_lastReply < 0.0 || m_clock.now() - m_lastReply > AnswerWait)
        setAnswering(false);
}
