// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VirtualClock.h"
#include "link/ReplyParser.h"
#include "transfer/RadioInterface.h"

#include <QHash>
#include <QList>
#include <QStringList>

// A K3/KX3 seen through the RadioInterface, on a virtual clock: it keeps
// every command string sent with the virtual time it was sent at, acts on
// the commands a transfer uses (band change, memory recall, VFO settings,
// queries) and answers queries the way the radio does, `latency` seconds
// after the command. Its faults are timed by the waits the transfer asks
// the clock for, counted from 1.
class ScriptedRadio : public RadioInterface
{
public:
    enum class Model
    {
        K3,
        KX3
    };

    // What one VFO pair, or one memory, holds, in the radio's own codes:
    // MD codes 1..9 and the DATA sub-mode 0..3.
    struct Contents
    {
        qint64 aHz = 0;
        qint64 bHz = 0;
        int aMode = 3;
        int bMode = 3;
        int dataSubMode = 0;
        bool split = false;
    };

    struct Sent
    {
        double time;
        QString text;
    };

    explicit ScriptedRadio(VirtualClock &clock);

    bool isConnected() const override { return m_connected; }
    LinkStatus linkStatus() const override;
    void send(const QString &commands) override;
    const RadioSnapshot &snapshot() const override { return m_parser.snapshot(); }
    double probeRoundTrip() const override { return m_probeRoundTrip; }

    // --- Scripting --------------------------------------------------------
    void setConnected(bool connected) { m_connected = connected; }
    // Why the port is closed, while it is.
    void setClosedBecause(LinkStatus::Problem problem) { m_problem = problem; }
    void setLatency(double seconds) { m_latency = seconds; }
    // What the link's probe took to be answered; 0 (the default): unknown.
    void setProbeRoundTrip(double seconds) { m_probeRoundTrip = seconds; }
    // Handling a command takes `seconds`, one after another, and those
    // not yet handled wait in an input buffer of `bytes`: what does not
    // fit is dropped, as the radio's overflowing buffer loses it. Answers
    // go out `latency` after their command was handled. 0 s: at once.
    void setInputBuffer(int bytes, double seconds)
    {
        m_bufferBytes = bytes;
        m_commandTime = seconds;
    }
    // Bytes dropped so far by a full input buffer.
    int droppedBytes() const { return m_droppedBytes; }
    // Commands starting with these letters get "?" and are not carried out.
    void setRefused(const QStringList &prefixes) { m_refused = prefixes; }
    // The next `times` sends of exactly `command` ("BN05") get "?".
    void refuseTimes(const QString &command, int times) { m_refusedTimes[command] = times; }
    // A band change takes this long; commands meanwhile get "?" and are
    // not carried out, as the radio answers while it changes. 0: at once.
    void setBandChangeTime(double seconds) { m_bandChangeTime = seconds; }
    // Takes band commands without changing band.
    void setIgnoresBandCommands(bool ignores) { m_ignoresBand = ignores; }
    // Takes recalls ("MCnnn;") without doing anything; "MC;" still answers.
    void setIgnoresRecalls(bool ignores) { m_ignoresRecalls = ignores; }
    // As the radio does (and by default): recalling a quick memory leaves
    // the channel number "MC;" reports at the last general-purpose channel
    // recalled (000 before any). False: "MC;" names the quick memory too.
    void setQuickRecallsKeepChannelNumber(bool keeps) { m_quickKeepsNumber = keeps; }
    // Key codes act this long after they came in; what follows them is
    // handled at once.
    void setKeyEffectDelay(double seconds) { m_keyEffectDelay = seconds; }
    // Takes store keys without storing.
    void setIgnoresStoreKeys(bool ignores) { m_ignoresKeys = ignores; }
    // Parses the option report of that model, as the link does on opening.
    void identifyAs(Model model);
    // No answers at all, or none to commands sent after wait `n`.
    void setSilent(bool silent) { m_silent = silent; }
    void goSilentAfterWaits(int n) { m_silentAfter = n; }
    // The device goes away during wait `n`.
    void loseLinkDuringWait(int n) { m_loseDuring = n; }
    // The port closes just as wait `n` ends, unnoticed until the next send.
    void closePortAfterWait(int n) { m_closeAfter = n; }
    // A reply the radio sends of its own accord, during wait `n`.
    void replyDuringWait(int n, const QString &reply) { m_unsolicited[n].append(reply); }

    // A channel never set answers its recall's DB query with "NOT SET".
    void setChannel(int channel, const Contents &contents) { m_channels.insert(channel, contents); }
    void setVfos(const Contents &contents);
    const Contents &vfos() const { return m_vfos; }
    int band() const { return m_band; }

    // --- Observation ------------------------------------------------------
    const QList<Sent> &sent() const { return m_sent; }
    QStringList commands() const;
    // "1.200 MC120;": time to the millisecond, so float sums compare equal.
    QStringList timedLog() const;
    // Waits asked for after the link had gone; a transfer should make none.
    int waitsWhileClosed() const { return m_waitsWhileClosed; }
    // The memories stored by key codes, by channel.
    const QHash<int, Contents> &channels() const { return m_channels; }

    ReplyParser &parser() { return m_parser; }

private:
    void handle(const QString &command);
    bool refuses(const QString &command);
    void take(const QString &command, bool silent);
    void reply(const QString &text) { m_pending.append(text); }
    void handleKey(const QString &key);
    void deliver(const QStringList &replies, double at);

    VirtualClock &m_clock;
    ReplyParser m_parser;
    Model m_model = Model::K3;
    bool m_connected = true;
    LinkStatus::Problem m_problem = LinkStatus::Problem::NotConfigured;
    double m_latency = 0.001;
    double m_probeRoundTrip = 0;
    int m_bufferBytes = 0;
    double m_commandTime = 0;
    int m_droppedBytes = 0;
    // When each command still waiting in the input buffer is handled, and its size.
    QList<std::pair<double, int>> m_waiting;
    double m_lastHandled = 0;
    QStringList m_refused;
    QHash<QString, int> m_refusedTimes;
    bool m_ignoresBand = false;
    double m_bandChangeTime = 0;
    double m_bandBusyUntil = 0;
    bool m_ignoresKeys = false;
    bool m_ignoresRecalls = false;
    double m_keyEffectDelay = 0;
    int m_keyState = 0; // 1 after a store key, 2 after the clear key
    bool m_silent = false;
    int m_silentAfter = -1;
    int m_loseDuring = -1;
    int m_closeAfter = -1;
    QHash<int, QStringList> m_unsolicited;

    QHash<int, Contents> m_channels;
    Contents m_vfos;
    int m_band = 0;
    bool m_showsEmptyChannel = false;

    QStringList m_pending;
    QList<Sent> m_sent;
    int m_waitsWhileClosed = 0;
    int m_recalled = -1;
    int m_channelNumber = 0; // what "MC;" reports
    bool m_quickKeepsNumber = true;
};
