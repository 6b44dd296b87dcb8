// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/RadioKnownState.h"

#include "memory/model/MemoryBank.h"
#include "memory/model/StoreEffect.h"
#include "memory/store/SettingsKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

const QString ModelKey = QStringLiteral("model");
const QString MemoriesKey = QStringLiteral("memories");
const QString BankKey = QStringLiteral("bank");
const QString ListKey = QStringLiteral("list");
const QString SlotKey = QStringLiteral("slot");
const QString AKey = QStringLiteral("a");
const QString BKey = QStringLiteral("b");
const QString ModeAKey = QStringLiteral("modeA");
const QString ModeBKey = QStringLiteral("modeB");
const QString SplitKey = QStringLiteral("split");
const QString LearnedKey = QStringLiteral("learned");
const QString BandsName = QStringLiteral("bands");
const QString GroupsName = QStringLiteral("groups");

bool modeInRange(qint64 mode)
{
    return mode >= -1 && mode <= 8;
}

bool frequencyInRange(double kHz)
{
    // Anything a reply can report: up to 11 digits of hertz.
    return std::isfinite(kHz) && kHz >= 0 && kHz < 1e8;
}

} // namespace

QString RadioKnownState::settingsKey()
{
    return QString(SettingsKeys::radioKnownMemories.name);
}

QString RadioKnownState::modelName(Model model)
{
    switch (model) {
    case Model::K3:
        return QStringLiteral("K3");
    case Model::KX3:
        return QStringLiteral("KX3");
    case Model::None:
        break;
    }
    return QString();
}

bool RadioKnownState::inShape(BankKind bank, int list, int slot)
{
    if (bank == BankKind::Bands)
        return list >= 0 && list < MemoryBank::BandCount && slot >= 0 &&
               slot < MemoryBank::BandSlots;
    return list >= 0 && list < MemoryBank::GroupCount && slot >= 0 && slot < MemoryBank::GroupSlots;
}

void RadioKnownState::learn(Model model, BankKind bank, int list, int slot,
                            const MemoryDataSet &radio, const QDateTime &when)
{
    if (model == Model::None || !inShape(bank, list, slot))
        return;
    if (model != m_model) {
        m_entries.clear();
        m_model = model;
    }
    Entry entry;
    entry.radio.setRadioValues(radio);
    entry.learned = when.toUTC();
    m_entries[Key(int(bank), list, slot)] = entry;
}

void RadioKnownState::forget(BankKind bank, int list, int slot)
{
    m_entries.erase(Key(int(bank), list, slot));
}

const RadioKnownState::Entry *RadioKnownState::find(BankKind bank, int list, int slot) const
{
    const auto it = m_entries.find(Key(int(bank), list, slot));
    return it == m_entries.end() ? nullptr : &it->second;
}

RadioKnownState::Match RadioKnownState::match(BankKind bank, int list, int slot,
                                              const MemoryDataSet &record) const
{
    const Entry *entry = find(bank, list, slot);
    if (!entry)
        return Match::Unknown;
    return holds(entry->radio, record) ? Match::Same : Match::Differs;
}

void RadioKnownState::clear()
{
    m_entries.clear();
    m_model = Model::None;
}

bool RadioKnownState::holds(const MemoryDataSet &radio, const MemoryDataSet &record)
{
    return StoreEffect::of(record).heldBy(radio);
}

QByteArray RadioKnownState::encode() const
{
    QJsonArray memories;
    for (const auto &[key, entry] : m_entries) {
        QJsonObject m;
        m.insert(BankKey, std::get<0>(key) == int(BankKind::Bands) ? BandsName : GroupsName);
        m.insert(ListKey, std::get<1>(key));
        m.insert(SlotKey, std::get<2>(key));
        m.insert(AKey, entry.radio.frequencyA());
        m.insert(BKey, entry.radio.frequencyB());
        m.insert(ModeAKey, entry.radio.modeA());
        m.insert(ModeBKey, entry.radio.modeB());
        m.insert(SplitKey, entry.radio.split());
        m.insert(LearnedKey, entry.learned.toString(Qt::ISODateWithMs));
        memories.append(m);
    }
    QJsonObject root;
    root.insert(ModelKey, modelName(m_model));
    root.insert(MemoriesKey, memories);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<RadioKnownState> RadioKnownState::decode(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    // Only what encode() writes: JSON of another shape is not this state,
    // and is kept for the user like text that does not parse.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() != ModelKey && it.key() != MemoriesKey)
            return std::nullopt;
    }
    if (root.contains(ModelKey) && !root.value(ModelKey).isString())
        return std::nullopt;
    if (root.contains(MemoriesKey)) {
        if (!root.value(MemoriesKey).isArray())
            return std::nullopt;
        for (const QJsonValue &v : root.value(MemoriesKey).toArray()) {
            if (!v.isObject())
                return std::nullopt;
        }
    }
    const QString modelText = root.value(ModelKey).toString();
    Model model = Model::None;
    if (modelText == modelName(Model::K3))
        model = Model::K3;
    else if (modelText == modelName(Model::KX3))
        model = Model::KX3;
    else if (!modelText.isEmpty())
        return std::nullopt;
    RadioKnownState state;
    if (model == Model::None)
        return state;
    state.m_model = model;
    const QJsonArray memories = root.value(MemoriesKey).toArray();
    for (const QJsonValue &v : memories) {
        const QJsonObject m = v.toObject();
        const QString bankName = m.value(BankKey).toString();
        if (bankName != BandsName && bankName != GroupsName)
            continue;
        const BankKind bank = bankName == BandsName ? BankKind::Bands : BankKind::Groups;
        const int list = m.value(ListKey).toInt(-1);
        const int slot = m.value(SlotKey).toInt(-1);
        const QDateTime learned =
            QDateTime::fromString(m.value(LearnedKey).toString(), Qt::ISODateWithMs);
        const double a = m.value(AKey).toDouble(-1);
        const double b = m.value(BKey).toDouble(-1);
        const qint64 modeA = m.value(ModeAKey).toInteger(-2);
        const qint64 modeB = m.value(ModeBKey).toInteger(-2);
        if (!inShape(bank, list, slot) || !learned.isValid() || !frequencyInRange(a) ||
            !frequencyInRange(b) || !modeInRange(modeA) || !modeInRange(modeB) ||
            !m.value(SplitKey).isBool())
            continue;
        MemoryDataSet radio;
        radio.setFrequencyA(a);
        radio.setFrequencyB(b);
        radio.setModeA(modeA);
        radio.setModeB(modeB);
        radio.setSplit(m.value(SplitKey).toBool());
        state.learn(model, bank, list, slot, radio, learned);
    }
    return state;
}

bool RadioKnownState::operator==(const RadioKnownState &o) const
{
    if (m_model != o.m_model || m_entries.size() != o.m_entries.size())
        return false;
    for (const auto &[key, entry] : m_entries) {
        const auto it = o.m_entries.find(key);
        if (it == o.m_entries.end() || it->second.radio != entry.radio ||
            it->second.learned != entry.learned)
            return false;
    }
    return true;
}
