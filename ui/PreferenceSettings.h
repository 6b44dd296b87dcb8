#pragma once

#include "link/SerialPortFacility.h"
#include "ui/WinPefs.h"

class QSettings;
class QWidget;

// What the preferences sheet shows and stores, between the settings keys
// ("PortName", "BaudRate") and the sheet's plain values.
namespace PreferenceSettings {

QString portNameKey(); // "PortName"
QString baudRateKey(); // "BaudRate"

// The ports present, each with its description and device path as tip.
QList<WinPefs::Port> ports(const QList<SerialPortEntry> &entries);
// A window-modal sheet over `parent` showing the stored values; not open yet.
WinPefs *createSheet(const QList<SerialPortEntry> &entries, const QSettings &settings,
                     QWidget *parent);
// Stores what the user chose on OK and flushes the settings.
void store(const WinPefs::Settings &chosen, QSettings &settings);

} // namespace PreferenceSettings
