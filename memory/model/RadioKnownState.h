// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryDataSet.h"
#include "memory/model/RecordChange.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <tuple>

// What memdeck last knew the radio to hold, memory by memory, and when it
// learned it: from reads, checked writes and comparisons. It is kept for
// one radio model at a time (the one last talked to); what was known of a
// K3 says nothing about a KX3. Stored beside the banks under its own
// settings key as a small JSON text, so the banks' archives and the memory
// files keep their format:
//
//     {"model": "K3", "memories": [{"bank": "bands", "list": 5, "slot": 2,
//       "a": 14074.0, "b": 14074.0, "modeA": 3, "modeB": 3, "split": false,
//       "learned": "2026-12-19T02:55:00.000Z"}, ...]}
class RadioKnownState
{
public:
    enum class Model
    {
        None, // no radio talked to yet
        K3,
        KX3,
    };
    struct Entry
    {
        MemoryDataSet radio; // the radio's fields only: no name, idNumber 0
        QDateTime learned;   // UTC
    };
    enum class Match
    {
        Unknown, // never learned from this radio
        Same,
        Differs,
    };

    static QString settingsKey();          // "RadioKnownMemories"
    static QString modelName(Model model); // "K3", "KX3", ""

    Model model() const { return m_model; }
    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }

    // What the radio of `model` holds in that memory, learned `when`.
    // Another model than the one known forgets everything known before.
    // A memory outside the banks' shapes is ignored.
    void learn(Model model, BankKind bank, int list, int slot, const MemoryDataSet &radio,
               const QDateTime &when);
    // What the radio holds there is no longer known (a store not read back).
    void forget(BankKind bank, int list, int slot);
    // Nothing known, or the entry.
    const Entry *find(BankKind bank, int list, int slot) const;
    // Whether the radio holds `record` in that memory, as far as known.
    Match match(BankKind bank, int list, int slot, const MemoryDataSet &record) const;
    void clear();

    // Whether the radio holding `radio` holds `record` already: writing the
    // record would change nothing. The same rule as the check after a
    // store (StoreEffect::of): only what a store of the record sets counts,
    // and a record without frequency or mode is held by an empty memory.
    static bool holds(const MemoryDataSet &radio, const MemoryDataSet &record);

    QByteArray encode() const;
    // Nothing when `data` is no such text; entries that are out of range
    // or malformed are left out.
    static std::optional<RadioKnownState> decode(const QByteArray &data);

    bool operator==(const RadioKnownState &o) const;

private:
    using Key = std::tuple<int, int, int>;
    static bool inShape(BankKind bank, int list, int slot);

    Model m_model = Model::None;
    std::map<Key, Entry> m_entries;
};
