// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RadioKnownState.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSettings;
class SettingsFileLines;

// Both banks in the user's settings between runs: loaded once at start-up,
// stored after every change. Nothing the settings file held is lost to a
// damaged value: before anything is stored into a file with a value that
// cannot be read, the whole file is copied aside, and each unreadable bank
// value is kept under "<key>.unreadable" (or ".unreadable.2", ...). Works
// without a window; the window shows what it reports.
class BankStore
{
    Q_DECLARE_TR_FUNCTIONS(BankStore)
public:
    // An INI file to use, or empty for the user's own settings.
    explicit BankStore(const QString &iniFile = QString());
    ~BankStore();
    BankStore(const BankStore &) = delete;
    BankStore &operator=(const BankStore &) = delete;

    // The settings, for the other keys too. Replaced after a failed store,
    // so never keep the reference.
    QSettings &settings() { return *m_settings; }
    const QSettings &settings() const { return *m_settings; }

    // Loads both banks, and the memories' names (under "MemoryNames", kept
    // apart from the banks' archives) and what the radio is known to hold
    // (under "RadioKnownMemories"); a bank that is absent or cannot be
    // read is left as it was (the caller's empty bank). Call once, before
    // the first store.
    void load(MemoryBank &bands, MemoryBank &groups);
    // What load() found wrong, for one notice: a title and one sentence per
    // problem, each naming exactly the key or file where a value was kept.
    // Both empty when everything could be read.
    QString problemTitle() const { return m_title; }
    QStringList problems() const { return m_problems; }

    enum class Outcome
    {
        Stored,      // as usual
        StoredAgain, // the first success after failures
        Failed,      // the first failure of a streak: tell the user
        FailedAgain, // the streak goes on: the user knows already
    };
    struct StoreResult
    {
        Outcome outcome = Outcome::Stored;
        QString file;   // the settings file, in native separators
        QString reason; // why it failed, a sentence's end: "the disk is full."
        bool ok() const { return outcome == Outcome::Stored || outcome == Outcome::StoredAgain; }
    };
    // What the radio last talked to is known to hold, loaded with the banks
    // and stored with them.
    RadioKnownState &known() { return m_known; }
    const RadioKnownState &known() const { return m_known; }

    // Stores both banks, their names and known() and flushes the settings
    // to disk.
    StoreResult store(const MemoryBank &bands, const MemoryBank &groups);
    // The last store failed: the banks on disk are older than the window's.
    bool isFailing() const { return m_failing; }

private:
    struct Found;
    void keepUnreadableFile();
    void loadNames(MemoryBank &bands, MemoryBank &groups);
    void loadKnown();
    bool copyFileAside(QString *copy);
    void refuseWrites();
    Found find(const QString &key, int lists, int slotCount, const SettingsFileLines &lines,
               const QStringList &lost) const;
    void keep(Found &found, const SettingsFileLines &lines);
    void report(const Found &found);
    QString writeProblem() const;

    std::function<std::unique_ptr<QSettings>()> m_open;
    std::unique_ptr<QSettings> m_settings;
    // The settings file, also while the refusing settings stand in for it.
    QString m_path;
    // The file was not even opened (see SettingsFileGuard).
    bool m_unusable = false;
    QString m_fileCopy;
    bool m_refused = false;
    bool m_failing = false;
    QString m_title;
    QStringList m_problems;
    RadioKnownState m_known;
};
