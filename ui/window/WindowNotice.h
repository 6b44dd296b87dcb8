// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace WindowNotice {

// Opens a window-modal warning over `parent` with `title` and `details`
// when the notices before it are answered (NoticeQueue), deleted when closed; `objectName` lets
// tests and screen readers find it.
QMessageBox *open(QWidget *parent, const QString &objectName, const QString &title,
                  const QString &details);

// Longer than this, a notice's text shows its start and keeps the whole in
// the box's details (a caller adding details of its own appends them).
constexpr qsizetype LeadLength = 500;
// `text` as the notice shows it.
QString lead(const QString &text);

} // namespace WindowNotice
