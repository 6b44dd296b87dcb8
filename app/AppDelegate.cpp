// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"

#include "app/SingleInstance.h"
#include "app/WinMain.h"
#include "ui/window/FirstPaintHold.h"
#include "ui/window/WindowNotice.h"

#include <QAction>
#include <QApplication>
#include <QImageReader>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

#include <utility>

namespace {

// Built into the program, so it needs no icon theme; reading the images is
// far cheaper at start-up than drawing them. Read as PNG outright, without
// asking every image plugin about them first.
QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/memdeck/memdeck-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

// The resources live in a static library; nothing else would pull them in.
static void initResources()
{
    Q_INIT_RESOURCE(memdeck);
}

AppDelegate::AppDelegate(QObject *parent) : QObject(parent)
{
    initResources();
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    if (winMainCtrler)
        return;
    winMainCtrler = std::make_unique<WinMain>();
    if (auto *front = winMainCtrler->findChild<QAction *>(QStringLiteral("actionWindowFront")))
        connect(front, &QAction::triggered, this, &AppDelegate::menuWindowFront);
    connect(winMainCtrler.get(), &WinMain::windowClosed, this, &AppDelegate::mainWindowClosed);
    connect(winMainCtrler.get(), &WinMain::quitAccepted, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    // The window paints once it has settled; the icons and the tray wait
    // until then: nothing in them is needed to see it, and the user waits
    // for that.
    auto *hold = new FirstPaintHold(winMainCtrler.get());
    connect(hold, &FirstPaintHold::painted, this, &AppDelegate::addIcons);
    connect(hold, &FirstPaintHold::painted, hold, &QObject::deleteLater);
    winMainCtrler->showWindow();
    for (const QString &note : std::exchange(m_pendingNotes, {}))
        tellOnceShown(note);
    if (!m_pendingFiles.isEmpty())
        winMainCtrler->openMemoryFiles(std::exchange(m_pendingFiles, {}));
}

void AppDelegate::tellOnceShown(const QString &note)
{
    if (note.isEmpty())
        return;
    if (!winMainCtrler) {
        m_pendingNotes << note;
        return;
    }
    WindowNotice::open(winMainCtrler.get(), QStringLiteral("instanceNotice"),
                       tr("Another start of memdeck will open a second window."), note);
}

void AppDelegate::addIcons()
{
    if (m_iconsAdded || !winMainCtrler)
        return;
    m_iconsAdded = true;
    const QIcon icon = appIcon();
    QApplication::setWindowIcon(icon);

    // Without a menu bar of its own the desktop offers no way back to a
    // closed window, so the tray icon carries the Window and Quit commands.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = new QSystemTrayIcon(icon, this);
        m_tray->setToolTip(QCoreApplication::applicationName());
        auto *menu = new QMenu(winMainCtrler.get());
        menu->addAction(tr("&Show memdeck"), this, &AppDelegate::menuWindowFront);
        menu->addSeparator();
        menu->addAction(tr("&Quit"), winMainCtrler.get(), &WinMain::requestQuit);
        m_tray->setContextMenu(menu);
        connect(m_tray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        menuWindowFront();
                });
        m_tray->show();
    }
}

void AppDelegate::listenForShowRequests(SingleInstance *instance)
{
    // Before launching has finished there is no window yet; it is shown then.
    connect(instance, &SingleInstance::showRequested, this, &AppDelegate::menuWindowFront);
    connect(instance, &SingleInstance::openRequested, this, &AppDelegate::openFiles);
    connect(instance, &SingleInstance::handOffTooLarge, this,
            [this](qsizetype taken, qsizetype dropped) {
                const QString text =
                    tr("A later start of memdeck handed over %L1 files; %L2 of them were left "
                       "out, too many for one hand-off or with names longer than any file can "
                       "have.")
                        .arg(taken + dropped)
                        .arg(dropped);
                if (winMainCtrler)
                    WindowNotice::open(winMainCtrler.get(), QStringLiteral("handOffNotice"),
                                       tr("Not every file given could be opened."), text);
            });
}

void AppDelegate::openFiles(const QStringList &files)
{
    if (files.isEmpty())
        return;
    if (winMainCtrler && winMainCtrler->isLoaded())
        winMainCtrler->openMemoryFiles(files);
    else
        m_pendingFiles += files;
}

void AppDelegate::menuWindowFront()
{
    if (winMainCtrler)
        winMainCtrler->showWindow();
    if (!m_pendingFiles.isEmpty())
        winMainCtrler->openMemoryFiles(std::exchange(m_pendingFiles, {}));
}

void AppDelegate::mainWindowClosed()
{
    // With nothing left to bring the window back, closing it ends the program
    // (the banks are stored on the way out).
    addIcons();
    if (!m_tray)
        winMainCtrler->requestQuit();
}
