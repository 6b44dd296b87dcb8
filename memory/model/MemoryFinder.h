// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"

#include <QList>
#include <QString>

// Finding memories by what the user types: a frequency, a mode or a name.
//
// A frequency is a number with the tables' decimal mark, in kHz or MHz: a
// unit may follow ("14.074 MHz", "7074 kHz"); without one, a number below
// 1000 is MHz. It finds VFO A or B frequencies that begin with the digits
// typed: "14.07" finds 14070.000 up to, not including, 14080.000 kHz. A
// mode name ("USB", "cw") finds memories with that mode on either VFO. Any
// text finds the memories whose name contains it, in any case.
class MemoryFinder
{
public:
    struct Hit
    {
        BankKind bank = BankKind::Bands;
        int list = 0;
        int slot = 0;
        // The field that matched first: "frequencyA", "frequencyB",
        // "modeA", "modeB" or "name" (the tables' column ids).
        QString field;
        // The same memory, whichever field matched.
        bool operator==(const Hit &o) const
        {
            return bank == o.bank && list == o.list && slot == o.slot;
        }
    };

    MemoryFinder(const QString &text, QChar decimalPoint);

    bool isEmpty() const { return m_text.isEmpty(); }
    bool matches(const MemoryDataSet &record) const { return !matchedField(record).isEmpty(); }
    // The field that matches, as Hit::field; empty when none does.
    QString matchedField(const MemoryDataSet &record) const;
    // Every memory with a table that matches, in the tables' order: the
    // band memories by band, then channels 00 to 99.
    QList<Hit> findAll(const MemoryBank &bands, const MemoryBank &groups) const;

private:
    QString m_text;
    bool m_isFrequency = false;
    double m_fromKHz = 0.0; // the range a typed frequency stands for
    double m_toKHz = 0.0;
    qint64 m_mode = -1;
};
