// SPDX-License-Identifier: GPL-3.0-or-later
// What a refused CSV import of 100,000 rows (just under the 4 MiB a CSV may
// have) leaves behind: the window's resident memory before the import and
// after it has been refused and its notice closed.
//
//   bench_import_memory [--rows N]
//
// Exits non-zero when the import was not refused.

#include "app/WinMain.h"
#include "app/WinMainDependencies.h"
#include "bench/ProcStatus.h"
#include "memory/model/MemoryBank.h"
#include "memory/text/MemdeckCsv.h"
#include "support/Records.h"
#include "ui/files/FilePanels.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

class ChosenFile : public FilePanels
{
public:
    explicit ChosenFile(QString path) : m_path(std::move(path)) {}
    QString chooseSaveFile(QWidget *, const QString &, const QString &) override { return {}; }
    QString chooseOpenFile(QWidget *, const QString &, const QString &) override { return m_path; }

private:
    QString m_path;
};

double rssMiB()
{
    const long kib = procStatusKib(QStringLiteral("self"), "VmRSS");
    return kib < 0 ? -1 : double(kib) / 1024.0;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A whole memdeck CSV of the banks, its memories' rows repeated until it
// has `rows` rows with its header, the most a CSV may have: every row is
// read before the repeated memory is refused.
QByteArray bigCsv(int rows)
{
    MemoryBank bands = MemoryBank::emptyBandBank();
    MemoryBank groups = MemoryBank::emptyGpBank();
    for (int g = 0; g < MemoryBank::GroupCount; ++g)
        for (int s = 0; s < MemoryBank::GroupSlots; ++s)
            groups.record(g, s) = makeRecord(14000.5 + 10 * g + s, 14100.0 + s, 1, 2, s % 2 == 1);
    const QByteArray whole = MemdeckCsv::writeAll(bands, groups);
    const qsizetype headerEnd = whole.indexOf('\n') + 1;
    const QByteArray header = whole.left(headerEnd);
    const QList<QByteArray> lines = whole.mid(headerEnd).split('\n');
    QByteArray out = header;
    for (int i = 0; i + 1 < rows; ++i) {
        const QByteArray &line = lines.at(i % (lines.size() - 1));
        out += line;
        out += '\n';
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int rows = 100000;
    if (const qsizetype i = args.indexOf(QStringLiteral("--rows")); i > 0 && i + 1 < args.size())
        rows = args.at(i + 1).toInt();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bigCsv(rows)) < 0)
            return 2;
    }
    const qint64 bytes = QFileInfo(path).size();

    WinMainDependencies deps;
    deps.settingsFile = dir.filePath(QStringLiteral("memdeck.ini"));
    deps.panels = std::make_unique<ChosenFile>(path);
    deps.watchDevices = false;
    deps.beep = [] {};
    deps.backupDir = dir.filePath(QStringLiteral("backups"));
    WinMain win(std::move(deps));
    win.showWindow();
    settle();
    const double before = rssMiB();

    auto *import = win.findChild<QAction *>(QStringLiteral("actionImportCsv"));
    if (!import)
        return 2;
    import->trigger();
    settle();
    bool refused = false;
    const auto boxes = win.findChildren<QMessageBox *>();
    for (QMessageBox *box : boxes) {
        refused = refused || box->objectName() == QLatin1String("fileProblem");
        box->close();
        box->deleteLater();
    }
    settle();
    const double after = rssMiB();

    std::printf("refused import of %d rows (%.2f MB): RSS %.1f MiB before, %.1f MiB after, "
                "%+.1f MiB (goal within 10 MiB)\n",
                rows, double(bytes) / 1e6, before, after, after - before);
    if (!refused)
        std::printf("FAILED: the import was not refused\n");
    return refused ? 0 : 1;
}
