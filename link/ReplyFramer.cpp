// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReplyFramer.h"

#include <QStringDecoder>

bool ReplyFramer::feed(QByteArrayView chunk, const Sink &sink)
{
    // Stateless: a sequence cut at the end of the chunk is an error too, so
    // the chunk is judged on its own. A leading BOM is kept as text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(chunk);
    if (decoder.hasError())
        return false;

    // Only the new text is searched, so a long run without ";" is not
    // rescanned chunk after chunk.
    qsizetype sep = text.indexOf(u';');
    if (sep < 0) {
        m_pending.append(text);
        trim();
        return true;
    }

    const QStringView view(text);
    m_pending.append(view.left(sep));
    sink(m_pending);
    qsizetype start = sep + 1;
    while ((sep = text.indexOf(u';', start)) >= 0) {
        sink(view.mid(start, sep - start));
        start = sep + 1;
    }
    m_pending = text.mid(start);
    return true;
}

void ReplyFramer::trim()
{
    if (m_pending.size() <= 2 * MaxPending)
        return;
    qsizetype cut = m_pending.size() - MaxPending;
    // Never keep half of a surrogate pair.
    if (m_pending.at(cut).isLowSurrogate())
        ++cut;
    m_pending.remove(0, cut);
}
