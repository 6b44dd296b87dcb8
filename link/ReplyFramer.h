// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

// Splits received text into replies at ";". What follows the last ";" is
// kept and joined to the next chunk, whatever happens to the port meanwhile.
class ReplyFramer
{
public:
    using Sink = std::function<void(QStringView reply)>;

    // A real reply is under 100 characters. Without any ";" the held text is
    // trimmed back to its last MaxPending characters once it has grown to
    // twice that, so a stream of garbage costs bounded memory and the trim
    // stays cheap per byte.
    static constexpr qsizetype MaxPending = 64 * 1024;

    // Frames one chunk: every complete reply goes to `sink` in order, empty
    // ones included. A chunk that is not valid UTF-8 is dropped whole and
    // false returned; the held text is then unchanged. The views passed to
    // `sink` are valid only during the call, and `sink` must not feed again.
    bool feed(QByteArrayView chunk, const Sink &sink);

    // The text received after the last ";".
    const QString &pending() const { return m_pending; }

private:
    void trim();

    QString m_pending;
};
