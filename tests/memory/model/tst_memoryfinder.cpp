// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/MemoryFinder.h"

#include <QtTest>

// What a typed query finds: frequencies in kHz or MHz by the digits typed,
// with either decimal mark as the tables show it, modes and names.
class TestMemoryFinder : public QObject
{
    Q_OBJECT
private slots:
    void queries_data();
    void queries();
    void everyTableInOrder();
};

void TestMemoryFinder::queries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("field"); // empty: not found

    QTest::newRow("kHz exactly") << "14074"
                                 << "." << 14074.0 << 0.0 << 3 << ""
                                 << QStringLiteral("frequencyA");
    QTest::newRow("kHz, another") << "14075"
                                  << "." << 14074.0 << 0.0 << 3 << "" << QStringLiteral("");
    QTest::newRow("MHz by its digits")
        << "14.07"
        << "." << 14074.5 << 0.0 << 3 << "" << QStringLiteral("frequencyA");
    QTest::newRow("MHz, past the digits") << "14.07"
                                          << "." << 14080.0 << 0.0 << 3 << "" << QStringLiteral("");
    QTest::newRow("MHz with a comma")
        << "7,074"
        << "," << 7074.0 << 0.0 << 3 << "" << QStringLiteral("frequencyA");
    QTest::newRow("a point where a comma is the mark")
        << "7.074"
        << "," << 7074.0 << 0.0 << 3 << "" << QStringLiteral("");
    QTest::newRow("unit kHz") << "7074 kHz"
                              << "." << 7074.0 << 0.0 << 3 << "" << QStringLiteral("frequencyA");
    QTest::newRow("unit MHz, B") << "50.313MHz"
                                 << "." << 7074.0 << 50313.0 << 3 << ""
                                 << QStringLiteral("frequencyB");
    QTest::newRow("whole MHz") << "7"
                               << "." << 7999.99 << 0.0 << 3 << "" << QStringLiteral("frequencyA");
    QTest::newRow("B without A is not shown")
        << "7074"
        << "." << 0.0 << 7074.0 << 3 << "" << QStringLiteral("");
    QTest::newRow("kHz with decimals")
        << "14074,5"
        << "," << 14074.5 << 0.0 << 3 << "" << QStringLiteral("frequencyA");
    QTest::newRow("mode") << "cw"
                          << "." << 7030.0 << 0.0 << 0 << "" << QStringLiteral("modeA");
    QTest::newRow("other mode") << "LSB"
                                << "." << 7030.0 << 0.0 << 0 << "" << QStringLiteral("");
    QTest::newRow("name, any case")
        << "club"
        << "." << 7030.0 << 0.0 << 0 << "Club net" << QStringLiteral("name");
    QTest::newRow("digits in a name")
        << "40"
        << "." << 7030.0 << 0.0 << 0 << "40 m net" << QStringLiteral("name");
    QTest::newRow("empty finds nothing") << "  "
                                         << "." << 7030.0 << 0.0 << 0 << "x" << QStringLiteral("");
}

void TestMemoryFinder::queries()
{
    QFETCH(QString, query);
    QFETCH(QString, mark);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, field);
    MemoryDataSet record;
    record.setFrequencyA(a);
    record.setFrequencyB(b);
    record.setModeA(mode);
    record.setModeB(mode);
    record.setName(name);
    const MemoryFinder finder(query, mark.at(0));
    QCOMPARE(finder.matchedField(record), field);
    QCOMPARE(finder.matches(record), !field.isEmpty());
}

void TestMemoryFinder::everyTableInOrder()
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    groups.record(7, 3).setName(QStringLiteral("Net"));
    bands.record(5, 2).setName(QStringLiteral("net FT8"));
    groups.record(0, 1).setName(QStringLiteral("NET"));
    groups.record(10, 0).setName(QStringLiteral("net")); // channel 100 has no table
    const QList<MemoryFinder::Hit> hits =
        MemoryFinder(QStringLiteral("net"), QLatin1Char('.')).findAll(bands, groups);
    const QString name = QStringLiteral("name");
    const QList<MemoryFinder::Hit> expected{{BankKind::Bands, 5, 2, name},
                                            {BankKind::Groups, 0, 1, name},
                                            {BankKind::Groups, 7, 3, name}};
    QCOMPARE(hits, expected);
    for (const MemoryFinder::Hit &hit : hits)
        QCOMPARE(hit.field, name);
}

QTEST_GUILESS_MAIN(TestMemoryFinder)
#include "tst_memoryfinder.moc"
