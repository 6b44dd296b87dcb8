// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WinMain.h"
#include "link/EventLoopClock.h"
#include "link/TransceiverLink.h"

#include "support/Rigctld.h"
#include "support/SimulatedRadio.h"
#include "support/WindowRig.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// The window on a radio shared through Debian's real rigctld: the first
// transfer tells once what sharing means, and every store is checked
// though "Check writes" is off.
class TestSharedRadio : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void firstTransferTellsOnce();
};

void TestSharedRadio::firstTransferTellsOnce()
{
    if (!Rigctld::isInstalled())
        QSKIP("rigctld is not installed (libhamlib-utils)");
    SimulatedRadio radio(SimulatedRadio::Model::K3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    radio.setReplyDelayMs(2);
    SimulatedRadio::VfoState stored;
    stored.frequencyA = 7040000;
    stored.frequencyB = 7041500;
    stored.modeA = 2;
    for (int slot = 0; slot < 4; ++slot) {
        stored.frequencyA = 7040000 + 1000 * slot;
        radio.setChannel(SimulatedRadio::quickChannel(3, slot),
                         SimulatedRadio::Channel::stored(stored));
    }
    Rigctld rigctld;
    QVERIFY2(rigctld.start(radio.devicePath()), qPrintable(rigctld.output()));

    QTemporaryDir dir;
    WinMain::Dependencies deps = quickRealTimeWindow(dir, rigctld.address());
    deps.finderRigctld.clear();
    WinMain win(std::move(deps));
    win.showWindow();
    QTRY_VERIFY_WITH_TIMEOUT(win.link().isOpen(), 20000);
    QVERIFY(win.link().isSharedPort());

    auto notices = [&win] {
        return win.findChildren<QMessageBox *>(QStringLiteral("sharedRadioNotice"));
    };
    win.findChild<QTabWidget *>(QStringLiteral("tabViewBands"))->setCurrentIndex(3);
    auto *read = win.findChild<QAbstractButton *>(QStringLiteral("buttonReadBand3"));
    read->click();
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 60000);
    QCOMPARE(win.bandBank().record(3, 2).frequencyA(), 7042.0);
    QTRY_COMPARE(notices().size(), 1);
    QVERIFY(notices().at(0)->text().contains(QLatin1String("rigctld")));
    QVERIFY(notices().at(0)->informativeText().contains(QLatin1String("Check writes")));
    notices().at(0)->accept();
    QTRY_VERIFY(notices().isEmpty());
    QVERIFY(QSettings(dir.filePath(QStringLiteral("memdeck.ini")), QSettings::IniFormat)
                .value(QStringLiteral("SharedRadioNoticeSeen"))
                .toBool());

    // Once only; and a write is checked though Check writes is off.
    auto *write = win.findChild<QAbstractButton *>(QStringLiteral("buttonWriteBand3"));
    QVERIFY(write);
    write->click();
    QTRY_VERIFY_WITH_TIMEOUT(!win.isTransferRunning(), 60000);
    QVERIFY2(win.statusBar()->currentMessage().contains(QLatin1String("checked")),
             qPrintable(win.statusBar()->currentMessage()));
    QVERIFY(notices().isEmpty());
}

QTEST_MAIN(TestSharedRadio)
#include "tst_sharedradio.moc"
