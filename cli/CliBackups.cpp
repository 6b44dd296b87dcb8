// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliBackups.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QRegularExpression &backupName()
{
    static const QRegularExpression re(
        QStringLiteral("^(K3|KX3)-(\\d{8}T\\d{6}Z)(?:-(\\d+))?\\.(csv|kx3|kx2)$"));
    return re;
}

} // namespace

namespace CliBackups {

QString freshName(const QString &dir, const QString &model, const QDateTime &when,
                  const QStringList &extensions)
{
    const QString stem = QStringLiteral("%1-%2").arg(
        model, when.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
    QString name = stem;
    for (int n = 2;; ++n) {
        const bool taken = std::any_of(extensions.begin(), extensions.end(), [&](const QString &e) {
            return QFileInfo::exists(QDir(dir).filePath(name + QLatin1Char('.') + e));
        });
        if (!taken)
            return name;
        name = QStringLiteral("%1-%2").arg(stem).arg(n);
    }
}

QStringList keepNewest(const QString &dir, int keep)
{
    // Newest first: by time, then by the number of a second one in that second.
    struct Backup
    {
        QString key;
        QStringList files;
    };
    QList<Backup> found;
    const QStringList names = QDir(dir).entryList(QDir::Files);
    for (const QString &file : names) {
        const QRegularExpressionMatch m = backupName().match(file);
        if (!m.hasMatch())
            continue;
        const QString key =
            m.captured(2) +
            QStringLiteral("-%1").arg(m.captured(3).toInt(), 6, 10, QLatin1Char('0')) +
            m.captured(1);
        auto it =
            std::find_if(found.begin(), found.end(), [&](const Backup &b) { return b.key == key; });
        if (it == found.end())
            found.append({key, {file}});
        else
            it->files << file;
    }
    std::sort(found.begin(), found.end(),
              [](const Backup &a, const Backup &b) { return a.key > b.key; });
    QStringList removed;
    for (qsizetype i = keep; i < found.size(); ++i)
        for (const QString &file : std::as_const(found[i].files))
            if (QFile::remove(QDir(dir).filePath(file)))
                removed << QDir(dir).filePath(file);
    return removed;
}

} // namespace CliBackups
