// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QSystemTrayIcon;
class SingleInstance;
class WinMain;

// Creates the main window once the event loop runs and keeps it for the
// whole run; closing the window does not end the program.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    WinMain *winMain() const { return winMainCtrler.get(); }
    // A later start of the program asks for the window, and hands over its
    // files, through `instance`.
    void listenForShowRequests(SingleInstance *instance);
    // Memory files to import, from the command line or a later start; held
    // until the window exists.
    void openFiles(const QStringList &files);
    // A notice for the window once it is up (a later start will not reach
    // this one); nothing when empty.
    void tellOnceShown(const QString &note);

public slots:
    void applicationDidFinishLaunching();
    // Shows the main window again and brings it to the front.
    void menuWindowFront();

private:
    void mainWindowClosed();
    // The window and tray icons, once the window has been drawn.
    void addIcons();

    std::unique_ptr<WinMain> winMainCtrler;
    QSystemTrayIcon *m_tray = nullptr;
    bool m_iconsAdded = false;
    QStringList m_pendingFiles;
    QStringList m_pendingNotes;
};
