// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QStringList Translations::defaultFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.filePath(QStringLiteral("translations")),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/memdeck/translations")))};
}

QString Translations::find(const QLocale &locale, const QStringList &folders)
{
    for (const QString &folder : folders) {
        QTranslator probe;
        if (probe.load(locale, QStringLiteral("memdeck"), QStringLiteral("_"), folder))
            return probe.filePath();
    }
    return QString();
}

QString Translations::install(QCoreApplication *app, const QLocale &locale,
                              const QStringList &folders)
{
    const QString found = find(locale, folders);
    // Qt's own texts only beside a translation of ours: an English window
    // with German standard buttons would be worse than all English.
    if (found.isEmpty())
        return found;
    auto *own = new QTranslator(app);
    if (!own->load(found)) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    auto *qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return found;
}
