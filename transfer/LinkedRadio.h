// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/RadioInterface.h"

#include <QObject>

class ReplyParser;
class TransceiverLink;

// The radio the transfers talk to, over the serial link. Feeds every reply
// of the link into the parser, so nothing else should connect the two.
// Borrows the link and the parser; they must outlive it.
class LinkedRadio : public QObject, public RadioInterface
{
    Q_OBJECT
public:
    LinkedRadio(TransceiverLink *link, ReplyParser *parser, QObject *parent = nullptr);

    bool isConnected() const override;
    LinkStatus linkStatus() const override;
    void send(const QString &commands) override;
    const RadioSnapshot &snapshot() const override;
    double probeRoundTrip() const override;
    double answerAllowance() const override;
    bool isShared() const override;

private:
    TransceiverLink *m_link;
    ReplyParser *m_parser;
};
