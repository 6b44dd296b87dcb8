#pragma once

#include "memory/KeyedArchive.h"
#include "memory/MemoryBank.h"

#include <QByteArray>
#include <QString>
#include <optional>

class QSettings;

// Both banks kept between runs, as keyed archives of MemoryDataSet objects
// under the settings keys "AllBandMemories" and "AllGpMemories".
class StoredBanks
{
public:
    static QString bandKey(); // "AllBandMemories"
    static QString gpKey();   // "AllGpMemories"
    // Where a stored value that could not be read is kept, so that storing
    // the bank again never destroys what might still be recovered.
    static QString unreadableKey(const QString &key); // key + ".unreadable"

    static QByteArray encode(const MemoryBank &bank);
    // A bank of exactly `lists` x `slots` records, or nothing with a reason.
    static std::optional<MemoryBank> decode(const QByteArray &data, int lists, int slots,
                                            QString *error);
    // The same from the root of an archive already decoded.
    static std::optional<MemoryBank> decodeRoot(const KeyedArchive::Node &root, int lists,
                                                int slots, QString *error);

    enum class LoadResult
    {
        Absent,
        Loaded,
        Unreadable
    };
    // The stored bank under `key`, or nothing. An unreadable value is copied
    // to unreadableKey(key) first.
    static std::optional<MemoryBank> load(QSettings &settings, const QString &key, int lists,
                                          int slots, LoadResult *result = nullptr,
                                          QString *error = nullptr);
    // Sets the value and syncs. False when the settings could not be written.
    static bool store(QSettings &settings, const QString &key, const MemoryBank &bank);
};
