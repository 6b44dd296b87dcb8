// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/SerialPortFacility.h"
#include "ui/WinPefs.h"

class QSettings;
class QWidget;

// What the preferences sheet shows and stores, between the settings keys
// ("PortName", "BaudRate", "TransferPacing", "CheckWrites") and the sheet's
// plain values.
namespace PreferenceSettings {

QString portNameKey(); // "PortName"
QString baudRateKey(); // "BaudRate"
// "Fixed" or "Quick"; absent means "Fixed".
QString transferPacingKey(); // "TransferPacing"
// Boolean; absent means true.
QString checkWritesKey(); // "CheckWrites"

// The stored values as the sheet shows them.
WinPefs::Settings stored(const QSettings &settings);

// The ports present, with their stable names and device paths.
QList<WinPefs::Port> ports(const QList<SerialPortEntry> &entries);
// A window-modal sheet over `parent` showing the stored values; not open yet.
WinPefs *createSheet(const QList<SerialPortEntry> &entries, const QSettings &settings,
                     QWidget *parent);
// Stores what the user chose on OK and flushes the settings.
void store(const WinPefs::Settings &chosen, QSettings &settings);

} // namespace PreferenceSettings
