// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WinMain.h"
#include "link/SerialPortFacility.h"
#include "ui/files/FilePanels.h"
#include "ui/tables/MemoryPages.h"
#include "ui/tables/MemoryTableModel.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Serial ports of the test's choosing; opening one only records the call.
class FakeFacility : public SerialPortFacility
{
public:
    QList<SerialPortEntry> ports;
    OpenOutcome nextOutcome{LinkStatus::Problem::None, {}, {}};
    QStringList opened; // "path@baud"
    bool portOpen = false;

    QList<SerialPortEntry> availablePorts() const override { return ports; }
    OpenOutcome open(const QString &path, qint32 baud) override
    {
        opened << QStringLiteral("%1@%2").arg(path).arg(baud);
        portOpen = nextOutcome.ok();
        return nextOutcome;
    }
    void close() override { portOpen = false; }
    bool isOpen() const override { return portOpen; }
    QString openPath() const override { return {}; }
    bool write(const QByteArray &) override { return portOpen; }
};

// Answers the file panels as the test says; a null path is "Cancel".
class AnsweringPanels : public FilePanels
{
public:
    QString answer;
    QStringList asked; // "save kx1", "open kx3", ...
    QString chooseSaveFile(QWidget *, const QString &ext, const QString &) override
    {
        asked << QStringLiteral("save ") + ext;
        return answer;
    }
    QString chooseOpenFile(QWidget *, const QString &ext, const QString &) override
    {
        asked << QStringLiteral("open ") + ext;
        return answer;
    }
};

// One isolated settings file per test; nothing touches the user's settings.
struct UiRig
{
    QTemporaryDir dir;
    QString settingsPath = dir.filePath(QStringLiteral("memdeck.ini"));
    std::unique_ptr<FakeFacility> ownFacility = std::make_unique<FakeFacility>();
    std::unique_ptr<AnsweringPanels> ownPanels = std::make_unique<AnsweringPanels>();
    // Both stay reachable after start() hands them to the window.
    FakeFacility *facility = ownFacility.get();
    AnsweringPanels *panels = ownPanels.get();
    int beeps = 0;
    std::unique_ptr<WinMain> win;

    // Settings as the next start-up will see them.
    std::unique_ptr<QSettings> settings() const
    {
        return std::make_unique<QSettings>(settingsPath, QSettings::IniFormat);
    }

    WinMain &start(RadioInterface *radio = nullptr, std::unique_ptr<Clock> clock = nullptr)
    {
        WinMain::Dependencies deps;
        deps.settingsFile = settingsPath;
        deps.facility = ownFacility.release();
        deps.radio = radio;
        deps.clock = std::move(clock);
        deps.panels = std::move(ownPanels);
        deps.beep = [this] { ++beeps; };
        deps.watchDevices = false;
        deps.backupDir = dir.filePath(QStringLiteral("backups"));
        // No fixed ports in tests: a rigctld of the machine's is not asked.
        deps.finderRigctld.clear();
        win = std::make_unique<WinMain>(std::move(deps));
        win->showWindow();
        return *win;
    }

    MemoryTableModel *model(int tag) const
    {
        QTableView *view = win->tableWithTag(tag);
        return view ? qobject_cast<MemoryTableModel *>(view->model()) : nullptr;
    }

    QModelIndex cell(int tag, int row, const char *column) const
    {
        MemoryTableModel *m = model(tag);
        return m->index(row, m->columnOf(QLatin1String(column)));
    }

    // The first button in the window with that object name, on whichever
    // tab page (every page is built for it).
    QAbstractButton *button(const QString &name) const
    {
        win->pages().buildAll();
        return win->findChild<QAbstractButton *>(name);
    }

    // The window-modal message box with that object name, if one is open.
    QMessageBox *messageBox(const QString &name) const
    {
        const auto boxes = win->findChildren<QMessageBox *>(name);
        for (QMessageBox *box : boxes) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }
};
