// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WinMain.h"
#include "link/EventLoopClock.h"
#include "link/SerialPortFacility.h"
#include "link/TransceiverLink.h"
#include "ui/files/FilePanels.h"
#include "ui/radio/StatusLight.h"
#include "ui/tables/MemoryPages.h"
#include "ui/tables/MemoryTableModel.h"

#include "support/EventWait.h"
#include "support/HoldableClock.h"
#include "support/SimulatedRadio.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Serial ports of the test's choosing; opening one only records the call.
class FakeFacility : public SerialPortFacility
{
public:
    QList<SerialPortEntry> ports;
    OpenOutcome nextOutcome{LinkStatus::Problem::None, {}, {}};
    QStringList opened; // "path@baud"
    bool portOpen = false;

    QList<SerialPortEntry> availablePorts() const override { return ports; }
    OpenOutcome open(const QString &path, qint32 baud) override
    {
        opened << QStringLiteral("%1@%2").arg(path).arg(baud);
        portOpen = nextOutcome.ok();
        return nextOutcome;
    }
    void close() override { portOpen = false; }
    bool isOpen() const override { return portOpen; }
    QString openPath() const override { return {}; }
    bool write(const QByteArray &) override { return portOpen; }
};

// Answers the file panels as the test says; a null path is "Cancel".
class AnsweringPanels : public FilePanels
{
public:
    QString answer;
    QStringList asked; // "save kx1", "open kx3", ...
    QString chooseSaveFile(QWidget *, const QString &ext, const QString &) override
    {
        asked << QStringLiteral("save ") + ext;
        return answer;
    }
    QString chooseOpenFile(QWidget *, const QString &ext, const QString &) override
    {
        asked << QStringLiteral("open ") + ext;
        return answer;
    }
};

// A real window on a real port at real time, in quick pacing with checking
// off, its settings and backups in `dir`; the test adds what it needs.
inline WinMain::Dependencies quickRealTimeWindow(const QTemporaryDir &dir, const QString &portName)
{
    const QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    {
        QSettings s(settingsPath, QSettings::IniFormat);
        s.setValue(QStringLiteral("PortName"), portName);
        s.setValue(QStringLiteral("AlertSeen"), true);
        s.setValue(QStringLiteral("TransferPacing"), QStringLiteral("Quick"));
        s.setValue(QStringLiteral("CheckWrites"), false);
    }
    WinMain::Dependencies deps;
    deps.settingsFile = settingsPath;
    deps.backupDir = dir.filePath(QStringLiteral("backups"));
    deps.clock = std::make_unique<EventLoopClock>();
    deps.watchDevices = false;
    return deps;
}

// The rig for the window: the real window with one isolated settings file
// per test; nothing touches the user's settings. start() gives it serial
// ports of the test's choosing and, when asked, a radio and clock of the
// test's; startOnPort() puts it on the real serial link instead, talking to
// a simulated radio on a pseudo-terminal (plugIn()). "PortName" then names
// a symbolic link that follows the radio, so a radio plugged in again (a new
// pseudo-terminal with a new path) is found under the same name.
struct WindowRig
{
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    QString portPath = dir.filePath(QStringLiteral("radio"));
    std::unique_ptr<SimulatedRadio> radio; // behind portPath, after plugIn()
    HoldableClock *clock = nullptr;        // the window's on the port, held by a test
    int optionReplies = 0;                 // OM answers the window has taken
    int optionRepliesSeen = 0;             // ... when probed() last saw one
    std::unique_ptr<FakeFacility> ownFacility = std::make_unique<FakeFacility>();
    std::unique_ptr<AnsweringPanels> ownPanels = std::make_unique<AnsweringPanels>();
    // Both stay reachable after start() hands them to the window.
    FakeFacility *facility = ownFacility.get();
    AnsweringPanels *panels = ownPanels.get();
    int beeps = 0;
    std::unique_ptr<WinMain> win;

    // Settings as the next start-up will see them.
    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat);
    }

    WinMain &start(RadioInterface *radioDouble = nullptr,
                   std::unique_ptr<Clock> windowClock = nullptr)
    {
        WinMain::Dependencies deps;
        deps.settingsFile = settingsPath;
        deps.facility = ownFacility.release();
        deps.radio = radioDouble;
        deps.clock = std::move(windowClock);
        deps.panels = std::move(ownPanels);
        deps.beep = [this] { ++beeps; };
        deps.watchDevices = false;
        deps.backupDir = dir.filePath(QStringLiteral("backups"));
        // No fixed ports in tests: a rigctld of the machine's is not asked.
        deps.finderRigctld.clear();
        win = std::make_unique<WinMain>(std::move(deps));
        win->showWindow();
        return *win;
    }

    MemoryTableModel *model(int tag) const
    {
        QTableView *view = win->tableWithTag(tag);
        return view ? qobject_cast<MemoryTableModel *>(view->model()) : nullptr;
    }

    QModelIndex cell(int tag, int row, const char *column) const
    {
        MemoryTableModel *m = model(tag);
        return m->index(row, m->columnOf(QLatin1String(column)));
    }

    // The first button in the window with that object name, on whichever
    // tab page (every page is built for it).
    QAbstractButton *button(const QString &name) const
    {
        win->pages().buildAll();
        return win->findChild<QAbstractButton *>(name);
    }

    // The window-modal message box with that object name, if one is open.
    QMessageBox *messageBox(const QString &name) const
    {
        const auto boxes = win->findChildren<QMessageBox *>(name);
        for (QMessageBox *box : boxes) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }

    static QStringList probe()
    {
        return {QStringLiteral("AI0;"), QStringLiteral("K30;"), QStringLiteral("OM;")};
    }

    // A new radio behind the port name; the old one, if any, is gone.
    bool plugIn(SimulatedRadio::Model model = SimulatedRadio::Model::K3)
    {
        radio.reset();
        radio = std::make_unique<SimulatedRadio>(model);
        QFile::remove(portPath);
        return radio->isValid() && QFile::link(radio->devicePath(), portPath);
    }

    // Waits are shortened by `scale`; the replies of the pseudo-terminal
    // take well under a millisecond, so even a fifth leaves ample margin.
    // `portFacility`, when given, goes to the window, which owns it.
    WinMain &startOnPort(double scale = 0.2, SerialPortFacility *portFacility = nullptr)
    {
        {
            QSettings s(settingsPath, QSettings::IniFormat);
            s.setValue(QStringLiteral("PortName"), portPath);
            s.setValue(QStringLiteral("AlertSeen"), true);
        }
        WinMain::Dependencies deps;
        deps.settingsFile = settingsPath;
        deps.backupDir = dir.filePath(QStringLiteral("backups"));
        deps.facility = portFacility;
        auto held = std::make_unique<HoldableClock>(scale);
        clock = held.get();
        deps.clock = std::move(held);
        deps.watchDevices = false;
        deps.beep = [this] { ++beeps; };
        win = std::make_unique<WinMain>(std::move(deps));
        QObject::connect(&win->link(), &TransceiverLink::replyReceived, &win->link(),
                         [this](const QString &reply) {
                             optionReplies += reply.startsWith(QLatin1String("OM")) ? 1 : 0;
                         });
        win->showWindow();
        return *win;
    }

    // The probe has reached the radio and its OM reply has come back to
    // the window.
    bool probed()
    {
        const bool done = waitUntil(
            [this] {
                return radio->commandLog().mid(0, 3) == probe() &&
                       optionReplies > optionRepliesSeen;
            },
            5000);
        optionRepliesSeen = optionReplies;
        return done;
    }

    // A button on any tab page (every page is built for it).
    void click(const QString &name) const { button(name)->click(); }

    // The transfer under way, if any, has ended.
    bool transferEnded(int timeoutMs = 60000) const
    {
        return waitUntil([this] { return !win->isTransferRunning(); }, timeoutMs);
    }

    QString statusMessage() const { return win->statusBar()->currentMessage(); }

    // Both lights show the same state; checks that and returns it.
    bool lightsGreen() const { return lightsAre(StatusLight::Light::Green); }
    // Open, but the radio does not answer.
    bool lightsAmber() const { return lightsAre(StatusLight::Light::Amber); }
    bool lightsAre(StatusLight::Light light) const
    {
        const QImage one = win->img1()->pixmap().toImage();
        const QImage two = win->img2()->pixmap().toImage();
        const bool known = one == StatusLight::pixmap(StatusLight::Light::Green).toImage() ||
                           one == StatusLight::pixmap(StatusLight::Light::Amber).toImage() ||
                           one == StatusLight::pixmap(StatusLight::Light::Red).toImage();
        if (one != two || !known)
            qWarning("status lights disagree or show no state");
        return one == StatusLight::pixmap(light).toImage();
    }

    QString lightTip() const { return win->img1()->toolTip(); }
};
