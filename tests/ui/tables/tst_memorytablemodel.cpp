// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/MemoryBank.h"
#include "support/EventWait.h"
#include "ui/tables/MemoryDelegates.h"
#include "ui/tables/MemoryTableDataSource.h"
#include "ui/tables/MemoryTableModel.h"
#include "ui/tables/TagScheme.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {

// A data source over one bank that records what the model hands it.
class RecordingSource : public MemoryTableDataSource
{
public:
    MemoryBank bank = MemoryBank::emptyGpBank();
    bool banksExist = true;
    struct Call
    {
        int tag;
        QVariant value;
        QString column;
        int row;
    };
    QList<Call> calls;

    qint64 numberOfRowsInTableView(int) const override { return banksExist ? 10 : 0; }
    QVariant objectValueForTableColumn(int tag, const QString &column, int row) const override
    {
        const MemoryDataSet &r = bank.record(TagScheme::groupOfTable(tag), row);
        if ((column == QLatin1String("frequencyA") || column == QLatin1String("frequencyB")) &&
            r.frequencyA() < 1.0)
            return QString(QLatin1String(""));
        if (column == QLatin1String("frequencyB") && r.frequencyB() < 1.0)
            return QString(QLatin1String(""));
        return r.valueForKey(column);
    }
    void setObjectValue(int tag, const QVariant &value, const QString &column, int row) override
    {
        calls.append({tag, value, column, row});
        if (column != QLatin1String("readVfo") && column != QLatin1String("writeTrx"))
            bank.record(TagScheme::groupOfTable(tag), row).setValueForKey(column, value);
    }
};

} // namespace

class TestMemoryTableModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester();
    void columnsCarryTheirIdentifiers();
    void showsCells_data();
    void showsCells();
    void parsesTypedFrequencies_data();
    void parsesTypedFrequencies();
    void refusesTextThatIsNotAFrequency_data();
    void refusesTextThatIsNotAFrequency();
    void storesEditsAndRedrawsTheRow();
    void buttonCellsReportClicksWithAValue();
    void modeEditorOffersTheNamesAndBlank();

private:
    int col(const MemoryTableModel &m, const char *id) { return m.columnOf(QLatin1String(id)); }
};

void TestMemoryTableModel::passesTheModelTester()
{
    RecordingSource source;
    source.banksExist = false;
    MemoryTableModel model(source, TagScheme::groupTable(3));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    source.banksExist = true;
    model.reload();
    QCOMPARE(model.rowCount(), 10);
    source.bank.record(3, 2).setFrequencyA(7040.0);
    QVERIFY(model.setData(model.index(2, col(model, "frequencyB")), QStringLiteral("7041"),
                          Qt::EditRole));
    QVERIFY(model.setData(model.index(2, col(model, "split")), Qt::Checked, Qt::CheckStateRole));
    // The name is text in every role that shows it, and edits as text.
    const QModelIndex name = model.index(2, col(model, "name"));
    QVERIFY(model.flags(name) & Qt::ItemIsEditable);
    QVERIFY(model.setData(name, QStringLiteral("Beacon"), Qt::EditRole));
    QCOMPARE(source.bank.record(3, 2).name(), QStringLiteral("Beacon"));
    QCOMPARE(model.data(name, Qt::DisplayRole).toString(), QStringLiteral("Beacon"));
    QCOMPARE(model.data(name, Qt::EditRole).toString(), QStringLiteral("Beacon"));
    QVERIFY(!model.data(name, Qt::CheckStateRole).isValid());
    QVERIFY(model.data(name, Qt::ToolTipRole).toString().contains(QLatin1String("radio")));
    QVERIFY(!model.setData(name, QString(40, QLatin1Char('n')), Qt::EditRole));
    QCOMPARE(source.bank.record(3, 2).name(), QStringLiteral("Beacon"));
}

void TestMemoryTableModel::columnsCarryTheirIdentifiers()
{
    RecordingSource source;
    MemoryTableModel model(source, TagScheme::groupTable(0));
    QStringList ids;
    for (int c = 0; c < model.columnCount(); ++c)
        ids << model.headerData(c, Qt::Horizontal, MemoryTableModel::ColumnIdRole).toString();
    QCOMPARE(ids, (QStringList{QStringLiteral("frequencyA"), QStringLiteral("modeA"),
                               QStringLiteral("frequencyB"), QStringLiteral("modeB"),
                               QStringLiteral("split"), QStringLiteral("name"),
                               QStringLiteral("readVfo"), QStringLiteral("writeTrx")}));
    // Group 9's rows are channels 90 to 99.
    MemoryTableModel group9(source, TagScheme::groupTable(9));
    QCOMPARE(group9.headerData(0, Qt::Vertical).toString(), QStringLiteral("90"));
    QCOMPARE(group9.headerData(9, Qt::Vertical).toString(), QStringLiteral("99"));
}

void TestMemoryTableModel::showsCells_data()
{
    QTest::addColumn<double>("freqA");
    QTest::addColumn<double>("freqB");
    QTest::addColumn<qlonglong>("modeA");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("shownA");
    QTest::addColumn<QString>("shownB");
    QTest::addColumn<QString>("shownModeA");

    // A VFO without a frequency shows no mode, whatever the record holds
    // (a memory never read holds mode 0, which would read as "CW").
    QTest::newRow("A blank hides B") << 0.0 << 7000.0 << 2LL << true << ""
                                     << ""
                                     << "";
    QTest::newRow("B blank") << 7000.0 << 0.0 << 0LL << false << "7000.000"
                             << ""
                             << "CW";
    QTest::newRow("exactly 1 kHz is shown") << 1.0 << 1.0 << 8LL << false << "1.000"
                                            << "1.000"
                                            << "AM";
    QTest::newRow("just below 1 kHz") << 0.999 << 14060.0 << 3LL << false << ""
                                      << ""
                                      << "";
    QTest::newRow("both, three decimals") << 14060.1234 << 14061.5 << 6LL << true << "14060.123"
                                          << "14061.500"
                                          << "DATA A";
    QTest::newRow("no mode") << 3573.0 << 3573.0 << -1LL << false << "3573.000"
                             << "3573.000"
                             << "";
}

void TestMemoryTableModel::showsCells()
{
    QFETCH(double, freqA);
    QFETCH(double, freqB);
    QFETCH(qlonglong, modeA);
    QFETCH(bool, split);
    QFETCH(QString, shownA);
    QFETCH(QString, shownB);
    QFETCH(QString, shownModeA);

    QLocale::setDefault(QLocale::c());
    RecordingSource source;
    MemoryDataSet &r = source.bank.record(0, 5);
    r.setFrequencyA(freqA);
    r.setFrequencyB(freqB);
    r.setModeA(modeA);
    r.setModeB(2);
    r.setSplit(split);
    MemoryTableModel model(source, TagScheme::groupTable(0));
    QCOMPARE(model.index(5, col(model, "frequencyA")).data().toString(), shownA);
    QCOMPARE(model.index(5, col(model, "frequencyB")).data().toString(), shownB);
    QCOMPARE(model.index(5, col(model, "modeA")).data().toString(), shownModeA);
    QCOMPARE(model.index(5, col(model, "modeA")).data(Qt::AccessibleTextRole).toString(),
             shownModeA);
    // Mode B goes blank with its frequency; the editor still gets the value.
    QCOMPARE(model.index(5, col(model, "modeB")).data().toString().isEmpty(), shownB.isEmpty());
    QCOMPARE(model.index(5, col(model, "modeA")).data(Qt::EditRole).toLongLong(), modeA);
    QCOMPARE(model.index(5, col(model, "split")).data(Qt::CheckStateRole).value<Qt::CheckState>(),
             split ? Qt::Checked : Qt::Unchecked);
    QVERIFY(model.flags(model.index(5, col(model, "split"))) & Qt::ItemIsUserCheckable);
}

void TestMemoryTableModel::parsesTypedFrequencies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("kHz");
    QTest::newRow("integer") << "7040" << 7040.0;
    QTest::newRow("decimals") << "14060.125" << 14060.125;
    QTest::newRow("spaces") << "  3573.5 " << 3573.5;
    QTest::newRow("zero clears") << "0" << 0.0;
}

void TestMemoryTableModel::parsesTypedFrequencies()
{
    QFETCH(QString, text);
    QFETCH(double, kHz);
    double got = -1.0;
    QVERIFY(MemoryTableModel::parseFrequency(text, &got));
    QCOMPARE(got, kHz);
}

void TestMemoryTableModel::refusesTextThatIsNotAFrequency_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "abc";
    QTest::newRow("negative") << "-7040";
    QTest::newRow("unit appended") << "7040 kHz";
    QTest::newRow("not finite") << "inf";
    QTest::newRow("nan") << "nan";
    QTest::newRow("emptied a filled cell") << "";
}

void TestMemoryTableModel::refusesTextThatIsNotAFrequency()
{
    QFETCH(QString, text);
    RecordingSource source;
    source.bank.record(1, 4).setFrequencyA(7040.0);
    source.bank.record(1, 4).setFrequencyB(7041.0);
    MemoryTableModel model(source, TagScheme::groupTable(1));
    QSignalSpy refused(&model, &MemoryTableModel::editRefused);
    QVERIFY(!model.setData(model.index(4, col(model, "frequencyB")), text, Qt::EditRole));
    QCOMPARE(refused.count(), 1);
    // The message names the memory and what was typed.
    const QString message = refused.at(0).at(0).toString();
    QVERIFY2(message.contains(QLatin1String("14")), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("not a frequency")), qPrintable(message));
    QVERIFY(source.calls.isEmpty());
    QCOMPARE(source.bank.record(1, 4).frequencyB(), 7041.0);
}

void TestMemoryTableModel::storesEditsAndRedrawsTheRow()
{
    RecordingSource source;
    MemoryTableModel model(source, TagScheme::groupTable(2));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Leaving a blank cell untouched is no edit.
    QVERIFY(!model.setData(model.index(0, col(model, "frequencyA")), QString(), Qt::EditRole));
    QVERIFY(source.calls.isEmpty());

    QVERIFY(model.setData(model.index(0, col(model, "frequencyA")), QStringLiteral("7040.5")));
    QCOMPARE(source.calls.size(), 1);
    QCOMPARE(source.calls[0].tag, TagScheme::groupTable(2));
    QCOMPARE(source.calls[0].column, QStringLiteral("frequencyA"));
    QCOMPARE(source.calls[0].value.typeId(), QMetaType::Double);
    QCOMPARE(source.calls[0].value.toDouble(), 7040.5);
    // B's blankness depends on A, so the whole row is redrawn.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed[0][0].toModelIndex().column(), 0);
    QCOMPARE(changed[0][1].toModelIndex().column(), model.columnCount() - 1);

    QVERIFY(model.setData(model.index(0, col(model, "modeB")), 3LL));
    QCOMPARE(source.bank.record(2, 0).modeB(), 3);
    QVERIFY(model.setData(model.index(0, col(model, "split")), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(source.bank.record(2, 0).split(), true);
}

void TestMemoryTableModel::buttonCellsReportClicksWithAValue()
{
    RecordingSource source;
    MemoryTableModel model(source, TagScheme::groupTable(4));
    QTableView view;
    view.setModel(&model);
    auto *buttons = new ButtonDelegate(&view);
    view.setItemDelegateForColumn(col(model, "readVfo"), buttons);
    view.setItemDelegateForColumn(col(model, "writeTrx"), buttons);
    view.resize(900, 500);
    view.show();
    QVERIFY(waitExposed(&view));

    const QModelIndex read = model.index(6, col(model, "readVfo"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(read).center());
    const QModelIndex write = model.index(2, col(model, "writeTrx"));
    view.setCurrentIndex(write);
    QTest::keyClick(view.viewport(), Qt::Key_Space);

    QCOMPARE(source.calls.size(), 2);
    QCOMPARE(source.calls[0].column, QStringLiteral("readVfo"));
    QCOMPARE(source.calls[0].row, 6);
    QVERIFY(source.calls[0].value.isValid());
    QCOMPARE(source.calls[1].column, QStringLiteral("writeTrx"));
    QCOMPARE(source.calls[1].row, 2);
    // The button cells hold no data and cannot be edited as text.
    QVERIFY(!(model.flags(read) & Qt::ItemIsEditable));
}

void TestMemoryTableModel::modeEditorOffersTheNamesAndBlank()
{
    RecordingSource source;
    source.bank.record(0, 1).setModeA(-1);
    MemoryTableModel model(source, TagScheme::groupTable(0));
    ModeDelegate delegate;
    QWidget parent;
    const QModelIndex idx = model.index(1, col(model, "modeA"));
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, {}, idx));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, QStringList{QString()} + MemoryTableModel::modeNames());
    QCOMPARE(MemoryTableModel::modeNames(),
             (QStringList{QStringLiteral("CW"), QStringLiteral("LSB"), QStringLiteral("USB"),
                          QStringLiteral("DATA FSK D"), QStringLiteral("DATA PSK D"),
                          QStringLiteral("DATA AFSK A"), QStringLiteral("DATA A"),
                          QStringLiteral("FM"), QStringLiteral("AM")}));

    delegate.setEditorData(combo, idx);
    QCOMPARE(combo->currentText(), QString()); // -1 shows blank
    combo->setCurrentIndex(combo->findText(QStringLiteral("DATA FSK D")));
    delegate.setModelData(combo, &model, idx);
    QCOMPARE(source.bank.record(0, 1).modeA(), 3);
}

QTEST_MAIN(TestMemoryTableModel)
#include "tst_memorytablemodel.moc"
