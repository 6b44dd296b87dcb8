// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EventWait.h"
#include "support/WindowRig.h"

#include "memory/archive/MemoryFile.h"
#include "memory/store/StoredBanks.h"
#include "support/ScriptedRadio.h"
#include "support/VirtualClock.h"
#include "ui/editing/BankEditor.h"
#include "ui/tables/MemoryClipboard.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/TagScheme.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <limits>

namespace {

void fill(MemoryDataSet &r, double a, qint64 modeA, bool split, double b, qint64 modeB)
{
    r.setFrequencyA(a);
    r.setModeA(modeA);
    r.setSplit(split);
    r.setFrequencyB(b);
    r.setModeB(modeB);
}

// Both banks with every record different, so any record that moves shows.
void fillBanks(WinMain &win)
{
    for (MemoryBank *bank : {&win.bandBank(), &win.gpBank()})
        for (int l = 0; l < bank->listCount(); ++l)
            for (int s = 0; s < bank->slotCount(); ++s)
                fill(bank->record(l, s), 1800.0 + 100 * l + s + 0.125, s % 9, l % 2, 3500.0 + l,
                     (l + s) % 9);
}

QAction *action(WinMain &win, const char *name)
{
    QAction *a = win.findChild<QAction *>(QLatin1String(name));
    if (!a)
        qFatal("no action %s", name);
    return a;
}

// Shows the table's tab, makes it the one worked in and selects rows.
QTableView *workIn(WinMain &win, int tag, QList<int> rows = {})
{
    QTableView *view = win.tableWithTag(tag);
    auto *tabs = qobject_cast<QTabWidget *>(view->parentWidget()->parentWidget()->parentWidget());
    tabs->setCurrentWidget(view->parentWidget());
    win.tables().setCurrentTableTag(tag);
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return view;
}

std::optional<MemoryBank> stored(const WindowRig &rig, BankKind kind)
{
    auto s = rig.settings();
    return kind == BankKind::Bands
               ? StoredBanks::load(*s, StoredBanks::bandKey(), MemoryBank::BandCount,
                                   MemoryBank::BandSlots)
               : StoredBanks::load(*s, StoredBanks::gpKey(), MemoryBank::GroupCount,
                                   MemoryBank::GroupSlots);
}

QByteArray fixture(const char *name)
{
    QFile f(QStringLiteral(MEMDECK_FIXTURES_DIR "/csv/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

enum class Change
{
    Edit,
    Paste,
    Clear,
    Import,
    Read,
};

} // namespace

Q_DECLARE_METATYPE(Change)

// Undo and redo of every kind of change, and copy and paste between tables
// and with spreadsheets.
class TestEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void editMenuHasTheStandardShortcuts();
    void eachChangeIsUndoneAndRedoneWhole_data();
    void eachChangeIsUndoneAndRedoneWhole();
    void copyPutsBothFormsAndPastesBackExactly();
    void pasteTakesSpreadsheetRowsAndCountsThoseLeftOut();
    void refusedPasteChangesNothing_data();
    void refusedPasteChangesNothing();
    void privateFormIsCheckedLikeText_data();
    void privateFormIsCheckedLikeText();
    void singleColumnPasteKeepsTheOtherColumns_data();
    void singleColumnPasteKeepsTheOtherColumns();
    void editorRefusesStepsDuringAnInPlaceChange();
    void shortcutsInATableReachTheEditMenu();
    void namesAreEditedUndoneAndStoredApart();
    void namesTravelOnTheClipboard();
    void namesStayOnTheComputer();
};

void TestEditing::initTestCase()
{
    QLocale::setDefault(QLocale::c());
    QStandardPaths::setTestModeEnabled(true);
}

void TestEditing::editMenuHasTheStandardShortcuts()
{
    WindowRig rig;
    WinMain &win = rig.start();
    const struct
    {
        const char *name;
        QKeySequence::StandardKey key;
    } expected[] = {
        {"actionUndo", QKeySequence::Undo},
        {"actionRedo", QKeySequence::Redo},
        {"actionCut", QKeySequence::Cut},
        {"actionCopy", QKeySequence::Copy},
        {"actionPaste", QKeySequence::Paste},
        {"actionClear", QKeySequence::Delete},
        {"actionSelectAll", QKeySequence::SelectAll},
    };
    for (const auto &e : expected)
        QCOMPARE(action(win, e.name)->shortcuts(), QKeySequence::keyBindings(e.key));
    for (const char *name : {"actionUndo", "actionRedo"}) {
        QVERIFY(!action(win, name)->isEnabled()); // nothing to undo yet
        QVERIFY(action(win, name)->statusTip().contains(QLatin1String("Nothing is sent to the "
                                                                      "radio")));
    }
}

void TestEditing::eachChangeIsUndoneAndRedoneWhole_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("records"); // how many the change touches
    QTest::newRow("cell edit") << Change::Edit << TagScheme::bandTable(5) << 1;
    QTest::newRow("paste") << Change::Paste << TagScheme::groupTable(2) << 3;
    QTest::newRow("clear") << Change::Clear << TagScheme::groupTable(9) << 2;
    QTest::newRow("import") << Change::Import << TagScheme::groupTable(3) << 10;
    QTest::newRow("read from the radio") << Change::Read << TagScheme::bandTable(5) << 4;
}

void TestEditing::eachChangeIsUndoneAndRedoneWhole()
{
    QFETCH(Change, change);
    QFETCH(int, tag);
    QFETCH(int, records);
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    for (int ch = 0; ch < 144; ++ch) {
        ScriptedRadio::Contents c;
        c.aHz = 7000000 + 1000 * ch;
        c.aMode = 1;
        radio.setChannel(ch, c);
    }
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    fillBanks(win);
    win.tables().reloadAll();
    const BankKind kind = MemoryTables::bankOfTable(tag);
    const int list = TagScheme::listOfTable(tag);
    const MemoryBank before = win.bank(kind);

    switch (change) {
    case Change::Edit:
        QVERIFY(rig.model(tag)->setData(rig.cell(tag, 2, "frequencyA"), QStringLiteral("14060")));
        break;
    case Change::Paste: {
        auto *data = new QMimeData;
        // No header: the cells fill the table's columns from the first
        // selected one on.
        data->setText(QStringLiteral("7040\tCW\n7041\tUSB\n7042\tLSB\n"));
        QGuiApplication::clipboard()->setMimeData(data);
        workIn(win, tag, {4});
        action(win, "actionPaste")->trigger();
        break;
    }
    case Change::Clear:
        workIn(win, tag, {3, 7});
        action(win, "actionClear")->trigger();
        break;
    case Change::Import: {
        MemoryBank source = MemoryBank::emptyGpBank();
        for (int s = 0; s < 10; ++s)
            fill(source.record(0, s), 50100.0 + s, 2, false, 0.0, -1);
        const QString path = rig.dir.filePath(QStringLiteral("g.kx1"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::Group, source, 0)));
        f.close();
        rig.panels->answer = path;
        rig.button(QStringLiteral("buttonImportGroup3"))->click();
        break;
    }
    case Change::Read:
        rig.button(QStringLiteral("buttonReadBand5"))->click();
        clock.runUntilIdle();
        break;
    }
    const MemoryBank after = win.bank(kind);
    QCOMPARE(recordChangesBetween(kind, before, after).size(), records);
    QCOMPARE(*stored(rig, kind), after);
    QVERIFY(action(win, "actionUndo")->isEnabled());
    QVERIFY(action(win, "actionUndo")->text().startsWith(QLatin1String("&Undo ")));
    const qsizetype sent = radio.commands().size();
    const qsizetype waits = clock.waits().size();

    // One undo takes the whole change back: records, table and stored bank.
    action(win, "actionUndo")->trigger();
    QCOMPARE(win.bank(kind), before);
    QCOMPARE(*stored(rig, kind), before);
    const MemoryDataSet &first = before.record(list, 0);
    QCOMPARE(rig.cell(tag, 0, "frequencyA").data().toString(),
             QString::number(first.frequencyA(), 'f', 3));
    QVERIFY(!action(win, "actionUndo")->isEnabled());
    QVERIFY(win.statusBar()->currentMessage().contains(QLatin1String("Nothing was sent")));
    // Neither undo nor redo talks to the radio.
    action(win, "actionRedo")->trigger();
    QCOMPARE(win.bank(kind), after);
    QCOMPARE(*stored(rig, kind), after);
    QCOMPARE(radio.commands().size(), sent);
    QCOMPARE(clock.waits().size(), waits);
    QCOMPARE(rig.beeps, 0);
}

void TestEditing::copyPutsBothFormsAndPastesBackExactly()
{
    WindowRig rig;
    WinMain &win = rig.start();
    fill(win.bandBank().record(5, 1), 14060.123456789, 3, true, 14061.000000001, 4);
    fill(win.bandBank().record(5, 2), 0.0, -1, false, 0.0, -1);
    workIn(win, TagScheme::bandTable(5), {1, 2});
    action(win, "actionCopy")->trigger();

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasFormat(MemoryClipboard::mimeType()));
    const QStringList lines = data->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Memory\tVFO A kHz\tMode A\tVFO B kHz\tMode B\tSplit"));
    QCOMPARE(lines.at(1), QStringLiteral("20 m M2\t14060.123456789\tDATA FSK D\t14061.000000001\t"
                                         "DATA PSK D\ton"));
    QCOMPARE(lines.at(2), QStringLiteral("20 m M3\t\t\t\t\toff"));

    // Into a group: exactly the copied values, the channels' own numbers kept.
    workIn(win, TagScheme::groupTable(4), {8});
    action(win, "actionPaste")->trigger();
    for (int i = 0; i < 2; ++i) {
        MemoryDataSet expected = win.bandBank().record(5, 1 + i);
        expected.setIdNumber(48 + i);
        QCOMPARE(win.gpBank().record(4, 8 + i), expected);
    }
    // Beside the text, an HTML table for spreadsheets, with the same cells.
    QVERIFY(data->hasHtml());
    QVERIFY2(data->html().contains(QLatin1String("<td>20 m M2</td><td sdval=\"14060.123456789\"")),
             qPrintable(data->html()));
    // The text alone comes back the same.
    const MemoryDataSet emptied = win.bandBank().record(5, 2);
    auto *text = new QMimeData;
    text->setText(data->text());
    QGuiApplication::clipboard()->setMimeData(text);
    workIn(win, TagScheme::bandTable(5), {2});
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.bandBank().record(5, 2).frequencyA(), 14060.123456789);
    QCOMPARE(win.bandBank().record(5, 2).modeB(), 4);
    QVERIFY(win.bandBank().record(5, 2).split());
    QCOMPARE(win.bandBank().record(5, 3), emptied);

    // Cut is a copy and a clear, undone in one step.
    const MemoryDataSet cutRecord = win.gpBank().record(4, 8);
    workIn(win, TagScheme::groupTable(4), {8});
    action(win, "actionCut")->trigger();
    QCOMPARE(win.gpBank().record(4, 8).modeA(), -1);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(MemoryClipboard::mimeType()));
    action(win, "actionUndo")->trigger();
    QCOMPARE(win.gpBank().record(4, 8), cutRecord);
}

void TestEditing::pasteTakesSpreadsheetRowsAndCountsThoseLeftOut()
{
    WindowRig rig;
    WinMain &win = rig.start();
    // Its reversed mode is refused (refusedPasteChangesNothing).
    const QByteArray calc = fixture("calc-khz.tsv").replace("CW-REV", "CW");
    QVERIFY(!calc.isEmpty());
    auto *data = new QMimeData;
    data->setText(QString::fromUtf8(calc));
    QGuiApplication::clipboard()->setMimeData(data);
    const MemoryBank before = win.gpBank();

    // Six rows from channel 06 on: 06-09 take four, two are left out.
    workIn(win, TagScheme::groupTable(0), {6});
    action(win, "actionPaste")->trigger();
    const QString message = win.statusBar()->currentMessage();
    QVERIFY2(message.contains(QLatin1String("Pasted 4 rows")), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("2 rows past the end")), qPrintable(message));
    QCOMPARE(win.gpBank().record(0, 6).frequencyA(), 7040.5);
    QCOMPARE(win.gpBank().record(0, 6).frequencyB(), 7042.0);
    QVERIFY(win.gpBank().record(0, 6).split());
    QCOMPARE(win.gpBank().record(0, 7).modeA(), 6); // DATA A
    QCOMPARE(win.gpBank().record(0, 8).modeA(), 2); // "usb"
    QCOMPARE(win.gpBank().record(0, 9).modeA(), 0);
    QCOMPARE(win.gpBank().record(0, 6).idNumber(), 6);
    for (int s = 0; s < 6; ++s)
        QCOMPARE(win.gpBank().record(0, s), before.record(0, s));
    QCOMPARE(win.gpBank().record(1, 0), before.record(1, 0)); // nothing past the table
}

void TestEditing::refusedPasteChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("unknown mode") << QStringLiteral(
                                         "Memory\tVFO A kHz\tMode A\n00\t7040\tCW\n01\t7041\tUSX\n")
                                  << QStringList{QStringLiteral("Row 3"), QStringLiteral("Mode A"),
                                                 QStringLiteral("USX")};
    QTest::newRow("not a frequency")
        << QStringLiteral("7040\tCW\nseven\tCW\n")
        << QStringList{QStringLiteral("Row 2"), QStringLiteral("column 1")};
    QTest::newRow("reversed mode from Calc")
        << QString::fromUtf8(fixture("calc-khz.tsv"))
        << QStringList{QStringLiteral("Row 5"), QStringLiteral("\"CW-REV\" (reversed)")};
    QTest::newRow("outside the radio's range")
        << QStringLiteral("VFO A kHz\tMode A\n7040\tCW\n98500\tFM\n")
        << QStringList{QStringLiteral("Row 3, column 1 (VFO A kHz)"),
                       QStringLiteral("outside the radio's range")};
    QTest::newRow("a frequency without a mode")
        << QStringLiteral("VFO A kHz\tMode A\n7040\t\n")
        << QStringList{QStringLiteral("Row 2"), QStringLiteral("has no mode A")};
    QTest::newRow("empty clipboard")
        << QString() << QStringList{QStringLiteral("no memories and no text")};
}

void TestEditing::refusedPasteChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QStringList, told);
    WindowRig rig;
    WinMain &win = rig.start();
    fillBanks(win);
    const MemoryBank before = win.gpBank();
    auto *data = new QMimeData;
    if (!text.isNull())
        data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
    workIn(win, TagScheme::groupTable(1), {0});
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.gpBank(), before);
    QCOMPARE(rig.beeps, 1);
    QVERIFY(!action(win, "actionUndo")->isEnabled());
    const QString message = win.statusBar()->currentMessage();
    QVERIFY2(message.startsWith(QLatin1String("Nothing was pasted")), qPrintable(message));
    for (const QString &part : told)
        QVERIFY2(message.contains(part), qPrintable(message));
}

void TestEditing::privateFormIsCheckedLikeText_data()
{
    QTest::addColumn<double>("frequencyA");
    QTest::addColumn<qint64>("modeA");
    QTest::addColumn<QString>("told");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(2)
                                  << "the frequency is not a number";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(2)
                              << "the frequency is not a number";
    QTest::newRow("mode 999") << 7040.0 << qint64(999) << "mode 999 is not one the radio has";
    QTest::newRow("no mode") << 7040.0 << qint64(-1) << "has no mode A";
}

void TestEditing::privateFormIsCheckedLikeText()
{
    QFETCH(double, frequencyA);
    QFETCH(qint64, modeA);
    QFETCH(QString, told);
    WindowRig rig;
    WinMain &win = rig.start();
    // Any program can offer memdeck's own type: here, one that memdeck
    // itself would never write.
    MemoryDataSet odd;
    odd.setFrequencyA(frequencyA);
    odd.setModeA(modeA);
    QGuiApplication::clipboard()->setMimeData(
        MemoryClipboard::encode({{QStringLiteral("00"), odd}}));
    const MemoryBank before = win.gpBank();
    workIn(win, TagScheme::groupTable(0), {0});
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.gpBank(), before);
    QCOMPARE(rig.beeps, 1);
    const QString message = win.statusBar()->currentMessage();
    QVERIFY2(message.startsWith(QLatin1String("Nothing was pasted. Row 1")), qPrintable(message));
    QVERIFY2(message.contains(told), qPrintable(message));
}

void TestEditing::singleColumnPasteKeepsTheOtherColumns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstColumn"); // the first selected cell's column
    QTest::newRow("named by its header") << QStringLiteral("VFO A kHz\n7041\n7042\n") << 3;
    QTest::newRow("no header, the selected column") << QStringLiteral("7041\n7042\n") << 0;
}

void TestEditing::singleColumnPasteKeepsTheOtherColumns()
{
    QFETCH(QString, text);
    QFETCH(int, firstColumn);
    WindowRig rig;
    WinMain &win = rig.start();
    fill(win.gpBank().record(1, 2), 7000.0, 3, true, 7001.0, 4);
    fill(win.gpBank().record(1, 3), 7010.0, 1, false, 7011.0, 2);
    const MemoryBank before = win.gpBank();
    auto *data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
    const int tag = TagScheme::groupTable(1);
    workIn(win, tag, {2});
    QTableView *view = win.tableWithTag(tag);
    view->selectionModel()->select(view->model()->index(2, firstColumn),
                                   QItemSelectionModel::ClearAndSelect);
    action(win, "actionPaste")->trigger();
    QVERIFY2(win.statusBar()->currentMessage().startsWith(QLatin1String("Pasted 2 rows")),
             qPrintable(win.statusBar()->currentMessage()));
    for (int s = 2; s <= 3; ++s) {
        MemoryDataSet expected = before.record(1, s);
        expected.setFrequencyA(7039.0 + s);
        QCOMPARE(win.gpBank().record(1, s), expected);
    }
}

void TestEditing::editorRefusesStepsDuringAnInPlaceChange()
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    BankEditor editor(bands, groups);
    QSignalSpy reported(&editor, &BankEditor::recordsChanged);
    MemoryDataSet record;
    record.setFrequencyA(7030.0);

    editor.beginInPlaceChange(QStringLiteral("Read 40 m from the radio"));
    QVERIFY(!editor.apply({{BankKind::Groups, 0, 0, record}}, QStringLiteral("Edit")));
    bands.record(3, 0).setFrequencyA(7000.0);
    bands.record(3, 3).setFrequencyA(7003.0);
    QVERIFY(!editor.canUndo()); // not in the middle of a read
    QVERIFY(editor.endInPlaceChange());
    QCOMPARE(editor.undoStack().count(), 1);
    QCOMPARE(editor.undoStack().undoText(), QStringLiteral("Read 40 m from the radio"));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).value<RecordChanges>().size(), 2);
    editor.undo();
    QCOMPARE(bands, MemoryBank::emptyBandBank());
    QCOMPARE(groups, MemoryBank::emptyGpBank());

    // A change that changes nothing is no step.
    editor.beginInPlaceChange(QStringLiteral("Write 40 m"));
    QVERIFY(!editor.endInPlaceChange());
    QVERIFY(!editor.apply({{BankKind::Bands, 0, 0, bands.record(0, 0)}}, QStringLiteral("Edit")));
    // Nor does one outside the banks.
    QVERIFY(!editor.apply({{BankKind::Groups, 11, 0, record}}, QStringLiteral("Edit")));
    QCOMPARE(editor.undoStack().index(), 0);
}

void TestEditing::shortcutsInATableReachTheEditMenu()
{
    WindowRig rig;
    WinMain &win = rig.start();
    QVERIFY(waitActive(&win));
    fill(win.bandBank().record(0, 0), 1840.0, 1, false, 0.0, -1);
    QTableView *view = workIn(win, TagScheme::bandTable(0), {0});
    view->setFocus();
    QVERIFY(waitActive(&win));
    QGuiApplication::clipboard()->clear();
    // The table's own copy would put the current cell's text alone there.
    QTest::keySequence(view, QKeySequence::Copy);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(MemoryClipboard::mimeType()));
    QTest::keySequence(view, QKeySequence::Delete);
    QCOMPARE(win.bandBank().record(0, 0).modeA(), -1);
    QTest::keySequence(view, QKeySequence::Undo);
    QCOMPARE(win.bandBank().record(0, 0).frequencyA(), 1840.0);
}

void TestEditing::namesAreEditedUndoneAndStoredApart()
{
    WindowRig rig;
    WinMain &win = rig.start();
    const int tag = TagScheme::groupTable(2);
    const MemoryBank before = win.gpBank();
    MemoryTableModel *model = rig.model(tag);
    const int nameColumn = model->columnOf(QStringLiteral("name"));
    QVERIFY(nameColumn >= 0);
    QVERIFY(model->headerData(nameColumn, Qt::Horizontal, Qt::ToolTipRole)
                .toString()
                .contains(QLatin1String("never sent to the radio")));

    QVERIFY(model->setData(rig.cell(tag, 2, "name"), QStringLiteral("  Club net ")));
    QCOMPARE(win.gpBank().record(2, 2).name(), QStringLiteral("Club net"));
    QCOMPARE(rig.cell(tag, 2, "name").data().toString(), QStringLiteral("Club net"));
    // Beside the archive, never in it.
    QVERIFY(stored(rig, BankKind::Groups)->record(2, 2).name().isEmpty());
    QVERIFY(rig.settings()
                ->value(QStringLiteral("MemoryNames"))
                .toString()
                .contains(QLatin1String("Club net")));

    // One step, undone and redone like any edit, and stored each time.
    QCOMPARE(win.editor().undoStack().undoText(), QStringLiteral("Rename channel 22"));
    action(win, "actionUndo")->trigger();
    QCOMPARE(win.gpBank(), before);
    QVERIFY(!rig.settings()->contains(QStringLiteral("MemoryNames")));
    action(win, "actionRedo")->trigger();
    QCOMPARE(win.gpBank().record(2, 2).name(), QStringLiteral("Club net"));
    QVERIFY(rig.settings()->contains(QStringLiteral("MemoryNames")));

    // Too long, or with a control character: refused and told.
    const int steps = win.editor().undoStack().count();
    QVERIFY(!model->setData(rig.cell(tag, 2, "name"), QString(33, QLatin1Char('x'))));
    QVERIFY(!model->setData(rig.cell(tag, 2, "name"), QStringLiteral("a\tb")));
    QCOMPARE(win.gpBank().record(2, 2).name(), QStringLiteral("Club net"));
    QCOMPARE(win.editor().undoStack().count(), steps);
    QVERIFY2(win.statusBar()->currentMessage().contains(QLatin1String("name")),
             qPrintable(win.statusBar()->currentMessage()));

    // The next run shows the name again.
    rig.win.reset();
    rig.ownFacility = std::make_unique<FakeFacility>();
    rig.facility = rig.ownFacility.get();
    rig.ownPanels = std::make_unique<AnsweringPanels>();
    rig.panels = rig.ownPanels.get();
    WinMain &again = rig.start();
    QCOMPARE(again.gpBank().record(2, 2).name(), QStringLiteral("Club net"));
    QCOMPARE(rig.cell(tag, 2, "name").data().toString(), QStringLiteral("Club net"));
}

void TestEditing::namesTravelOnTheClipboard()
{
    WindowRig rig;
    WinMain &win = rig.start();
    fill(win.bandBank().record(5, 1), 14060.0, 0, false, 0.0, -1);
    win.bandBank().record(5, 1).setName(QStringLiteral("=QRP"));
    win.tables().reloadAll();
    workIn(win, TagScheme::bandTable(5), {1});
    action(win, "actionCopy")->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QStringList lines = data->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0),
             QStringLiteral("Memory\tVFO A kHz\tMode A\tVFO B kHz\tMode B\tSplit\tName"));
    QCOMPARE(lines.at(1), QStringLiteral("20 m M2\t14060.000\tCW\t\t\toff\t'=QRP"));

    // memdeck's own form and the text alone both bring the name.
    workIn(win, TagScheme::groupTable(4), {8});
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.gpBank().record(4, 8).name(), QStringLiteral("=QRP"));
    auto *text = new QMimeData;
    text->setText(data->text());
    QGuiApplication::clipboard()->setMimeData(text);
    workIn(win, TagScheme::groupTable(4), {9});
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.gpBank().record(4, 9).name(), QStringLiteral("=QRP"));
    QCOMPARE(win.gpBank().record(4, 9).frequencyA(), 14060.0);

    // Text without a Name column leaves the names where it lands.
    auto *plain = new QMimeData;
    plain->setText(QStringLiteral("Memory\tVFO A kHz\n00\t7040\n"));
    QGuiApplication::clipboard()->setMimeData(plain);
    workIn(win, TagScheme::groupTable(4), {8});
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.gpBank().record(4, 8).frequencyA(), 7040.0);
    QCOMPARE(win.gpBank().record(4, 8).name(), QStringLiteral("=QRP"));
    // A column of names alone, with its header, renames and changes nothing else.
    auto names = new QMimeData;
    names->setText(QStringLiteral("Name\nFirst\nSecond\n"));
    QGuiApplication::clipboard()->setMimeData(names);
    workIn(win, TagScheme::groupTable(4), {8});
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.gpBank().record(4, 8).name(), QStringLiteral("First"));
    QCOMPARE(win.gpBank().record(4, 9).name(), QStringLiteral("Second"));
    QCOMPARE(win.gpBank().record(4, 8).frequencyA(), 7040.0);
    action(win, "actionUndo")->trigger();
    QCOMPARE(win.gpBank().record(4, 9).name(), QStringLiteral("=QRP"));
    // Clear and cut empty the name with the memory.
    workIn(win, TagScheme::groupTable(4), {9});
    action(win, "actionClear")->trigger();
    QCOMPARE(win.gpBank().record(4, 9).name(), QString());
    action(win, "actionUndo")->trigger();
    QCOMPARE(win.gpBank().record(4, 9).name(), QStringLiteral("=QRP"));
    // A name the private form should not hold is refused like text.
    MemoryDataSet odd;
    odd.setFrequencyA(7040.0);
    odd.setName(QStringLiteral("line\nbreak"));
    QGuiApplication::clipboard()->setMimeData(
        MemoryClipboard::encode({{QStringLiteral("00"), odd}}));
    const MemoryBank before = win.gpBank();
    action(win, "actionPaste")->trigger();
    QCOMPARE(win.gpBank(), before);
}

void TestEditing::namesStayOnTheComputer()
{
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    for (int ch = 0; ch < 144; ++ch) {
        ScriptedRadio::Contents c;
        c.aHz = 14000000 + 1000 * ch;
        c.aMode = 1;
        radio.setChannel(ch, c);
    }
    WindowRig rig;
    WinMain &win = rig.start(&radio, std::move(ownClock));
    win.bandBank().record(5, 1).setName(QStringLiteral("QRPNAME"));
    fill(win.gpBank().record(3, 4), 7040.0, 0, false, 0.0, -1);
    win.gpBank().record(3, 4).setName(QStringLiteral("GPNAME"));
    win.tables().reloadAll();

    // A read takes the radio's values and leaves the owner's names.
    rig.button(QStringLiteral("buttonReadBand5"))->click();
    clock.runUntilIdle();
    QCOMPARE(win.bandBank().record(5, 1).frequencyA(), 14000.0 + 100 + 4 * 5 + 1);
    QCOMPARE(win.bandBank().record(5, 1).name(), QStringLiteral("QRPNAME"));
    // A row written to the radio sends its values only.
    QVERIFY(rig.model(TagScheme::groupTable(3))
                ->setData(rig.cell(TagScheme::groupTable(3), 4, "writeTrx"), true));
    clock.runUntilIdle();
    const QString sent = radio.commands().join(QString());
    QVERIFY2(sent.contains(QLatin1String("FA00007040000")), qPrintable(sent));
    QVERIFY(!sent.contains(QLatin1String("NAME"), Qt::CaseInsensitive));
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
