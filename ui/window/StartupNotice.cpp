// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/StartupNotice.h"

#include "memory/store/Settings.h"
#include "ui/window/NoticeQueue.h"
#include "ui/window/SetupNotice.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

StartupNotice::StartupNotice(QWidget *window, Settings &settings, QObject *parent)
    : QObject(parent), m_window(window), m_settings(settings)
{
}

QTimer *StartupNotice::scheduleUnlessSeen(const std::function<void()> &due)
{
    if (m_settings.alertSeen())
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
        if (b == dontShow)
            m_settings.setAlertSeen();
    });
    NoticeQueue::open(notice.box);
}
