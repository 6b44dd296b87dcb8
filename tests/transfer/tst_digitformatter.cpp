// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/DigitFormatter.h"

#include <QtTest>
#include <limits>

class TestDigitFormatter : public QObject
{
    Q_OBJECT
private slots:
    void frequencies_data();
    void frequencies();
    void channels_data();
    void channels();
};

void TestDigitFormatter::frequencies_data()
{
    QTest::addColumn<double>("kHz");
    QTest::addColumn<QString>("text");
    QTest::newRow("14074.0") << 14074.0 << "00014074000";
    QTest::newRow("7040.5") << 7040.5 << "00007040500";
    QTest::newRow("1 Hz") << 0.001 << "00000000001";
    // Exact binary halves of a hertz, so the rounding rule alone decides.
    QTest::newRow("half down to even") << 7040.0625 << "00007040062";
    QTest::newRow("half up to even") << 7040.1875 << "00007040188";
    QTest::newRow("below half") << 7040.0004 << "00007040000";
    QTest::newRow("above half") << 7040.0006 << "00007040001";
    QTest::newRow("11 digits exactly") << 99999999.999 << "99999999999";
    QTest::newRow("past 11 digits") << 123456789.0 << "123456789000";
    QTest::newRow("zero") << 0.0 << "00000000000";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QString();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QString();
    QTest::newRow("too large") << 1e300 << QString();
}

void TestDigitFormatter::frequencies()
{
    QFETCH(double, kHz);
    QFETCH(QString, text);
    QCOMPARE(frequencyText(kHz), text);
}

void TestDigitFormatter::channels_data()
{
    QTest::addColumn<qint64>("channel");
    QTest::addColumn<QString>("text");
    QTest::newRow("7") << qint64(7) << "007";
    QTest::newRow("99") << qint64(99) << "099";
    QTest::newRow("143") << qint64(143) << "143";
    QTest::newRow("1000") << qint64(1000) << "1000";
    QTest::newRow("min") << std::numeric_limits<qint64>::min() << "-9223372036854775808";
}

void TestDigitFormatter::channels()
{
    QFETCH(qint64, channel);
    QFETCH(QString, text);
    QCOMPARE(channelText(channel), text);
}

QTEST_GUILESS_MAIN(TestDigitFormatter)
#include "tst_digitformatter.moc"
