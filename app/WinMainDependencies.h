// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/Clock.h"
#include "ui/files/FilePanels.h"

#include <QString>
#include <functional>
#include <memory>

class RadioInterface;
class SerialPortFacility;

// What the window is built on. Every member has a default for the real
// program; tests replace the ones they need.
struct WinMainDependencies
{
    // An INI file to use instead of the user's own settings.
    QString settingsFile;
    // The serial ports; the link takes ownership. Default: the system's.
    SerialPortFacility *facility = nullptr;
    // A facility of its own for each Find Radio. Default: the system's.
    std::function<SerialPortFacility *()> finderFacility;
    // The rigctld Find Radio asks first; empty for none.
    QString finderRigctld = QStringLiteral("rigctld://localhost:4532");
    // The pumped wait. Default: the real event loop.
    std::unique_ptr<Clock> clock;
    // Borrowed; when set, the transfers talk to it instead of the link.
    RadioInterface *radio = nullptr;
    // Default: window-modal file dialogs.
    std::unique_ptr<FilePanels> panels;
    // Default: QApplication::beep.
    std::function<void()> beep;
    // Watch the system for new serial devices (udev).
    bool watchDevices = true;
    // Where backups of the banks go. Default: BackupFolder::defaultDir().
    QString backupDir;
};
