#pragma once

#include "link/RadioSnapshot.h"

#include <QString>

// What a transfer needs of the radio: send a command string, wait a fixed
// time while replies are parsed, and read the snapshot they produced.
// The real one is the serial link; tests use a scripted radio on a virtual
// clock that records every command with its time.
class RadioInterface
{
public:
    virtual ~RadioInterface() = default;

    // True while a port is open to the radio.
    virtual bool isConnected() const = 0;
    // Sends ASCII text as it stands; nothing for empty or non-ASCII text.
    virtual void send(const QString &commands) = 0;
    // The pumped wait. Returns false when the link was lost before or
    // during the wait; the transfer then stops at once.
    virtual bool wait(double seconds) = 0;
    virtual const RadioSnapshot &snapshot() const = 0;
};
