// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// One radio memory: the two VFOs' frequency and mode, and split.
// Frequencies are kHz; a frequency below 1 kHz means "no frequency" and a
// mode index below 0 means "no mode".
class MemoryDataSet
{
public:
    MemoryDataSet() = default;

    qint64 idNumber() const { return m_idNumber; }
    void setIdNumber(qint64 v) { m_idNumber = v; }
    double frequencyA() const { return m_frequencyA; }
    void setFrequencyA(double v) { m_frequencyA = v; }
    double frequencyB() const { return m_frequencyB; }
    void setFrequencyB(double v) { m_frequencyB = v; }
    qint64 modeA() const { return m_modeA; }
    void setModeA(qint64 v) { m_modeA = v; }
    qint64 modeB() const { return m_modeB; }
    void setModeB(qint64 v) { m_modeB = v; }
    bool split() const { return m_split; }
    void setSplit(bool v) { m_split = v; }
    // The two button columns resolve to these; they never hold data.
    QVariant writeTrx() const { return m_writeTrx; }
    QVariant readVfo() const { return m_readVfo; }
    // The owner's label for the memory. It lives on the computer only: the
    // radio has no command for it, and the stored-bank archives and memory
    // files carry none (it is not among fieldNames()).
    QString name() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    // The five values a radio memory holds (both frequencies and modes, and
    // split) taken from `from`; the id and the name stay this record's own.
    void setRadioValues(const MemoryDataSet &from);

    // The eight field names, in declaration order.
    static const QStringList &fieldNames();

    // Field access by name (exact, case-sensitive). Numbers come back in the
    // field's own kind (qlonglong, double, bool); the two reference fields
    // read as an invalid QVariant. "name" reads and sets the label as text.
    // An unknown name reads as invalid.
    QVariant valueForKey(const QString &name) const;
    // Converts the value to the field's kind. Returns false for an unknown
    // name or a value that does not convert; the record is then unchanged.
    bool setValueForKey(const QString &name, const QVariant &value);

    // frequencyA of at least 1.0 kHz and modeA 0 or more.
    bool isStorable() const;
    // Frequencies 0, modes -1, split off; idNumber untouched.
    void setEmptyForm();

    // Compares the six number fields and the name (the reference fields
    // carry no data).
    bool operator==(const MemoryDataSet &other) const;
    bool operator!=(const MemoryDataSet &other) const { return !(*this == other); }

private:
    qint64 m_idNumber = 0;
    double m_frequencyA = 0.0;
    double m_frequencyB = 0.0;
    qint64 m_modeA = 0;
    qint64 m_modeB = 0;
    bool m_split = false;
    QVariant m_writeTrx;
    QVariant m_readVfo;
    QString m_name;
};
