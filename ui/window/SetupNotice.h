// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QMessageBox;
class QPushButton;
class QWidget;

// The reminder of the two K3 settings this program relies on. The start-up
// form offers "Don't show again"; the help form only "Okay". Its texts are
// the same in every language: the CONFIG lines name the radio's own menu
// entries, and the owner's guides quote the notice as it stands.
namespace SetupNotice {

QString message();         // "For the K3 make the following settings:"
QString informativeText(); // the two CONFIG lines

struct Box
{
    QMessageBox *box = nullptr;
    QPushButton *okay = nullptr;
    QPushButton *dontShowAgain = nullptr; // null in the help form
};

// A window-modal warning box over `parent`, deleted when closed. Not shown yet.
Box create(QWidget *parent, bool withDontShowAgain);

} // namespace SetupNotice
