// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WinMainDependencies.h"
#include "link/LinkStatus.h"
#include "link/ReplyParser.h"
#include "memory/archive/MemoryFile.h"
#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"
#include "memory/store/BackupFolder.h"
#include "memory/store/Settings.h"
#include "transfer/MemoryTransfer.h"
#include "ui/editing/BankEditGate.h"
#include "ui/files/BackupMenuActions.h"
#include "ui/files/FilePanels.h"
#include "ui/radio/RadioActions.h"
#include "ui/radio/RadioMenu.h"
#include "ui/radio/WinPefs.h"
#include "ui/tables/MemoryTables.h"

#include <QMainWindow>
#include <functional>
#include <memory>

namespace Ui {
class WinMain;
}

class DeviceMonitor;
class LinkStatusLights;
class LinkedRadio;
class BankEditor;
class EditMenuActions;
class FindBar;
class PrintActions;
class RecentFiles;
class RowArrangeActions;
class CsvImportExport;
class MemoryFileImportExport;
class MemoryPages;
class OpenFileQuestions;
class QAction;
class PreferencesSheet;
class QLabel;
class RadioTrafficWindow;
class QSettings;
class QTableView;
class QTimer;
class RadioActions;
class RadioInterface;
class SerialPortFacility;
class SilentRadioWatch;
class StartupNotice;
class TrafficLog;
class WindowTransfer;
class TransceiverLink;

// The main window and the one controller that owns the banks, the link to
// the radio and the transfers. The parts do the work: Settings (with its
// BankStore) keeps the banks between runs, MemoryTables shows them,
// BankEditor changes them one undo step at a time, MemoryTransfer moves them to and from the radio
// and WindowTransfer drives that in the window; the file, edit and backup menus have classes of
// their own.
class WinMain : public QMainWindow
{
    Q_OBJECT
public:
    using Dependencies = WinMainDependencies;

    explicit WinMain(QWidget *parent = nullptr);
    explicit WinMain(Dependencies deps, QWidget *parent = nullptr);
    ~WinMain() override;

    // Loads the window the first time (running windowDidLoad), then shows it
    // and brings it to the front.
    void showWindow();
    bool isLoaded() const { return m_loaded; }
    // A transfer is under way; quitting now would cut a store in the radio short.
    bool isTransferRunning() const;

    // Memory files from the command line or the file manager: each is
    // imported after the user has confirmed it (and, for a memory group
    // file, chosen the group), one question at a time.
    void openMemoryFiles(const QStringList &paths);

    // --- Changing the banks -------------------------------------------------
    // The one way to change records, for edits, pastes, imports and
    // restores: each change sets one record of a bank to new values (build
    // it from the current record to keep its idNumber). All of them are one
    // undo step named `title` ("Import channels.kx2"); the tables show them
    // and the banks are stored at once. Nothing is sent to the radio, now or
    // on undo. Refused with a beep while a transfer runs.
    void applyChanges(const RecordChanges &changes, const QString &title)
    {
        m_editGate->applyChanges(changes, title);
    }
    // The same for whole banks replaced: only the records that differ
    // change. Either bank may be null; both together are one undo step.
    void replaceBank(BankKind bank, const MemoryBank &replacement, const QString &title)
    {
        m_editGate->replaceBank(bank, replacement, title);
    }
    void replaceBanks(const MemoryBank *bands, const MemoryBank *groups, const QString &title)
    {
        m_editGate->replaceBanks(bands, groups, title);
    }
    // For records changed in place step by step (a transfer reading the
    // radio): editor().beginInPlaceChange(title) before, endInPlaceChange()
    // after, and all of it is one undo step.
    BankEditor &editor() { return *m_editor; }

    // --- Memory tables ------------------------------------------------------
    // The data source of every table; see MemoryTables.
    qint64 numberOfRowsInTableView(int tag) const { return m_tables->numberOfRowsInTableView(tag); }
    QVariant objectValueForTableColumn(int tag, const QString &columnId, int row) const
    {
        return m_tables->objectValueForTableColumn(tag, columnId, row);
    }
    void setObjectValue(int tag, const QVariant &value, const QString &columnId, int row)
    {
        m_tables->setObjectValue(tag, value, columnId, row);
    }
    // The table with that tag, or null.
    QTableView *tableWithTag(int tag) const { return m_tables->tableWithTag(tag); }
    void reloadTableWithTag(int tag) { m_tables->reloadTableWithTag(tag); }
    MemoryTables &tables() { return *m_tables; }
    // The band and group tab pages, built as they are first shown.
    MemoryPages &pages() { return *m_pages; }
    // Moving, inserting, deleting and sorting rows; the row context menu.
    RowArrangeActions &rowActions() { return *m_rowActions; }
    // Edit → Find…: the bar over the tables.
    FindBar &findBar() { return *m_findBar; }
    // File → Print… and Export as PDF….
    PrintActions &printing() { return *m_printing; }
    // File → Open Recent.
    RecentFiles &recentFiles() { return *m_recentFiles; }

    // --- State, for the application and for tests --------------------------
    MemoryBank &bandBank() { return alllBandsArray; }
    MemoryBank &gpBank() { return allTenArray; }
    MemoryBank &bank(BankKind kind)
    {
        return kind == BankKind::Bands ? alllBandsArray : allTenArray;
    }
    QSettings &settings() { return m_settings.raw(); }
    TransceiverLink &link() { return *m_link; }
    BackupFolder &backups() { return m_backups; }
    // Everything sent to and received from the radio; a transfer's start
    // goes to its transferBegan().
    TrafficLog &trafficLog() { return *m_traffic; }
    RadioTrafficWindow *trafficWindow() const { return m_radioActions->menu().trafficWindow(); }
    QLabel *img1() const;
    QLabel *img2() const;
    QTimer *startTimer() const { return m_startTimer; }
    WinPefs *winPrefs() const;

public slots:
    // Stops the running transfer at its next point between two memories.
    void cancelTransfer();
    // Button actions; each reads the tag of the button pressed.
    void buttonReadAllBandPushed();
    void buttonWriteAllBandPushed();
    void buttonRead10Pushed();
    void buttonWrite10Pushed();
    void buttonImport10Pushed();
    void buttonExport10Pushed();
    void buttonImportAllGpPushed();
    void buttonExportAllGpPushed();
    void buttonImportPushed();
    void buttonExportPushed();

    void menuPreferencesWin();
    void menuHelpHelp();
    void menuHelpAbout();
    // Lists the backups; the one chosen replaces both banks as one change.
    void menuRestoreFromBackup() { m_backupMenu->menuRestoreFromBackup(); }
    // Opens the backup folder in the file manager.
    void menuShowBackups() { m_backupMenu->menuShowBackups(); }
    // Shows the radio traffic window, made on first use.
    void menuRadioTraffic() { m_radioActions->menu().menuRadioTraffic(); }
    // The setup notice, 0.4 s after start-up unless "AlertSeen".
    void start();

    void openSerPort();
    void serialPortsAdded();
    void appQuitts();
    // Quit, as the menu and the tray ask for it. When the memories could
    // not be stored, tries once more, and if that fails asks whether to
    // save them to a file first, quit anyway, or go on; quitAccepted()
    // follows unless the user goes on.
    void requestQuit();

signals:
    // The user closed the window; the application goes on.
    void windowClosed();
    // requestQuit() found nothing left to lose: the application may end.
    void quitAccepted();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void windowDidLoad();
    // The parts' signals: edits, changes, messages, file questions.
    void connectParts();
    // The buttons and the menus, to their actions.
    void connectControls();
    // A tab page's buttons, to theirs.
    void connectPageButtons(QWidget *page);
    void recordsChanged(const RecordChanges &now);
    // Asks what to do with memories that could not be stored; false when
    // the user goes on instead of quitting.
    bool keepUnsavedBeforeQuit(const QString &file, const QString &reason);

    int senderTag() const;

    // After every completed change, not only at quit, so nothing is lost
    // when the program does not end normally.
    void storeBanks();
    void beep();

    std::unique_ptr<Ui::WinMain> ui;
    std::unique_ptr<LinkStatusLights> m_lights;
    LinkStatus m_shownLinkStatus; // the last the lights showed
    // The model on the port the row marks were last drawn for.
    RadioKnownState::Model m_shownPortModel = RadioKnownState::Model::None;
    Settings m_settings;
    std::function<void()> m_beep;
    bool m_watchDevices;

    MemoryBank alllBandsArray;
    MemoryBank allTenArray;
    MemoryTables *m_tables;
    MemoryPages *m_pages = nullptr;
    BankEditor *m_editor;
    EditMenuActions *m_editMenu = nullptr;
    RowArrangeActions *m_rowActions = nullptr;
    FindBar *m_findBar = nullptr;
    PrintActions *m_printing = nullptr;
    RecentFiles *m_recentFiles = nullptr;

    ReplyParser m_parser;
    std::unique_ptr<Clock> m_clock;
    SerialPortFacility *m_facility; // owned by m_link
    std::function<SerialPortFacility *()> m_makeFinderFacility;
    QString m_finderRigctld;
    std::unique_ptr<TransceiverLink> m_link;
    std::unique_ptr<LinkedRadio> m_linkedRadio;
    RadioInterface *m_radio;
    std::unique_ptr<MemoryTransfer> m_transfer;
    std::unique_ptr<FilePanels> m_panels;
    MemoryFileImportExport *m_memoryFiles;
    CsvImportExport *m_csvFiles;
    DeviceMonitor *m_monitor = nullptr;

    QTimer *m_startTimer = nullptr;
    bool m_loaded = false;
    bool m_quitDone = false;
    bool m_reopenAfterTransfer = false; // Preferences closed during a transfer
    SilentRadioWatch *m_silentRadio = nullptr;

    BackupFolder m_backups;
    TrafficLog *m_traffic;
    BackupMenuActions *m_backupMenu;
    PreferencesSheet *m_prefsSheet;
    StartupNotice *m_startupNotice;
    WindowTransfer *m_transfers = nullptr;
    RadioActions *m_radioActions = nullptr;
    OpenFileQuestions *m_fileQuestions;
    BankEditGate *m_editGate;
};
