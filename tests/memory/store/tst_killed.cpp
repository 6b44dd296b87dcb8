// SPDX-License-Identifier: GPL-3.0-or-later
#include "KillScript.h"
#include "memory/store/StoredBanks.h"
#include "support/VirtualClock.h"
#include "transfer/MemoryTransfer.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

Q_DECLARE_METATYPE(MemoryBank)

// A change the window has completed is on disk at once: a process killed
// right after it loses nothing at the next start.
class TestKilled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void completedChangeSurvivesSigkill_data();
    void completedChangeSurvivesSigkill();
};

void TestKilled::initTestCase()
{
    QVERIFY(QFileInfo(QStringLiteral(KILL_HELPER)).isExecutable());
}

void TestKilled::completedChangeSurvivesSigkill_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<MemoryBank>("bands");
    QTest::addColumn<MemoryBank>("gp");
    QTest::addColumn<bool>("earlierRun");

    // What a run before this one left: the kill must not cost it either.
    MemoryBank earlierBands = MemoryBank::emptyBandBank();
    earlierBands.record(0, 0).setFrequencyA(1840.0);
    earlierBands.record(0, 0).setModeA(1);
    MemoryBank earlierGp = MemoryBank::emptyGpBank();
    earlierGp.record(10, 9).setFrequencyA(28400.0);

    for (bool earlier : {false, true}) {
        const MemoryBank startBands = earlier ? earlierBands : MemoryBank::emptyBandBank();
        const MemoryBank startGp = earlier ? earlierGp : MemoryBank::emptyGpBank();
        const char *suffix = earlier ? " over an earlier run" : "";

        MemoryBank bands = startBands;
        bands.record(TagScheme::bandOfTable(KillScript::editedBandTag), KillScript::editedRow)
            .setFrequencyA(14060.5);
        QTest::addRow("cell edit, band%s", suffix) << "edit-band" << bands << startGp << earlier;

        MemoryBank gp = startGp;
        gp.record(3, 1).setModeA(3);
        QTest::addRow("cell edit, group%s", suffix) << "edit-gp" << startBands << gp << earlier;

        // The same transfers on the same radio, run here, give what the
        // helper's must have stored.
        {
            VirtualClock clock;
            ScriptedRadio radio(clock);
            KillScript::fillRadio(radio);
            MemoryBank b = startBands, g = startGp;
            MemoryTransfer transfer(radio, clock, b, g);
            QVERIFY(transfer.readAllBand(KillScript::readBand));
            clock.runUntilIdle();
            QCOMPARE(transfer.lastResult().outcome, TransferOutcome::Done);
            QVERIFY(b != startBands);
            QTest::addRow("band read%s", suffix) << "read-band" << b << startGp << earlier;
        }
        {
            VirtualClock clock;
            ScriptedRadio radio(clock);
            KillScript::fillRadio(radio);
            MemoryBank b = startBands, g = startGp;
            MemoryTransfer transfer(radio, clock, b, g);
            QVERIFY(transfer.readGpGroup(KillScript::readGroup));
            clock.runUntilIdle();
            QCOMPARE(transfer.lastResult().outcome, TransferOutcome::Done);
            QVERIFY(g != startGp);
            QTest::addRow("group read%s", suffix) << "read-group" << startBands << g << earlier;
        }

        MemoryBank imported = startBands;
        MemoryFile::apply(MemoryFileKind::AllBand,
                          MemoryFile::numberList(MemoryFileKind::AllBand,
                                                 KillScript::importSource(MemoryFileKind::AllBand)),
                          imported);
        QTest::addRow("band file import%s", suffix)
            << "import-bands" << imported << startGp << earlier;

        MemoryBank group = startGp;
        MemoryFile::apply(MemoryFileKind::Group,
                          MemoryFile::numberList(MemoryFileKind::Group,
                                                 KillScript::importSource(MemoryFileKind::Group),
                                                 4),
                          group, KillScript::importedGroup);
        QTest::addRow("group file import%s", suffix)
            << "import-group" << startBands << group << earlier;
    }
}

void TestKilled::completedChangeSurvivesSigkill()
{
    QFETCH(QString, change);
    QFETCH(MemoryBank, bands);
    QFETCH(MemoryBank, gp);
    QFETCH(bool, earlierRun);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    {
        QSettings s(settingsPath, QSettings::IniFormat);
        s.setValue(QStringLiteral("AlertSeen"), true);
        if (earlierRun) {
            MemoryBank b = MemoryBank::emptyBandBank();
            b.record(0, 0).setFrequencyA(1840.0);
            b.record(0, 0).setModeA(1);
            MemoryBank g = MemoryBank::emptyGpBank();
            g.record(10, 9).setFrequencyA(28400.0);
            QVERIFY(StoredBanks::store(s, StoredBanks::bandKey(), b));
            QVERIFY(StoredBanks::store(s, StoredBanks::gpKey(), g));
        }
    }
    QString file;
    if (change.startsWith(QLatin1String("import"))) {
        const bool allBands = change == QLatin1String("import-bands");
        const MemoryFileKind kind = allBands ? MemoryFileKind::AllBand : MemoryFileKind::Group;
        file = dir.filePath(allBands ? QStringLiteral("in.kx3") : QStringLiteral("in.kx1"));
        QString error;
        QVERIFY2(MemoryFile::writeFile(file,
                                       MemoryFile::encode(MemoryFile::numberList(
                                           kind, KillScript::importSource(kind), 4)),
                                       &error),
                 qPrintable(error));
    }

    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{settingsPath, change};
    if (!file.isEmpty())
        args << file;
    helper.start(QStringLiteral(KILL_HELPER), args);
    QVERIFY(helper.waitForFinished(60000));
    QCOMPARE(helper.readAllStandardOutput(), QByteArray("changed\n"));
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QCOMPARE(helper.exitCode(), SIGKILL);

    // What the next start reads.
    QSettings next(settingsPath, QSettings::IniFormat);
    StoredBanks::LoadResult result = StoredBanks::LoadResult::Absent;
    const auto storedBands = StoredBanks::load(next, StoredBanks::bandKey(), MemoryBank::BandCount,
                                               MemoryBank::BandSlots, &result);
    QCOMPARE(result, StoredBanks::LoadResult::Loaded);
    QCOMPARE(*storedBands, bands);
    const auto storedGp = StoredBanks::load(next, StoredBanks::gpKey(), MemoryBank::GroupCount,
                                            MemoryBank::GroupSlots, &result);
    QCOMPARE(result, StoredBanks::LoadResult::Loaded);
    QCOMPARE(*storedGp, gp);
    QVERIFY(next.value(QStringLiteral("AlertSeen")).toBool());
}

QTEST_MAIN(TestKilled)
#include "tst_killed.moc"
