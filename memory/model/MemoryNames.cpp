// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/MemoryNames.h"

#include "memory/model/MemoryCells.h"
#include "memory/store/SettingsKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString BandsKey = QStringLiteral("bands");
const QString GroupsKey = QStringLiteral("groups");

QJsonArray namesOf(const MemoryBank &bank)
{
    QJsonArray lists;
    for (int l = 0; l < bank.listCount(); ++l) {
        QJsonArray names;
        for (int s = 0; s < bank.slotCount(); ++s)
            names.append(bank.record(l, s).name());
        lists.append(names);
    }
    return lists;
}

void setNames(MemoryBank &bank, const QJsonArray &lists)
{
    for (int l = 0; l < bank.listCount(); ++l) {
        const QJsonArray names = lists.at(l).toArray();
        for (int s = 0; s < bank.slotCount(); ++s) {
            const QString name = names.at(s).toString();
            bank.record(l, s).setName(MemoryCells::checkName(name, nullptr) ? name : QString());
        }
    }
}

// What encode() writes: {"bands": [[names]], "groups": [[names]]}. Anything
// else (other keys, other types, JSON that merely parses) is not names.
bool hasNamesShape(const QJsonObject &root)
{
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != BandsKey && it.key() != GroupsKey)
            return false;
        if (!it.value().isArray())
            return false;
        for (const QJsonValue &list : it.value().toArray()) {
            if (!list.isArray())
                return false;
            for (const QJsonValue &name : list.toArray()) {
                if (!name.isString())
                    return false;
            }
        }
    }
    return true;
}

} // namespace

QString MemoryNames::settingsKey()
{
    return QString(SettingsKeys::memoryNames.name);
}

bool MemoryNames::anyName(const MemoryBank &bands, const MemoryBank &groups)
{
    for (const MemoryBank *bank : {&bands, &groups})
        for (int l = 0; l < bank->listCount(); ++l)
            for (int s = 0; s < bank->slotCount(); ++s)
                if (!bank->record(l, s).name().isEmpty())
                    return true;
    return false;
}

QByteArray MemoryNames::encode(const MemoryBank &bands, const MemoryBank &groups)
{
    QJsonObject root;
    root.insert(BandsKey, namesOf(bands));
    root.insert(GroupsKey, namesOf(groups));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool MemoryNames::decode(const QByteArray &data, MemoryBank &bands, MemoryBank &groups)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (!hasNamesShape(root))
        return false;
    setNames(bands, root.value(BandsKey).toArray());
    setNames(groups, root.value(GroupsKey).toArray());
    return true;
}

void MemoryNames::clear(MemoryBank &bands, MemoryBank &groups)
{
    for (MemoryBank *bank : {&bands, &groups})
        for (int l = 0; l < bank->listCount(); ++l)
            for (int s = 0; s < bank->slotCount(); ++s)
                bank->record(l, s).setName(QString());
}
