// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/SettingsFileLines.h"

#include "memory/store/RegularFile.h"
#include "memory/store/SettingsFileGuard.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

// No larger file is ever opened as the settings.
constexpr qint64 maxSettingsBytes = SettingsFileGuard::fileBudget;

// Checked by hand: this runs at every start, and a regular expression would
// load and compile the pattern engine before the window can show.
bool isPlainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool plain = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                           (u >= '0' && u <= '9') || u == '.' || u == '_' || u == '-';
        if (!plain)
            return false;
    }
    return true;
}

} // namespace

SettingsFileLines::SettingsFileLines(const QString &path)
{
    QByteArray data;
    if (!readRegularFile(path, maxSettingsBytes, &data, nullptr))
        return;
    QString section;
    bool plainSection = true;
    for (QByteArray line : data.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            section = QString::fromUtf8(line.mid(1, end < 0 ? -1 : end - 1)).trimmed();
            plainSection = end > 0 && isPlainName(section);
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0 || !plainSection)
            continue;
        const QString name = QString::fromUtf8(line.left(eq)).trimmed();
        if (!isPlainName(name))
            continue;
        const QString key = section.isEmpty() ? name : section + QLatin1Char('/') + name;
        if (!find(key))
            m_lines.append({section, name, key, line.mid(eq + 1).trimmed()});
    }
}

QStringList SettingsFileLines::keys() const
{
    QStringList keys;
    for (const Line &line : m_lines)
        keys << line.key;
    return keys;
}

QByteArray SettingsFileLines::rawValue(const QString &key) const
{
    const Line *line = find(key);
    return line ? line->raw : QByteArray();
}

QVariant SettingsFileLines::valueOfLine(const QString &key) const
{
    const Line *line = find(key);
    QTemporaryDir dir;
    if (!line || !dir.isValid())
        return QVariant();
    // QSettings' own reading of the line, so that its escapes mean exactly
    // what they meant when it wrote them.
    const QString path = dir.filePath(QStringLiteral("line.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QVariant();
        const QString section = line->section.isEmpty() ? QStringLiteral("General") : line->section;
        file.write("[" + section.toUtf8() + "]\n" + line->name.toUtf8() + "=" + line->raw + "\n");
    }
    QSettings alone(path, QSettings::IniFormat);
    if (alone.status() != QSettings::NoError)
        return QVariant();
    return alone.value(key);
}

const SettingsFileLines::Line *SettingsFileLines::find(const QString &key) const
{
    for (const Line &line : m_lines) {
        if (line.key == key)
            return &line;
    }
    return nullptr;
}
