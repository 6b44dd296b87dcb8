// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppDelegate.h"
#include "app/CommandLine.h"
#include "app/QuitOnSignal.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "app/WinMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("memdeck"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MEMDECK_VERSION));

    // --help and --version answer without a display: they are served before
    // the GUI application connects to one.
    const auto answered = [](const CommandLine::Request &request) {
        switch (request.action) {
        case CommandLine::Request::Action::Run:
            return -1;
        case CommandLine::Request::Action::Help:
        case CommandLine::Request::Action::Version:
            std::fputs(qPrintable(request.text), stdout);
            return 0;
        case CommandLine::Request::Action::Error:
            std::fputs(qPrintable(request.text), stderr);
            return 1;
        }
        return 1;
    };
    if (CommandLine::asksForTextOnly(argc, argv)) {
        QCoreApplication core(argc, argv);
        Translations::install(&core);
        const CommandLine::Request request = CommandLine::parse(QCoreApplication::arguments());
        // An error may be an option of Qt's own, which only QApplication takes.
        if (request.action == CommandLine::Request::Action::Help ||
            request.action == CommandLine::Request::Action::Version)
            return answered(request);
    }

    QApplication app(argc, argv);
    Translations::install(&app);
    // Ties the window to the installed desktop entry and its icon (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("memdeck"));
    // Qt has taken its own options (-platform, -style ...) out by now.
    const CommandLine::Request request = CommandLine::parse(QCoreApplication::arguments());
    if (const int code = answered(request); code >= 0)
        return code;
    QSettings::setDefaultFormat(QSettings::NativeFormat);
    // The window stays hidden, not gone, when closed; Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // Before anything another process can see exists (the lock, the
    // socket): a signal from here on ends the program through its quit step.
    QuitOnSignal quitOnSignal;

    // Before the banks are loaded: a second program must not store its own
    // copy over the first one's.
    SingleInstance instance(QStringLiteral("memdeck"));
    // Later starts are answered once the window is up, so an answer means
    // this program is ready.
    instance.serveLater();
    QString instanceNote;
    switch (instance.claim(request.files)) {
    case SingleInstance::Role::First:
        if (!instance.errorString().isEmpty())
            instanceNote = instance.errorString();
        else if (!instance.folderNote().isEmpty())
            instanceNote = instance.folderNote();
        if (!instanceNote.isEmpty())
            std::fprintf(stderr, "memdeck: %s\n", qPrintable(instanceNote));
        break;
    case SingleInstance::Role::HandedOff:
        if (!instance.handOffNote().isEmpty())
            std::fprintf(stderr, "memdeck: %s\n", qPrintable(instance.handOffNote()));
        return 0;
    case SingleInstance::Role::Failed:
        std::fprintf(stderr, "memdeck: %s\n", qPrintable(instance.errorString()));
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), instance.errorString());
        return 1;
    }

    AppDelegate delegate;
    quitOnSignal.setMayQuit(
        [&delegate] { return !delegate.winMain() || !delegate.winMain()->isTransferRunning(); });
    delegate.listenForShowRequests(&instance);
    // Only without a hand-off: a folder passed over for a better one is
    // only for standard error.
    if (instance.folder().isEmpty() || !instance.errorString().isEmpty())
        delegate.tellOnceShown(instanceNote);
    delegate.openFiles(request.files);
    QTimer::singleShot(0, &delegate, [&delegate, &instance] {
        delegate.applicationDidFinishLaunching();
        instance.serve();
    });
    return app.exec();
}
