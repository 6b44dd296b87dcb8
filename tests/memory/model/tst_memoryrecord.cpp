// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/MemoryBank.h"
#include "memory/model/MemoryDataSet.h"

#include <QtTest>

class TestMemoryRecord : public QObject
{
    Q_OBJECT
private slots:
    void newRecordIsZeroNotEmptyForm();
    void fieldAccessByNameKeepsKinds();
    void assignByNameConverts_data();
    void assignByNameConverts();
    void unknownNamesAndBadValuesChangeNothing();
    void storableAndEmptyForm_data();
    void storableAndEmptyForm();
    void emptyBanksHaveTheirShapes();
    void recordsAreNotShared();
};

void TestMemoryRecord::newRecordIsZeroNotEmptyForm()
{
    const MemoryDataSet r;
    QCOMPARE(r.idNumber(), 0);
    QCOMPARE(r.frequencyA(), 0.0);
    QCOMPARE(r.frequencyB(), 0.0);
    QCOMPARE(r.modeA(), 0);
    QCOMPARE(r.modeB(), 0);
    QCOMPARE(r.split(), false);
    QVERIFY(!r.writeTrx().isValid());
    QVERIFY(!r.readVfo().isValid());
    QVERIFY(!r.isStorable());
}

void TestMemoryRecord::fieldAccessByNameKeepsKinds()
{
    MemoryDataSet r;
    r.setIdNumber(37);
    r.setFrequencyA(7040.5);
    r.setModeB(-1);
    r.setSplit(true);
    QCOMPARE(r.valueForKey(QStringLiteral("idNumber")).metaType().id(), int(QMetaType::LongLong));
    QCOMPARE(r.valueForKey(QStringLiteral("idNumber")).toLongLong(), 37);
    QCOMPARE(r.valueForKey(QStringLiteral("frequencyA")).metaType().id(), int(QMetaType::Double));
    QCOMPARE(r.valueForKey(QStringLiteral("frequencyA")).toDouble(), 7040.5);
    QCOMPARE(r.valueForKey(QStringLiteral("modeA")).toLongLong(), 0);
    QCOMPARE(r.valueForKey(QStringLiteral("modeB")).toLongLong(), -1);
    QCOMPARE(r.valueForKey(QStringLiteral("split")).metaType().id(), int(QMetaType::Bool));
    QVERIFY(!r.valueForKey(QStringLiteral("writeTrx")).isValid());
    QVERIFY(!r.valueForKey(QStringLiteral("readVfo")).isValid());
    // Names are exact.
    QVERIFY(!r.valueForKey(QStringLiteral("FrequencyA")).isValid());
    QCOMPARE(MemoryDataSet::fieldNames().size(), 8);
}

void TestMemoryRecord::assignByNameConverts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("int to frequency") << "frequencyA" << QVariant(14074) << QVariant(14074.0);
    QTest::newRow("text to frequency")
        << "frequencyB" << QVariant(QStringLiteral("7040.5")) << QVariant(7040.5);
    QTest::newRow("real to mode truncates") << "modeA" << QVariant(3.9) << QVariant(qlonglong(3));
    QTest::newRow("negative mode") << "modeB" << QVariant(-1) << QVariant(qlonglong(-1));
    QTest::newRow("int to split") << "split" << QVariant(2) << QVariant(true);
    QTest::newRow("zero to split") << "split" << QVariant(0) << QVariant(false);
    QTest::newRow("bool to mode") << "modeA" << QVariant(true) << QVariant(qlonglong(1));
}

void TestMemoryRecord::assignByNameConverts()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    MemoryDataSet r;
    QVERIFY(r.setValueForKey(field, value));
    QCOMPARE(r.valueForKey(field), expected);
}

void TestMemoryRecord::unknownNamesAndBadValuesChangeNothing()
{
    MemoryDataSet r;
    r.setFrequencyA(7000.0);
    r.setModeA(2);
    const MemoryDataSet before = r;
    QVERIFY(!r.setValueForKey(QStringLiteral("frequencya"), 1.0));
    QVERIFY(!r.setValueForKey(QStringLiteral("frequencyA"), QStringLiteral("abc")));
    QVERIFY(!r.setValueForKey(QStringLiteral("modeA"), QStringLiteral("x")));
    QVERIFY(!r.setValueForKey(QStringLiteral("modeA"), 1e300));
    QCOMPARE(r, before);
}

void TestMemoryRecord::storableAndEmptyForm_data()
{
    QTest::addColumn<double>("frequencyA");
    QTest::addColumn<qint64>("modeA");
    QTest::addColumn<bool>("storable");
    QTest::newRow("set") << 7040.0 << qint64(0) << true;
    QTest::newRow("exactly 1 kHz") << 1.0 << qint64(2) << true;
    QTest::newRow("below 1 kHz") << 0.5 << qint64(2) << false;
    QTest::newRow("no mode") << 7040.0 << qint64(-1) << false;
}

void TestMemoryRecord::storableAndEmptyForm()
{
    QFETCH(double, frequencyA);
    QFETCH(qint64, modeA);
    QFETCH(bool, storable);
    MemoryDataSet r;
    r.setIdNumber(42);
    r.setFrequencyA(frequencyA);
    r.setFrequencyB(7000.0);
    r.setModeA(modeA);
    r.setSplit(true);
    QCOMPARE(r.isStorable(), storable);
    r.setEmptyForm();
    QCOMPARE(r.frequencyA(), 0.0);
    QCOMPARE(r.frequencyB(), 0.0);
    QCOMPARE(r.modeA(), -1);
    QCOMPARE(r.modeB(), -1);
    QCOMPARE(r.split(), false);
    QCOMPARE(r.idNumber(), 42);
}

void TestMemoryRecord::emptyBanksHaveTheirShapes()
{
    const MemoryBank bands = MemoryBank::emptyBandBank();
    QVERIFY(bands.hasShape(11, 4));
    for (int b = 0; b < 11; ++b)
        for (int s = 0; s < 4; ++s)
            QCOMPARE(bands.record(b, s), MemoryDataSet());

    const MemoryBank groups = MemoryBank::emptyGpBank();
    QVERIFY(groups.hasShape(11, 10));
    qint64 n = 0;
    for (int g = 0; g < 11; ++g)
        for (int s = 0; s < 10; ++s)
            QCOMPARE(groups.record(g, s).idNumber(), n++);
    const MemoryDataSet &r37 = groups.record(3, 7);
    QCOMPARE(r37.idNumber(), 37);
    QCOMPARE(r37.modeA(), 0);
    QCOMPARE(groups.record(10, 9).idNumber(), 109);
    QVERIFY(!groups.contains(11, 0));
    QVERIFY(!groups.contains(0, 10));
    QVERIFY(!groups.contains(-1, 0));
}

void TestMemoryRecord::recordsAreNotShared()
{
    MemoryBank groups = MemoryBank::emptyGpBank();
    MemoryDataSet &r = groups.record(2, 3);
    r.setFrequencyA(3573.0);
    QCOMPARE(groups.record(2, 3).frequencyA(), 3573.0);
    QCOMPARE(groups.record(2, 4).frequencyA(), 0.0);
    QCOMPARE(groups.record(3, 3).frequencyA(), 0.0);
}

QTEST_GUILESS_MAIN(TestMemoryRecord)
#include "tst_memoryrecord.moc"
