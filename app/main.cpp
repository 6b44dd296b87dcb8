#include "app/AppDelegate.h"
#include "app/QuitOnSignal.h"
#include "app/SingleInstance.h"
#include "app/WinMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MEMDECK_VERSION));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    // The window stays hidden, not gone, when closed; Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // Before the banks are loaded: a second program must not store its own
    // copy over the first one's.
    SingleInstance instance(QStringLiteral("memdeck"));
    switch (instance.claim()) {
    case SingleInstance::Role::First:
        if (!instance.errorString().isEmpty())
            std::fprintf(stderr, "memdeck: %s\n", qPrintable(instance.errorString()));
        break;
    case SingleInstance::Role::HandedOff:
        return 0;
    case SingleInstance::Role::Failed:
        std::fprintf(stderr, "memdeck: %s\n", qPrintable(instance.errorString()));
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), instance.errorString());
        return 1;
    }

    QuitOnSignal quitOnSignal;
    AppDelegate delegate;
    quitOnSignal.setMayQuit(
        [&delegate] { return !delegate.winMain() || !delegate.winMain()->isTransferRunning(); });
    delegate.listenForShowRequests(&instance);
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return app.exec();
}
