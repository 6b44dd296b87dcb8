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

ScriptedRadio::ScriptedRadio(VirtualClock &clock) : m_clock(clock) {}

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
    for (const QString &part : parts)
        handle(part.toUpper());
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
        } else {
            m_band = int(n);
            m_showsEmptyChannel = false;
        }
    } else if (command == QLatin1String("OM")) {
        reply(m_model == Model::KX3 ? QStringLiteral("OM APF---TB--02")
                                    : QStringLiteral("OM AP-S-F-L----"));
    }
    // Key presses (SWT, SWH) and anything else have no answer.
}

bool ScriptedRadio::wait(double seconds)
{
    if (!m_connected) {
        ++m_waitsWhileClosed;
        return false;
    }
    const int n = ++m_waitCount;
    const QStringList answers = std::exchange(m_pending, {});
    m_clock.wait(seconds);
    if (n == m_loseDuring) {
        m_connected = false;
        return false;
    }
    const bool silent = m_silent || (m_silentAfter >= 0 && n > m_silentAfter);
    if (!silent) {
        for (const QString &answer : answers)
            m_parser.analyseCommand(answer);
    }
    for (const QString &extra : m_unsolicited.value(n))
        m_parser.analyseCommand(extra);
    if (n == m_closeAfter)
        m_connected = false;
    return true;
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
