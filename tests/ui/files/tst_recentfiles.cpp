// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"
#include "ui/editing/BankEditor.h"
#include "ui/files/RecentFiles.h"

#include <QMenu>
#include <QPushButton>
#include <QtTest>

// File → Open Recent: files exported and imported come first, survive a
// restart, open the import they came from, and a vanished one is shown and
// can be removed.
class TestRecentFiles : public QObject
{
    Q_OBJECT

    static QStringList items(WinMain &win)
    {
        QStringList texts;
        for (QAction *a : win.recentFiles().menu()->actions())
            if (!a->isSeparator() && a->objectName() != QLatin1String("actionClearRecentFiles"))
                texts << a->text();
        return texts;
    }
    static QAction *action(WinMain &win, const char *name)
    {
        return win.findChild<QAction *>(QLatin1String(name));
    }

private slots:
    void filesUsedAreOfferedAgain();
    void aVanishedFileIsShownAndRemovable();
    void entriesRoundTripAndStayTen();
};

void TestRecentFiles::filesUsedAreOfferedAgain()
{
    WindowRig rig;
    const QString kx2 = rig.dir.filePath(QStringLiteral("channels.kx2"));
    const QString csv = rig.dir.filePath(QStringLiteral("all & sundry.csv"));
    {
        WinMain &win = rig.start();
        QCOMPARE(items(win), QStringList{QStringLiteral("&No Recent Files")});
        win.gpBank().record(2, 3).setFrequencyA(7074.0);
        rig.panels->answer = kx2;
        win.buttonExportAllGpPushed();
        rig.panels->answer = csv;
        action(win, "actionExportCsv")->trigger();
        QCOMPARE(items(win), (QStringList{QStringLiteral("&1 all && sundry.csv (CSV, both banks)"),
                                          QStringLiteral("&2 channels.kx2 (memory file)")}));
        rig.win.reset();
    }
    // The next run has them, and each opens the import it came from.
    WinMain &win = rig.start();
    QCOMPARE(win.recentFiles().entries().size(), 2);
    win.gpBank().record(2, 3).setFrequencyA(3573.0);
    win.recentFiles().choose(0);
    QCOMPARE(win.gpBank().record(2, 3).frequencyA(), 7074.0);
    QCOMPARE(win.editor().undoStack().undoText(), QStringLiteral("Import all & sundry.csv"));

    win.gpBank().record(2, 3).setFrequencyA(3573.0);
    // The first-start notice comes before any file's question: out of the way.
    QTRY_VERIFY(rig.messageBox(QStringLiteral("setupNotice")));
    rig.messageBox(QStringLiteral("setupNotice"))->done(0);
    win.recentFiles().choose(1);
    // A memory file asks first, as any file given to memdeck does.
    QTRY_VERIFY(rig.messageBox(QStringLiteral("openFileQuestion")));
    QMessageBox *question = rig.messageBox(QStringLiteral("openFileQuestion"));
    for (QAbstractButton *b : question->buttons())
        if (question->buttonRole(b) == QMessageBox::AcceptRole)
            b->click();
    QTRY_COMPARE(win.gpBank().record(2, 3).frequencyA(), 7074.0);
    // Opened again: now first.
    QVERIFY(items(win).first().contains(QLatin1String("channels.kx2")));
}

void TestRecentFiles::aVanishedFileIsShownAndRemovable()
{
    WindowRig rig;
    WinMain &win = rig.start();
    const QString kept = rig.dir.filePath(QStringLiteral("kept.kx3"));
    const QString gone = rig.dir.filePath(QStringLiteral("gone.kx3"));
    rig.panels->answer = gone;
    win.buttonExportPushed();
    rig.panels->answer = kept;
    win.buttonExportPushed();
    QVERIFY(QFile::remove(gone));
    // Shown as missing when the menu opens.
    emit win.recentFiles().menu()->aboutToShow();
    QCOMPARE(items(win).at(1), QStringLiteral("&2 gone.kx3 (missing)"));

    const MemoryBank before = win.bandBank();
    win.recentFiles().choose(1);
    QMessageBox *box = rig.messageBox(QStringLiteral("recentFileMissing"));
    QVERIFY(box);
    QVERIFY(box->informativeText().contains(QDir::toNativeSeparators(gone)));
    QCOMPARE(win.bandBank(), before);
    box->findChild<QPushButton *>(QStringLiteral("buttonRemoveRecent"))->click();
    QTRY_VERIFY(!rig.messageBox(QStringLiteral("recentFileMissing")));
    QCOMPARE(win.recentFiles().entries().size(), 1);
    QCOMPARE(win.recentFiles().entries().first().path, kept);
    QCOMPARE(rig.settings()->value(QStringLiteral("RecentFiles")).toStringList(),
             QStringList{QStringLiteral("memory:") + kept});

    action(win, "actionClearRecentFiles")->trigger();
    QVERIFY(win.recentFiles().entries().isEmpty());
    QVERIFY(!rig.settings()->contains(QStringLiteral("RecentFiles")));
}

void TestRecentFiles::entriesRoundTripAndStayTen()
{
    WindowRig rig;
    WinMain &win = rig.start();
    for (int i = 0; i < 12; ++i)
        win.recentFiles().add(RecentFiles::Kind::ChirpGroup,
                              rig.dir.filePath(QStringLiteral("g%1.csv").arg(i)));
    win.recentFiles().add(RecentFiles::Kind::Chirp, rig.dir.filePath(QStringLiteral("g5.csv")));
    const auto entries = win.recentFiles().entries();
    QCOMPARE(entries.size(), RecentFiles::MaxEntries);
    QCOMPARE(entries.first().path, rig.dir.filePath(QStringLiteral("g5.csv")));
    QCOMPARE(entries.first().kind, RecentFiles::Kind::Chirp);
    QCOMPARE(entries.at(1).path, rig.dir.filePath(QStringLiteral("g11.csv")));
    // Every item has its own mnemonic, the tenth 0.
    QVERIFY(items(win).at(9).startsWith(QLatin1String("&0 ")));

    for (const QString &bad : {QStringLiteral(""), QStringLiteral("nokind"),
                               QStringLiteral("other:/x"), QStringLiteral("csv:")})
        QVERIFY2(!RecentFiles::decode(bad), qPrintable(bad));
    const RecentFiles::Entry withColon{RecentFiles::Kind::CsvGroup, QStringLiteral("/a:b/c.csv")};
    QCOMPARE(RecentFiles::decode(RecentFiles::encode(withColon)), withColon);
}

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
