// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WinMain.h"

#include "link/DeviceMonitor.h"
#include "link/EventLoopClock.h"
#include "link/RadioFinder.h"
#include "link/SerialPortFacility.h"
#include "link/TrafficLog.h"
#include "link/TransceiverLink.h"
#include "memory/archive/MemoryFile.h"
#include "memory/model/RadioKnownState.h"
#include "memory/text/MemdeckCsv.h"
#include "transfer/LinkedRadio.h"
#include "ui/editing/BankEditGate.h"
#include "ui/editing/BankEditor.h"
#include "ui/files/BackupMenuActions.h"
#include "ui/files/CsvImportExport.h"
#include "ui/files/FilePanels.h"
#include "ui/files/MemoryFileImportExport.h"
#include "ui/files/OpenFileQuestions.h"
#include "ui/files/PrintActions.h"
#include "ui/files/RecentFiles.h"
#include "ui/radio/CompareFlow.h"
#include "ui/radio/LinkStatusLights.h"
#include "ui/radio/PreferencesSheet.h"
#include "ui/radio/QuickPacingOffer.h"
#include "ui/radio/RadioActions.h"
#include "ui/radio/RadioMenu.h"
#include "ui/radio/SilentRadioWatch.h"
#include "ui/radio/StatusLight.h"
#include "ui/radio/WinPefs.h"
#include "ui/radio/WindowTransfer.h"
#include "ui/tables/EditMenuActions.h"
#include "ui/tables/FindBar.h"
#include "ui/tables/MemoryPages.h"
#include "ui/tables/MemoryTables.h"
#include "ui/tables/PrefixedButtons.h"
#include "ui/tables/RowArrangeActions.h"
#include "ui/tables/TagScheme.h"
#include "ui/window/AboutBox.h"
#include "ui/window/ControlOutlines.h"
#include "ui/window/NamedComboBoxes.h"
#include "ui/window/NoticeQueue.h"
#include "ui/window/QuitQuestion.h"
#include "ui/window/SetupNotice.h"
#include "ui/window/StartupNotice.h"
#include "ui/window/StoredBankNotices.h"
#include "ui/window/UserManual.h"
#include "ui/window/WindowBackground.h"
#include "ui/window/WindowLayout.h"
#include "ui/window/WindowNotice.h"

#include "ui_WinMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include <utility>

WinMain::WinMain(QWidget *parent) : WinMain(Dependencies(), parent) {}

WinMain::WinMain(Dependencies deps, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::WinMain>()), m_settings(deps.settingsFile),
      m_beep(deps.beep ? std::move(deps.beep) : std::function<void()>(&QApplication::beep)),
      m_watchDevices(deps.watchDevices), alllBandsArray(MemoryBank::emptyBandBank()),
      allTenArray(MemoryBank::emptyGpBank()),
      m_tables(new MemoryTables(alllBandsArray, allTenArray, this)),
      m_editor(new BankEditor(alllBandsArray, allTenArray, this)),
      m_clock(deps.clock ? std::move(deps.clock) : std::make_unique<EventLoopClock>()),
      m_facility(deps.facility ? deps.facility : new SerialPortFacility),
      m_makeFinderFacility(deps.finderFacility ? std::move(deps.finderFacility)
                                               : [] { return new SerialPortFacility; }),
      m_finderRigctld(deps.finderRigctld), m_link(std::make_unique<TransceiverLink>(m_facility)),
      m_linkedRadio(std::make_unique<LinkedRadio>(m_link.get(), &m_parser)),
      m_radio(deps.radio ? deps.radio : m_linkedRadio.get()),
      m_panels(deps.panels ? std::move(deps.panels) : std::make_unique<DialogFilePanels>()),
      m_memoryFiles(new MemoryFileImportExport(
          this, *m_panels, [this] { beep(); }, alllBandsArray, allTenArray, this)),
      m_csvFiles(new CsvImportExport(
          this, *m_panels, [this] { beep(); }, alllBandsArray, allTenArray, this)),
      m_backups(deps.backupDir.isEmpty() ? BackupFolder::defaultDir() : deps.backupDir),
      m_traffic(new TrafficLog(this)),
      m_backupMenu(new BackupMenuActions(this, m_backups, *m_panels, this)),
      m_prefsSheet(new PreferencesSheet(this, m_settings, this)),
      m_startupNotice(new StartupNotice(this, m_settings, this)),
      m_fileQuestions(new OpenFileQuestions(
          this, [this] { return isTransferRunning(); }, this)),
      m_editGate(new BankEditGate(
          *m_editor, m_backups, [this] { return isTransferRunning(); }, [this] { beep(); }, this))
{
    DialogText::exposeAll();
    // From the start, so the probe after the first opening is in it too.
    m_traffic->attach(m_link.get());
    ui->setupUi(this);
    m_lights = std::make_unique<LinkStatusLights>(
        QList<QLabel *>{ui->img1, ui->img2}, QList<QLabel *>{ui->labelLight1, ui->labelLight2});
    m_radioActions =
        new RadioActions(this, ui->menuWindow, *m_tables, alllBandsArray, allTenArray, m_settings);
    m_transfers = new WindowTransfer(
        {ui->centralwidget,
         QList<QAction *>{ui->menuImportCsv->menuAction()} +
             m_radioActions->menu().waitingActions(),
         m_backupMenu, statusBar()},
        *m_editor, m_backups, *m_traffic, [this] { beep(); }, this);
    m_radioActions->setControls(m_transfers);
    // Only the pages on show are built now; each other one when first shown.
    m_pages = new MemoryPages(ui->tabViewBands, ui->tabViewGroups, this);
    // In this order: the tables open for edits, then a running transfer
    // closes them again.
    connect(m_pages, &MemoryPages::pageBuilt, this, [this](QWidget *page) {
        m_tables->attachAll(page);
        m_transfers->contentAdded(page);
    });
    m_tables->setPageBuilder([this](int tag) { m_pages->buildPageOfTable(tag); });
    m_pages->buildShown();
    m_editMenu = new EditMenuActions({ui->actionUndo, ui->actionRedo, ui->actionCut, ui->actionCopy,
                                      ui->actionPaste, ui->actionClear, ui->actionSelectAll},
                                     *m_tables, *m_editor, this);
    m_rowActions = new RowArrangeActions(
        *m_tables, *m_editor, *m_editGate,
        {ui->actionCut, ui->actionCopy, ui->actionPaste, ui->actionClear}, this);
    m_rowActions->addTo(ui->menuEdit, ui->actionSelectAll);
    const auto builtPages = m_pages->builtPages();
    for (QWidget *page : builtPages)
        m_rowActions->attachPage(page);
    connect(m_pages, &MemoryPages::pageBuilt, m_rowActions, &RowArrangeActions::attachPage);
    m_findBar = new FindBar(*m_tables, alllBandsArray, allTenArray, ui->centralwidget);
    ui->layoutCentral->insertWidget(0, m_findBar);
    m_findBar->addTo(ui->menuEdit, ui->actionSelectAll);
    m_printing = new PrintActions(
        this, *m_panels, alllBandsArray, allTenArray,
        [this] { return RadioKnownState::modelName(m_settings.banks().known().model()); }, this);
    m_printing->addTo(ui->menuFile, ui->actionPreferences);
    m_recentFiles = new RecentFiles(this, m_settings, this);
    m_recentFiles->addTo(ui->menuFile, ui->menuImportCsv->menuAction());
    connectParts();
}

void WinMain::connectParts()
{
    connect(m_tables, &MemoryTables::recordEdited, m_editGate, &BankEditGate::editRecord);
    connect(m_editGate, &BankEditGate::editRefused, m_transfers,
            &WindowTransfer::refuseDuringTransfer);
    connect(m_tables, &MemoryTables::rowButtonPushed, m_radioActions,
            &RadioActions::rowButtonPushed);
    connect(m_editor, &BankEditor::recordsChanged, this, &WinMain::recordsChanged);
    connect(m_radioActions, &RadioActions::takeFromRadio, m_editGate, &BankEditGate::applyChanges);
    connect(m_radioActions, &RadioActions::knownStateChanged, this, [this] {
        m_tables->reloadAll();
        storeBanks();
    });
    connect(m_editMenu, &EditMenuActions::refused, this, &WinMain::beep);
    connect(m_rowActions, &RowArrangeActions::refused, this, &WinMain::beep);
    connect(m_rowActions, &RowArrangeActions::rowButtonPushed, m_radioActions,
            &RadioActions::rowButtonPushed);
    connect(m_rowActions, &RowArrangeActions::compareMemory, &m_radioActions->compare(),
            &CompareFlow::compareMemory);
    connect(m_fileQuestions, &OpenFileQuestions::confirmed, m_memoryFiles,
            &MemoryFileImportExport::importFromFile);
    m_fileQuestions->setCheck([this](MemoryFileKind kind, int group, const QString &path,
                                     QString *title, QString *reason) {
        bool damaged = false;
        const auto changes = m_memoryFiles->changesFrom(kind, group, path, title, reason, &damaged);
        if (damaged)
            beep();
        return changes;
    });
    connect(m_memoryFiles, &MemoryFileImportExport::importReady, m_editGate,
            &BankEditGate::importBank);
    connect(m_csvFiles, &CsvImportExport::importReady, m_editGate, &BankEditGate::importChanges);
    connect(m_backupMenu, &BackupMenuActions::restoreChosen, m_editGate,
            &BankEditGate::restoreBackup);
    connect(m_fileQuestions, &OpenFileQuestions::refused, m_memoryFiles,
            &MemoryFileImportExport::showFileProblem);
    connect(m_editGate, &BankEditGate::fileProblem, m_memoryFiles,
            &MemoryFileImportExport::showFileProblem);
    // Preferences may be changed during a transfer; the port is opened
    // again once it has ended.
    connect(m_prefsSheet, &PreferencesSheet::closed, this, [this] {
        if (isTransferRunning())
            m_reopenAfterTransfer = true;
        else
            openSerPort();
    });
    QStatusBar *bar = statusBar();
    const auto show = [bar](const QString &message) { bar->showMessage(message); };
    connect(m_tables, &MemoryTables::editRefused, bar, show);
    connect(m_memoryFiles, &MemoryFileImportExport::message, bar, show);
    connect(m_backupMenu, &BackupMenuActions::message, bar, show);
    connect(m_editMenu, &EditMenuActions::message, bar, show);
    connect(m_rowActions, &RowArrangeActions::message, bar, show);
    connect(m_findBar, &FindBar::message, bar, show);
    connect(m_printing, &PrintActions::message, bar, show);
    connect(m_recentFiles, &RecentFiles::message, bar, show);
    connect(
        m_memoryFiles, &MemoryFileImportExport::fileUsed, m_recentFiles,
        [this](const QString &path) { m_recentFiles->add(RecentFiles::Kind::MemoryFile, path); });
    connect(m_csvFiles, &CsvImportExport::fileUsed, m_recentFiles,
            [this](CsvImportExport::Format format, int group, const QString &path) {
                const bool chirp = format == CsvImportExport::Format::Chirp;
                m_recentFiles->add(
                    group < 0
                        ? (chirp ? RecentFiles::Kind::Chirp : RecentFiles::Kind::Csv)
                        : (chirp ? RecentFiles::Kind::ChirpGroup : RecentFiles::Kind::CsvGroup),
                    path);
            });
    connect(m_recentFiles, &RecentFiles::openRequested, this,
            [this](const RecentFiles::Entry &entry) {
                using Kind = RecentFiles::Kind;
                const auto format = entry.kind == Kind::Chirp || entry.kind == Kind::ChirpGroup
                                        ? CsvImportExport::Format::Chirp
                                        : CsvImportExport::Format::Memdeck;
                if (entry.kind == Kind::MemoryFile)
                    openMemoryFiles({entry.path});
                else
                    m_csvFiles->importFromFile(
                        format, entry.kind == Kind::Csv || entry.kind == Kind::Chirp ? -1 : -2,
                        entry.path);
            });
    connect(m_printing, &PrintActions::fileProblem, m_memoryFiles,
            &MemoryFileImportExport::showFileProblem);
    connect(m_csvFiles, &CsvImportExport::message, bar, show);
    connect(m_editGate, &BankEditGate::message, bar, show);
}

WinMain::~WinMain()
{
    // The tables read the banks, which go before the window's children do;
    // the watch and a sheet's radio finder use the clock, which goes too.
    delete m_tables;
    delete m_silentRadio;
    delete m_prefsSheet->sheet();
}

QLabel *WinMain::img1() const
{
    return ui->img1;
}

QLabel *WinMain::img2() const
{
    return ui->img2;
}

WinPefs *WinMain::winPrefs() const
{
    return m_prefsSheet->sheet();
}

void WinMain::showWindow()
{
    if (!m_loaded)
        windowDidLoad();
    // A minimized window comes back as it was before.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void WinMain::windowDidLoad()
{
    m_loaded = true;

    connect(qApp, &QCoreApplication::aboutToQuit, this, &WinMain::appQuitts);
    if (m_watchDevices) {
        m_monitor = new DeviceMonitor(this);
        connect(m_monitor, &DeviceMonitor::serialPortsAdded, this, &WinMain::serialPortsAdded);
        // Virtual ports come back without udev events.
        m_link->setWatchPortPath(true);
    }
    connect(m_link.get(), &TransceiverLink::statusChanged, this, [this](const LinkStatus &status) {
        m_lights->show(status);
        // A red light's reason is in the status line at once.
        const QString line = StatusLight::statusLine(m_shownLinkStatus, status);
        m_shownLinkStatus = status;
        if (!line.isEmpty())
            statusBar()->showMessage(line);
    });

    ControlOutlines::apply();
    NamedComboBoxes::install();
    WindowBackground::apply(this);
    WindowLayout::restore(this, ui->splitterBanks, m_settings);

    m_settings.banks().load(alllBandsArray, allTenArray);
    m_tables->setKnownState(&m_settings.banks().known());
    m_tables->setBanksExist(true);
    StoredBankNotices::showLoadProblems(this, m_settings.banks());
    // A Qt view keeps the row count it read when its model was attached
    // (none, before the banks existed), so the group tables are told too.
    m_tables->reloadAll();

    // The transfers write the frequencies with their 11-digit formatter.
    m_transfer = std::make_unique<MemoryTransfer>(*m_radio, *m_clock, alllBandsArray, allTenArray);
    connect(m_transfer.get(), &MemoryTransfer::started, this, [this] {
        if (!m_transfer->isShared() || m_settings.sharedRadioNoticeSeen())
            return;
        m_settings.setSharedRadioNoticeSeen();
        WindowNotice::open(
            this, QStringLiteral("sharedRadioNotice"), tr("The radio is shared through rigctld."),
            tr("While memories move, the programs that share the radio (your logger, digital-mode "
               "or rig control program) see its VFOs and channel change: memdeck recalls each "
               "memory and sets the VFOs to store it, and leaves the radio on the last one.\n\n"
               "A program that sets the frequency or mode while memdeck writes can spoil a "
               "store. memdeck checks every store, whatever \"Check writes\" says, stores a "
               "spoilt one again, and says so when it still reads back wrong. Pause such "
               "programs during a write if you can.\n\nThis notice is shown once."));
    });
    // The row marks follow the model on the port: an "OM" answer or the
    // port opening or closing may change it.
    m_tables->setPortModel([this] { return m_transfer->portModel(); });
    const auto portModelMayHaveChanged = [this] {
        const RadioKnownState::Model model = m_transfer->portModel();
        if (model == m_shownPortModel)
            return;
        m_shownPortModel = model;
        m_tables->reloadMarks();
    };
    connect(m_link.get(), &TransceiverLink::replyReceived, this,
            [portModelMayHaveChanged](const QString &reply) {
                if (reply.startsWith(QLatin1String("OM")))
                    portModelMayHaveChanged();
            });
    connect(m_link.get(), &TransceiverLink::statusChanged, this, portModelMayHaveChanged);
    connect(m_transfer.get(), &MemoryTransfer::listChanged, this, [this](const MemoryRef &list) {
        reloadTableWithTag(MemoryTables::tableOf(
            list.bank == MemoryRef::Bank::Bands ? BankKind::Bands : BankKind::Groups, list.list));
    });
    m_silentRadio = new SilentRadioWatch(*m_link, *m_clock, this);
    auto *offer = new QuickPacingOffer(this, *m_transfer, *m_clock, m_settings, this);
    connect(offer, &QuickPacingOffer::message, statusBar(),
            [this](const QString &text) { statusBar()->showMessage(text); });
    connect(m_silentRadio, &SilentRadioWatch::message, statusBar(),
            [this](const QString &text) { statusBar()->showMessage(text); });
    connect(m_silentRadio, &SilentRadioWatch::answeringChanged, this,
            [this](bool answering) { m_lights->setAnswering(answering); });
    connect(m_transfer.get(), &MemoryTransfer::finished, m_silentRadio,
            [this](TransferOutcome outcome, const QString &) {
                m_silentRadio->transferEnded(outcome);
            });
    m_prefsSheet->setFinding({[this](QObject *parent) {
                                  auto *finder =
                                      new RadioFinder(m_makeFinderFacility(), *m_clock, parent);
                                  finder->setRigctldAddress(m_finderRigctld);
                                  return finder;
                              },
                              [this] { m_link->openSerPort(QString(), QString()); },
                              [this] { return isTransferRunning(); }});
    m_radioActions->setTransfer(m_transfer.get());
    m_transfers->setTransfer(m_transfer.get(), m_radioActions, [this](bool running) {
        // The link reads a flooding port only while a transfer waits for answers.
        m_link->setTransferRunning(running);
        m_prefsSheet->transferRunning(running);
        if (!running && std::exchange(m_reopenAfterTransfer, false))
            QTimer::singleShot(0, this, &WinMain::openSerPort);
    });
    connectControls();

    openSerPort();

    m_startTimer = m_startupNotice->scheduleUnlessSeen([this] { start(); });
}

void WinMain::connectPageButtons(QWidget *page)
{
    PrefixedButtons::connect<WinMain>(page, this,
                                      {{"buttonReadBand", &WinMain::buttonReadAllBandPushed},
                                       {"buttonWriteBand", &WinMain::buttonWriteAllBandPushed},
                                       {"buttonReadGroup", &WinMain::buttonRead10Pushed},
                                       {"buttonWriteGroup", &WinMain::buttonWrite10Pushed},
                                       {"buttonImportGroup", &WinMain::buttonImport10Pushed},
                                       {"buttonExportGroup", &WinMain::buttonExport10Pushed}});
}

void WinMain::connectControls()
{
    const auto built = m_pages->builtPages();
    for (QWidget *page : built)
        connectPageButtons(page);
    connect(m_pages, &MemoryPages::pageBuilt, this, &WinMain::connectPageButtons);
    connect(ui->buttonImportAllGp, &QPushButton::clicked, this, &WinMain::buttonImportAllGpPushed);
    connect(ui->buttonExportAllGp, &QPushButton::clicked, this, &WinMain::buttonExportAllGpPushed);
    connect(ui->buttonImportBands, &QPushButton::clicked, this, &WinMain::buttonImportPushed);
    connect(ui->buttonExportBands, &QPushButton::clicked, this, &WinMain::buttonExportPushed);
    connect(ui->actionPreferences, &QAction::triggered, this, &WinMain::menuPreferencesWin);
    connect(ui->actionHelp, &QAction::triggered, this, &WinMain::menuHelpHelp);
    connect(ui->actionAbout, &QAction::triggered, this, &WinMain::menuHelpAbout);
    connect(ui->actionManual, &QAction::triggered, this, [this] { UserManual::open(this); });
    connect(ui->actionQuit, &QAction::triggered, this, &WinMain::requestQuit, Qt::QueuedConnection);
    m_csvFiles->connectTo({ui->actionImportCsv, ui->actionImportCsvGroup, ui->actionImportChirp,
                           ui->actionImportChirpGroup, ui->actionExportCsv,
                           ui->actionExportCsvGroup, ui->actionExportChirp,
                           ui->actionExportChirpGroup},
                          ui->tabViewGroups);
    m_backupMenu->addTo(ui->menuFile, ui->actionPreferences);
    m_radioActions->menu().addTrafficItem(ui->menuWindow, *m_traffic, *m_panels);
}

void WinMain::recordsChanged(const RecordChanges &now)
{
    m_tables->showChanges(now);
    storeBanks();
}

int WinMain::senderTag() const
{
    const QObject *s = sender();
    return s ? s->property("tag").toInt() : 0;
}

void WinMain::buttonReadAllBandPushed()
{
    m_radioActions->readBand(TagScheme::bandOfButton(senderTag()));
}

void WinMain::buttonWriteAllBandPushed()
{
    m_radioActions->writeBand(TagScheme::bandOfButton(senderTag()));
}

void WinMain::buttonRead10Pushed()
{
    m_radioActions->readGroup(TagScheme::groupOfButton(senderTag()));
}

void WinMain::buttonWrite10Pushed()
{
    m_radioActions->writeGroup(TagScheme::groupOfButton(senderTag()));
}

void WinMain::buttonImport10Pushed()
{
    m_memoryFiles->importFile(MemoryFileKind::Group, TagScheme::groupOfButton(senderTag()));
}

void WinMain::buttonExport10Pushed()
{
    m_memoryFiles->exportFile(MemoryFileKind::Group, TagScheme::groupOfButton(senderTag()));
}

void WinMain::buttonImportAllGpPushed()
{
    m_memoryFiles->importFile(MemoryFileKind::AllGp, 0);
}

void WinMain::buttonExportAllGpPushed()
{
    m_memoryFiles->exportFile(MemoryFileKind::AllGp, 0);
}

void WinMain::buttonImportPushed()
{
    m_memoryFiles->importFile(MemoryFileKind::AllBand, 0);
}

void WinMain::buttonExportPushed()
{
    m_memoryFiles->exportFile(MemoryFileKind::AllBand, 0);
}

void WinMain::cancelTransfer()
{
    m_transfers->cancel();
}

bool WinMain::isTransferRunning() const
{
    return m_transfers && m_transfers->isRunning();
}

void WinMain::openMemoryFiles(const QStringList &paths)
{
    // At a first start the setup notice comes first, at once, and the
    // file's question follows it: a question answered before the notice was
    // read would hide it behind the window.
    if (m_startTimer && m_startTimer->isActive()) {
        m_startTimer->stop();
        start();
    }
    m_fileQuestions->ask(paths);
}

void WinMain::openSerPort()
{
    const QString port = m_settings.portName();
    const QString baud = m_settings.baudRate();
    m_link->openSerPort(port, baud);
    if (m_silentRadio) {
        const qint64 rate = baud.isNull() ? 0 : ReplyParser::numberAt(baud, 0);
        m_silentRadio->opened(port, rate > 0 ? qint32(rate) : 38400);
    }
}

void WinMain::serialPortsAdded()
{
    // A network port reconnects on its own; a new serial device says
    // nothing about it.
    if (!m_link->isOpen() && !m_link->isNetworkPort())
        openSerPort();
}

void WinMain::menuPreferencesWin()
{
    m_prefsSheet->open(m_facility->availablePorts());
}

void WinMain::start()
{
    m_startupNotice->show();
}

void WinMain::menuHelpHelp()
{
    SetupNotice::create(this, false).box->open();
}

void WinMain::menuHelpAbout()
{
    AboutBox::create(this)->open();
}

void WinMain::storeBanks()
{
    StoredBankNotices::showStoreResult(this, m_settings.banks().store(alllBandsArray, allTenArray));
}

void WinMain::appQuitts()
{
    if (m_quitDone || !m_tables->banksExist())
        return;
    m_quitDone = true;
    if (isVisible())
        WindowLayout::store(this, ui->splitterBanks, m_settings);
    storeBanks();
}

void WinMain::requestQuit()
{
    if (m_tables->banksExist() && m_settings.banks().isFailing()) {
        const BankStore::StoreResult result = m_settings.banks().store(alllBandsArray, allTenArray);
        StoredBankNotices::showStoreResult(this, result);
        if (!result.ok() && !keepUnsavedBeforeQuit(result.file, result.reason)) {
            // Closing the window may have asked to quit: the memories stay in view.
            showWindow();
            return;
        }
    }
    emit quitAccepted();
}

bool WinMain::keepUnsavedBeforeQuit(const QString &file, const QString &reason)
{
    for (;;) {
        switch (QuitQuestion::ask(this, file, reason)) {
        case QuitQuestion::Choice::Cancel:
            return false;
        case QuitQuestion::Choice::QuitAnyway:
            return true;
        case QuitQuestion::Choice::SaveToFile:
            break;
        }
        const QString path = m_panels->chooseSaveFile(this, QStringLiteral("csv"), tr("CSV file"));
        if (path.isEmpty())
            continue; // back to the question
        QString error;
        if (MemoryFile::writeFile(path, MemdeckCsv::writeAll(alllBandsArray, allTenArray), &error))
            return true;
        QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(),
                        tr("The memories could not be saved to the file."), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("quitSaveProblem"));
        box.setInformativeText(error);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
    }
}

void WinMain::closeEvent(QCloseEvent *event)
{
    WindowLayout::store(this, ui->splitterBanks, m_settings);
    event->accept();
    emit windowClosed();
}

void WinMain::beep()
{
    if (m_beep)
        m_beep();
}
