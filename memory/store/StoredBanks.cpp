// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/StoredBanks.h"

#include <QCoreApplication>

#include "memory/archive/KeyedArchive.h"
#include "memory/store/SettingsFileLines.h"
#include "memory/store/SettingsKeys.h"

#include <QMetaType>
#include <QSettings>

namespace {

const QString &recordClass()
{
    static const QString s = QStringLiteral("MemoryDataSet");
    return s;
}

bool isReferenceField(const QString &name)
{
    return name == QLatin1String("writeTrx") || name == QLatin1String("readVfo");
}

KeyedArchive::Node encodeRecord(const MemoryDataSet &r)
{
    KeyedArchive::Node obj = KeyedArchive::Node::object(recordClass());
    for (const QString &name : MemoryDataSet::fieldNames()) {
        if (isReferenceField(name)) {
            obj.setField(name, KeyedArchive::Node()); // always the null reference
        } else if (name == QLatin1String("split")) {
            // An 8-bit integer, as the platform archives a BOOL property.
            obj.setField(name, KeyedArchive::Node::integer(r.split() ? 1 : 0));
        } else {
            obj.setField(name, KeyedArchive::Node::number(r.valueForKey(name)));
        }
    }
    return obj;
}

// `list` and `slot` only name the record in a refusal, built only then.
bool decodeRecord(const KeyedArchive::Node &n, MemoryDataSet *r, int list, int slot, QString *error)
{
    const auto where = [list, slot] {
        return QCoreApplication::translate("StoredBanks", "Record %1 of list %2")
            .arg(slot)
            .arg(list);
    };
    if (n.kind() != KeyedArchive::Node::Kind::Object || n.className() != recordClass()) {
        *error = QCoreApplication::translate("StoredBanks", "%1 is a %2, not a memory record.")
                     .arg(where(), n.describe());
        return false;
    }
    MemoryDataSet record;
    for (const QString &name : MemoryDataSet::fieldNames()) {
        const KeyedArchive::Node *value = n.field(name);
        // Missing keys and null references keep the new record's value; the
        // reference fields never carry data.
        if (!value || value->kind() == KeyedArchive::Node::Kind::Null || isReferenceField(name))
            continue;
        if (!value->isNumber() || !record.setValueForKey(name, value->toVariant())) {
            *error = QCoreApplication::translate("StoredBanks",
                                                 "%1 has a %2 as \"%3\", not a usable number.")
                         .arg(where(), value->describe(), name);
            return false;
        }
    }
    *r = record;
    return true;
}

} // namespace

QString StoredBanks::bandKey()
{
    return QString(SettingsKeys::bandMemories.name);
}

QString StoredBanks::gpKey()
{
    return QString(SettingsKeys::gpMemories.name);
}

QString StoredBanks::unreadableKey(const QString &key)
{
    return key + QLatin1String(".unreadable");
}

QString StoredBanks::unreadableKey(const QString &key, int n)
{
    return n <= 1 ? unreadableKey(key) : unreadableKey(key) + QLatin1Char('.') + QString::number(n);
}

QByteArray StoredBanks::encode(const MemoryBank &bank)
{
    KeyedArchive::Node root = KeyedArchive::Node::array();
    for (int l = 0; l < bank.listCount(); ++l) {
        KeyedArchive::Node list = KeyedArchive::Node::array();
        for (int s = 0; s < bank.slotCount(); ++s)
            list.append(encodeRecord(bank.record(l, s)));
        root.append(std::move(list));
    }
    return KeyedArchive::encode(root);
}

std::optional<MemoryBank> StoredBanks::decode(const QByteArray &data, int listCount, int slotCount,
                                              QString *error)
{
    QString reason;
    auto failWith = [&](const QString &r) {
        if (error)
            *error = r;
        return std::optional<MemoryBank>();
    };
    const std::optional<KeyedArchive::Node> root = KeyedArchive::decode(data, &reason);
    if (!root)
        return failWith(reason);
    return decodeRoot(*root, listCount, slotCount, error);
}

std::optional<MemoryBank> StoredBanks::decodeRoot(const KeyedArchive::Node &root, int listCount,
                                                  int slotCount, QString *error)
{
    QString reason;
    auto failWith = [&](const QString &r) {
        if (error)
            *error = r;
        return std::optional<MemoryBank>();
    };
    if (root.kind() != KeyedArchive::Node::Kind::Array)
        return failWith(QCoreApplication::translate(
                            "StoredBanks", "The stored bank is a %1, not a list of memory lists.")
                            .arg(root.describe()));
    if (root.count() != listCount)
        return failWith(QCoreApplication::translate(
                            "StoredBanks", "The stored bank has %1 lists; %2 were expected.")
                            .arg(root.count())
                            .arg(listCount));
    MemoryBank bank(listCount, slotCount);
    for (int l = 0; l < listCount; ++l) {
        const KeyedArchive::Node &list = root.items()[static_cast<size_t>(l)];
        if (list.kind() != KeyedArchive::Node::Kind::Array)
            return failWith(QCoreApplication::translate(
                                "StoredBanks", "List %1 of the stored bank is a %2, not a list.")
                                .arg(l)
                                .arg(list.describe()));
        if (list.count() != slotCount)
            return failWith(QCoreApplication::translate(
                                "StoredBanks", "List %1 of the stored bank has %2 records; %3 were "
                                               "expected.")
                                .arg(l)
                                .arg(list.count())
                                .arg(slotCount));
        for (int s = 0; s < slotCount; ++s) {
            if (!decodeRecord(list.items()[static_cast<size_t>(s)], &bank.record(l, s), l, s,
                              &reason))
                return failWith(reason);
        }
    }
    return bank;
}

std::optional<MemoryBank> StoredBanks::read(const QVariant &value, int listCount, int slotCount,
                                            QString *error)
{
    if (value.metaType().id() == QMetaType::QByteArray)
        return decode(value.toByteArray(), listCount, slotCount, error);
    if (error)
        *error = value.isValid()
                     ? QCoreApplication::translate("StoredBanks", "The stored value is not data.")
                     : QCoreApplication::translate("StoredBanks",
                                                   "The stored value is of a kind that cannot be "
                                                   "read.");
    return std::nullopt;
}

QVariant StoredBanks::valueToKeep(const QSettings &settings, const QString &key,
                                  const QVariant &value)
{
    if (value.isValid())
        return value;
    // QSettings gives nothing for a value of a type it does not know; only
    // the file's own text still holds it.
    return QString::fromUtf8(SettingsFileLines(settings.fileName()).rawValue(key));
}

QString StoredBanks::keepUnreadable(QSettings &settings, const QString &key, const QVariant &value)
{
    // A value kept from an earlier unreadable one is not replaced: the new
    // one goes beside it, under the first free numbered key.
    QString keep = unreadableKey(key);
    for (int n = 2; settings.contains(keep) && settings.value(keep) != value && n <= 100; ++n)
        keep = unreadableKey(key, n);
    if (settings.contains(keep) && settings.value(keep) != value)
        return QString(); // a hundred kept values: the settings copy still has it
    if (!settings.contains(keep)) {
        settings.setValue(keep, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return QString();
    }
    return keep;
}

std::optional<MemoryBank> StoredBanks::load(QSettings &settings, const QString &key, int listCount,
                                            int slotCount, LoadResult *result, QString *error,
                                            QString *keptUnder)
{
    if (!settings.contains(key)) {
        if (result)
            *result = LoadResult::Absent;
        return std::nullopt;
    }
    const QVariant value = settings.value(key);
    QString reason;
    std::optional<MemoryBank> bank = read(value, listCount, slotCount, &reason);
    if (bank) {
        if (result)
            *result = LoadResult::Loaded;
        return bank;
    }
    // The caller will build an empty bank and store it under `key`; keep
    // what was there so that it is not lost with it.
    const QString kept = keepUnreadable(settings, key, valueToKeep(settings, key, value));
    if (keptUnder)
        *keptUnder = kept;
    if (result)
        *result = LoadResult::Unreadable;
    if (error)
        *error = reason;
    return std::nullopt;
}

bool StoredBanks::store(QSettings &settings, const QString &key, const MemoryBank &bank)
{
    settings.setValue(key, encode(bank));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
