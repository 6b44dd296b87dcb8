// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/NoticeQueue.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

NoticeQueue::NoticeQueue(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("noticeQueue"));
    window->installEventFilter(this);
}

NoticeQueue *NoticeQueue::of(QWidget *window)
{
    if (auto *queue = window->findChild<NoticeQueue *>(QStringLiteral("noticeQueue"),
                                                       Qt::FindDirectChildrenOnly))
        return queue;
    return new NoticeQueue(window);
}

void NoticeQueue::open(QDialog *dialog)
{
    QWidget *parent = dialog->parentWidget();
    if (!parent) {
        DialogText::expose(dialog);
        dialog->open();
        return;
    }
    of(parent->window())->add(dialog);
}

void NoticeQueue::add(QDialog *dialog)
{
    dialog->setWindowModality(Qt::WindowModal);
    m_waiting.append(dialog);
    showNext();
}

QDialog *NoticeQueue::holdingDialog() const
{
    const auto dialogs = m_window->findChildren<QDialog *>();
    for (QDialog *d : dialogs) {
        if (d->isVisible() && d->windowModality() != Qt::NonModal && d != m_shown.data())
            return d;
    }
    return nullptr;
}

void NoticeQueue::showNext()
{
    if (m_shown)
        return;
    while (!m_waiting.isEmpty() && !m_waiting.first())
        m_waiting.removeFirst();
    if (m_waiting.isEmpty())
        return;
    // Over a window that is not shown yet the notice would open anywhere;
    // it waits for the window (see eventFilter).
    if (!m_window->isVisible())
        return;
    if (QDialog *other = holdingDialog()) {
        connect(other, &QDialog::finished, this, &NoticeQueue::showNext,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        return;
    }
    QDialog *dialog = m_waiting.takeFirst();
    m_shown = dialog;
    const auto next = [this, shown = static_cast<QObject *>(dialog)] {
        if (m_shown == shown)
            m_shown = nullptr;
        QTimer::singleShot(0, this, &NoticeQueue::showNext);
    };
    connect(dialog, &QDialog::finished, this, next);
    connect(dialog, &QObject::destroyed, this, next);
    DialogText::expose(dialog);
    dialog->open();
    // The keyboard goes to the notice, also when the program was started by
    // another (a file manager opening a file), whose window had it.
    dialog->raise();
    dialog->activateWindow();
    // Centred on the window, whatever the window system would choose; a
    // message box takes its size only as it is shown.
    const QRect frame = dialog->frameGeometry();
    dialog->move(dialog->pos() + m_window->frameGeometry().center() - frame.center());
}

bool NoticeQueue::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show && !m_waiting.isEmpty())
        QTimer::singleShot(0, this, &NoticeQueue::showNext);
    return QObject::eventFilter(watched, event);
}

void DialogText::expose(QDialog *dialog)
{
    QString name, description;
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        name = box->text();
        description = box->informativeText();
    } else {
        // The dialog's labels, in order, after its title.
        name = dialog->windowTitle();
        QStringList texts;
        const auto labels = dialog->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            if (!label->text().isEmpty() && !label->buddy())
                texts << label->text();
        }
        description = texts.join(QLatin1Char('\n'));
    }
    if (dialog->accessibleName().isEmpty())
        dialog->setAccessibleName(name);
    if (dialog->accessibleDescription().isEmpty())
        dialog->setAccessibleDescription(description.isEmpty() ? name : description);
}

namespace {

class DialogShowWatch : public QObject
{
public:
    explicit DialogShowWatch(QObject *parent) : QObject(parent)
    {
        setObjectName(QStringLiteral("dialogShowWatch"));
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QDialog *>(watched))
                DialogText::expose(dialog);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void DialogText::exposeAll()
{
    if (!qApp->findChild<QObject *>(QStringLiteral("dialogShowWatch"), Qt::FindDirectChildrenOnly))
        new DialogShowWatch(qApp);
}
