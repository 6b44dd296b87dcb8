// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/ReplyFramer.h"
#include "link/ReplyParser.h"

#include <QTest>

// Framing and parsing cost per byte must not depend on how much text is
// held: the times for 1, 2 and 4 MiB should scale by 2 and 4, with or
// without ";" in the stream.
class BenchFraming : public QObject
{
    Q_OBJECT
private slots:
    void frameAndParse_data();
    void frameAndParse();
};

void BenchFraming::frameAndParse_data()
{
    QTest::addColumn<QByteArray>("stream");
    const QByteArray replies = "FA00014060000;FB00007030000;MD6;MD$2;DT3;FT1;DBNOT SET;OM "
                               "APF---TB--02;";
    for (int mib : {1, 2, 4}) {
        const qsizetype size = qsizetype(mib) << 20;
        QByteArray with;
        with.reserve(size + replies.size());
        while (with.size() < size)
            with += replies;
        with.truncate(size);
        QByteArray without = with;
        without.replace(';', ',');
        QTest::addRow("%d MiB replies", mib) << with;
        QTest::addRow("%d MiB without separator", mib) << without;
    }
}

void BenchFraming::frameAndParse()
{
    QFETCH(QByteArray, stream);
    constexpr qsizetype chunk = 64;
    quint64 replies = 0;
    QBENCHMARK
    {
        ReplyFramer framer;
        ReplyParser parser;
        for (qsizetype at = 0; at < stream.size(); at += chunk) {
            framer.feed(QByteArrayView(stream.constData() + at, qMin(chunk, stream.size() - at)),
                        [&](QStringView r) { parser.analyseCommand(r); });
        }
        replies = parser.snapshot().replies;
    }
    QVERIFY(stream.contains(';') ? replies > 0 : replies == 0);
}

QTEST_GUILESS_MAIN(BenchFraming)
#include "bench_framing.moc"
