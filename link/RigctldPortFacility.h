// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/AddressedPortFacility.h"

#include <QByteArray>
#include <QList>

class NetworkPortFacility;
class QTimer;

// The radio shared through Hamlib's rigctld: open() takes
// "rigctld://host:port" and every command written becomes one line of
// rigctld's raw "+W" command, whose answer comes back as if the radio had
// sent it. rigctld keeps each line whole and answers lines in order, but
// empties the radio's input before each one, so one line carries at most
// one query:
//   a query               "+W FA; ;"      (read up to the first ";")
//   a command             "+W SWT15; 0"   (nothing read)
//   a recall, band change "+W MC030;MC; ;" with its proving query behind
//                         it, so a "?;" to the recall is seen
// Automatic reports and the command mode ("AI", "K3n") are never sent:
// Hamlib's K3 driver sets them itself and relies on them.
class RigctldPortFacility : public AddressedPortFacility
{
    Q_OBJECT
public:
    // rigctld waits this long for an answer that does not come, and the
    // lines behind it wait too.
    static constexpr double RigctldTimeout = 1.0;

    explicit RigctldPortFacility(QObject *parent = nullptr);
    ~RigctldPortFacility() override;

    OpenOutcome open(const QString &address, qint32 baudRate) override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray &bytes) override;
    double answerAllowance() const override { return RigctldTimeout; }

    // The stream to rigctld; owned.
    NetworkPortFacility *stream() const { return m_stream; }

    // Whether the command (with its ";") asks for an answer.
    static bool isQuery(const QByteArray &command);

private:
    void received(const QByteArray &chunk);
    void answered(const QByteArray &block, int code);
    void flushHeld();
    bool sendLine(const QByteArray &commands, bool query);

    NetworkPortFacility *m_stream;
    QTimer *m_flush;
    QByteArray m_received;
    // A recall or band change waiting for the query that proves it.
    QByteArray m_held;
    struct Line
    {
        QByteArray commands;
        bool query = false;
    };
    QList<Line> m_awaiting;
};
