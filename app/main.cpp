#include "app/AppDelegate.h"

#include <QApplication>
#include <QSettings>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MEMDECK_VERSION));
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    // The window stays hidden, not gone, when closed; Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    return app.exec();
}
