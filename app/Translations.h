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

// The file of memdeck's catalogue for `locale` (its languages in order,
// "de_AT" falling back to "de"), first found in `folders`; empty for English
// or a language without a catalogue.
QString find(const QLocale &locale, const QStringList &folders);

// Installs into `app` the catalogue find() gives and, beside it, Qt's own for
// the same locale. Returns the file of memdeck's catalogue, or nothing when
// the window stays English.
QString install(QCoreApplication *app, const QLocale &locale = QLocale(),
                const QStringList &folders = defaultFolders());

} // namespace Translations
