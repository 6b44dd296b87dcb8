// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartupNotice.h"

#include "memory/BankStore.h"
#include "ui/NoticeQueue.h"
#include "ui/SetupNotice.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

namespace {

QString alertSeenKey()
{
    return QStringLiteral("AlertSeen");
}

} // namespace

StartupNotice::StartupNotice(QWidget *window, BankStore &store, QObject *parent)
    : QObject(parent), m_window(window), m_store(store)
{
}

QTimer *StartupNotice::scheduleUnlessSeen(const std::function<void()> &due)
{
    if (m_store.settings().value(alertSeenKey(), false).toBool())
        return nullptr;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(400);
    connect(timer, &QTimer::timeout, this, due);
    timer->start();
    return timer;
}

void StartupNotice::show()
{
    const SetupNotice::Box notice = SetupNotice::create(m_window, true);
    QPushButton *dontShow = notice.dontShowAgain;
    connect(notice.box, &QMessageBox::buttonClicked, this, [this, dontShow](QAbstractButton *b) {
        if (b == dontShow) {
            m_store.settings().setValue(alertSeenKey(), true);
            m_store.settings().sync();
        }
    });
    NoticeQueue::open(notice.box);
}
