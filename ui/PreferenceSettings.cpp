// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferenceSettings.h"

#include <QCoreApplication>
#include <QSettings>

QString PreferenceSettings::portNameKey()
{
    return QStringLiteral("PortName");
}

QString PreferenceSettings::baudRateKey()
{
    return QStringLiteral("BaudRate");
}

QString PreferenceSettings::transferPacingKey()
{
    return QStringLiteral("TransferPacing");
}

QString PreferenceSettings::checkWritesKey()
{
    return QStringLiteral("CheckWrites");
}

QList<WinPefs::Port> PreferenceSettings::ports(const QList<SerialPortEntry> &entries)
{
    QList<WinPefs::Port> ports;
    for (const SerialPortEntry &entry : entries)
        ports.append({entry.name, entry.description, entry.stablePath, entry.devicePath});
    return ports;
}

WinPefs::Settings PreferenceSettings::stored(const QSettings &settings)
{
    WinPefs::Settings stored;
    const QVariant port = settings.value(portNameKey());
    const QVariant baud = settings.value(baudRateKey());
    stored.portName = port.isValid() ? port.toString() : QString();
    stored.baudRate = baud.isValid() ? baud.toString() : QString();
    stored.quickPacing = settings.value(transferPacingKey()).toString() == QLatin1String("Quick");
    stored.checkWrites = settings.value(checkWritesKey(), true).toBool();
    return stored;
}

WinPefs *PreferenceSettings::createSheet(const QList<SerialPortEntry> &entries,
                                         const QSettings &settings, QWidget *parent)
{
    auto *sheet = new WinPefs(ports(entries), stored(settings), parent);
    sheet->setWindowModality(Qt::WindowModal);
    return sheet;
}

void PreferenceSettings::store(const WinPefs::Settings &chosen, QSettings &settings)
{
    if (!chosen.portName.isNull())
        settings.setValue(portNameKey(), chosen.portName);
    if (chosen.baudRate.isNull())
        settings.remove(baudRateKey());
    else
        settings.setValue(baudRateKey(), chosen.baudRate);
    settings.setValue(transferPacingKey(),
                      chosen.quickPacing ? QStringLiteral("Quick") : QStringLiteral("Fixed"));
    settings.setValue(checkWritesKey(), chosen.checkWrites);
    settings.sync();
}
