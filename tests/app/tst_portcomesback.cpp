// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WinMain.h"
#include "link/EventLoopClock.h"
#include "link/TransceiverLink.h"
#include "support/SimulatedRadio.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The window as the program runs it, watching for devices: a virtual port
// configured before it exists opens, and is probed, once it appears.
class TestPortComesBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void windowOpensAPortThatAppears();
};

void TestPortComesBack::windowOpensAPortThatAppears()
{
    QTemporaryDir dir;
    const QString portPath = dir.filePath(QStringLiteral("radio"));
    const QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    {
        QSettings s(settingsPath, QSettings::IniFormat);
        s.setValue(QStringLiteral("PortName"), portPath);
        s.setValue(QStringLiteral("AlertSeen"), true);
    }
    WinMain::Dependencies deps;
    deps.settingsFile = settingsPath;
    deps.clock = std::make_unique<EventLoopClock>(0.2);
    deps.backupDir = dir.filePath(QStringLiteral("backups"));
    deps.watchDevices = true;
    WinMain win(std::move(deps));
    win.showWindow();
    QVERIFY(!win.link().isOpen());
    QCOMPARE(win.link().status().problem, LinkStatus::Problem::NotPresent);

    SimulatedRadio radio;
    QVERIFY(radio.isValid());
    QVERIFY(QFile::link(radio.devicePath(), portPath));
    QTRY_VERIFY_WITH_TIMEOUT(win.link().isOpen(), 10000);
    const QStringList probe{QStringLiteral("AI0;"), QStringLiteral("K30;"), QStringLiteral("OM;")};
    QTRY_COMPARE_WITH_TIMEOUT(radio.commandLog().mid(0, 3), probe, 10000);
}

QTEST_MAIN(TestPortComesBack)
#include "tst_portcomesback.moc"
