// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortHolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

// Who holds a port, from a lock folder and a /proc of the test's own.
class TestPortHolder : public QObject
{
    Q_OBJECT
private slots:
    void findsTheHolder_data();
    void findsTheHolder();
};

namespace {

enum class Lock
{
    None,
    Ascii,
    Binary,
    Stale, // names a process that is gone
    Own,   // names this process
};

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A process of the fake /proc, its name and, when `device` is given, an
// open file on it.
void addProcess(const QString &proc, qint64 pid, const QByteArray &name, const QString &device)
{
    const QString dir = proc + QStringLiteral("/%1").arg(pid);
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/fd")));
    write(dir + QStringLiteral("/comm"), name + '\n');
    if (!device.isEmpty())
        QVERIFY(QFile::link(device, dir + QStringLiteral("/fd/3")));
}

} // namespace

Q_DECLARE_METATYPE(Lock)

void TestPortHolder::findsTheHolder_data()
{
    QTest::addColumn<Lock>("lock");
    QTest::addColumn<bool>("openFile"); // process 300 has the device open
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("name");
    QTest::newRow("lock file") << Lock::Ascii << false << qint64(200) << "rigctld";
    QTest::newRow("old binary lock file") << Lock::Binary << false << qint64(200) << "rigctld";
    QTest::newRow("open file only") << Lock::None << true << qint64(300) << "fldigi";
    QTest::newRow("stale lock, open file") << Lock::Stale << true << qint64(300) << "fldigi";
    QTest::newRow("stale lock alone") << Lock::Stale << false << qint64(0) << "";
    QTest::newRow("our own lock") << Lock::Own << false << qint64(0) << "";
    QTest::newRow("nothing") << Lock::None << false << qint64(0) << "";
}

void TestPortHolder::findsTheHolder()
{
    QFETCH(Lock, lock);
    QFETCH(bool, openFile);
    QFETCH(qint64, pid);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString locks = dir.filePath(QStringLiteral("lock"));
    const QString proc = dir.filePath(QStringLiteral("proc"));
    const QString device = dir.filePath(QStringLiteral("ttyUSB7"));
    QVERIFY(QDir().mkpath(locks));
    QVERIFY(QDir().mkpath(proc));
    write(device, {});
    addProcess(proc, 200, "rigctld", {});
    addProcess(proc, 300, "fldigi", openFile ? device : QString());
    const qint64 self = QCoreApplication::applicationPid();
    addProcess(proc, self, "tst_portholder", device);
    const QString lockFile = locks + QStringLiteral("/LCK..ttyUSB7");
    switch (lock) {
    case Lock::None:
        break;
    case Lock::Ascii:
        write(lockFile, "       200\n");
        break;
    case Lock::Binary: {
        const qint32 binary = 200;
        QByteArray bytes(4, '\0');
        std::memcpy(bytes.data(), &binary, 4);
        write(lockFile, bytes);
        break;
    }
    case Lock::Stale:
        write(lockFile, "      4711\n");
        break;
    case Lock::Own:
        write(lockFile, QByteArray::number(self).rightJustified(10, ' ') + '\n');
        break;
    }
    const PortHolder::Holder h = PortHolder::find(device, locks, proc);
    QCOMPARE(h.pid, pid);
    QCOMPARE(h.name, name);
}

QTEST_GUILESS_MAIN(TestPortHolder)
#include "tst_portholder.moc"
