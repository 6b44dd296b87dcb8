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

QString Translations::install(QCoreApplication *app, const QLocale &locale,
                              const QStringList &folders)
{
    QString found;
    for (const QString &folder : folders) {
        auto *own = new QTranslator(app);
        if (own->load(locale, QStringLiteral("memdeck"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(own);
            found = own->filePath();
            break;
        }
        delete own;
    }
    // Qt's own texts only beside a translation of ours: an English window
    // with German standard buttons would be worse than all English.
    if (found.isEmpty())
        return found;
    auto *qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return found;
}
