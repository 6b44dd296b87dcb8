// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>

class TransceiverLink;
struct LinkStatus;

// What went over the line to the radio and back, for the user to look at:
// every command string written and every reply received, each with its time
// in milliseconds since the transfer began (before the first transfer,
// since the port opened). Newest last; only the last MaxLines are kept,
// and no more than MaxChars characters in all: a line holds at most
// MaxLineChars characters of what went over the line, then how much more
// there was, so a device that sends garbage costs bounded memory.
class TrafficLog : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxLines = 5000;
    static constexpr qsizetype MaxLineChars = 200;
    static constexpr qsizetype MaxChars = 512 * 1024;
    // Received bytes shown in hex when a chunk is dropped.
    static constexpr qsizetype DroppedBytesShown = 16;

    enum class Kind
    {
        Sent,
        Received,
        Note, // the port opened or went away, a command was not sent
    };

    struct Line
    {
        qint64 ms = 0;
        Kind kind = Kind::Note;
        QString text;
        // One line of the window and of a saved file, without a line end.
        QString toText() const;
    };

    // Milliseconds on a steady clock; tests supply virtual time.
    using TimeSource = std::function<qint64()>;

    explicit TrafficLog(QObject *parent = nullptr);

    void setTimeSource(TimeSource source);

    // Logs what `link` writes and receives from now on.
    void attach(TransceiverLink *link);

    const std::deque<Line> &lines() const { return m_lines; }
    // Characters the kept lines hold, without times and marks.
    qsizetype chars() const { return m_chars; }
    // Every line, each ended by "\n".
    QString text() const;

    // Writes text() to `path` atomically. False with a reason a user can read
    // when it could not be written; any earlier file there is then unchanged.
    bool save(const QString &path, QString *error) const;

public slots:
    // Times from here on count from now.
    void transferBegan();
    void addSent(const QString &commands);
    void addReceived(const QString &reply);
    void addNote(const QString &text);
    void clear();

signals:
    // The newest line; when the log was full its oldest line went first.
    void lineAdded(const TrafficLog::Line &line);
    void cleared();

private:
    void append(Kind kind, const QString &text);
    void onStatus(const LinkStatus &status);
    qint64 now() const;

    TimeSource m_time;
    QElapsedTimer m_steady;
    qint64 m_origin = 0;
    bool m_transferBegun = false;
    bool m_wasOpen = false;
    std::deque<Line> m_lines;
    qsizetype m_chars = 0;
};

Q_DECLARE_METATYPE(TrafficLog::Line)
