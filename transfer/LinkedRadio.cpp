// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/LinkedRadio.h"

#include "link/ReplyParser.h"
#include "link/TransceiverLink.h"

LinkedRadio::LinkedRadio(TransceiverLink *link, ReplyParser *parser, QObject *parent)
    : QObject(parent), m_link(link), m_parser(parser)
{
    connect(m_link, &TransceiverLink::replyReceived, this, [this](const QString &reply) {
        m_parser->analyseCommand(reply);
        if (onReply)
            onReply(reply);
    });
    connect(m_link, &TransceiverLink::linkLost, this, [this] {
        if (onLinkLost)
            onLinkLost();
    });
}

bool LinkedRadio::isConnected() const
{
    return m_link->isOpen();
}

LinkStatus LinkedRadio::linkStatus() const
{
    return m_link->status();
}

void LinkedRadio::send(const QString &commands)
{
    m_link->writeToTrx(commands);
}

const RadioSnapshot &LinkedRadio::snapshot() const
{
    return m_parser->snapshot();
}

bool LinkedRadio::isShared() const
{
    return m_link->isSharedPort();
}

double LinkedRadio::answerAllowance() const
{
    return m_link->answerAllowance();
}

double LinkedRadio::probeRoundTrip() const
{
    return m_link->probeRoundTrip();
}
