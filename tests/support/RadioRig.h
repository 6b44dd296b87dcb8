// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WinMain.h"
#include "link/TransceiverLink.h"
#include "support/EventWait.h"
#include "ui/radio/StatusLight.h"
#include "ui/tables/MemoryPages.h"

#include "support/HoldableClock.h"
#include "support/SimulatedRadio.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The real window on the real serial link, talking to a simulated radio on
// a pseudo-terminal. "PortName" names a symbolic link that follows the
// radio, so a radio plugged in again (a new pseudo-terminal with a new
// path) is found under the same name.
struct RadioRig
{
    QTemporaryDir dir;
    QString portPath = dir.filePath(QStringLiteral("radio"));
    QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    std::unique_ptr<SimulatedRadio> radio;
    std::unique_ptr<WinMain> win;
    int beeps = 0;
    HoldableClock *clock = nullptr; // the window's, held by a test
    int optionReplies = 0;          // OM answers the window has taken
    int optionRepliesSeen = 0;      // ... when probed() last saw one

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
    // `facility`, when given, goes to the window, which owns it.
    WinMain &start(double scale = 0.2, SerialPortFacility *facility = nullptr)
    {
        {
            QSettings s(settingsPath, QSettings::IniFormat);
            s.setValue(QStringLiteral("PortName"), portPath);
            s.setValue(QStringLiteral("AlertSeen"), true);
        }
        WinMain::Dependencies deps;
        deps.settingsFile = settingsPath;
        deps.backupDir = dir.filePath(QStringLiteral("backups"));
        deps.facility = facility;
        auto clock = std::make_unique<HoldableClock>(scale);
        this->clock = clock.get();
        deps.clock = std::move(clock);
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
    void click(const QString &button) const
    {
        win->pages().buildAll();
        win->findChild<QAbstractButton *>(button)->click();
    }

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
