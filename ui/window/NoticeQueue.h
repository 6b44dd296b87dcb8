// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
class QWidget;

// Notices and questions over the main window, one at a time: each waits
// until the one before it (or another dialog holding the window, such as
// Preferences) is answered, and opens centred on the window once the window
// is shown, raised and with the keyboard focus. The dialog's text is given
// to screen readers as it opens.
class NoticeQueue : public QObject
{
    Q_OBJECT
public:
    // Opens `dialog` (window-modal over its parent's window) now or when
    // its turn comes. Use it instead of dialog->open().
    static void open(QDialog *dialog);
    // The queue of `window`, made on first use.
    static NoticeQueue *of(QWidget *window);

    // Waiting, not counting the one shown.
    int waiting() const { return int(m_waiting.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit NoticeQueue(QWidget *window);
    void add(QDialog *dialog);
    void showNext();
    // Another window-modal dialog over the window, or null.
    QDialog *holdingDialog() const;

    QWidget *m_window;
    QList<QPointer<QDialog>> m_waiting;
    // A QObject pointer: it is compared while the dialog is being destroyed.
    QPointer<QObject> m_shown;
    bool m_nextDue = false;
};

// What a screen reader says of a dialog: its headline as the name and the
// rest of its text as the description, unless set already.
namespace DialogText {
void expose(QDialog *dialog);
// Every dialog of the program, as it is shown.
void exposeAll();
} // namespace DialogText
