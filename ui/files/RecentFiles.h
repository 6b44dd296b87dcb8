// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QMenu;
class QWidget;
class Settings;

// File → Open Recent: the last ten memory and CSV files imported or
// exported, newest first, kept in the settings. Each opens the import it
// came from: a memory file as a file given to memdeck (with its question,
// and the group asked for a group file), a CSV file as its File-menu import
// (a group's into the group shown). A file no longer there is shown as
// missing; choosing it offers to remove it from the list.
class RecentFiles : public QObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        MemoryFile, // kx1, kx2, kx3
        Csv,        // memdeck's CSV of both banks
        CsvGroup,   // memdeck's CSV of one group
        Chirp,      // CHIRP's CSV of all channels
        ChirpGroup, // CHIRP's CSV of one group
    };
    struct Entry
    {
        Kind kind = Kind::MemoryFile;
        QString path;
        bool operator==(const Entry &o) const { return kind == o.kind && path == o.path; }
    };
    static constexpr int MaxEntries = 10;

    // "kind:path" in the settings; nothing for an entry memdeck did not write.
    static QString encode(const Entry &entry);
    static std::optional<Entry> decode(const QString &text);

    RecentFiles(QWidget *window, Settings &settings, QObject *parent = nullptr);

    QList<Entry> entries() const;
    // To the front; the same file further down goes.
    void add(Kind kind, const QString &path);
    void remove(const QString &path);
    void clear();

    // The submenu, into `menu` before `before`.
    void addTo(QMenu *menu, QAction *before);
    QMenu *menu() const { return m_menu; }
    // The item for an entry, by its place in the list; chosen as the user
    // would.
    void choose(int index);

signals:
    // Open this file as the import it came from.
    void openRequested(const RecentFiles::Entry &entry);
    void message(const QString &text);

private:
    void store(const QList<Entry> &entries);
    void rebuild();
    void askToRemove(const Entry &entry);

    QWidget *m_window;
    Settings &m_settings;
    QMenu *m_menu = nullptr;
};
