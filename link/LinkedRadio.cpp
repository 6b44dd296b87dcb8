#include "link/LinkedRadio.h"

#include "link/Clock.h"
#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"

LinkedRadio::LinkedRadio(TransceiverLink *link, ReplyParser *parser, Clock *clock, QObject *parent)
    : QObject(parent), m_link(link), m_parser(parser), m_clock(clock)
{
    connect(m_link, &TransceiverLink::replyReceived, this,
            [this](const QString &reply) { m_parser->analyseCommand(reply); });
    connect(m_link, &TransceiverLink::portRemoved, this, [this] {
        ++m_removals;
        m_clock->interrupt();
    });
}

bool LinkedRadio::isConnected() const
{
    return m_link->isOpen();
}

void LinkedRadio::send(const QString &commands)
{
    m_link->writeToTrx(commands);
}

bool LinkedRadio::wait(double seconds)
{
    if (!m_link->isOpen())
        return false;
    const quint64 removalsBefore = m_removals;
    m_clock->wait(seconds);
    // A device that went and came back during the wait still lost replies.
    return m_removals == removalsBefore && m_link->isOpen();
}

const RadioSnapshot &LinkedRadio::snapshot() const
{
    return m_parser->snapshot();
}
