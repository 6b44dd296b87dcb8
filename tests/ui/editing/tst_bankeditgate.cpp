// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/BackupFolder.h"
#include "ui/editing/BankEditGate.h"
#include "ui/editing/BankEditor.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The refusals while a transfer runs, and whole banks replaced as one step.
class TestBankEditGate : public QObject
{
    Q_OBJECT

    struct Rig
    {
        QTemporaryDir dir;
        MemoryBank bands = MemoryBank::emptyBandBank();
        MemoryBank groups = MemoryBank::emptyGpBank();
        BankEditor editor{bands, groups};
        BackupFolder backups{dir.path()};
        bool running = false;
        int beeps = 0;
        BankEditGate changes{editor, backups, [this] { return running; }, [this] { ++beeps; }};
    };

    static MemoryDataSet at(double frequency)
    {
        MemoryDataSet record;
        record.setFrequencyA(frequency);
        return record;
    }

private slots:
    void editIsRefusedWhileATransferRuns();
    void changesAreRefusedDuringAnInPlaceChange();
    void replacedBanksAreOneStep();
    void restoreIsRefusedWhileATransferRuns();
    void unreadableBackupIsReported_data();
    void unreadableBackupIsReported();
    void restoreKeepsWhatARadioReportsButNotWhatNoRadioDoes();
};

void TestBankEditGate::editIsRefusedWhileATransferRuns()
{
    Rig rig;
    QSignalSpy refused(&rig.changes, &BankEditGate::editRefused);
    rig.running = true;
    rig.changes.editRecord({BankKind::Groups, 1, 2, at(14074.0)}, QStringLiteral("Edit"));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(rig.groups, MemoryBank::emptyGpBank());

    rig.running = false;
    rig.changes.editRecord({BankKind::Groups, 1, 2, at(14074.0)}, QStringLiteral("Edit"));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(rig.groups.record(1, 2).frequencyA(), 14074.0);
    QCOMPARE(rig.editor.undoStack().count(), 1);
}

void TestBankEditGate::changesAreRefusedDuringAnInPlaceChange()
{
    Rig rig;
    QSignalSpy messages(&rig.changes, &BankEditGate::message);
    rig.editor.beginInPlaceChange(QStringLiteral("Read 20 m"));
    rig.changes.applyChanges({{BankKind::Bands, 0, 0, at(3500.0)}}, QStringLiteral("Edit"));
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.at(0).at(0).toString().startsWith(QLatin1String("A transfer is running")));
    QCOMPARE(rig.bands, MemoryBank::emptyBandBank());
}

void TestBankEditGate::replacedBanksAreOneStep()
{
    Rig rig;
    MemoryBank bands = rig.bands;
    MemoryBank groups = rig.groups;
    bands.record(2, 1).setFrequencyA(7010.0);
    groups.record(0, 9).setFrequencyA(145500.0);
    rig.changes.replaceBanks(&bands, &groups, QStringLiteral("Restore"));
    QCOMPARE(rig.bands, bands);
    QCOMPARE(rig.groups, groups);
    QCOMPARE(rig.editor.undoStack().count(), 1);
    rig.editor.undo();
    QCOMPARE(rig.bands, MemoryBank::emptyBandBank());
    QCOMPARE(rig.groups, MemoryBank::emptyGpBank());

    // One bank alone leaves the other as it is.
    rig.changes.replaceBank(BankKind::Groups, groups, QStringLiteral("Import"));
    QCOMPARE(rig.groups, groups);
    QCOMPARE(rig.bands, MemoryBank::emptyBandBank());
}

void TestBankEditGate::restoreIsRefusedWhileATransferRuns()
{
    Rig rig;
    rig.bands.record(0, 0).setFrequencyA(1810.0);
    QVERIFY(rig.backups.save(rig.bands, rig.groups).isEmpty());
    rig.bands.record(0, 0).setFrequencyA(1820.0);
    const QList<BackupFolder::Entry> entries = rig.backups.list();
    QCOMPARE(entries.size(), 1);

    QSignalSpy messages(&rig.changes, &BankEditGate::message);
    rig.running = true;
    rig.changes.restoreBackup(entries.first());
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.bands.record(0, 0).frequencyA(), 1820.0);
    QCOMPARE(messages.count(), 1);

    rig.running = false;
    rig.changes.restoreBackup(entries.first());
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(rig.bands.record(0, 0).frequencyA(), 1810.0);
}

void TestBankEditGate::unreadableBackupIsReported_data()
{
    QTest::addColumn<bool>("bandFileThere");
    QTest::newRow("its band file gone") << false;
    QTest::newRow("its channel file damaged") << true;
}

void TestBankEditGate::unreadableBackupIsReported()
{
    // The problem names the file that could not be read, not the folder.
    QFETCH(bool, bandFileThere);
    Rig rig;
    QSignalSpy problems(&rig.changes, &BankEditGate::fileProblem);
    QVERIFY(rig.backups.save(rig.bands, rig.groups).isEmpty());
    BackupFolder::Entry entry = rig.backups.list().first();
    if (bandFileThere) {
        QFile channels(entry.channelFile);
        QVERIFY(channels.open(QIODevice::WriteOnly | QIODevice::Truncate));
        channels.write("bplist00 damaged");
    } else {
        QVERIFY(QFile::remove(entry.bandFile));
    }
    rig.changes.restoreBackup(entry);
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.at(0).at(1).toString(), bandFileThere ? entry.channelFile : entry.bandFile);
    QVERIFY(!problems.at(0).at(2).toString().isEmpty());
    QCOMPARE(rig.editor.undoStack().count(), 0);
}

void TestBankEditGate::restoreKeepsWhatARadioReportsButNotWhatNoRadioDoes()
{
    Rig rig;
    // A backup taken after a read: 20 m M2 held a 40 m frequency.
    rig.bands.record(5, 1).setFrequencyA(7030.0);
    rig.bands.record(5, 1).setModeA(0);
    QVERIFY(rig.backups.save(rig.bands, rig.groups).isEmpty());
    rig.bands = MemoryBank::emptyBandBank();
    rig.changes.restoreBackup(rig.backups.list().first());
    QCOMPARE(rig.bands.record(5, 1).frequencyA(), 7030.0);
    QCOMPARE(rig.beeps, 0);

    // One no radio reports: a mode outside the table.
    rig.groups.record(2, 3).setFrequencyA(7040.0);
    rig.groups.record(2, 3).setModeA(999);
    QVERIFY(rig.backups.save(rig.bands, rig.groups).isEmpty());
    const QList<BackupFolder::Entry> entries = rig.backups.list();
    rig.groups = MemoryBank::emptyGpBank();
    QSignalSpy problems(&rig.changes, &BankEditGate::fileProblem);
    rig.changes.restoreBackup(entries.first());
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(problems.count(), 1);
    QVERIFY2(problems.at(0).at(2).toString().contains(
                 QLatin1String("channel 23: mode 999 is not one the radio has")),
             qPrintable(problems.at(0).at(2).toString()));
    QCOMPARE(rig.groups, MemoryBank::emptyGpBank());
}

QTEST_MAIN(TestBankEditGate)
#include "tst_bankeditgate.moc"
