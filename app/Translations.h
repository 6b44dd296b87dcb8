// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The window's language: memdeck's own catalogue and Qt's (standard buttons,
// file dialogs, context menus) for the user's locale, when there is one.
namespace Translations {

// Where memdeck's catalogues lie: beside the program when it runs from the
// build, ../share/memdeck/translations from the program's folder when installed.
QStringList defaultFolders();

// Installs into `app` the catalogues for `locale` (its languages in order,
// "de_DE" falling back to "de") found first in `folders`, and Qt's own.
// Returns the file of memdeck's catalogue, or nothing when English is shown.
QString install(QCoreApplication *app, const QLocale &locale = QLocale(),
                const QStringList &folders = defaultFolders());

} // namespace Translations
