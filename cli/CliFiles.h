// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The files memdeck-cli reads and writes, through the same readers,
// writers and value checks as the window's imports and exports.
class CliFiles
{
    Q_DECLARE_TR_FUNCTIONS(CliFiles)
public:
    enum class Format
    {
        Unknown,
        Memdeck, // memdeck CSV: both banks, names
        Chirp,   // CHIRP CSV: channels of groups 0..9, names
        Kx1,     // one memory group
        Kx2,     // groups 0..9
        Kx3,     // the band memories
    };

    // What a file holds: the banks start empty; `bands` and the groups
    // first..last are what it covers.
    struct Content
    {
        Format format = Format::Unknown;
        MemoryBank bands = MemoryBank::emptyBandBank();
        MemoryBank groups = MemoryBank::emptyGpBank();
        bool hasBands = false;
        int firstGroup = 0;
        int lastGroup = -1; // none when below firstGroup
        QString notes;      // what the reader left out, as the window tells it

        bool hasGroups() const { return lastGroup >= firstGroup; }
        int bandCount() const;    // band memories with a frequency
        int channelCount() const; // channels with a frequency in the groups covered
    };

    // "memdeck", "chirp", "kx1", "kx2", "kx3"; Unknown for anything else.
    static Format formatNamed(const QString &name);
    static QString name(Format format);
    // From the extension: .kx1/.kx2/.kx3; .csv reads the header to tell
    // memdeck's from CHIRP's (Unknown when it cannot be read).
    static Format formatOf(const QString &path);
    // From the content alone: a memory file of each kind, or a CSV header.
    static Format formatOfContent(const QString &path);

    // Reads the file whole; false with the window's words in `error` and
    // whether the content is refused (`refused`, else unreadable or
    // unknown). `group` places a kx1 file (group 0 without one).
    static bool read(const QString &path, Format format, int group, Content *content,
                     QString *error, bool *refused);
    // Writes what `content` holds in `format` atomically. `group` picks the
    // group a kx1 file takes. False with the reason when the format keeps
    // nothing of the content or the file cannot be written.
    static bool write(const QString &path, Format format, const Content &content, int group,
                      QString *error);
};
