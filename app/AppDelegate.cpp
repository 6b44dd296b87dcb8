#include "app/AppDelegate.h"

#include "app/SingleInstance.h"
#include "app/WinMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

#include <utility>

namespace {

// Drawn here so the program needs no icon files or theme.
QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pix(size, size);
        pix.fill(Qt::transparent);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 70, 150));
        p.drawRoundedRect(QRectF(0, 0, size, size), size / 5.0, size / 5.0);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(size * 2 / 3);
        p.setFont(f);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("M"));
        icon.addPixmap(pix);
    }
    return icon;
}

} // namespace

AppDelegate::AppDelegate(QObject *parent) : QObject(parent) {}

AppDelegate::~AppDelegate() = default;

void AppDelegate::applicationDidFinishLaunching()
{
    if (winMainCtrler)
        return;
    QApplication::setWindowIcon(appIcon());
    winMainCtrler = std::make_unique<WinMain>();
    if (auto *front = winMainCtrler->findChild<QAction *>(QStringLiteral("actionWindowFront")))
        connect(front, &QAction::triggered, this, &AppDelegate::menuWindowFront);
    connect(winMainCtrler.get(), &WinMain::windowClosed, this, &AppDelegate::mainWindowClosed);

    // Without a menu bar of its own the desktop offers no way back to a
    // closed window, so the tray icon carries the Window and Quit commands.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_tray = new QSystemTrayIcon(appIcon(), this);
        m_tray->setToolTip(QCoreApplication::applicationName());
        auto *menu = new QMenu(winMainCtrler.get());
        menu->addAction(tr("Show memdeck"), this, &AppDelegate::menuWindowFront);
        menu->addSeparator();
        menu->addAction(tr("Quit"), qApp, &QCoreApplication::quit);
        m_tray->setContextMenu(menu);
        connect(m_tray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::Trigger)
                        menuWindowFront();
                });
        m_tray->show();
    }
    winMainCtrler->showWindow();
    if (!m_pendingFiles.isEmpty())
        winMainCtrler->openMemoryFiles(std::exchange(m_pendingFiles, {}));
}

void AppDelegate::listenForShowRequests(SingleInstance *instance)
{
    // Before launching has finished there is no window yet; it is shown then.
    connect(instance, &SingleInstance::showRequested, this, &AppDelegate::menuWindowFront);
    connect(instance, &SingleInstance::openRequested, this, &AppDelegate::openFiles);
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
    if (!m_tray)
        QCoreApplication::quit();
}
