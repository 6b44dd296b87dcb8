#pragma once

#include "link/Clock.h"
#include "link/LinkStatus.h"
#include "link/ReplyParser.h"
#include "memory/MemoryBank.h"
#include "memory/MemoryFile.h"
#include "transfer/MemoryTransfer.h"
#include "ui/FilePanels.h"
#include "ui/MemoryTableDataSource.h"
#include "ui/WinPefs.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

namespace Ui {
class WinMain;
}

class DeviceMonitor;
class LinkedRadio;
class QLabel;
class QProgressBar;
class QSettings;
class QTableView;
class QTimer;
class RadioInterface;
class SerialPortFacility;
class TransceiverLink;

// The main window and the one controller that owns the banks, the link to
// the radio and the transfers; every table and button of the window reaches
// the banks through it.
class WinMain : public QMainWindow, public MemoryTableDataSource
{
    Q_OBJECT
public:
    // What the window is built on. Every member has a default for the real
    // program; tests replace the ones they need.
    struct Dependencies
    {
        // An INI file to use instead of the user's own settings.
        QString settingsFile;
        // The serial ports; the link takes ownership. Default: the system's.
        SerialPortFacility *facility = nullptr;
        // The pumped wait. Default: the real event loop.
        std::unique_ptr<Clock> clock;
        // Borrowed; when set, the transfers talk to it instead of the link.
        RadioInterface *radio = nullptr;
        // Default: window-modal file dialogs.
        std::unique_ptr<FilePanels> panels;
        // Default: QApplication::beep.
        std::function<void()> beep;
        // Watch the system for new serial devices (udev).
        bool watchDevices = true;
    };

    explicit WinMain(QWidget *parent = nullptr);
    explicit WinMain(Dependencies deps, QWidget *parent = nullptr);
    ~WinMain() override;

    // Loads the window the first time (running windowDidLoad), then shows it
    // and brings it to the front.
    void showWindow();
    bool isLoaded() const { return m_loaded; }
    // A transfer is under way; quitting now would cut a store in the radio short.
    bool isTransferRunning() const { return m_transferRunning; }

    // Memory files from the command line or the file manager: each is
    // imported after the user has confirmed it (and, for a memory group
    // file, chosen the group), one question at a time.
    void openMemoryFiles(const QStringList &paths);

    // --- Memory tables ------------------------------------------------------
    qint64 numberOfRowsInTableView(int tag) const override;
    QVariant objectValueForTableColumn(int tag, const QString &columnId, int row) const override;
    void setObjectValue(int tag, const QVariant &value, const QString &columnId, int row) override;
    // The first table in the window's content with that tag, or null.
    QTableView *tableWithTag(int tag) const;
    void reloadTableWithTag(int tag);

    // --- State, for the application and for tests --------------------------
    MemoryBank &bandBank() { return alllBandsArray; }
    MemoryBank &gpBank() { return allTenArray; }
    QSettings &settings() { return *m_settings; }
    TransceiverLink &link() { return *m_link; }
    QLabel *img1() const;
    QLabel *img2() const;
    QTimer *startTimer() const { return m_startTimer; }
    WinPefs *winPrefs() const { return m_winPrefs; }

public slots:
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
    // The setup notice, 0.4 s after start-up unless "AlertSeen".
    void start();

    void openSerPort();
    void serialPortsAdded();
    void appQuitts();

signals:
    // The user closed the window; the application goes on.
    void windowClosed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void windowDidLoad();
    void attachTables();
    void connectButtons();
    void loadBanks();
    // A settings file that QSettings cannot read would be written back
    // without what it could not read; a copy is kept first, or nothing is
    // written to it at all.
    void keepUnreadableSettingsFile();
    void showStartupProblems();
    QString settingsWriteProblem() const;
    void showLinkStatus(const LinkStatus &status);
    void winPrefsClosed();

    // Runs one transfer to its end; refuses to start one inside another.
    void runTransfer(const std::function<TransferOutcome()> &operation);
    void transferProgress(const QString &step, int done, int total);
    void transferFinished(TransferOutcome outcome, const QString &message);

    int senderTag() const;
    void exportFile(MemoryFileKind kind, int group);
    void importFile(MemoryFileKind kind, int group);
    void importFromFile(MemoryFileKind kind, int group, const QString &path);
    void askAboutNextFile();
    void showFileProblem(const QString &title, const QString &path, const QString &reason);

    // After every completed change, not only at quit, so nothing is lost
    // when the program does not end normally.
    void storeBanks();
    void beep();

    std::unique_ptr<Ui::WinMain> ui;
    std::function<std::unique_ptr<QSettings>()> m_openSettings;
    std::unique_ptr<QSettings> m_settings;
    std::function<void()> m_beep;
    bool m_watchDevices;

    MemoryBank alllBandsArray;
    MemoryBank allTenArray;
    bool m_banksExist = false;

    ReplyParser m_parser;
    std::unique_ptr<Clock> m_clock;
    SerialPortFacility *m_facility; // owned by m_link
    std::unique_ptr<TransceiverLink> m_link;
    std::unique_ptr<LinkedRadio> m_linkedRadio;
    RadioInterface *m_radio;
    std::unique_ptr<MemoryTransfer> m_transfer;
    std::unique_ptr<FilePanels> m_panels;
    DeviceMonitor *m_monitor = nullptr;

    QTimer *m_startTimer = nullptr;
    QPointer<WinPefs> m_winPrefs;
    QProgressBar *m_progress = nullptr;
    bool m_loaded = false;
    bool m_transferRunning = false;
    bool m_quitDone = false;
    // Storing failed last time; the user has been told and is told again
    // only after a store has succeeded in between.
    bool m_storeFailing = false;
    QStringList m_filesToOpen;
    QPointer<QDialog> m_fileQuestion;
    QStringList m_startupProblems;
    QString m_startupTitle;
};
