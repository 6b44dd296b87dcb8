// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/RecentFiles.h"

#include "memory/store/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct KindName
{
    RecentFiles::Kind kind;
    const char *key;
};
constexpr KindName kindNames[] = {
    {RecentFiles::Kind::MemoryFile, "memory"},      {RecentFiles::Kind::Csv, "csv"},
    {RecentFiles::Kind::CsvGroup, "csv-group"},     {RecentFiles::Kind::Chirp, "chirp"},
    {RecentFiles::Kind::ChirpGroup, "chirp-group"},
};

} // namespace

QString RecentFiles::encode(const Entry &entry)
{
    for (const KindName &k : kindNames) {
        if (k.kind == entry.kind)
            return QLatin1String(k.key) + QLatin1Char(':') + entry.path;
    }
    return {};
}

std::optional<RecentFiles::Entry> RecentFiles::decode(const QString &text)
{
    // The path is everything after the first colon; a kind has none.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0 || colon + 1 >= text.size())
        return std::nullopt;
    const QString key = text.left(colon);
    for (const KindName &k : kindNames) {
        if (key == QLatin1String(k.key))
            return Entry{k.kind, text.mid(colon + 1)};
    }
    return std::nullopt;
}

RecentFiles::RecentFiles(QWidget *window, Settings &settings, QObject *parent)
    : QObject(parent), m_window(window), m_settings(settings)
{
}

QList<RecentFiles::Entry> RecentFiles::entries() const
{
    QList<Entry> list;
    const QStringList stored = m_settings.recentFiles();
    for (const QString &text : stored) {
        if (const auto entry = decode(text); entry && list.size() < MaxEntries)
            list.append(*entry);
    }
    return list;
}

void RecentFiles::store(const QList<Entry> &entries)
{
    QStringList texts;
    for (const Entry &e : entries)
        texts.append(encode(e));
    m_settings.setRecentFiles(texts);
    rebuild();
}

void RecentFiles::add(Kind kind, const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QList<Entry> list = entries();
    list.removeIf([&absolute](const Entry &e) { return e.path == absolute; });
    list.prepend({kind, absolute});
    while (list.size() > MaxEntries)
        list.removeLast();
    store(list);
}

void RecentFiles::remove(const QString &path)
{
    QList<Entry> list = entries();
    list.removeIf([&path](const Entry &e) { return e.path == path; });
    store(list);
}

void RecentFiles::clear()
{
    store({});
}

void RecentFiles::addTo(QMenu *menu, QAction *before)
{
    m_menu = new QMenu(tr("Open Recen&t"), menu);
    m_menu->setObjectName(QStringLiteral("menuOpenRecent"));
    menu->insertMenu(before, m_menu);
    menu->insertSeparator(before);
    // A file may have gone since the menu was last built.
    connect(m_menu, &QMenu::aboutToShow, this, &RecentFiles::rebuild);
    rebuild();
}

void RecentFiles::rebuild()
{
    if (!m_menu)
        return;
    m_menu->clear();
    const QList<Entry> list = entries();
    if (list.isEmpty()) {
        QAction *none = m_menu->addAction(tr("&No Recent Files"));
        none->setEnabled(false);
        return;
    }
    for (int i = 0; i < list.size(); ++i) {
        const Entry &e = list.at(i);
        const QFileInfo file(e.path);
        const QString name = file.fileName().replace(QLatin1Char('&'), QLatin1String("&&"));
        QString what;
        switch (e.kind) {
        case Kind::MemoryFile:
            what = tr("memory file");
            break;
        case Kind::Csv:
            what = tr("CSV, both banks");
            break;
        case Kind::CsvGroup:
            what = tr("CSV, into the group shown");
            break;
        case Kind::Chirp:
            what = tr("CHIRP CSV, all channels");
            break;
        case Kind::ChirpGroup:
            what = tr("CHIRP CSV, into the group shown");
            break;
        }
        // Mnemonics 1 to 9, then 0 for the tenth.
        QString text = tr("&%1 %2 (%3)").arg((i + 1) % 10).arg(name, what);
        if (!file.isFile())
            text = tr("&%1 %2 (missing)").arg((i + 1) % 10).arg(name);
        QAction *item = m_menu->addAction(text, this, [this, i] { choose(i); });
        item->setObjectName(QStringLiteral("actionRecentFile%1").arg(i));
        item->setStatusTip(QDir::toNativeSeparators(e.path));
        item->setToolTip(QDir::toNativeSeparators(e.path));
    }
    m_menu->addSeparator();
    QAction *clearList = m_menu->addAction(tr("&Clear List"), this, &RecentFiles::clear);
    clearList->setObjectName(QStringLiteral("actionClearRecentFiles"));
}

void RecentFiles::choose(int index)
{
    const QList<Entry> list = entries();
    if (index < 0 || index >= list.size())
        return;
    const Entry entry = list.at(index);
    if (!QFileInfo(entry.path).isFile()) {
        askToRemove(entry);
        return;
    }
    emit openRequested(entry);
}

void RecentFiles::askToRemove(const Entry &entry)
{
    auto *box =
        new QMessageBox(QMessageBox::Warning, tr("File Not Found"),
                        tr("“%1” is no longer there.").arg(QFileInfo(entry.path).fileName()),
                        QMessageBox::NoButton, m_window);
    box->setObjectName(QStringLiteral("recentFileMissing"));
    box->setInformativeText(tr("It was at %1. It may have been moved, renamed or deleted, or "
                               "its drive may not be mounted.")
                                .arg(QDir::toNativeSeparators(entry.path)));
    QPushButton *removeButton = box->addButton(tr("&Remove from List"), QMessageBox::AcceptRole);
    removeButton->setObjectName(QStringLiteral("buttonRemoveRecent"));
    QPushButton *keep = box->addButton(tr("&Keep"), QMessageBox::RejectRole);
    keep->setObjectName(QStringLiteral("buttonKeepRecent"));
    box->setDefaultButton(removeButton);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::buttonClicked, this, [this, box, removeButton, entry](auto *b) {
        if (b == removeButton) {
            remove(entry.path);
            emit message(
                tr("Removed %1 from the recent files.").arg(QFileInfo(entry.path).fileName()));
        }
        box->close();
    });
    box->open();
}
