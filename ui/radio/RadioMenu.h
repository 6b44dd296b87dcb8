// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class FilePanels;
class QAction;
class QMainWindow;
class QMenu;
class RadioTrafficWindow;
class TrafficLog;

// The radio's menu items: the Radio menu (Read Everything, Write
// Everything…, Compare with Radio…, Write Changes, Cancel Transfer) and
// Window → Radio Traffic. It holds the items; what they do is wired by
// RadioActions.
class RadioMenu : public QObject
{
    Q_OBJECT
public:
    // Puts the Radio menu into the window's menu bar before `beforeMenu`.
    RadioMenu(QMainWindow *window, QMenu *beforeMenu);

    QAction *readEverything() const { return m_readEverything; }
    QAction *writeEverything() const { return m_writeEverything; }
    QAction *compareWithRadio() const { return m_compare; }
    QAction *writeChanges() const { return m_writeChanges; }
    // Enabled while a transfer runs.
    QAction *cancelTransfer() const { return m_cancelTransfer; }
    // The items that wait while a transfer runs.
    QList<QAction *> waitingActions() const;

    // Window → Radio Traffic: everything sent to and received from the radio.
    void addTrafficItem(QMenu *windowMenu, TrafficLog &traffic, FilePanels &panels);
    void menuRadioTraffic();
    RadioTrafficWindow *trafficWindow() const;

private:
    QMainWindow *m_window;
    QAction *m_readEverything;
    QAction *m_writeEverything;
    QAction *m_compare;
    QAction *m_writeChanges;
    QAction *m_cancelTransfer;
    TrafficLog *m_traffic = nullptr;
    FilePanels *m_panels = nullptr;
    QPointer<RadioTrafficWindow> m_trafficWindow;
};
