// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "link/EventLoopClock.h"
#include "link/ReplyParser.h"
#include "link/TrafficLog.h"
#include "link/TransceiverLink.h"
#include "memory/model/MemoryBank.h"
#include "transfer/LinkedRadio.h"
#include "transfer/MemoryTransfer.h"

#include <QCoreApplication>
#include <functional>

class CliOutput;
class CliSignals;

// The radio behind the port, for one run of memdeck-cli: the same link,
// parser and transfer runner as the window's, on banks of its own (never
// the desktop's). Waits run the event loop; a signal cancels the transfer,
// which then drains and ends as the window's Cancel does.
class CliRadio : public QObject
{
    Q_OBJECT
public:
    // How long the probe is given to be answered.
    static constexpr int ProbeWaitMs = 2000;
    // How long a network connection is given to come up.
    static constexpr int ConnectWaitMs = 10000;

    CliRadio(const CliOptions &options, CliOutput &out, CliSignals &interrupts,
             QObject *parent = nullptr);
    ~CliRadio() override;

    // Opens the port (--port, else the desktop's) and waits for the
    // radio's answer to the probe. An exit code other than ExitDone, told
    // on stderr, when there is no radio.
    int open();
    QString port() const { return m_port; }
    QString modelName() const; // "K3", "KX3"
    double roundTrip() const { return m_link.probeRoundTrip(); }

    // The banks plans are built from and reads go into.
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();

    // Runs the plan to its end and returns the exit code its outcome means
    // (the outcome's message told on stderr unless it is done).
    int run(const TransferPlan &plan);
    const TransferResult &result() const { return m_transfer.lastResult(); }
    MemoryTransfer &transfer() { return m_transfer; }
    // Whether stores are read back: unless --unchecked, and always while
    // the radio is shared through rigctld (another program may tune it
    // between any two commands).
    bool checks() const { return m_transfer.checking(); }

    // Writes the traffic log when --traffic asked for it.
    void saveTraffic();

private:
    const CliOptions &m_options;
    CliOutput &m_out;
    CliSignals &m_signals;
    QString m_port;
    TransceiverLink m_link;
    ReplyParser m_parser;
    LinkedRadio m_radio{&m_link, &m_parser};
    EventLoopClock m_clock;
    MemoryTransfer m_transfer{m_radio, m_clock, bands, groups};
    TrafficLog m_traffic;
    bool m_sharingTold = false;
};
