// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/store/BankStore.h"
#include "memory/store/SettingsKeys.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What the preferences sheet shows and returns, as plain values.
// A null text means "nothing chosen".
struct PreferenceValues
{
    QString portName;         // null: leave the stored port name as it is
    QString baudRate;         // null: remove the stored baud rate
    bool quickPacing = false; // "TransferPacing": "Quick", else "Fixed"
    bool checkWrites = SettingsKeys::checkWrites.absent;
};

// The user's settings, with a typed accessor for every key
// (`SettingsKeys`). Owns the banks' store, which may replace the settings
// object after a failed store; the accessors ask it each time, so nothing
// else needs to know.
class Settings
{
public:
    // An INI file to use, or empty for the user's own settings.
    explicit Settings(const QString &iniFile = QString());

    BankStore &banks() { return m_banks; }
    const BankStore &banks() const { return m_banks; }

    // Null when absent.
    QString portName() const;
    QString baudRate() const;
    PreferenceValues preferences() const;
    // The pacing the user chose in Preferences: quick or not, or nothing
    // when never chosen (the window then waits the fixed times; memdeck-cli
    // goes quick).
    std::optional<bool> chosenQuickPacing() const;
    // Stores what the user chose on OK and flushes the settings.
    void storePreferences(const PreferenceValues &chosen);

    bool alertSeen() const;
    void setAlertSeen();
    bool sharedRadioNoticeSeen() const;
    void setSharedRadioNoticeSeen();

    // Empty when absent. Stored at once.
    QStringList recentFiles() const;
    void setRecentFiles(const QStringList &entries);

    bool quickPacingOffered() const;
    void setQuickPacingOffered();

    QByteArray windowGeometry() const;
    QByteArray windowSplitter() const;
    // A null splitter state leaves the stored one as it is. Flushes.
    void storeWindowLayout(const QByteArray &geometry, const QByteArray &splitter);

    // The settings object itself, for tests and the file's own recovery.
    // Never keep the reference.
    QSettings &raw() { return m_banks.settings(); }

private:
    const QSettings &read() const { return m_banks.settings(); }

    BankStore m_banks;
};
