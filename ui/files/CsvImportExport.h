// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"
#include "memory/text/CsvFileDecoding.h"

#include <QObject>
#include <functional>
#include <optional>

class FilePanels;
class QAction;
class QTabWidget;
class QWidget;

// CSV import and export in the window: the File menu's items for memdeck's
// own CSV of both banks or one memory group, and CHIRP's CSV of the channels
// or one group. It chooses the file, reads or writes it whole and tells the
// user what went wrong; it never changes a bank: an import is handed back as
// the changes it makes, for the window to apply as one undo step.
class CsvImportExport : public QObject
{
    Q_OBJECT
public:
    enum class Format
    {
        Memdeck,
        Chirp,
    };

    struct Actions
    {
        QAction *importCsv = nullptr;
        QAction *importCsvGroup = nullptr;
        QAction *importChirp = nullptr;
        QAction *importChirpGroup = nullptr;
        QAction *exportCsv = nullptr;
        QAction *exportCsvGroup = nullptr;
        QAction *exportChirp = nullptr;
        QAction *exportChirpGroup = nullptr;
    };

    // The biggest CSV taken in: far above any real one (CHIRP files of a
    // thousand memories are some 150 kB), small enough to refuse a wrong
    // choice quickly.
    static constexpr qint64 MaxFileBytes = CsvFileDecoding::MaxFileBytes;

    CsvImportExport(QWidget *window, FilePanels &panels, std::function<void()> beep,
                    const MemoryBank &bands, const MemoryBank &groups, QObject *parent = nullptr);
    // Connects the items; `groupTabs` tells which group is shown.
    void connectTo(const Actions &actions, QTabWidget *groupTabs);

    // Exports the banks as they are now; `group` -1 for both banks (memdeck)
    // or all channels (CHIRP), else that memory group only.
    void exportFile(Format format, int group);
    // Offers the changes the chosen file makes through importReady; nothing
    // when the user cancelled or the file is refused (the user has been told
    // why, and no record has changed). `group` as for exportFile: -1 takes
    // the memories the file names, a group takes the channels of one group
    // into that group.
    void importFile(Format format, int group);
    // The same with the file given (File → Open Recent); `group` -2: the
    // group shown.
    void importFromFile(Format format, int group, const QString &path);

signals:
    // A file was read whole and can be taken in: its changes, their undo
    // step's name and a line for the status bar once they are applied.
    void importReady(const RecordChanges &changes, const QString &title, const QString &summary);
    // A line for the status bar.
    void message(const QString &text);
    // A file was written, or read and offered (`group` -1 for the whole
    // banks or all channels, else a group's): for File → Open Recent.
    void fileUsed(Format format, int group, const QString &path);

private:
    // What an import would do.
    struct Imported
    {
        RecordChanges changes;
        QString fileName;
        QString summary; // "Imported 12 memories from nets.csv"
    };

    int groupShown() const;
    QString chooseFile(Format format, bool save);
    std::optional<Imported> readFile(Format format, const QString &path, int group);
    void showFileProblem(const QString &title, const QString &path, const QString &reason);

    QWidget *m_window;
    FilePanels &m_panels;
    std::function<void()> m_beep;
    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    QTabWidget *m_groupTabs = nullptr;
};
