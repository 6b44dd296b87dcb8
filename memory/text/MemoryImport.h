// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The records an imported file sets, checked whole and not yet applied:
// the caller applies it (as one undoable change) or drops it.
class MemoryImport
{
public:
    struct Entry
    {
        BankKind bank;
        int list; // band index or group index
        int slot;
        MemoryDataSet values; // the five value fields, and the name
        bool hasName = false; // the file has names: values.name() replaces the record's
    };

    // Something the file holds that a memory has no place for.
    struct LeftOut
    {
        QString what;    // "names", "tones", ...
        QList<int> rows; // the file's lines that had it
    };

    QList<Entry> entries;
    int skippedRows = 0; // rows read but left out on purpose (CHIRP's empty rows)
    QList<LeftOut> leftOut;
    // What was taken, but not as the file wrote it ("NFM taken as FM"), in
    // the same form.
    QList<LeftOut> adjusted;

    // "12 names, 3 tones"; empty when nothing was left out.
    QString leftOutSummary() const;
    // One line per kind with its rows, for the details of a notice.
    QString leftOutDetails() const;
    // The entries the frequency policy asks about, one line each
    // ("channel 12: 145500.000 kHz is in the 2 m band: ...").
    QStringList questions() const;
    // How many entries have a frequency that only a transverter band holds
    // but that would lie in an amateur band 1000 times smaller.
    int thousandfoldCount() const;
    // "2 NFM taken as FM, 1 memdeck comment not used"; empty when none.
    QString adjustedSummary() const;
    QString adjustedDetails() const;
    // Adds `row` under `what` in `list`, keeping the order of first sight.
    static void note(QList<LeftOut> &list, const QString &what, int row);

    bool touches(BankKind bank) const;
    // For an import into one memory group: every entry must be a channel,
    // all of one group, which then go into the same slots of `group`.
    // False with a reason (and nothing changed) otherwise.
    bool moveToGroup(int group, QString *reason);
    // Assigns frequencies, modes and split of every entry, and its name
    // where the file has names; idNumber and all records without an entry
    // stay as they are.
    void applyTo(MemoryBank &bands, MemoryBank &groups) const;
    // The same as changes to the records as they are now (idNumber kept),
    // for the window's one undoable path.
    RecordChanges changes(const MemoryBank &bands, const MemoryBank &groups) const;

    // What a whole-file import `read` made of `data`, moved into `group` as
    // moveToGroup does; false with the problem otherwise.
    template <typename Problem, typename Read>
    static bool readIntoGroup(Read read, const QByteArray &data, int group, MemoryImport *result,
                              Problem *problem)
    {
        MemoryImport out;
        if (!read(data, &out, problem))
            return false;
        Problem p;
        if (!out.moveToGroup(group, &p.reason)) {
            *problem = p;
            return false;
        }
        *result = out;
        return true;
    }
};
