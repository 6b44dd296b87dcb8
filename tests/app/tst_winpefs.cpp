// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowRig.h"

#include "link/EventLoopClock.h"
#include "link/RadioFinder.h"
#include "link/SerialPortFacility.h"
#include "link/TransceiverLink.h"
#include "support/SimulatedRadio.h"
#include "support/VirtualClock.h"
#include "ui/radio/WinPefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>

namespace {

const QString usbById =
    QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10KZ1B3-if00-port0");

QList<WinPefs::Port> ports()
{
    return {{QStringLiteral("ttyS0"), QString(), QString(), QStringLiteral("/dev/ttyS0")},
            {QStringLiteral("ttyUSB0"), QStringLiteral("FT232R USB UART"), usbById,
             QStringLiteral("/dev/ttyUSB0")}};
}

// A radio behind `radioPath` that answers at `radioBaud` only.
class RadioAtOneSpeed : public FakeFacility
{
public:
    explicit RadioAtOneSpeed(VirtualClock &clock) : m_clock(clock) {}
    QString radioPath;
    qint32 radioBaud = 0;
    QByteArray answer = "ID017;OM APF---TB--02;";
    QString openedPath;
    qint32 openedBaud = 0;

    OpenOutcome open(const QString &path, qint32 baud) override
    {
        openedPath = path;
        openedBaud = baud;
        return FakeFacility::open(path, baud);
    }
    bool write(const QByteArray &bytes) override
    {
        if (portOpen && openedPath == radioPath && openedBaud == radioBaud && bytes.contains("ID;"))
            m_clock.deliver(m_clock.now() + 0.01, [this] {
                if (portOpen)
                    emit dataReceived(answer);
            });
        return portOpen;
    }

private:
    VirtualClock &m_clock;
};

// The window over the system's serial ports and the real event loop.
WinMain &startOnTheSystemsPorts(WindowRig &rig)
{
    rig.ownFacility.reset();
    WinMain::Dependencies deps;
    deps.settingsFile = rig.settingsPath;
    deps.facility = new SerialPortFacility;
    deps.clock = std::make_unique<EventLoopClock>();
    deps.panels = std::move(rig.ownPanels);
    deps.watchDevices = false;
    deps.backupDir = rig.dir.filePath(QStringLiteral("backups"));
    // No fixed ports in tests: a rigctld of the machine's is not asked.
    deps.finderRigctld.clear();
    rig.win = std::make_unique<WinMain>(std::move(deps));
    rig.win->showWindow();
    return *rig.win;
}

} // namespace

// The preferences dialog on its own, and as the window stores what it returns.
class TestWinPefs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void listsStableNamesBesideDeviceNames();
    void findsTheStoredPort_data();
    void findsTheStoredPort();
    void typedNetworkAddress_data();
    void typedNetworkAddress();
    void transferChoices_data();
    void transferChoices();
    void windowStoresTransferKeys_data();
    void windowStoresTransferKeys();
    void stablePathOfFollowsLinks();
    void findRadioChoosesThePortAndSpeedThatAnswer_data();
    void findRadioChoosesThePortAndSpeedThatAnswer();
    void findRadioThroughARealPort();
    void findRadioTellsWhatItHeard_data();
    void findRadioTellsWhatItHeard();
    void radioAtAnotherSpeedIsToldOfIt();
    void silentRadioIsToldOfTheSpeed_data();
    void silentRadioIsToldOfTheSpeed();
};

void TestWinPefs::findRadioChoosesThePortAndSpeedThatAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("radioPath");
    QTest::addColumn<QString>("expectedPort");
    QTest::newRow("a listed port") << QString() << QStringLiteral("/dev/ttyUSB0") << usbById;
    QTest::newRow("a typed port") << QStringLiteral("/dev/pts/9") << QStringLiteral("/dev/pts/9")
                                  << QStringLiteral("/dev/pts/9");
}

void TestWinPefs::findRadioChoosesThePortAndSpeedThatAnswer()
{
    QFETCH(QString, typed);
    QFETCH(QString, radioPath);
    QFETCH(QString, expectedPort);
    VirtualClock clock;
    auto *radio = new RadioAtOneSpeed(clock);
    radio->radioPath = radioPath;
    radio->radioBaud = 4800;
    WinPefs::Settings stored;
    stored.portName = typed;
    stored.baudRate = QStringLiteral("38400");
    WinPefs prefs(ports(), stored);
    RadioFinder finder(radio, clock);
    int released = 0;
    prefs.setFinder(&finder, [&released] { ++released; });
    prefs.setFindAllowed(true);
    QVERIFY(prefs.buttonFindRadio()->isEnabled());
    prefs.buttonFindRadio()->click();
    QCOMPARE(released, 1);
    QVERIFY(finder.isRunning());
    clock.runUntilIdle();
    QVERIFY(!finder.isRunning());
    QCOMPARE(prefs.popSerialPort()->currentText(), expectedPort);
    QCOMPARE(prefs.popSerialBaudRate()->currentText(), QStringLiteral("4800"));
    QVERIFY2(prefs.findStatus()->text().contains(QLatin1String("KX3")),
             qPrintable(prefs.findStatus()->text()));
    prefs.buttonOkayPushed();
    QCOMPARE(prefs.settings().portName, expectedPort);
    QCOMPARE(prefs.settings().baudRate, QStringLiteral("4800"));

    // While a transfer holds the port, Find Radio waits.
    WinPefs busy(ports(), WinPefs::Settings());
    busy.setFinder(&finder, {});
    busy.setFindAllowed(false);
    QVERIFY(!busy.buttonFindRadio()->isEnabled());
}

void TestWinPefs::findRadioTellsWhatItHeard_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("said");
    QTest::addColumn<int>("released"); // the window's port let go
    QTest::newRow("another device")
        << QString() << QByteArray("?;OM APF---TB--02;")
        << QString::fromUtf8("Something answered, but not as a K3 or KX3: on " + usbById.toUtf8() +
                             " at 4800 baud it answered “?”, “OM APF---TB--02” to “ID;OM;”")
        << 1;
    QTest::newRow("nothing") << QString() << QByteArray()
                             << QStringLiteral("No radio answered at 4800, 9600, 19200 or 38400 "
                                               "baud")
                             << 1;
    // Over the network there are no speeds to try, and the serial ports
    // here are not where the radio is.
    QTest::newRow("network port")
        << QStringLiteral("shack-pi:3001") << QByteArray()
        << QStringLiteral("shack-pi:3001 is a network port: its speed is set on the serial "
                          "server, so Find Radio has nothing to try.")
        << 0;
}

void TestWinPefs::findRadioTellsWhatItHeard()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, answer);
    QFETCH(QString, said);
    QFETCH(int, released);
    VirtualClock clock;
    auto *radio = new RadioAtOneSpeed(clock);
    radio->radioPath = QStringLiteral("/dev/ttyUSB0");
    radio->radioBaud = answer.isEmpty() ? -1 : 4800;
    radio->answer = answer;
    WinPefs::Settings stored;
    stored.portName = typed;
    WinPefs prefs(ports(), stored);
    RadioFinder finder(radio, clock);
    int let = 0;
    prefs.setFinder(&finder, [&let] { ++let; });
    prefs.setFindAllowed(true);
    prefs.buttonFindRadio()->click();
    clock.runUntilIdle();
    QVERIFY(!finder.isRunning());
    QVERIFY2(prefs.findStatus()->text().startsWith(said), qPrintable(prefs.findStatus()->text()));
    QCOMPARE(let, released);
    if (!released)
        QVERIFY(radio->openedPath.isEmpty());
}

// The whole way: the window lets go of its port, the finder opens the
// pseudo-terminal at each speed, and OK opens it at the speed found.
void TestWinPefs::findRadioThroughARealPort()
{
    SimulatedRadio radio(SimulatedRadio::Model::KX3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    radio.setLineSpeed(9600);
    WindowRig rig;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("AlertSeen"), true);
        s->setValue(QStringLiteral("PortName"), radio.devicePath());
    }
    WinMain &win = startOnTheSystemsPorts(rig);
    QVERIFY(win.link().isOpen());
    QCOMPARE(radio.lineBaudRate(), 38400);

    win.menuPreferencesWin();
    WinPefs *prefs = win.winPrefs();
    QVERIFY(prefs);
    QCOMPARE(prefs->popSerialPort()->currentText(), radio.devicePath());
    prefs->buttonFindRadio()->click();
    QVERIFY(!win.link().isOpen());
    QTRY_VERIFY_WITH_TIMEOUT(prefs->findStatus()->text().contains(QLatin1String("KX3")), 20000);
    QCOMPARE(prefs->popSerialBaudRate()->currentText(), QStringLiteral("9600"));
    prefs->buttonOkayPushed();
    QTRY_VERIFY(win.link().isOpen());
    QCOMPARE(radio.lineBaudRate(), 9600);
    QCOMPARE(win.settings().value(QStringLiteral("BaudRate")).toString(), QStringLiteral("9600"));
}

void TestWinPefs::radioAtAnotherSpeedIsToldOfIt()
{
    SimulatedRadio radio(SimulatedRadio::Model::K3);
    if (!radio.isValid())
        QSKIP("no pseudo-terminal available");
    radio.setLineSpeed(4800);
    WindowRig rig;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("AlertSeen"), true);
        s->setValue(QStringLiteral("PortName"), radio.devicePath());
    }
    WinMain &win = startOnTheSystemsPorts(rig);
    QVERIFY(win.link().isOpen());
    // Noise comes back, no reply.
    QTRY_VERIFY_WITH_TIMEOUT(
        win.statusBar()->currentMessage().contains(QLatin1String("does not answer at 38400 baud")),
        15000);
    QVERIFY(win.statusBar()->currentMessage().contains(QLatin1String("CONFIG:RS232")));
}

void TestWinPefs::silentRadioIsToldOfTheSpeed_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("silent") << false;
    QTest::newRow("answering") << true;
}

void TestWinPefs::silentRadioIsToldOfTheSpeed()
{
    QFETCH(bool, answers);
    WindowRig rig;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("AlertSeen"), true);
        s->setValue(QStringLiteral("PortName"), QStringLiteral("/dev/ttyUSB0"));
        s->setValue(QStringLiteral("BaudRate"), QStringLiteral("9600"));
    }
    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    FakeFacility *facility = rig.facility;
    WinMain &win = rig.start(nullptr, std::move(ownClock));
    QVERIFY(facility->portOpen);
    if (answers)
        emit facility->dataReceived("AI0;OM AP-S-F-L----;");
    clock.runUntilIdle();
    const QString message = win.statusBar()->currentMessage();
    QCOMPARE(message.contains(QLatin1String("9600 baud")), !answers);
    QCOMPARE(message.contains(QLatin1String("CONFIG:RS232")), !answers);
}

void TestWinPefs::listsStableNamesBesideDeviceNames()
{
    WinPefs prefs(ports(), WinPefs::Settings());
    QComboBox *port = prefs.popSerialPort();
    QCOMPARE(port->count(), 2);
    QCOMPARE(port->itemText(0), QStringLiteral("ttyS0"));
    QCOMPARE(port->itemText(1), usbById);
    // The device's own name in the column beside it; none needed for ttyS0.
    QAbstractItemModel *model = port->model();
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("ttyUSB0"));
    QCOMPARE(model->index(0, 1).data().toString(), QString());
    QVERIFY(port->itemData(1, Qt::ToolTipRole).toString().contains(QLatin1String("FT232R")));
    QVERIFY(port->itemData(1, Qt::ToolTipRole).toString().contains(QLatin1String("/dev/ttyUSB0")));
    QVERIFY(port->view()->minimumWidth() > port->fontMetrics().horizontalAdvance(usbById));

    // A chosen port's device shows beside the list; a typed path has none.
    port->setCurrentIndex(1);
    QVERIFY(prefs.portDevice()->text().startsWith(QLatin1String("/dev/ttyUSB0")));
    port->lineEdit()->setText(QStringLiteral("/dev/pts/9"));
    QCOMPARE(prefs.portDevice()->text(), QString());
}

void TestWinPefs::findsTheStoredPort_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("preselected"); // -1: shown as typed text
    QTest::addColumn<QString>("device");  // beside the list
    QTest::addColumn<QString>("choose");  // null: leave; "#n": item n
    QTest::addColumn<QString>("portAfter");

    const QString usbDevice = QStringLiteral("/dev/ttyUSB0 \u2013 FT232R USB UART");
    QTest::newRow("stable name") << usbById << 1 << usbDevice << QString() << usbById;
    // Stored before stable names were listed: found, and OK stores the
    // stable name from then on.
    QTest::newRow("plain name of a port with a stable one")
        << "ttyUSB0" << 1 << usbDevice << QString() << usbById;
    QTest::newRow("device path") << "/dev/ttyUSB0" << 1 << usbDevice << QString() << usbById;
    QTest::newRow("port without a stable name")
        << "ttyS0" << 0 << "/dev/ttyS0" << QString() << "ttyS0";
    QTest::newRow("adapter unplugged") << "/dev/serial/by-id/usb-Prolific-if00" << -1 << ""
                                       << QString() << "/dev/serial/by-id/usb-Prolific-if00";
    QTest::newRow("nothing stored, choose the adapter") << QString() << -1 << ""
                                                        << "#1" << usbById;
    QTest::newRow("nothing stored, OK untouched")
        << QString() << -1 << "" << QString() << QString();
}

void TestWinPefs::findsTheStoredPort()
{
    QFETCH(QString, stored);
    QFETCH(int, preselected);
    QFETCH(QString, device);
    QFETCH(QString, choose);
    QFETCH(QString, portAfter);

    WinPefs::Settings in;
    in.portName = stored;
    WinPefs prefs(ports(), in);
    QComboBox *port = prefs.popSerialPort();
    QCOMPARE(port->currentIndex(), preselected);
    QCOMPARE(port->currentText(), preselected >= 0 ? port->itemText(preselected) : stored);
    QCOMPARE(prefs.portDevice()->text(), device);
    if (choose.startsWith(QLatin1Char('#'))) {
        port->setCurrentIndex(choose.mid(1).toInt());
        QVERIFY(
            prefs.portDevice()->text().startsWith(ports().at(choose.mid(1).toInt()).devicePath));
    }
    prefs.buttonOkayPushed();
    QCOMPARE(prefs.settings().portName, portAfter);
    QCOMPARE(prefs.settings().portName.isNull(), portAfter.isNull());
}

void TestWinPefs::typedNetworkAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed"); // null: leave the stored text
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("device"); // what the label beside says, in part
    QTest::addColumn<QString>("portAfter");

    QTest::newRow("stored address shown as typed")
        << "shack-pi:3001" << QString() << true << "raw TCP stream to shack-pi, port 3001"
        << "shack-pi:3001";
    QTest::newRow("typed ipv6") << "ttyS0"
                                << " [2001:db8::5]:4001" << true << "to 2001:db8::5, port 4001"
                                << "[2001:db8::5]:4001";
    QTest::newRow("port out of range kept open")
        << "ttyS0"
        << "shack-pi:70000" << false << "Not a valid address" << QString();
    QTest::newRow("ipv6 without brackets kept open")
        << QString() << "2001:db8::5:4001" << false << "Not a valid address" << QString();
    QTest::newRow("a path is never an address")
        << QString() << "/dev/serial/by-path/pci-0:1.0" << true << ""
        << "/dev/serial/by-path/pci-0:1.0";
}

void TestWinPefs::typedNetworkAddress()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, device);
    QFETCH(QString, portAfter);

    WinPefs::Settings in;
    in.portName = stored;
    WinPefs prefs(ports(), in);
    QComboBox *port = prefs.popSerialPort();
    if (!typed.isNull())
        port->lineEdit()->setText(typed);
    prefs.buttonOkayPushed();
    QCOMPARE(prefs.result() == QDialog::Accepted, accepted);
    QVERIFY2(prefs.portDevice()->text().contains(device), qPrintable(prefs.portDevice()->text()));
    QCOMPARE(device.isEmpty(), prefs.portDevice()->text().isEmpty());
    QCOMPARE(prefs.settings().portName, portAfter);
}

void TestWinPefs::transferChoices_data()
{
    QTest::addColumn<bool>("storedQuick");
    QTest::addColumn<bool>("storedCheck");
    QTest::addColumn<int>("choosePacing"); // -1: leave
    QTest::addColumn<int>("chooseCheck");  // -1: leave, else 0/1
    QTest::addColumn<bool>("quickAfter");
    QTest::addColumn<bool>("checkAfter");

    QTest::newRow("defaults kept") << false << true << -1 << -1 << false << true;
    QTest::newRow("quick, unchecked") << false << true << 1 << 0 << true << false;
    QTest::newRow("stored quick shown") << true << false << -1 << -1 << true << false;
    QTest::newRow("back to fixed, checked") << true << false << 0 << 1 << false << true;
}

void TestWinPefs::transferChoices()
{
    QFETCH(bool, storedQuick);
    QFETCH(bool, storedCheck);
    QFETCH(int, choosePacing);
    QFETCH(int, chooseCheck);
    QFETCH(bool, quickAfter);
    QFETCH(bool, checkAfter);

    WinPefs::Settings in;
    in.quickPacing = storedQuick;
    in.checkWrites = storedCheck;
    WinPefs prefs(ports(), in);
    QComboBox *pacing = prefs.popPacing();
    QCOMPARE(pacing->count(), 2);
    QCOMPARE(pacing->itemText(0), QStringLiteral("Fixed waits"));
    QCOMPARE(pacing->itemText(1), QStringLiteral("Quick"));
    QCOMPARE(pacing->currentIndex(), storedQuick ? 1 : 0);
    QCOMPARE(prefs.checkWrites()->text().remove(QLatin1Char('&')),
             QStringLiteral("Check each memory after writing it"));
    QCOMPARE(prefs.checkWrites()->isChecked(), storedCheck);
    if (choosePacing >= 0)
        pacing->setCurrentIndex(choosePacing);
    if (chooseCheck >= 0)
        prefs.checkWrites()->setChecked(chooseCheck == 1);
    prefs.buttonOkayPushed();
    QCOMPARE(prefs.settings().quickPacing, quickAfter);
    QCOMPARE(prefs.settings().checkWrites, checkAfter);
}

void TestWinPefs::windowStoresTransferKeys_data()
{
    QTest::addColumn<QVariant>("storedPacing"); // invalid: absent
    QTest::addColumn<QVariant>("storedCheck");
    QTest::addColumn<bool>("flip"); // change both choices
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVariant>("pacingAfter");
    QTest::addColumn<QVariant>("checkAfter");

    QTest::newRow("absent, OK") << QVariant() << QVariant() << false << true
                                << QVariant(QStringLiteral("Fixed")) << QVariant(true);
    QTest::newRow("absent, flipped, OK") << QVariant() << QVariant() << true << true
                                         << QVariant(QStringLiteral("Quick")) << QVariant(false);
    QTest::newRow("absent, flipped, Cancel")
        << QVariant() << QVariant() << true << false << QVariant() << QVariant();
    QTest::newRow("quick stored, flipped, OK")
        << QVariant(QStringLiteral("Quick")) << QVariant(false) << true << true
        << QVariant(QStringLiteral("Fixed")) << QVariant(true);
    // Anything but "Quick" is the fixed waits.
    QTest::newRow("odd text is fixed")
        << QVariant(QStringLiteral("quick")) << QVariant(true) << false << true
        << QVariant(QStringLiteral("Fixed")) << QVariant(true);
}

void TestWinPefs::windowStoresTransferKeys()
{
    QFETCH(QVariant, storedPacing);
    QFETCH(QVariant, storedCheck);
    QFETCH(bool, flip);
    QFETCH(bool, ok);
    QFETCH(QVariant, pacingAfter);
    QFETCH(QVariant, checkAfter);

    WindowRig rig;
    {
        auto s = rig.settings();
        s->setValue(QStringLiteral("AlertSeen"), true);
        if (storedPacing.isValid())
            s->setValue(QStringLiteral("TransferPacing"), storedPacing);
        if (storedCheck.isValid())
            s->setValue(QStringLiteral("CheckWrites"), storedCheck);
    }
    WinMain &win = rig.start();
    win.menuPreferencesWin();
    WinPefs *prefs = win.winPrefs();
    QVERIFY(prefs);
    const bool wasQuick = storedPacing.toString() == QLatin1String("Quick");
    QCOMPARE(prefs->popPacing()->currentIndex(), wasQuick ? 1 : 0);
    QCOMPARE(prefs->checkWrites()->isChecked(),
             storedCheck.isValid() ? storedCheck.toBool() : true);
    if (flip) {
        prefs->popPacing()->setCurrentIndex(wasQuick ? 0 : 1);
        prefs->checkWrites()->setChecked(!prefs->checkWrites()->isChecked());
    }
    if (ok)
        prefs->buttonOkayPushed();
    else
        prefs->buttonCancelPushed();
    QVERIFY(!win.winPrefs());

    auto s = rig.settings();
    const QVariant pacing = s->value(QStringLiteral("TransferPacing"));
    const QVariant check = s->value(QStringLiteral("CheckWrites"));
    if (ok || !storedPacing.isValid()) {
        QCOMPARE(pacing.isValid(), pacingAfter.isValid());
        QCOMPARE(check.isValid(), checkAfter.isValid());
    }
    if (pacingAfter.isValid())
        QCOMPARE(pacing.toString(), pacingAfter.toString());
    if (checkAfter.isValid())
        QCOMPARE(check.toBool(), checkAfter.toBool());
}

void TestWinPefs::stablePathOfFollowsLinks()
{
    QTemporaryDir dir;
    const QString device = dir.filePath(QStringLiteral("ttyFAKE0"));
    const QString other = dir.filePath(QStringLiteral("ttyFAKE1"));
    for (const QString &path : {device, other}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("by-id")));
    const QString byId = dir.filePath(QStringLiteral("by-id"));
    const QString link = byId + QStringLiteral("/usb-Silicon_Labs_CP2102-if00-port0");
    QVERIFY(QFile::link(device, link));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), byId + QStringLiteral("/dangling")));
    // Through a link of its own, as a virtual port is given.
    const QString alias = dir.filePath(QStringLiteral("alias"));
    QVERIFY(QFile::link(device, alias));

    QCOMPARE(SerialPortFacility::stablePathOf(device, byId), link);
    QCOMPARE(SerialPortFacility::stablePathOf(alias, byId), link);
    QCOMPARE(SerialPortFacility::stablePathOf(other, byId), QString());
    QCOMPARE(SerialPortFacility::stablePathOf(dir.filePath(QStringLiteral("gone")), byId),
             QString());
    QCOMPARE(SerialPortFacility::stablePathOf(device, dir.filePath(QStringLiteral("none"))),
             QString());
}

QTEST_MAIN(TestWinPefs)
#include "tst_winpefs.moc"
