// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The key lines of an INI settings file as they stand in the file, read
// without QSettings. A value cut short inside its quotes makes QSettings take
// the lines after it for part of that value, so keys go missing without any
// error; comparing these keys with what QSettings read finds them.
class SettingsFileLines
{
public:
    // Reads `path`; a file that is missing, not a regular file or too large
    // gives no lines.
    explicit SettingsFileLines(const QString &path);

    // Keys that start a line, in file order, named as QSettings names them
    // ("key" in [General], "Section/key" elsewhere). Only plain keys
    // (letters, digits, '.', '_', '-') are listed; memdeck writes no others.
    QStringList keys() const;
    // The text after '=' on the key's first line, as written in the file.
    QByteArray rawValue(const QString &key) const;
    // What QSettings reads from the key's line when it stands alone, so that
    // a damaged line before it no longer matters; invalid when even that
    // line cannot be read.
    QVariant valueOfLine(const QString &key) const;

private:
    struct Line
    {
        QString section; // as written, empty for [General]
        QString name;    // as written
        QString key;     // as QSettings names it
        QByteArray raw;
    };
    const Line *find(const QString &key) const;

    QList<Line> m_lines;
};
