// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/MemoryBank.h"
#include "memory/RecordChange.h"

#include <QObject>
#include <functional>
#include <optional>

class FilePanels;
class QWidget;

// The CSV side of the window's file actions: memdeck's own CSV of both
// banks or one memory group, and CHIRP's CSV of the channels or one group.
// It chooses the file, reads or writes it whole and tells the user what went
// wrong; it never changes a bank: an import gives the changes the file makes,
// which the window applies as one change.
class CsvFileActions : public QObject
{
    Q_OBJECT
public:
    enum class Format
    {
        Memdeck,
        Chirp,
    };

    // What an import would do, for the window to apply as one change.
    struct Imported
    {
        RecordChanges changes;
        QString fileName;
        QString summary; // "Imported 12 memories from nets.csv"
    };

    // The biggest CSV taken in: far above any real one (CHIRP files of a
    // thousand memories are some 150 kB), small enough to refuse a wrong
    // choice quickly.
    static constexpr qint64 MaxFileBytes = 4 << 20;

    CsvFileActions(QWidget *window, FilePanels &panels, std::function<void()> beep,
                   QObject *parent = nullptr);

    // Exports the banks as they are now; `group` -1 for both banks (memdeck)
    // or all channels (CHIRP), else that memory group only.
    void exportFile(Format format, const MemoryBank &bands, const MemoryBank &groups, int group);
    // The changes the chosen file makes; nothing when the user cancelled or
    // the file is refused (the user has been told why, and no record has
    // changed). `group` as for exportFile: -1 takes the memories the file
    // names, a group takes the channels of one group into that group.
    std::optional<Imported> importFile(Format format, const MemoryBank &bands,
                                       const MemoryBank &groups, int group);
    // The same for a file already chosen.
    std::optional<Imported> readFile(Format format, const QString &path, const MemoryBank &bands,
                                     const MemoryBank &groups, int group);

signals:
    // A line for the status bar.
    void message(const QString &text);

private:
    QString chooseFile(Format format, bool save);
    void showFileProblem(const QString &title, const QString &path, const QString &reason);

    QWidget *m_window;
    FilePanels &m_panels;
    std::function<void()> m_beep;
};
