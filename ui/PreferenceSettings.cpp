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

QList<WinPefs::Port> PreferenceSettings::ports(const QList<SerialPortEntry> &entries)
{
    QList<WinPefs::Port> ports;
    for (const SerialPortEntry &entry : entries) {
        QString tip = entry.description;
        if (!entry.devicePath.isEmpty())
            tip =
                tip.isEmpty()
                    ? entry.devicePath
                    : QCoreApplication::translate("WinMain", "%1 (%2)").arg(tip, entry.devicePath);
        ports.append({entry.name, tip});
    }
    return ports;
}

WinPefs *PreferenceSettings::createSheet(const QList<SerialPortEntry> &entries,
                                         const QSettings &settings, QWidget *parent)
{
    const QVariant port = settings.value(portNameKey());
    const QVariant baud = settings.value(baudRateKey());
    auto *sheet = new WinPefs(ports(entries), port.isValid() ? port.toString() : QString(),
                              baud.isValid() ? baud.toString() : QString(), parent);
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
    settings.sync();
}
