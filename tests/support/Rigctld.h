// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QTimer>

// Debian's real rigctld (package libhamlib-utils) with Hamlib's K3 driver
// (model 2029, or the KX3's), started on a pseudo-terminal such as the simulated radio's,
// serving a free port on the loopback interface. The simulated radio must
// be answering meanwhile: the driver talks to it before rigctld listens.
class Rigctld
{
public:
    Rigctld() = default;
    ~Rigctld();
    Rigctld(const Rigctld &) = delete;
    Rigctld &operator=(const Rigctld &) = delete;

    // Whether rigctld and rigctl are installed.
    static bool isInstalled();

    // Starts rigctld on `devicePath` and waits, pumping events, until it
    // takes connections; another free port is tried when the one found was
    // taken meanwhile. False when it did not come up.
    bool start(const QString &devicePath, int timeoutMs = 30000);
    // Options added to rigctld's command line, e.g. "-C post_write_delay=0".
    void setExtraArguments(const QStringList &arguments) { m_extra = arguments; }
    // Hamlib's model: 2029 the K3 (the default), 2045 the KX3.
    void setModel(int model) { m_model = model; }
    quint16 port() const { return m_port; }
    // "rigctld://127.0.0.1:<port>", what the link is given.
    QString address() const;
    // Killed at once, as a crash or "kill -9" would end it.
    void kill();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // What rigctld printed, for a failing test's message.
    QString output() { return QString::fromLocal8Bit(m_process.readAll()); }

private:
    QProcess m_process;
    quint16 m_port = 0;
    QStringList m_extra;
    int m_model = 2029;
};

// A logger beside memdeck: Hamlib's rigctl as a network client of the same
// rigctld (model 2), reading commands from its standard input.
class RigctlLogger
{
public:
    ~RigctlLogger();
    bool start(quint16 rigctldPort);
    // Asks for the frequency every `intervalMs` until stop().
    void pollFrequency(int intervalMs);
    // Sets VFO A, as a logger that tunes the radio.
    void setFrequency(qint64 hz);
    void stop();
    // Frequencies it has read so far.
    int answers() const { return m_answers; }

private:
    QProcess m_process;
    QTimer m_poll;
    int m_answers = 0;
};
