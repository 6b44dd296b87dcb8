// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/RadioKnownState.h"
#include "memory/model/RowArrangement.h"
#include "ui/editing/BankEditor.h"

#include <QtTest>

// Moves, inserts, deletes and sorts as one undo step each: a table of
// arrangements, each undone and redone, with names, idNumbers and what the
// radio is known to hold staying where they belong.
class TestRowArrangement : public QObject
{
    Q_OBJECT

    using Run = RowArrangement::Run;

    // The run's first places from a text: a letter is a memory named so
    // (its frequency falls as the letter rises), '-' an empty place.
    static void fill(MemoryBank &bank, const Run &run, const QString &layout)
    {
        for (int p = 0; p < RowArrangement::length(run); ++p) {
            MemoryDataSet &record =
                bank.record(RowArrangement::listOf(run, p), RowArrangement::slotOf(run, p));
            const QChar c = p < layout.size() ? layout.at(p) : QLatin1Char('-');
            if (c == QLatin1Char('-')) {
                record.setEmptyForm();
                record.setName(QString());
                continue;
            }
            record.setFrequencyA(14300.0 - 10.0 * (c.unicode() - 'a'));
            record.setModeA(1);
            record.setName(QString(c));
        }
    }
    static QString layoutOf(const MemoryBank &bank, const Run &run, int count)
    {
        QString text;
        for (int p = 0; p < count; ++p) {
            const MemoryDataSet &record =
                bank.record(RowArrangement::listOf(run, p), RowArrangement::slotOf(run, p));
            text += RowArrangement::isEmpty(record) ? QStringLiteral("-") : record.name();
        }
        return text;
    }
    static QList<int> positions(const QString &text)
    {
        QList<int> list;
        for (const QString &p : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
            list.append(p.toInt());
        return list;
    }

private slots:
    void arrangements_data();
    void arrangements();
    void fullRunRefusesAnInsert_data();
    void fullRunRefusesAnInsert();
};

void TestRowArrangement::arrangements_data()
{
    QTest::addColumn<int>("band"); // -1: the channels
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("after"); // empty: refused, nothing changed
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("selected");

    QTest::newRow("up") << -1 << "abcdef"
                        << "by"
                        << "5" << -1 << "abcdfe--"
                        << "Move channel 05 to 04"
                        << "4";
    QTest::newRow("block down") << -1 << "abcdef"
                                << "by"
                                << "1,2" << 1 << "adbcef--"
                                << "Move channels 01–02 down"
                                << "2,3";
    QTest::newRow("scattered up") << -1 << "abcdef"
                                  << "by"
                                  << "1,3" << -1 << "badcef--"
                                  << "Move 2 channels up"
                                  << "0,2";
    QTest::newRow("first up") << -1 << "abcdef"
                              << "by"
                              << "0" << -1 << ""
                              << ""
                              << "";
    QTest::newRow("last down") << -1 << "abcdef"
                               << "by"
                               << "99" << 1 << ""
                               << ""
                               << "";
    QTest::newRow("over a group's end") << -1 << "abcdefghijk"
                                        << "by"
                                        << "9" << 1 << "abcdefghikj-"
                                        << "Move channel 09 to 10"
                                        << "10";
    QTest::newRow("dragged down") << -1 << "abcdef"
                                  << "to"
                                  << "1" << 5 << "acdebf--"
                                  << "Move channel 01 to 04"
                                  << "4";
    QTest::newRow("dragged into another group") << -1 << "abc"
                                                << "to"
                                                << "0" << 12 << "bc---------a"
                                                << "Move channel 00 to 11"
                                                << "11";
    QTest::newRow("block dragged up") << -1 << "abcdef"
                                      << "to"
                                      << "3,4" << 1 << "adebcf--"
                                      << "Move channels 03–04 to channels 01–02"
                                      << "1,2";
    QTest::newRow("inserted") << -1 << "abcdef"
                              << "insert"
                              << "2" << -1 << "ab-cdef-"
                              << "Insert an empty row at channel 02"
                              << "2";
    QTest::newRow("inserted up to a gap") << -1 << "ab-cd"
                                          << "insert"
                                          << "0" << -1 << "-abcd---"
                                          << "Insert an empty row at channel 00"
                                          << "0";
    QTest::newRow("inserted at an empty row") << -1 << "ab-cd"
                                              << "insert"
                                              << "2" << -1 << ""
                                              << ""
                                              << "";
    QTest::newRow("deleted") << -1 << "abcdef"
                             << "delete"
                             << "2" << -1 << "abdef---"
                             << "Delete channel 02"
                             << "2";
    QTest::newRow("deleted up to a gap") << -1 << "abc-de"
                                         << "delete"
                                         << "0" << -1 << "bc--de--"
                                         << "Delete channel 00"
                                         << "0";
    QTest::newRow("two deleted") << -1 << "abcdef"
                                 << "delete"
                                 << "1,3" << -1 << "acef----"
                                 << "Delete 2 channels"
                                 << "1";
    QTest::newRow("sorted by frequency") << -1 << "abcdef"
                                         << "frequency"
                                         << "1,2,3" << -1 << "adcbef--"
                                         << "Sort channels 01–03 by frequency"
                                         << "1,2,3";
    QTest::newRow("sorted by name, empty last") << -1 << "d-bca"
                                                << "name"
                                                << "0,1,2,3,4" << -1 << "abcd----"
                                                << "Sort channels 00–04 by name"
                                                << "0,1,2,3,4";
    QTest::newRow("one row is no sort") << -1 << "ba"
                                        << "name"
                                        << "0" << -1 << ""
                                        << ""
                                        << "";
    QTest::newRow("band memory down") << 5 << "ab-c"
                                      << "by"
                                      << "0" << 1 << "ba-c"
                                      << "Move 20 m M1 to M2"
                                      << "1";
    QTest::newRow("band memory stays in its band") << 5 << "abcd"
                                                   << "by"
                                                   << "3" << 1 << ""
                                                   << ""
                                                   << "";
    QTest::newRow("band memory dragged") << 5 << "abcd"
                                         << "to"
                                         << "3" << 0 << "dabc"
                                         << "Move 20 m M4 to M1"
                                         << "0";
    QTest::newRow("band insert") << 5 << "ab-c"
                                 << "insert"
                                 << "0" << -1 << "-abc"
                                 << "Insert an empty row at 20 m M1"
                                 << "0";
    QTest::newRow("full band refuses an insert") << 5 << "abcd"
                                                 << "insert"
                                                 << "1" << -1 << ""
                                                 << ""
                                                 << "";
    QTest::newRow("band sort by name") << 5 << "dcba"
                                       << "name"
                                       << "0,1,2,3" << -1 << "abcd"
                                       << "Sort 20 m M1–M4 by name"
                                       << "0,1,2,3";
}

void TestRowArrangement::arrangements()
{
    QFETCH(int, band);
    QFETCH(QString, before);
    QFETCH(QString, operation);
    QFETCH(QString, rows);
    QFETCH(int, argument);
    QFETCH(QString, after);
    QFETCH(QString, title);
    QFETCH(QString, selected);

    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    const Run run = band < 0 ? RowArrangement::channels() : RowArrangement::bandMemories(band);
    MemoryBank &bank = band < 0 ? groups : bands;
    fill(bank, run, before);
    // Every place numbered, to see that the numbers stay with the places.
    for (int p = 0; p < RowArrangement::length(run); ++p)
        bank.record(RowArrangement::listOf(run, p), RowArrangement::slotOf(run, p))
            .setIdNumber(1000 + p);
    // The radio holds what the tables hold now.
    RadioKnownState known;
    for (int p = 0; p < RowArrangement::length(run); ++p) {
        const int list = RowArrangement::listOf(run, p), slot = RowArrangement::slotOf(run, p);
        MemoryDataSet radio = bank.record(list, slot);
        radio.setName(QString());
        radio.setIdNumber(0);
        known.learn(RadioKnownState::Model::K3, run.bank, list, slot, radio,
                    QDateTime::currentDateTimeUtc());
    }
    const MemoryBank original = bank;

    RowArrangement::Result result;
    if (operation == QLatin1String("by"))
        result = RowArrangement::moveBy(bank, run, positions(rows), argument);
    else if (operation == QLatin1String("to"))
        result = RowArrangement::moveTo(bank, run, positions(rows), argument);
    else if (operation == QLatin1String("insert"))
        result = RowArrangement::insertEmpty(bank, run, positions(rows).first());
    else if (operation == QLatin1String("delete"))
        result = RowArrangement::deleteRows(bank, run, positions(rows));
    else
        result = RowArrangement::sort(bank, run, positions(rows),
                                      operation == QLatin1String("name")
                                          ? RowArrangement::SortKey::Name
                                          : RowArrangement::SortKey::Frequency);

    if (after.isEmpty()) {
        QVERIFY(result.refused());
        QVERIFY(result.changes.isEmpty());
        return;
    }
    QVERIFY2(!result.refused(), qPrintable(result.refusal));
    QCOMPARE(result.title, title);
    QCOMPARE(result.positions, positions(selected));

    BankEditor editor(bands, groups);
    QVERIFY(editor.apply(result.changes, result.title));
    QCOMPARE(layoutOf(bank, run, after.size()), after);
    QCOMPARE(editor.undoStack().count(), 1);
    QCOMPARE(editor.undoStack().undoText(), title);
    for (int p = 0; p < RowArrangement::length(run); ++p) {
        const int list = RowArrangement::listOf(run, p), slot = RowArrangement::slotOf(run, p);
        const MemoryDataSet &now = bank.record(list, slot);
        QCOMPARE(now.idNumber(), 1000 + p);
        // A memory that moved differs from what the radio holds there.
        const bool same = now == original.record(list, slot);
        const bool heldByRadio =
            RowArrangement::isEmpty(now) ||
            known.match(run.bank, list, slot, now) == RadioKnownState::Match::Same;
        if (!same && !RowArrangement::isEmpty(now))
            QVERIFY2(!heldByRadio, qPrintable(QString::number(p)));
    }
    // Frequencies travel with their names.
    for (int p = 0; p < after.size(); ++p) {
        const MemoryDataSet &now =
            bank.record(RowArrangement::listOf(run, p), RowArrangement::slotOf(run, p));
        if (!RowArrangement::isEmpty(now))
            QCOMPARE(now.frequencyA(), 14300.0 - 10.0 * (now.name().at(0).unicode() - 'a'));
    }

    editor.undo();
    QCOMPARE(bank, original);
    editor.redo();
    QCOMPARE(layoutOf(bank, run, after.size()), after);
}

void TestRowArrangement::fullRunRefusesAnInsert_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("first") << 0;
    QTest::newRow("last") << 99;
}

void TestRowArrangement::fullRunRefusesAnInsert()
{
    QFETCH(int, position);
    MemoryBank groups = MemoryBank::emptyGpBank();
    for (int p = 0; p < 100; ++p)
        groups.record(p / 10, p % 10).setFrequencyA(7000.0 + p);
    const auto result = RowArrangement::insertEmpty(groups, RowArrangement::channels(), position);
    QVERIFY(result.refused());
    QVERIFY(result.changes.isEmpty());
    QVERIFY2(result.refusal.contains(QLatin1String("channel 99")), qPrintable(result.refusal));
}

QTEST_GUILESS_MAIN(TestRowArrangement)
#include "tst_rowarrangement.moc"
