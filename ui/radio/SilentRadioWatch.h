// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/TransferRunner.h"

#include <QObject>
#include <QString>

class Clock;
class TransceiverLink;
struct LinkStatus;

// After the port opens, the probe asks the radio for its options; a radio
// that says nothing at all is most likely set to another RS232 speed. The
// user is told so once per opening, in the status bar, and the lights turn
// amber until the radio answers. A transfer the radio stopped answering
// turns them amber too: the port is open, but nothing is there to talk to.
class SilentRadioWatch : public QObject
{
    Q_OBJECT
public:
    // Seconds the radio has to answer the probe.
    static constexpr double AnswerWait = 3.0;

    SilentRadioWatch(TransceiverLink &link, Clock &clock, QObject *parent = nullptr);
    ~SilentRadioWatch() override;

    // The link has just (re)opened `portName` at `baudRate`; if it is open,
    // the wait for an answer starts. A port that opens later (a network
    // port, a busy port let go) starts it when it does.
    void opened(const QString &portName, qint32 baudRate);
    // A transfer ended; one without the radio's answers, with nothing heard
    // from the radio for AnswerWait, means the radio is silent.
    void transferEnded(TransferOutcome outcome);

    bool isAnswering() const { return m_answering; }

signals:
    void message(const QString &text);
    // Whether the radio on the open port answers (true while unknown).
    void answeringChanged(bool answering);

private:
    void stop();
    void startWait();
    void setAnswering(bool answering);
    void linkStatusChanged(const LinkStatus &status);

    TransceiverLink &m_link;
    Clock &m_clock;
    int m_timer = -1;
    bool m_answering = true;
    bool m_wasOpen = false;
    double m_lastReply = -1.0; // clock time of the radio's last reply
    QString m_portName;
    qint32 m_baudRate = 38400;
};
