// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/MemoryBank.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

// A folder of backups of both banks. Each backup is a pair of memory files
// sharing one timestamped name: a "kx3" file of the band bank and a "kx2"
// file of the general-purpose bank (groups 0 to 9, as that file holds).
// Files the folder did not write, or cannot read back, are left alone and
// not listed.
class BackupFolder
{
public:
    static constexpr int KeptCount = 50;

    struct Entry
    {
        QDateTime taken; // UTC, to the millisecond
        QString bandFile;
        QString channelFile;
        int bandMemories = 0; // band memories with a frequency, of 44
        int channels = 0;     // general-purpose channels with a frequency, of 100
    };

    explicit BackupFolder(const QString &dir);

    // The application's data folder + "/backups".
    static QString defaultDir();

    QString dir() const { return m_dir; }

    // Saves both banks as a new backup unless the newest backup already
    // holds exactly these memories, then keeps only the newest KeptCount.
    // Returns what went wrong, or an empty text on success. A failure leaves
    // no half backup behind.
    QString save(const MemoryBank &bands, const MemoryBank &groups);

    // Every readable backup, newest first.
    QList<Entry> list() const;

    // The number lists of a backup's two files, ready for MemoryFile::apply
    // (AllBand and AllGp kinds). False with a reason when either cannot be
    // read any more, and in `failedFile` (if given) the file that could not.
    static bool read(const Entry &entry, QVariantList *bandNumbers, QVariantList *channelNumbers,
                     QString *error, QString *failedFile = nullptr);

private:
    struct Found;
    QList<Found> scan(bool decode) const;

    QString m_dir;
};
