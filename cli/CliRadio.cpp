// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRadio.h"

#include "cli/CliOutput.h"
#include "cli/CliSignals.h"
#include "memory/store/Settings.h"
#include "transfer/TransferMessages.h"

#include <QEventLoop>
#include <QTimer>

CliRadio::CliRadio(const CliOptions &options, CliOutput &out, CliSignals &interrupts,
                   QObject *parent)
    : QObject(parent), m_options(options), m_out(out), m_signals(interrupts)
{
    // --pacing, else what Preferences chose, else quick.
    const bool quick = options.pacing.isNull() ? Settings().chosenQuickPacing().value_or(true)
                                               : options.pacing == QLatin1String("quick");
    m_transfer.setPacing(quick ? TransferPacing::Quick : TransferPacing::Fixed);
    m_transfer.setCheckWrites(!options.unchecked);
    connect(
        &m_transfer, &MemoryTransfer::progress, this,
        [this](const QString &step, int done, int total) { m_out.progress(step, done, total); });
    if (!options.traffic.isEmpty())
        m_traffic.attach(&m_link);
}

CliRadio::~CliRadio() = default;

QString CliRadio::modelName() const
{
    return m_parser.snapshot().kX3isConnected ? QStringLiteral("KX3") : QStringLiteral("K3");
}

int CliRadio::open()
{
    const Settings settings;
    m_port = m_options.port.isNull() ? settings.portName() : m_options.port;
    if (m_port.isEmpty()) {
        m_out.error(tr("No port given and none chosen in the desktop's Preferences; give --port."));
        return ExitNoRadio;
    }
    QEventLoop loop;
    bool answered = false;
    const auto quitLoop = [&loop] { loop.quit(); };
    const QMetaObject::Connection onReply =
        connect(&m_link, &TransceiverLink::replyReceived, this, [&](const QString &reply) {
            if (reply.startsWith(QLatin1String("OM"))) {
                answered = true;
                loop.quit();
            }
        });
    const QMetaObject::Connection onStatus =
        connect(&m_link, &TransceiverLink::statusChanged, this, quitLoop);
    const QMetaObject::Connection onSignal =
        connect(&m_signals, &CliSignals::interrupted, this, quitLoop);
    m_link.openSerPort(m_port, settings.baudRate());
    // A network port connects in the background; its outcome ends the wait.
    QTimer connectWait;
    connectWait.setSingleShot(true);
    connect(&connectWait, &QTimer::timeout, this, quitLoop);
    connectWait.start(ConnectWaitMs);
    while (!m_link.isOpen() && m_link.status().network == LinkStatus::Network::Connecting &&
           connectWait.isActive() && !m_signals.wasInterrupted())
        loop.exec();
    disconnect(onStatus);
    if (m_signals.wasInterrupted())
        return ExitInterrupted;
    if (!m_link.isOpen()) {
        m_out.error(TransferMessages::sentence(TransferMessages::noRadio(m_link.status())));
        return ExitNoRadio;
    }
    QTimer probeWait;
    probeWait.setSingleShot(true);
    connect(&probeWait, &QTimer::timeout, this, quitLoop);
    probeWait.start(ProbeWaitMs);
    while (!answered && probeWait.isActive() && m_link.isOpen() && !m_signals.wasInterrupted())
        loop.exec();
    disconnect(onReply);
    disconnect(onSignal);
    if (m_signals.wasInterrupted())
        return ExitInterrupted;
    if (!answered) {
        m_out.error(
            tr("No reply from the radio on %1. %2").arg(m_port, TransferMessages::silentAdvice()));
        return ExitNoRadio;
    }
    if (m_options.model != QLatin1String("auto") && m_options.model != modelName()) {
        m_out.error(tr("The radio on %1 is a %2, not a %3; nothing was sent.")
                        .arg(m_port, modelName(), m_options.model));
        return ExitRefused;
    }
    return ExitDone;
}

int CliRadio::run(const TransferPlan &plan)
{
    QEventLoop loop;
    bool ended = false;
    const QMetaObject::Connection onEnd =
        connect(&m_transfer, &MemoryTransfer::finished, this, [&] {
            ended = true;
            loop.quit();
        });
    // Cancelled as the window's Cancel does: the runner stops at the next
    // memory's start and answers what went ahead before it ends.
    const QMetaObject::Connection onSignal =
        connect(&m_signals, &CliSignals::interrupted, this, [this] { m_transfer.cancel(); });
    // The desktop's one-time notice, told on stderr once per run instead:
    // the command line keeps no "seen" mark of its own, and never writes
    // the desktop's.
    if (m_transfer.isShared() && !m_sharingTold) {
        m_sharingTold = true;
        m_out.note(tr("The radio is shared through rigctld: the programs sharing it see its VFOs "
                      "and channel change while memories move. Every store is read back, even "
                      "with --unchecked, as a program that sets the frequency or mode during a "
                      "write can spoil it."));
    }
    m_link.setTransferRunning(true);
    if (m_transfer.run(plan) && !ended) {
        if (m_signals.wasInterrupted())
            m_transfer.cancel();
        loop.exec();
    }
    m_link.setTransferRunning(false);
    disconnect(onEnd);
    disconnect(onSignal);
    m_out.endProgress();
    const TransferResult &r = m_transfer.lastResult();
    switch (r.outcome) {
    case TransferOutcome::Done:
        return ExitDone;
    case TransferOutcome::Refused:
        m_out.error(r.message);
        return ExitRefused;
    case TransferOutcome::NoRadio:
        m_out.error(r.message);
        return ExitNoRadio;
    case TransferOutcome::NoReply:
    case TransferOutcome::LinkLost:
        m_out.error(r.message);
        return r.done.isEmpty() && r.stoppedInside.bank == MemoryRef::Bank::None ? ExitNoRadio
                                                                                 : ExitStopped;
    case TransferOutcome::Cancelled:
        m_out.error(r.message);
        return m_signals.wasInterrupted() ? ExitInterrupted : ExitStopped;
    case TransferOutcome::CheckFailed:
        m_out.error(r.message);
        return ExitCheckFailed;
    }
    return ExitStopped;
}

void CliRadio::saveTraffic()
{
    if (m_options.traffic.isEmpty())
        return;
    QString error;
    if (!m_traffic.save(m_options.traffic, &error))
        m_out.error(QStringLiteral("%1: %2").arg(m_options.traffic, error));
}
