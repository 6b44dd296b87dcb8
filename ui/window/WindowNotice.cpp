// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowNotice.h"

#include "memory/text/MessageQuote.h"
#include "ui/window/NoticeQueue.h"

#include <QCoreApplication>
#include <QMessageBox>

QString WindowNotice::lead(const QString &text)
{
    if (text.size() <= LeadLength)
        return text;
    // Whole paragraphs while they fit, at least the first one's first
    // sentences.
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QString out;
    for (const QString &paragraph : paragraphs) {
        if (!out.isEmpty() && out.size() + 2 + paragraph.size() > LeadLength)
            break;
        out += (out.isEmpty() ? QString() : QStringLiteral("\n\n")) + paragraph;
    }
    if (out.size() > LeadLength) {
        qsizetype end = out.lastIndexOf(QStringLiteral(". "), LeadLength);
        out = end > 0 ? out.left(end + 1) : out.left(LeadLength) + QChar(0x2026);
    }
    return out + QStringLiteral("\n\n") +
           QCoreApplication::translate("WindowNotice", "Show Details… has all of it.");
}

QMessageBox *WindowNotice::open(QWidget *parent, const QString &objectName, const QString &title,
                                const QString &details)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), title,
                                QMessageBox::Ok, parent);
    box->setObjectName(objectName);
    const QString whole = MessageQuote::bounded(details);
    const QString shown = lead(whole);
    box->setInformativeText(shown);
    // A long reason would make the box taller than a small screen: its
    // start is shown, all of it is in the details.
    if (shown != whole)
        box->setDetailedText(whole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    NoticeQueue::open(box);
    return box;
}
