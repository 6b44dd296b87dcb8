#pragma once

#include "transfer/RadioInterface.h"

#include <QObject>

class Clock;
class ReplyParser;
class TransceiverLink;

// The radio the transfers talk to, over the serial link. Feeds every reply
// of the link into the parser, so nothing else should connect the two.
// Borrows the link, the parser and the clock; they must outlive it.
class LinkedRadio : public QObject, public RadioInterface
{
    Q_OBJECT
public:
    LinkedRadio(TransceiverLink *link, ReplyParser *parser, Clock *clock,
                QObject *parent = nullptr);

    bool isConnected() const override;
    void send(const QString &commands) override;
    // False at once when the port is not open; otherwise waits, cut short
    // when the device is removed, and tells whether the link survived.
    bool wait(double seconds) override;
    const RadioSnapshot &snapshot() const override;

private:
    TransceiverLink *m_link;
    ReplyParser *m_parser;
    Clock *m_clock;
    quint64 m_removals = 0;
};
