// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

// One value of a property list. Dictionaries keep their keys in order, so a
// written file is reproducible; keys are compared exactly.
class PlistValue
{
public:
    enum class Type
    {
        Null,
        Bool,
        Integer,
        Real,
        Date,
        Data,
        String,
        Uid,
        Array,
        Dict
    };

    PlistValue() = default;

    static PlistValue null() { return PlistValue(); }
    static PlistValue boolean(bool v);
    static PlistValue integer(qint64 v);
    static PlistValue real(double v);
    // Seconds since 2001-01-01 00:00:00 UTC, as the format stores it.
    static PlistValue date(double secondsSince2001);
    static PlistValue data(const QByteArray &v);
    static PlistValue string(const QString &v);
    static PlistValue uid(quint64 v);
    static PlistValue array();
    static PlistValue dict();

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }
    bool isBool() const { return m_type == Type::Bool; }
    bool isInteger() const { return m_type == Type::Integer; }
    bool isString() const { return m_type == Type::String; }
    bool isUid() const { return m_type == Type::Uid; }
    bool isArray() const { return m_type == Type::Array; }
    bool isDict() const { return m_type == Type::Dict; }

    // Each reads its own kind; a value of another kind gives the zero value.
    bool toBool() const { return m_type == Type::Bool && m_int != 0; }
    qint64 toInteger() const { return m_type == Type::Integer ? m_int : 0; }
    double toReal() const { return m_type == Type::Real || m_type == Type::Date ? m_real : 0.0; }
    quint64 toUid() const { return m_type == Type::Uid ? static_cast<quint64>(m_int) : 0; }
    QString toString() const { return m_type == Type::String ? m_string : QString(); }
    QByteArray toData() const { return m_type == Type::Data ? m_data : QByteArray(); }

    // Array elements, or dictionary values (parallel to keys()).
    const std::vector<PlistValue> &items() const { return m_items; }
    const std::vector<QString> &keys() const { return m_keys; }
    int count() const { return static_cast<int>(m_items.size()); }

    void append(PlistValue v);                     // arrays
    void insert(const QString &key, PlistValue v); // dicts: replaces an existing key
    // Dicts: adds without looking for the key; for readers that check repeats
    // themselves, since insert() is linear in the dictionary's size.
    void appendEntry(const QString &key, PlistValue v);
    // nullptr when the key is missing or this is not a dictionary.
    const PlistValue *value(const QString &key) const;

    // Same type and value; reals compare by bit pattern so NaN equals itself.
    bool operator==(const PlistValue &other) const;
    bool operator!=(const PlistValue &other) const { return !(*this == other); }

    // A short name of the type for messages ("integer", "dictionary").
    static QString typeName(Type type);

private:
    explicit PlistValue(Type t) : m_type(t) {}

    Type m_type = Type::Null;
    qint64 m_int = 0; // bool, integer and UID bits
    double m_real = 0.0;
    QString m_string;
    QByteArray m_data;
    std::vector<QString> m_keys;
    std::vector<PlistValue> m_items;
};
