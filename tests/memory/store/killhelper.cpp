// SPDX-License-Identifier: GPL-3.0-or-later
// Makes one completed change through the window's own paths, then dies by
// SIGKILL without any shutdown step.
//   persistence_killhelper <settings.ini> <change> [<file to import>]

#include "KillScript.h"
#include "support/VirtualClock.h"
#include "support/WindowRig.h"

#include <QApplication>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <settings.ini> <change> [<file>]\n", argv[0]);
        return 2;
    }
    const QString change = args.at(2);

    auto ownClock = std::make_unique<VirtualClock>();
    VirtualClock &clock = *ownClock;
    ScriptedRadio radio(clock);
    KillScript::fillRadio(radio);
    WindowRig rig;
    rig.settingsPath = args.at(1);
    rig.panels->answer = args.value(3);
    rig.start(&radio, std::move(ownClock));

    bool made = false;
    if (change == QLatin1String("edit-band")) {
        made =
            rig.model(KillScript::editedBandTag)
                ->setData(rig.cell(KillScript::editedBandTag, KillScript::editedRow, "frequencyA"),
                          QStringLiteral("14060.5"));
    } else if (change == QLatin1String("edit-gp")) {
        made = rig.model(TagScheme::groupTable(3))
                   ->setData(rig.cell(TagScheme::groupTable(3), 1, "modeA"), 3LL);
    } else if (change == QLatin1String("read-band")) {
        rig.button(QStringLiteral("buttonReadBand%1").arg(KillScript::readBand))->click();
        clock.runUntilIdle();
        made = !radio.commands().isEmpty();
    } else if (change == QLatin1String("read-group")) {
        rig.button(QStringLiteral("buttonReadGroup%1").arg(KillScript::readGroup))->click();
        clock.runUntilIdle();
        made = !radio.commands().isEmpty();
    } else if (change == QLatin1String("import-bands")) {
        rig.button(QStringLiteral("buttonImportBands"))->click();
        made = rig.panels->asked.size() == 1;
    } else if (change == QLatin1String("import-group")) {
        rig.button(QStringLiteral("buttonImportGroup%1").arg(KillScript::importedGroup))->click();
        made = rig.panels->asked.size() == 1;
    }
    if (!made) {
        std::fprintf(stderr, "change %s was not made\n", qPrintable(change));
        return 3;
    }
    std::printf("changed\n");
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 4;
}
