// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/RecordComparison.h"
#include "support/Records.h"

#include <QtTest>

using RecordComparison::Rule;

class TestRecordComparison : public QObject
{
    Q_OBJECT

private slots:
    void agreement_data();
    void agreement();
    void fieldsAsFilesWriteThem();
    void betweenNamesTheMemories();
};

void TestRecordComparison::agreement_data()
{
    QTest::addColumn<MemoryDataSet>("table");
    QTest::addColumn<MemoryDataSet>("radio");
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("differs");
    const MemoryDataSet r = makeRecord(14060.0, 14060.0, 0, 0);
    MemoryDataSet named = r;
    named.setName(QStringLiteral("QRP"));
    const MemoryDataSet noB = makeRecord(14060.0, 0.0, 0, -1);
    const MemoryDataSet other = makeRecord(14061.0, 14060.0, 0, 0);
    MemoryDataSet emptyLeftover = makeRecord(0.0, 7000.0, -1, 2);
    QTest::newRow("same, radio") << r << r << int(Rule::RadioHolds) << false;
    QTest::newRow("same, exact") << r << r << int(Rule::Exact) << false;
    QTest::newRow("another frequency") << r << other << int(Rule::Values) << true;
    // A store of a record without VFO B leaves the radio's B as it is.
    QTest::newRow("no B stored, radio") << noB << r << int(Rule::RadioHolds) << false;
    QTest::newRow("no B stored, values") << noB << r << int(Rule::Values) << true;
    QTest::newRow("a name, radio") << named << r << int(Rule::RadioHolds) << false;
    QTest::newRow("a name, values") << named << r << int(Rule::Values) << false;
    QTest::newRow("a name, exact") << named << r << int(Rule::Exact) << true;
    QTest::newRow("empty with leftovers")
        << emptyLeftover << MemoryDataSet() << int(Rule::Values) << false;
    QTest::newRow("empty against stored") << MemoryDataSet() << r << int(Rule::RadioHolds) << true;
}

void TestRecordComparison::agreement()
{
    QFETCH(MemoryDataSet, table);
    QFETCH(MemoryDataSet, radio);
    QFETCH(int, rule);
    QFETCH(bool, differs);
    QCOMPARE(RecordComparison::compare(BankKind::Bands, 5, 2, table, radio, Rule(rule)).has_value(),
             differs);
}

void TestRecordComparison::fieldsAsFilesWriteThem()
{
    MemoryDataSet a = makeRecord(14060.0, 14060.0, 0, 0);
    a.setName(QStringLiteral("QRP"));
    const MemoryDataSet b = makeRecord(14070.15, 14060.0, 3, 0, true);
    const auto m = RecordComparison::compare(BankKind::Groups, 2, 5, a, b, Rule::Exact);
    QVERIFY(m);
    QCOMPARE(m->name, QStringLiteral("channel 25"));
    QStringList lines;
    for (const auto &f : RecordComparison::fields(*m, Rule::Exact))
        lines << QStringList{f.field, f.before, f.after}.join(QLatin1Char('|'));
    QCOMPARE(lines, (QStringList{QStringLiteral("frequencyA|14060.000|14070.150"),
                                 QStringLiteral("modeA|CW|DATA FSK D"),
                                 QStringLiteral("split|off|on"), QStringLiteral("name|QRP|")}));
    // An empty memory has no values to show.
    const auto gone =
        RecordComparison::compare(BankKind::Groups, 2, 5, a, MemoryDataSet(), Rule::Values);
    QVERIFY(gone);
    const auto fields = RecordComparison::fields(*gone, Rule::Values);
    QCOMPARE(fields.size(), 5);
    for (const auto &f : fields)
        QVERIFY2(f.after.isEmpty(), qPrintable(f.field));
}

void TestRecordComparison::betweenNamesTheMemories()
{
    MemoryBank a = MemoryBank::emptyBandBank();
    MemoryBank b = MemoryBank::emptyBandBank();
    b.record(5, 2) = makeRecord(14060.0, 14060.0, 0, 0);
    b.record(0, 0) = makeRecord(1810.0, 1810.0, 0, 0);
    // Only the lists asked for.
    const QList<ComparedMemory> found =
        RecordComparison::between(BankKind::Bands, a, b, 1, 10, Rule::Values);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().name, QStringLiteral("20 m M3"));
    QCOMPARE(found.first().list, 5);
    QCOMPARE(found.first().slot, 2);
}

QTEST_GUILESS_MAIN(TestRecordComparison)
#include "tst_recordcomparison.moc"
