// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/Settings.h"

#include "memory/store/SettingsKeys.h"

#include <QSettings>

namespace {

QString textOrNull(const QSettings &settings, QAnyStringView key)
{
    const QVariant value = settings.value(key);
    return value.isValid() ? value.toString() : QString();
}

} // namespace

Settings::Settings(const QString &iniFile) : m_banks(iniFile) {}

QString Settings::portName() const
{
    return textOrNull(read(), SettingsKeys::portName);
}

QString Settings::baudRate() const
{
    return textOrNull(read(), SettingsKeys::baudRate);
}

PreferenceValues Settings::preferences() const
{
    const QSettings &settings = read();
    PreferenceValues stored;
    stored.portName = portName();
    stored.baudRate = baudRate();
    stored.quickPacing =
        settings.value(SettingsKeys::transferPacing).toString() == QLatin1String("Quick");
    stored.checkWrites = settings.value(SettingsKeys::checkWrites, true).toBool();
    return stored;
}

std::optional<bool> Settings::chosenQuickPacing() const
{
    if (!read().contains(SettingsKeys::transferPacing))
        return std::nullopt;
    return read().value(SettingsKeys::transferPacing).toString() == QLatin1String("Quick");
}

void Settings::storePreferences(const PreferenceValues &chosen)
{
    QSettings &settings = raw();
    if (!chosen.portName.isNull())
        settings.setValue(SettingsKeys::portName, chosen.portName);
    if (chosen.baudRate.isNull())
        settings.remove(SettingsKeys::baudRate);
    else
        settings.setValue(SettingsKeys::baudRate, chosen.baudRate);
    settings.setValue(SettingsKeys::transferPacing,
                      chosen.quickPacing ? QStringLiteral("Quick") : QStringLiteral("Fixed"));
    settings.setValue(SettingsKeys::checkWrites, chosen.checkWrites);
    settings.sync();
}

bool Settings::alertSeen() const
{
    return read().value(SettingsKeys::alertSeen, false).toBool();
}

void Settings::setAlertSeen()
{
    raw().setValue(SettingsKeys::alertSeen, true);
    raw().sync();
}

QStringList Settings::recentFiles() const
{
    return read().value(SettingsKeys::recentFiles).toStringList();
}

void Settings::setRecentFiles(const QStringList &entries)
{
    if (entries.isEmpty())
        raw().remove(SettingsKeys::recentFiles);
    else
        raw().setValue(SettingsKeys::recentFiles, entries);
    raw().sync();
}

bool Settings::sharedRadioNoticeSeen() const
{
    return read().value(SettingsKeys::sharedRadioNoticeSeen, false).toBool();
}

void Settings::setSharedRadioNoticeSeen()
{
    raw().setValue(SettingsKeys::sharedRadioNoticeSeen, true);
    raw().sync();
}

bool Settings::quickPacingOffered() const
{
    return read().value(SettingsKeys::quickPacingOffered, false).toBool();
}

void Settings::setQuickPacingOffered()
{
    raw().setValue(SettingsKeys::quickPacingOffered, true);
    raw().sync();
}

QByteArray Settings::windowGeometry() const
{
    return read().value(SettingsKeys::windowGeometry).toByteArray();
}

QByteArray Settings::windowSplitter() const
{
    return read().value(SettingsKeys::windowSplitter).toByteArray();
}

void Settings::storeWindowLayout(const QByteArray &geometry, const QByteArray &splitter)
{
    QSettings &settings = raw();
    settings.setValue(SettingsKeys::windowGeometry, geometry);
    if (!splitter.isNull())
        settings.setValue(SettingsKeys::windowSplitter, splitter);
    settings.sync();
}
