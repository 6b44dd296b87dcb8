// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/SetupNotice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace SetupNotice {

QString message()
{
    return QStringLiteral("For the K3 make the following settings:");
}

QString informativeText()
{
    return QStringLiteral("CONFIG: 'VFO IND' set to 'NO'\nCONFIG: 'SPLT SV' set to 'YES'");
}

Box create(QWidget *parent, bool withDontShowAgain)
{
    Box b;
    b.box = new QMessageBox(parent);
    b.box->setObjectName(withDontShowAgain ? QStringLiteral("setupNotice")
                                           : QStringLiteral("helpNotice"));
    b.box->setAttribute(Qt::WA_DeleteOnClose);
    b.box->setWindowModality(Qt::WindowModal);
    b.box->setIcon(QMessageBox::Warning);
    b.box->setWindowTitle(QCoreApplication::applicationName());
    b.box->setText(message());
    b.box->setInformativeText(informativeText());
    b.okay = b.box->addButton(QStringLiteral("Okay"), QMessageBox::AcceptRole);
    b.okay->setAccessibleName(QStringLiteral("Okay"));
    if (withDontShowAgain) {
        // The same role as "Okay" keeps the buttons in the order added on
        // every platform layout; the caller tells them apart by clickedButton().
        b.dontShowAgain =
            b.box->addButton(QStringLiteral("Don't show again"), QMessageBox::AcceptRole);
        b.dontShowAgain->setAccessibleName(QStringLiteral("Don't show again"));
        b.box->setEscapeButton(b.okay);
    }
    b.box->setDefaultButton(b.okay);
    return b;
}

} // namespace SetupNotice
