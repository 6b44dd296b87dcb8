// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedRadio.h"

#include <utility>

namespace {

// The digits after a command's letters, or -1 when it is a bare query.
qint64 argument(const QString &command, int letters)
{
    if (command.size() <= letters)
        return -1;
    bool ok = false;
    const qint64 value = command.mid(letters).toLongLong(&ok);
    return ok ? value : -1;
}

} // namespace

ScriptedRadio::ScriptedRadio(VirtualClock &clock) : m_clock(clock)
{
    m_clock.onWaitScheduled = [this](int n, double at) {
        if (!m_connected) {
            ++m_waitsWhileClosed;
            return;
        }
        const double during = m_clock.now() + (at - m_clock.now()) / 2;
        if (n == m_loseDuring) {
            m_clock.deliver(during, [this] {
                if (!m_connected)
                    return;
                m_connected = false;
                m_problem = LinkStatus::Problem::Removed;
                if (onLinkLost)
                    onLinkLost();
            });
        }
        const QStringList extra = m_unsolicited.value(n);
        if (!extra.isEmpty())
            deliver(extra, during);
    };
    m_clock.onWaitFired = [this](int n) {
        if (n == m_closeAfter)
            m_connected = false;
    };
}

LinkStatus ScriptedRadio::linkStatus() const
{
    LinkStatus s;
    s.open = m_connected;
    s.portName = QStringLiteral("scripted");
    s.problem = m_connected ? LinkStatus::Problem::None : m_problem;
    return s;
}

void ScriptedRadio::deliver(const QStringList &replies, double at)
{
    m_clock.deliver(at, [this, replies] {
        for (const QString &r : replies) {
            if (!m_connected)
                return;
            m_parser.analyseCommand(r);
            if (onReply)
                onReply(r);
        }
    });
}

void ScriptedRadio::identifyAs(Model model)
{
    m_model = model;
    m_parser.analyseCommand(model == Model::KX3 ? u"OM APF---TB--02" : u"OM AP-S-F-L----");
}

void ScriptedRadio::setVfos(const Contents &contents)
{
    m_vfos = contents;
    m_showsEmptyChannel = false;
}

void ScriptedRadio::send(const QString &commands)
{
    // Kept even on a closed port: a transfer that sends there is at fault.
    m_sent.append({m_clock.now(), commands});
    if (!m_connected)
        return;
    const QStringList parts = commands.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (m_commandTime > 0) {
        // Answers to commands sent after wait n count as that wait's.
        const int wait = int(m_clock.waits().size());
        const bool silent = m_silent || (m_silentAfter >= 0 && wait >= m_silentAfter);
        const double now = m_clock.now();
        while (!m_waiting.isEmpty() && m_waiting.constFirst().first <= now)
            m_waiting.removeFirst();
        int held = 0;
        for (const auto &w : std::as_const(m_waiting))
            held += w.second;
        for (const QString &part : parts) {
            const int size = int(part.size()) + 1;
            if (m_bufferBytes > 0 && held + size > m_bufferBytes) {
                m_droppedBytes += size;
                continue;
            }
            held += size;
            m_lastHandled = std::max(now, m_lastHandled) + m_commandTime;
            m_waiting.append({m_lastHandled, size});
            const QString command = part.toUpper();
            m_clock.deliver(m_lastHandled, [this, command, silent] { take(command, silent); });
        }
        return;
    }
    for (const QString &part : parts) {
        const QString command = part.toUpper();
        if (refuses(command) || m_clock.now() < m_bandBusyUntil)
            reply(QStringLiteral("?"));
        else
            handle(command);
    }
    // Answers to commands sent after wait n count as that wait's.
    const int wait = int(m_clock.waits().size());
    const bool silent = m_silent || (m_silentAfter >= 0 && wait >= m_silentAfter);
    const QStringList answers = std::exchange(m_pending, {});
    if (!silent && !answers.isEmpty())
        deliver(answers, m_clock.now() + m_latency);
}

bool ScriptedRadio::refuses(const QString &command)
{
    if (m_refusedTimes.value(command) > 0) {
        --m_refusedTimes[command];
        return true;
    }
    for (const QString &prefix : std::as_const(m_refused)) {
        if (command.startsWith(prefix))
            return true;
    }
    return false;
}

void ScriptedRadio::take(const QString &command, bool silent)
{
    if (!m_connected)
        return;
    if (refuses(command) || m_clock.now() < m_bandBusyUntil)
        reply(QStringLiteral("?"));
    else
        handle(command);
    const QStringList answers = std::exchange(m_pending, {});
    if (!silent && !answers.isEmpty())
        deliver(answers, m_clock.now() + m_latency);
}

void ScriptedRadio::handleKey(const QString &key)
{
    const bool kx3 = m_model == Model::KX3;
    const QString store = kx3 ? QStringLiteral("SWH41") : QStringLiteral("SWT15");
    const QString clear = kx3 ? QStringLiteral("SWT35") : QStringLiteral("SWT53");
    const QString slotKeys =
        kx3 ? QStringLiteral("SWT19SWT27SWT20SWT28") : QStringLiteral("SWT21SWT31SWT35SWT39");
    if (m_ignoresKeys)
        return;
    if (m_keyState == 0) {
        m_keyState = key == store ? 1 : 0;
        return;
    }
    if (m_keyState == 2) {
        m_keyState = 0;
        return;
    }
    m_keyState = 0;
    if (key == clear) {
        m_channels.remove(m_recalled);
        m_keyState = 2;
    } else if (key == store && m_recalled >= 0) {
        m_channels.insert(m_recalled, m_vfos);
    } else if (key.size() == 5 && slotKeys.indexOf(key) % 5 == 0) {
        m_channels.insert(100 + 4 * m_band + int(slotKeys.indexOf(key)) / 5, m_vfos);
    }
}

void ScriptedRadio::handle(const QString &command)
{
    auto starts = [&command](const char *prefix) {
        return command.startsWith(QLatin1String(prefix));
    };
    Contents &v = m_vfos;

    if (starts("FA") || starts("FB")) {
        qint64 &hz = starts("FA") ? v.aHz : v.bHz;
        const qint64 n = argument(command, 2);
        if (n < 0) {
            reply(command.left(2) + QStringLiteral("%1").arg(hz, 11, 10, QLatin1Char('0')));
        } else {
            hz = n;
            m_showsEmptyChannel = false;
        }
    } else if (starts("MD$") || starts("MD")) {
        const bool vfoB = starts("MD$");
        int &mode = vfoB ? v.bMode : v.aMode;
        const qint64 n = argument(command, vfoB ? 3 : 2);
        if (n < 0) {
            reply(command + QString::number(mode));
        } else {
            mode = int(n);
            m_showsEmptyChannel = false;
        }
    } else if (starts("DT")) {
        const qint64 n = argument(command, 2);
        if (n < 0)
            reply(QStringLiteral("DT%1").arg(v.dataSubMode));
        else
            v.dataSubMode = int(n);
    } else if (starts("FT")) {
        const qint64 n = argument(command, 2);
        if (n < 0)
            reply(QStringLiteral("FT%1").arg(v.split ? 1 : 0));
        else
            v.split = n > 0;
    } else if (starts("FR")) {
        if (argument(command, 2) >= 0)
            v.split = false;
    } else if (starts("DB")) {
        // The display: "NOT SET" after recalling an empty memory.
        reply(m_showsEmptyChannel
                  ? QStringLiteral("DBNOT SET")
                  : QStringLiteral("DB%1").arg(double(v.aHz) / 1e6, 7, 'f', 3, QLatin1Char(' ')));
    } else if (starts("MC")) {
        const qint64 n = argument(command, 2);
        if (n < 0) {
            reply(QStringLiteral("MC%1").arg(m_channelNumber, 3, 10, QLatin1Char('0')));
            return;
        }
        // An ignored recall leaves the VFOs and the channel as they were.
        if (m_ignoresRecalls)
            return;
        m_recalled = int(n);
        if (n < 100 || !m_quickKeepsNumber)
            m_channelNumber = int(n);
        // A quick memory lives in its band.
        if (n >= 100 && n < 144 && !m_ignoresBand)
            m_band = int(n - 100) / 4;
        m_keyState = 0;
        const auto it = m_channels.constFind(int(n));
        if (it == m_channels.constEnd()) {
            m_showsEmptyChannel = n >= 0;
        } else {
            m_vfos = *it;
            m_showsEmptyChannel = false;
        }
    } else if (starts("BN")) {
        const qint64 n = argument(command, 2);
        if (n < 0) {
            reply(QStringLiteral("BN%1").arg(m_band, 2, 10, QLatin1Char('0')));
        } else if (!m_ignoresBand) {
            if (int(n) != m_band && m_bandChangeTime > 0)
                m_bandBusyUntil = m_clock.now() + m_bandChangeTime;
            m_band = int(n);
            m_showsEmptyChannel = false;
        }
    } else if (command == QLatin1String("OM")) {
        reply(m_model == Model::KX3 ? QStringLiteral("OM APF---TB--02")
                                    : QStringLiteral("OM AP-S-F-L----"));
    } else if (starts("SW")) {
        if (m_keyEffectDelay > 0)
            m_clock.deliver(m_clock.now() + m_keyEffectDelay,
                            [this, command] { handleKey(command); });
        else
            handleKey(command);
    }
    // Key presses (SWT, SWH) and anything else have no answer.
}

QStringList ScriptedRadio::commands() const
{
    QStringList texts;
    for (const Sent &s : m_sent)
        texts.append(s.text);
    return texts;
}

QStringList ScriptedRadio::timedLog() const
{
    QStringList lines;
    for (const Sent &s : m_sent)
        lines.append(QStringLiteral("%1 %2").arg(s.time, 0, 'f', 3).arg(s.text));
    return lines;
}
