// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/TrafficLog.h"

#include <QCoreApplication>

#include "link/LinkStatus.h"
#include "link/TransceiverLink.h"

#include <QSaveFile>

namespace {

// The head of a long text, then how much there was in all.
QString bounded(const QString &text)
{
    if (text.size() <= TrafficLog::MaxLineChars)
        return text;
    qsizetype cut = TrafficLog::MaxLineChars;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("\u2026 (%1 characters)").arg(text.size());
}

} // namespace

QString TrafficLog::Line::toText() const
{
    static const QString marks[] = {QStringLiteral("TX"), QStringLiteral("RX"),
                                    QStringLiteral("--")};
    return QStringLiteral("%1 ms  %2  %3").arg(ms, 8).arg(marks[int(kind)], text);
}

TrafficLog::TrafficLog(QObject *parent) : QObject(parent)
{
    m_steady.start();
}

void TrafficLog::setTimeSource(TimeSource source)
{
    m_time = std::move(source);
    m_origin = now();
}

qint64 TrafficLog::now() const
{
    return m_time ? m_time() : m_steady.elapsed();
}

void TrafficLog::attach(TransceiverLink *link)
{
    connect(link, &TransceiverLink::commandSent, this, &TrafficLog::addSent);
    connect(link, &TransceiverLink::commandWriteFailed, this, [this](const QString &commands) {
        addNote(QCoreApplication::translate("TrafficLog",
                                            "the write failed; not all of it went out: %1")
                    .arg(commands));
    });
    connect(
        link, &TransceiverLink::commandDropped, this,
        [this](const QString &commands, const QString &why) {
            addNote(
                QCoreApplication::translate("TrafficLog", "not sent (%1): %2").arg(why, commands));
        });
    connect(link, &TransceiverLink::replyReceived, this, &TrafficLog::addReceived);
    connect(link, &TransceiverLink::linkNote, this, &TrafficLog::addNote);
    connect(link, &TransceiverLink::chunkDropped, this, [this](const QByteArray &chunk) {
        QString hex =
            QString::fromLatin1(chunk.first(qMin(chunk.size(), DroppedBytesShown)).toHex(' '));
        if (chunk.size() > DroppedBytesShown)
            hex += QStringLiteral(" \u2026");
        addNote(QCoreApplication::translate("TrafficLog",
                                            "dropped %1 received bytes that are not UTF-8: %2")
                    .arg(chunk.size())
                    .arg(hex));
    });
    connect(link, &TransceiverLink::statusChanged, this, &TrafficLog::onStatus);
    m_wasOpen = link->isOpen();
}

void TrafficLog::onStatus(const LinkStatus &status)
{
    if (status.open && !m_wasOpen) {
        // Before the first transfer the times count from the port's opening.
        if (!m_transferBegun)
            m_origin = now();
        append(Kind::Note,
               QCoreApplication::translate("TrafficLog", "port %1 opened").arg(status.devicePath));
    } else if (!status.open && m_wasOpen && status.problem == LinkStatus::Problem::Removed) {
        append(
            Kind::Note,
            QCoreApplication::translate("TrafficLog", "port %1 went away").arg(status.devicePath));
    } else if (!status.open && m_wasOpen && status.problem == LinkStatus::Problem::Garbage) {
        append(Kind::Note, QCoreApplication::translate("TrafficLog", "port %1 closed: %2")
                               .arg(status.devicePath, status.detail));
    }
    m_wasOpen = status.open;
}

void TrafficLog::transferBegan()
{
    m_transferBegun = true;
    m_origin = now();
    append(Kind::Note, QCoreApplication::translate("TrafficLog", "transfer began"));
}

void TrafficLog::addSent(const QString &commands)
{
    append(Kind::Sent, commands);
}

void TrafficLog::addReceived(const QString &reply)
{
    // Shown as it came over the line, with its ";".
    append(Kind::Received, reply + u';');
}

void TrafficLog::addNote(const QString &text)
{
    append(Kind::Note, text);
}

void TrafficLog::clear()
{
    m_lines.clear();
    m_chars = 0;
    emit cleared();
}

void TrafficLog::append(Kind kind, const QString &text)
{
    Line line{now() - m_origin, kind, bounded(text)};
    while (!m_lines.empty() &&
           (m_lines.size() >= size_t(MaxLines) || m_chars + line.text.size() > MaxChars)) {
        m_chars -= m_lines.front().text.size();
        m_lines.pop_front();
    }
    m_chars += line.text.size();
    m_lines.push_back(std::move(line));
    emit lineAdded(m_lines.back());
}

QString TrafficLog::text() const
{
    QString out;
    for (const Line &line : m_lines) {
        out += line.toText();
        out += u'\n';
    }
    return out;
}

bool TrafficLog::save(const QString &path, QString *error) const
{
    QSaveFile file(path);
    const QByteArray bytes = text().toUtf8();
    // commit() would replace the target even when the last buffered bytes
    // could not be written (a full disk), so the flush is checked first.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write(bytes) != bytes.size() ||
        !file.flush() || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("TrafficLog", "Cannot write \"%1\": %2")
                         .arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}
