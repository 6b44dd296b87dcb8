// SPDX-License-Identifier: GPL-3.0-or-later
#include "link/PortPathWatcher.h"
#include "link/SerialPortFacility.h"
#include "link/TransceiverLink.h"
#include "support/EventWait.h"
#include "support/SimulatedRadio.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QStringList probe = {QStringLiteral("AI0;"), QStringLiteral("K30;"), QStringLiteral("OM;")};

// A virtual port as a port-sharing daemon offers it: a link in a folder of
// its own that leads to the current pseudo-terminal.
struct VirtualPort
{
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<SimulatedRadio> radio;

    explicit VirtualPort(const QString &relative = QStringLiteral("radio"))
        : path(dir.filePath(relative))
    {
    }
    bool comeUp()
    {
        radio = std::make_unique<SimulatedRadio>();
        QDir().mkpath(QFileInfo(path).absolutePath());
        return radio->isValid() && QFile::link(radio->devicePath(), path);
    }
    // The daemon stops: the pseudo-terminal closes, the link goes.
    void goDown()
    {
        radio->unplug();
        QFile::remove(path);
    }
    bool probed() const
    {
        return waitUntil([this] { return radio->commandLog().mid(0, 3) == probe; }, 10000);
    }
};

// Waits until `watcher` has looked at its path `times` more times. A second
// watcher on the same path stands witness for one that should not look:
// started later with the same poll, its looks come after any of the other's.
bool looks(PortPathWatcher &watcher, int times)
{
    QSignalSpy looked(&watcher, &PortPathWatcher::looked);
    return waitUntil([&] { return looked.size() >= times; }, 20000);
}

} // namespace

// A virtual port that goes away and comes back (a port-sharing daemon
// restarted) raises no udev event; the link watches the configured path
// and reopens by itself.
class TestPortPathWatcher : public QObject
{
    Q_OBJECT

private slots:
    void reopensWhenThePortComesBack_data();
    void reopensWhenThePortComesBack();
    void watchesOnlyWhileAbsent();
    void staysQuietUntilTheDeviceChanges();
};

void TestPortPathWatcher::reopensWhenThePortComesBack_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("upFirst"); // else configured before it ever existed
    QTest::newRow("daemon restarted") << "radio" << true;
    QTest::newRow("configured before the daemon started") << "radio" << false;
    // As /dev/serial/by-id, which exists only while an adapter is plugged in.
    QTest::newRow("folder made with the port") << "by-id/radio" << false;
}

void TestPortPathWatcher::reopensWhenThePortComesBack()
{
    QFETCH(QString, relative);
    QFETCH(bool, upFirst);
    VirtualPort port(relative);
    TransceiverLink link;
    link.setWatchPortPath(true);
    if (upFirst) {
        QVERIFY(port.comeUp());
        link.openSerPort(port.path, QString());
        QVERIFY(link.isOpen());
        QVERIFY(port.probed());
        QVERIFY(!link.isWatchingPortPath());
        QSignalSpy removed(&link, &TransceiverLink::linkLost);
        port.goDown();
        QTRY_COMPARE(removed.size(), 1);
        QCOMPARE(link.status().problem, LinkStatus::Problem::Removed);
    } else {
        link.openSerPort(port.path, QString());
        QCOMPARE(link.status().problem, LinkStatus::Problem::NotPresent);
    }
    QVERIFY(!link.isOpen());
    QVERIFY(link.isWatchingPortPath());

    QElapsedTimer sinceBack;
    QVERIFY(port.comeUp());
    sinceBack.start();
    QTRY_VERIFY_WITH_TIMEOUT(link.isOpen(), 10000);
    const qint64 ms = sinceBack.elapsed();
    QVERIFY(port.probed());
    QCOMPARE(link.status().problem, LinkStatus::Problem::None);
    QVERIFY(!link.isWatchingPortPath());
    qInfo("reopened %lld ms after the port came back", ms);
}

void TestPortPathWatcher::watchesOnlyWhileAbsent()
{
    VirtualPort port;
    TransceiverLink link;
    // Off unless asked for: tests and tools drive the link themselves.
    link.openSerPort(port.path, QString());
    QVERIFY(!link.isWatchingPortPath());
    link.setWatchPortPath(true);
    QVERIFY(link.isWatchingPortPath());
    link.openSerPort(QString(), QString()); // nothing configured: nothing to watch
    QVERIFY(!link.isWatchingPortPath());
    link.openSerPort(port.path, QString());
    QVERIFY(link.isWatchingPortPath());
    link.setWatchPortPath(false);
    QVERIFY(!link.isWatchingPortPath());
    PortPathWatcher witness;
    QSignalSpy appeared(&witness, &PortPathWatcher::pathAppeared);
    witness.watch(port.path);
    QVERIFY(port.comeUp());
    QTRY_COMPARE(appeared.size(), 1);
    QVERIFY(looks(witness, 3));
    QVERIFY(!link.isOpen());
}

void TestPortPathWatcher::staysQuietUntilTheDeviceChanges()
{
    // A path that is present but will not open (here: not a terminal) must
    // not be retried over and over; a new device behind it is.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("port"));
    const QString plain = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    PortPathWatcher watcher;
    QSignalSpy appeared(&watcher, &PortPathWatcher::pathAppeared);
    watcher.watch(path);
    QVERIFY(QFile::link(plain, path));
    QTRY_COMPARE(appeared.size(), 1);
    QVERIFY(looks(watcher, 3));
    QCOMPARE(appeared.size(), 1);

    SimulatedRadio radio;
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(radio.devicePath(), path)); // replaced at once
    QTRY_COMPARE(appeared.size(), 2);
    watcher.stop();
    PortPathWatcher witness;
    QSignalSpy witnessed(&witness, &PortPathWatcher::pathAppeared);
    witness.watch(path);
    QVERIFY(QFile::remove(path));
    QVERIFY(QFile::link(plain, path));
    QTRY_COMPARE(witnessed.size(), 1);
    QVERIFY(looks(witness, 3));
    QCOMPARE(appeared.size(), 2);
}

QTEST_GUILESS_MAIN(TestPortPathWatcher)
#include "tst_portpathwatcher.moc"
