// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/RadioMenu.h"

#include "ui/radio/RadioTrafficWindow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

RadioMenu::RadioMenu(QMainWindow *window, QMenu *beforeMenu) : QObject(window), m_window(window)
{
    auto *menu = new QMenu(tr("&Radio"), m_window);
    menu->setObjectName(QStringLiteral("menuRadio"));
    m_window->menuBar()->insertMenu(beforeMenu->menuAction(), menu);
    m_readEverything = menu->addAction(tr("&Read Everything from Radio"));
    m_readEverything->setObjectName(QStringLiteral("actionReadEverything"));
    m_readEverything->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    m_writeEverything = menu->addAction(tr("&Write Everything to Radio\u2026"));
    m_writeEverything->setObjectName(QStringLiteral("actionWriteEverything"));
    m_writeEverything->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    menu->addSeparator();
    m_compare = menu->addAction(tr("Com&pare with Radio\u2026"));
    m_compare->setObjectName(QStringLiteral("actionCompareWithRadio"));
    m_compare->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_writeChanges = menu->addAction(tr("Write C&hanges to Radio"));
    m_writeChanges->setObjectName(QStringLiteral("actionWriteChanges"));
    m_writeChanges->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    menu->addSeparator();
    m_cancelTransfer = menu->addAction(tr("&Cancel Transfer"));
    m_cancelTransfer->setObjectName(QStringLiteral("actionCancelTransfer"));
    m_cancelTransfer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period));
    m_cancelTransfer->setEnabled(false);
}

QList<QAction *> RadioMenu::waitingActions() const
{
    return {m_readEverything, m_writeEverything, m_compare, m_writeChanges};
}

void RadioMenu::addTrafficItem(QMenu *windowMenu, TrafficLog &traffic, FilePanels &panels)
{
    m_traffic = &traffic;
    m_panels = &panels;
    auto *item = new QAction(tr("Radio &Traffic"), m_window);
    item->setObjectName(QStringLiteral("actionRadioTraffic"));
    // Ctrl+Alt+T opens a terminal on many desktops.
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    windowMenu->addAction(item);
    connect(item, &QAction::triggered, this, &RadioMenu::menuRadioTraffic);
}

void RadioMenu::menuRadioTraffic()
{
    if (!m_traffic)
        return;
    if (!m_trafficWindow)
        m_trafficWindow = new RadioTrafficWindow(m_traffic, m_panels, m_window);
    m_trafficWindow->show();
    m_trafficWindow->raise();
    m_trafficWindow->activateWindow();
}

RadioTrafficWindow *RadioMenu::trafficWindow() const
{
    return m_trafficWindow;
}
