// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"

#include "memory/archive/MemoryFile.h"
#include "memory/model/FrequencyPolicy.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QInputDialog>
#include <QLocale>
#include <QStandardPaths>

namespace {

// What a band memory file holds for band `band` when `khz` is asked for:
// `khz` in its own band, else a frequency of the band.
double bandFrequency(int band, double khz)
{
    return FrequencyPolicy::memoryBandOf(khz) == band
               ? khz
               : FrequencyPolicy::memoryBands().at(band).lowKHz + 10.0;
}

// A memory file of `kind` whose every record has VFO A at `khz` (a band
// file: at bandFrequency).
QString writeMemoryFile(const QTemporaryDir &dir, const QString &name, MemoryFileKind kind,
                        double khz)
{
    MemoryBank bank =
        kind == MemoryFileKind::AllBand ? MemoryBank::emptyBandBank() : MemoryBank::emptyGpBank();
    for (int l = 0; l < bank.listCount(); ++l) {
        for (int s = 0; s < bank.slotCount(); ++s) {
            bank.record(l, s).setFrequencyA(kind == MemoryFileKind::AllBand ? bandFrequency(l, khz)
                                                                            : khz);
            bank.record(l, s).setModeA(1);
        }
    }
    const QString path = dir.filePath(name);
    QString error;
    if (!MemoryFile::writeFile(path, MemoryFile::encode(MemoryFile::numberList(kind, bank, 0)),
                               &error))
        qWarning("%s", qPrintable(error));
    return path;
}

QDialog *question(const WindowRig &rig)
{
    const auto dialogs = rig.win->findChildren<QDialog *>(QStringLiteral("openFileQuestion"));
    for (QDialog *d : dialogs) {
        if (d->isVisible())
            return d;
    }
    return nullptr;
}

void answer(QDialog *dialog, bool import, int group = 0)
{
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        for (QAbstractButton *b : box->buttons()) {
            if ((box->buttonRole(b) == QMessageBox::AcceptRole) == import) {
                b->click();
                return;
            }
        }
        QFAIL("no such button");
    }
    auto *input = qobject_cast<QInputDialog *>(dialog);
    QVERIFY(input);
    auto *combo = input->findChild<QComboBox *>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 10);
    combo->setCurrentIndex(group);
    if (import)
        input->accept();
    else
        input->reject();
}

} // namespace

// Files handed over by the command line or the file manager are imported
// only once the user has said yes, and where.
class TestOpenFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void asksBeforeImporting_data();
    void asksBeforeImporting();
    void anEmptyFileChangesNothingShown();
    void asksOneFileAtATime();
    void refusesOtherFiles();
    void refusesAFileBeforeAskingAboutIt();
    void manyFilesGetOneQuestion_data();
    void manyFilesGetOneQuestion();
    void thousandsOfFilesAreSkippedAtOnce();
    void refusalsOfABatchAreToldOnce_data();
    void refusalsOfABatchAreToldOnce();
    void theRestCanBeSkipped();
};

void TestOpenFiles::asksBeforeImporting_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("import");
    QTest::addColumn<int>("group");

    QTest::newRow("kx3, import") << "bands.kx3" << int(MemoryFileKind::AllBand) << true << 0;
    QTest::newRow("kx3, cancel") << "bands.kx3" << int(MemoryFileKind::AllBand) << false << 0;
    QTest::newRow("kx2, import") << "all.KX2" << int(MemoryFileKind::AllGp) << true << 0;
    QTest::newRow("kx2, cancel") << "all.kx2" << int(MemoryFileKind::AllGp) << false << 0;
    QTest::newRow("kx1 into group 7") << "one.kx1" << int(MemoryFileKind::Group) << true << 7;
    QTest::newRow("kx1, cancel") << "one.kx1" << int(MemoryFileKind::Group) << false << 3;
    // Without an extension, as a file manager offers it by its content.
    QTest::newRow("bands, no extension") << "bands" << int(MemoryFileKind::AllBand) << true << 0;
    QTest::newRow("channels, no extension") << "all" << int(MemoryFileKind::AllGp) << true << 0;
    QTest::newRow("group, no extension") << "one" << int(MemoryFileKind::Group) << true << 4;
}

void TestOpenFiles::asksBeforeImporting()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(bool, import);
    QFETCH(int, group);
    const auto fileKind = MemoryFileKind(kind);

    WindowRig rig;
    {
        rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMain &win = rig.start();
    const QString path = writeMemoryFile(rig.dir, name, fileKind, 7040.0);

    win.openMemoryFiles({path});
    QDialog *asked = question(rig);
    QVERIFY(asked);
    QCOMPARE(asked->windowModality(), Qt::WindowModal);
    QCOMPARE(asked->property("path").toString(), path);
    // The file was read before the question, which says what it changes.
    const QString said = qobject_cast<QMessageBox *>(asked)
                             ? qobject_cast<QMessageBox *>(asked)->informativeText()
                             : qobject_cast<QInputDialog *>(asked)->labelText();
    const int changing = fileKind == MemoryFileKind::AllBand ? 44
                         : fileKind == MemoryFileKind::AllGp ? 100
                                                             : 10;
    QVERIFY2(said.endsWith(QStringLiteral("%1 memories would change.").arg(changing)),
             qPrintable(said));
    // Nothing changes before the answer.
    QCOMPARE(win.bandBank().record(0, 0).frequencyA(), 0.0);
    QCOMPARE(win.gpBank().record(0, 0).frequencyA(), 0.0);

    answer(asked, import, group);
    QTRY_VERIFY(!question(rig));

    const bool bands = fileKind == MemoryFileKind::AllBand;
    for (int l = 0; l < MemoryBank::GroupCount; ++l) {
        const bool expectedBand = import && bands && l < MemoryBank::BandCount;
        const bool expectedGroup =
            import && !bands && (fileKind == MemoryFileKind::AllGp ? l < 10 : l == group);
        if (l < MemoryBank::BandCount)
            QCOMPARE(win.bandBank().record(l, 3).frequencyA(),
                     expectedBand ? bandFrequency(l, 7040.0) : 0.0);
        QCOMPARE(win.gpBank().record(l, 9).frequencyA(), expectedGroup ? 7040.0 : 0.0);
    }
    // An import is stored at once, as one from the buttons is.
    if (import) {
        const QString key =
            bands ? QStringLiteral("AllBandMemories") : QStringLiteral("AllGpMemories");
        QVERIFY(rig.settings()->contains(key));
    }
}

void TestOpenFiles::anEmptyFileChangesNothingShown()
{
    // A fresh window's memories hold mode 0 and no frequency; an empty file
    // holds no mode. Both are blank rows, so the question counts nothing.
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    MemoryBank empty = MemoryBank::emptyBandBank();
    for (int l = 0; l < empty.listCount(); ++l)
        for (int s = 0; s < empty.slotCount(); ++s)
            empty.record(l, s).setEmptyForm();
    const QString path = rig.dir.filePath(QStringLiteral("empty.kx3"));
    QString error;
    QVERIFY2(MemoryFile::writeFile(
                 path,
                 MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllBand, empty, 0)),
                 &error),
             qPrintable(error));
    win.openMemoryFiles({path});
    QDialog *asked = question(rig);
    QVERIFY(asked);
    const QString said = qobject_cast<QMessageBox *>(asked)->informativeText();
    QVERIFY2(said.endsWith(QLatin1String("No memory would change.")), qPrintable(said));
    answer(asked, false, 0);
    QTRY_VERIFY(!question(rig));
}

void TestOpenFiles::asksOneFileAtATime()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    const QString bands =
        writeMemoryFile(rig.dir, QStringLiteral("b.kx3"), MemoryFileKind::AllBand, 3573.0);
    const QString group =
        writeMemoryFile(rig.dir, QStringLiteral("g.kx1"), MemoryFileKind::Group, 14074.0);
    win.openMemoryFiles({bands});
    win.openMemoryFiles({group}); // a later start, while the first question is open

    QDialog *first = question(rig);
    QVERIFY(first);
    QCOMPARE(first->property("path").toString(), bands);
    QCOMPARE(win.findChildren<QDialog *>(QStringLiteral("openFileQuestion")).size(), 1);
    answer(first, true);
    QDialog *second = nullptr;
    QTRY_VERIFY((second = question(rig)) && second != first);
    QCOMPARE(second->property("path").toString(), group);
    answer(second, true, 2);
    QTRY_VERIFY(!question(rig));
    QCOMPARE(win.bandBank().record(10, 0).frequencyA(), bandFrequency(10, 3573.0));
    QCOMPARE(win.gpBank().record(2, 0).frequencyA(), 14074.0);
    QCOMPARE(win.gpBank().record(1, 0).frequencyA(), 0.0);
}

void TestOpenFiles::refusesOtherFiles()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    const QString wrongKind =
        writeMemoryFile(rig.dir, QStringLiteral("bands.kx3"), MemoryFileKind::AllGp, 7000.0);
    const QString text = rig.dir.filePath(QStringLiteral("notes.txt"));
    {
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello");
    }
    win.openMemoryFiles({text, wrongKind});
    // Both in one notice: the next file is still taken up; a kx3 name on
    // other content is read first and refused without a question.
    QTRY_VERIFY(rig.messageBox(QStringLiteral("fileProblem")));
    QMessageBox *problem = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY2(problem->text().contains(u'2'), qPrintable(problem->text()));
    QVERIFY(problem->informativeText().contains(QFileInfo(text).fileName()));
    QVERIFY(problem->informativeText().contains(QFileInfo(wrongKind).fileName()));
    problem->accept();
    QTRY_VERIFY(!rig.messageBox(QStringLiteral("fileProblem")));
    QVERIFY(!question(rig));
    QCOMPARE(rig.beeps, 1);
    QCOMPARE(win.bandBank().record(0, 0).frequencyA(), 0.0);
}

void TestOpenFiles::refusesAFileBeforeAskingAboutIt()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    // Every band memory at 7040 kHz: 40 m frequencies in ten other bands.
    MemoryBank bank = MemoryBank::emptyBandBank();
    for (int l = 0; l < bank.listCount(); ++l) {
        for (int s = 0; s < bank.slotCount(); ++s) {
            bank.record(l, s).setFrequencyA(7040.0);
            bank.record(l, s).setModeA(1);
        }
    }
    const QString path = rig.dir.filePath(QStringLiteral("forty.kx3"));
    QString error;
    QVERIFY(MemoryFile::writeFile(
        path, MemoryFile::encode(MemoryFile::numberList(MemoryFileKind::AllBand, bank, 0)),
        &error));
    win.openMemoryFiles({path});
    QVERIFY(!question(rig));
    QMessageBox *notice = rig.messageBox(QStringLiteral("fileProblem"));
    QVERIFY(notice);
    QVERIFY2(notice->informativeText().contains(
                 QLatin1String("160 m M1: 7040.000 kHz is in the 40 m band, not in 160 m")),
             qPrintable(notice->informativeText()));
    QCOMPARE(win.bandBank().record(0, 0).frequencyA(), 0.0);
}

void TestOpenFiles::manyFilesGetOneQuestion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("imported");
    QTest::newRow("Import All") << QStringLiteral("buttonImportAll") << true;
    QTest::newRow("Skip All") << QStringLiteral("buttonSkipAll") << false;
    QTest::newRow("Choose for Each File") << QStringLiteral("buttonChooseEach") << true;
}

void TestOpenFiles::manyFilesGetOneQuestion()
{
    QFETCH(QString, button);
    QFETCH(bool, imported);
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    const QStringList files = {
        writeMemoryFile(rig.dir, QStringLiteral("b.kx3"), MemoryFileKind::AllBand, 3573.0),
        writeMemoryFile(rig.dir, QStringLiteral("all.kx2"), MemoryFileKind::AllGp, 7000.0),
        writeMemoryFile(rig.dir, QStringLiteral("g.kx1"), MemoryFileKind::Group, 14074.0)};
    win.openMemoryFiles(files);

    QMessageBox *batch = nullptr;
    QTRY_VERIFY((batch = rig.messageBox(QStringLiteral("openFilesQuestion"))));
    QVERIFY(!question(rig));
    for (const QString &f : files)
        QVERIFY(batch->informativeText().contains(QFileInfo(f).fileName()));
    batch->findChild<QAbstractButton *>(button)->click();

    QStringList asked;
    if (button == QLatin1String("buttonChooseEach")) {
        // Each file on its own, in order.
        for (int i = 0; i < 3; ++i) {
            QDialog *each = nullptr;
            QTRY_VERIFY((each = question(rig)) &&
                        !asked.contains(each->property("path").toString()));
            asked << each->property("path").toString();
            answer(each, true, 4);
        }
        QCOMPARE(asked, files);
    } else if (imported) {
        // Only the group file asks, for its group.
        QDialog *group = nullptr;
        QTRY_VERIFY((group = question(rig)));
        QCOMPARE(group->property("path").toString(), files.at(2));
        answer(group, true, 4);
    }
    QTRY_VERIFY(!question(rig));
    QVERIFY(!rig.messageBox(QStringLiteral("openFilesQuestion")));
    QTRY_COMPARE(win.bandBank().record(10, 0).frequencyA(),
                 imported ? bandFrequency(10, 3573.0) : 0.0);
    QCOMPARE(win.gpBank().record(1, 0).frequencyA(), imported ? 7000.0 : 0.0);
    QCOMPARE(win.gpBank().record(4, 0).frequencyA(), imported ? 14074.0 : 0.0);
}

void TestOpenFiles::thousandsOfFilesAreSkippedAtOnce()
{
    // 5,000 files on a command line: one question, and Skip All means all.
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    QStringList files;
    for (int i = 0; i < 5000; ++i)
        files << rig.dir.filePath(QStringLiteral("m%1.kx2").arg(i));
    win.openMemoryFiles(files);
    QMessageBox *batch = nullptr;
    QTRY_VERIFY((batch = rig.messageBox(QStringLiteral("openFilesQuestion"))));
    QVERIFY(batch->text().contains(QLatin1String("5,000")) ||
            batch->text().contains(QLatin1String("5000")));
    QVERIFY(batch->informativeText().size() < 1000);
    batch->findChild<QAbstractButton *>(QStringLiteral("buttonSkipAll"))->click();
    QTRY_VERIFY(!rig.messageBox(QStringLiteral("openFilesQuestion")));
    // Any question left would come from the queue by now.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!question(rig));
    QVERIFY(!rig.messageBox(QStringLiteral("fileProblem")));
}

void TestOpenFiles::refusalsOfABatchAreToldOnce_data()
{
    QTest::addColumn<int>("files");
    QTest::newRow("a few") << 5;
    // More than the details list: counted all the same.
    QTest::newRow("more than are listed") << 600;
}

void TestOpenFiles::refusalsOfABatchAreToldOnce()
{
    QFETCH(int, files);
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    // Every one of them a channel bank whose channel 00 no radio holds.
    const QString good =
        writeMemoryFile(rig.dir, QStringLiteral("good.kx2"), MemoryFileKind::AllGp, 7000.0);
    const QString bad =
        writeMemoryFile(rig.dir, QStringLiteral("bad.kx2"), MemoryFileKind::AllGp, 99999999.0);
    QStringList paths;
    for (int i = 0; i < files; ++i) {
        const QString path = rig.dir.filePath(QStringLiteral("bad-%1.kx2").arg(i));
        QVERIFY(QFile::copy(bad, path));
        paths << path;
    }
    paths << good;
    win.openMemoryFiles(paths);
    QMessageBox *batch = nullptr;
    QTRY_VERIFY((batch = rig.messageBox(QStringLiteral("openFilesQuestion"))));
    batch->findChild<QAbstractButton *>(QStringLiteral("buttonImportAll"))->click();

    // One notice, once the batch is through: the count, the first reasons,
    // the rest in the details.
    QMessageBox *notice = nullptr;
    QTRY_VERIFY((notice = rig.messageBox(QStringLiteral("fileProblem"))));
    QTRY_COMPARE(win.gpBank().record(0, 0).frequencyA(), 7000.0);
    QCOMPARE(win.findChildren<QMessageBox *>(QStringLiteral("fileProblem")).size(), 1);
    QVERIFY2(notice->text().contains(QLocale().toString(files)), qPrintable(notice->text()));
    QVERIFY(notice->informativeText().contains(QLatin1String("bad-0.kx2")));
    QVERIFY(notice->informativeText().size() < 1500);
    const QStringList details = notice->detailedText().split(u'\n');
    QCOMPARE(details.size(), qMin(files, 500) + (files > 500 ? 1 : 0));
    QVERIFY(details.constFirst().startsWith(QLatin1String("bad-0.kx2")));
    notice->accept();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!rig.messageBox(QStringLiteral("fileProblem")));
    QVERIFY(!question(rig));
}

void TestOpenFiles::theRestCanBeSkipped()
{
    WindowRig rig;
    rig.settings()->setValue(QStringLiteral("AlertSeen"), true);
    WinMain &win = rig.start();
    const QStringList files = {
        writeMemoryFile(rig.dir, QStringLiteral("g.kx1"), MemoryFileKind::Group, 14074.0),
        writeMemoryFile(rig.dir, QStringLiteral("b.kx3"), MemoryFileKind::AllBand, 3573.0),
        writeMemoryFile(rig.dir, QStringLiteral("all.kx2"), MemoryFileKind::AllGp, 7000.0)};
    win.openMemoryFiles(files);
    QMessageBox *batch = nullptr;
    QTRY_VERIFY((batch = rig.messageBox(QStringLiteral("openFilesQuestion"))));
    batch->findChild<QAbstractButton *>(QStringLiteral("buttonChooseEach"))->click();

    // The group question and the bank question both offer it while files remain.
    QDialog *each = nullptr;
    QTRY_VERIFY((each = question(rig)) && each->property("path").toString() == files.at(0));
    answer(each, true, 2);
    QTRY_VERIFY((each = question(rig)) && each->property("path").toString() == files.at(1));
    auto *skip = each->findChild<QAbstractButton *>(QStringLiteral("buttonSkipRest"));
    QVERIFY(skip);
    skip->click();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(!question(rig));
    QTRY_COMPARE(win.gpBank().record(2, 0).frequencyA(), 14074.0);
    QCOMPARE(win.bandBank().record(10, 0).frequencyA(), 0.0);
    QCOMPARE(win.gpBank().record(1, 0).frequencyA(), 0.0);
}

QTEST_MAIN(TestOpenFiles)
#include "tst_openfiles.moc"
