// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/LinkStatus.h"
#include "link/RadioSnapshot.h"

#include <QString>
#include <functional>

// What a transfer needs of the radio: send a command string, learn when a
// reply has been parsed into the snapshot or the link has gone, and read
// the snapshot. The real one is the serial link; tests use a scripted radio
// on a virtual clock that records every command with its time.
class RadioInterface
{
public:
    virtual ~RadioInterface() = default;

    // True while a port is open to the radio.
    virtual bool isConnected() const = 0;
    // Why the port is open or not, for the message of a refused transfer.
    virtual LinkStatus linkStatus() const = 0;
    // Sends ASCII text as it stands; nothing for empty or non-ASCII text.
    virtual void send(const QString &commands) = 0;
    virtual const RadioSnapshot &snapshot() const = 0;
    // How long the link's probe took to be answered, in seconds; 0 when
    // not known.
    virtual double probeRoundTrip() const { return 0; }
    // How much longer than the round trip an answer may take, in seconds:
    // rigctld waits out a silent radio, and the answers behind it wait too.
    virtual double answerAllowance() const { return 0; }
    // Whether other programs share the radio (through rigctld) and may
    // talk to it between any two commands.
    virtual bool isShared() const { return false; }

    // Called after each reply has been parsed into the snapshot.
    std::function<void(const QString &reply)> onReply;
    // Called once when the open port's device goes away.
    std::function<void()> onLinkLost;
};
