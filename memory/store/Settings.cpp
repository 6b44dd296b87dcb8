// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/Settings.h"

#include "memory/store/SettingsKeys.h"

#include <QSettings>

namespace {

using SettingsKeys::FlagKey;
using SettingsKeys::TextKey;

QString text(const QSettings &settings, const TextKey &key)
{
    const QVariant value = settings.value(key.name);
    if (value.isValid())
        return value.toString();
    return key.absent.isNull() ? QString() : QString(key.absent);
}

bool flag(const QSettings &settings, const FlagKey &key)
{
    return settings.value(key.name, key.absent).toBool();
}

void setFlag(QSettings &settings, const FlagKey &key)
{
    settings.setValue(key.name, true);
    settings.sync();
}

// The pacing's text for quick pacing or not.
bool isQuick(const QString &pacing)
{
    return pacing == QLatin1String("Quick");
}

} // namespace

Settings::Settings(const QString &iniFile) : m_banks(iniFile) {}

QString Settings::portName() const
{
    return text(read(), SettingsKeys::portName);
}

QString Settings::baudRate() const
{
    return text(read(), SettingsKeys::baudRate);
}

PreferenceValues Settings::preferences() const
{
    PreferenceValues stored;
    stored.portName = portName();
    stored.baudRate = baudRate();
    stored.quickPacing = isQuick(text(read(), SettingsKeys::transferPacing));
    stored.checkWrites = flag(read(), SettingsKeys::checkWrites);
    return stored;
}

std::optional<bool> Settings::chosenQuickPacing() const
{
    if (!read().contains(SettingsKeys::transferPacing.name))
        return std::nullopt;
    return isQuick(text(read(), SettingsKeys::transferPacing));
}

void Settings::storePreferences(const PreferenceValues &chosen)
{
    QSettings &settings = raw();
    if (!chosen.portName.isNull())
        settings.setValue(SettingsKeys::portName.name, chosen.portName);
    if (chosen.baudRate.isNull())
        settings.remove(SettingsKeys::baudRate.name);
    else
        settings.setValue(SettingsKeys::baudRate.name, chosen.baudRate);
    settings.setValue(SettingsKeys::transferPacing.name,
                      chosen.quickPacing ? QStringLiteral("Quick") : QStringLiteral("Fixed"));
    settings.setValue(SettingsKeys::checkWrites.name, chosen.checkWrites);
    settings.sync();
}

bool Settings::alertSeen() const
{
    return flag(read(), SettingsKeys::alertSeen);
}

void Settings::setAlertSeen()
{
    setFlag(raw(), SettingsKeys::alertSeen);
}

QStringList Settings::recentFiles() const
{
    return read().value(SettingsKeys::recentFiles.name).toStringList();
}

void Settings::setRecentFiles(const QStringList &entries)
{
    if (entries.isEmpty())
        raw().remove(SettingsKeys::recentFiles.name);
    else
        raw().setValue(SettingsKeys::recentFiles.name, entries);
    raw().sync();
}

bool Settings::sharedRadioNoticeSeen() const
{
    return flag(read(), SettingsKeys::sharedRadioNoticeSeen);
}

void Settings::setSharedRadioNoticeSeen()
{
    setFlag(raw(), SettingsKeys::sharedRadioNoticeSeen);
}

bool Settings::quickPacingOffered() const
{
    return flag(read(), SettingsKeys::quickPacingOffered);
}

void Settings::setQuickPacingOffered()
{
    setFlag(raw(), SettingsKeys::quickPacingOffered);
}

QByteArray Settings::windowGeometry() const
{
    return read().value(SettingsKeys::windowGeometry.name).toByteArray();
}

QByteArray Settings::windowSplitter() const
{
    return read().value(SettingsKeys::windowSplitter.name).toByteArray();
}

void Settings::storeWindowLayout(const QByteArray &geometry, const QByteArray &splitter)
{
    QSettings &settings = raw();
    settings.setValue(SettingsKeys::windowGeometry.name, geometry);
    if (!splitter.isNull())
        settings.setValue(SettingsKeys::windowSplitter.name, splitter);
    settings.sync();
}
