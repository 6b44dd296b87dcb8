#include "app/WinMain.h"

#include "link/DeviceMonitor.h"
#include "link/EventLoopClock.h"
#include "link/LinkedRadio.h"
#include "link/SerialPortFacility.h"
#include "link/TransceiverLink.h"
#include "memory/StoredBanks.h"
#include "ui/FilePanels.h"
#include "ui/MemoryDelegates.h"
#include "ui/MemoryTableModel.h"
#include "ui/SetupNotice.h"
#include "ui/StatusLight.h"
#include "ui/WinPefs.h"

#include "ui_WinMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStorageInfo>
#include <QTableView>
#include <QTimer>

namespace {

const QString portNameKey()
{
    return QStringLiteral("PortName");
}
const QString baudRateKey()
{
    return QStringLiteral("BaudRate");
}
const QString alertSeenKey()
{
    return QStringLiteral("AlertSeen");
}

QString fileDescription(MemoryFileKind kind)
{
    switch (kind) {
    case MemoryFileKind::Group:
        return QCoreApplication::translate("WinMain", "Memory group files");
    case MemoryFileKind::AllGp:
        return QCoreApplication::translate("WinMain", "General-purpose memory files");
    case MemoryFileKind::AllBand:
        return QCoreApplication::translate("WinMain", "Band memory files");
    }
    return QString();
}

// A settings format that reads nothing and refuses every write: what the
// window works on when the user's file can neither be read nor copied, so
// that the file stays as it is.
QSettings::Format refusingFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(
        QStringLiteral("memdeck-refused"),
        [](QIODevice &, QSettings::SettingsMap &) { return true; },
        [](QIODevice &, const QSettings::SettingsMap &) { return false; });
    return format;
}

} // namespace

WinMain::WinMain(QWidget *parent) : WinMain(Dependencies(), parent) {}

WinMain::WinMain(Dependencies deps, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::WinMain>()),
      m_openSettings([file = deps.settingsFile] {
          return file.isEmpty() ? std::make_unique<QSettings>()
                                : std::make_unique<QSettings>(file, QSettings::IniFormat);
      }),
      m_settings(m_openSettings()),
      m_beep(deps.beep ? std::move(deps.beep) : std::function<void()>(&QApplication::beep)),
      m_watchDevices(deps.watchDevices), alllBandsArray(MemoryBank::emptyBandBank()),
      allTenArray(MemoryBank::emptyGpBank()),
      m_clock(deps.clock ? std::move(deps.clock) : std::make_unique<EventLoopClock>()),
      m_facility(deps.facility ? deps.facility : new SerialPortFacility),
      m_link(std::make_unique<TransceiverLink>(m_facility)),
      m_linkedRadio(std::make_unique<LinkedRadio>(m_link.get(), &m_parser, m_clock.get())),
      m_radio(deps.radio ? deps.radio : m_linkedRadio.get()),
      m_panels(deps.panels ? std::move(deps.panels) : std::make_unique<DialogFilePanels>())
{
    ui->setupUi(this);
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(tr("Transfer progress"));
    m_progress->setMaximumWidth(200);
    m_progress->setTextVisible(true);
    m_progress->hide();
    statusBar()->addPermanentWidget(m_progress);
    for (QLabel *light : {ui->img1, ui->img2})
        light->setPixmap(StatusLight::pixmap(false));
    attachTables();
}

WinMain::~WinMain()
{
    // The table adapters ask this object for their cells; detach them before
    // the window's children outlive the data source.
    const auto views = findChildren<QTableView *>();
    for (QTableView *view : views)
        view->setModel(nullptr);
}

QLabel *WinMain::img1() const
{
    return ui->img1;
}

QLabel *WinMain::img2() const
{
    return ui->img2;
}

void WinMain::showWindow()
{
    if (!m_loaded)
        windowDidLoad();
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
    }
    connect(m_link.get(), &TransceiverLink::statusChanged, this, &WinMain::showLinkStatus);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgbF(243.0f / 255.0f, 244.0f / 255.0f, 1.0f));
    setPalette(pal);
    setAutoFillBackground(true);

    keepUnreadableSettingsFile();
    loadBanks();
    showStartupProblems();
    for (int tag = 1; tag <= MemoryBank::BandCount; ++tag)
        reloadTableWithTag(tag);
    // A Qt view keeps the row count it read when its model was attached
    // (none, before the banks existed), so the group tables are told too.
    for (int tag = 201; tag <= 210; ++tag)
        reloadTableWithTag(tag);

    // The transfers write the frequencies with their 11-digit formatter.
    m_transfer = std::make_unique<MemoryTransfer>(*m_radio, alllBandsArray, allTenArray);
    connect(m_transfer.get(), &MemoryTransfer::tableChanged, this, &WinMain::reloadTableWithTag);
    connect(m_transfer.get(), &MemoryTransfer::progress, this, &WinMain::transferProgress);
    connect(m_transfer.get(), &MemoryTransfer::finished, this, &WinMain::transferFinished);
    connectButtons();

    openSerPort();

    if (!m_settings->value(alertSeenKey(), false).toBool()) {
        m_startTimer = new QTimer(this);
        m_startTimer->setSingleShot(true);
        m_startTimer->setInterval(400);
        connect(m_startTimer, &QTimer::timeout, this, &WinMain::start);
        m_startTimer->start();
    }
}

void WinMain::attachTables()
{
    const auto views = ui->centralwidget->findChildren<QTableView *>();
    for (QTableView *view : views) {
        const QVariant tag = view->property("tag");
        if (!tag.isValid())
            continue;
        auto *model = new MemoryTableModel(*this, tag.toInt(), view);
        connect(model, &MemoryTableModel::editRefused, this,
                [this](const QString &message) { statusBar()->showMessage(message); });
        view->setModel(model);
        auto *modes = new ModeDelegate(view);
        auto *buttons = new ButtonDelegate(view);
        const QStringList &ids = MemoryTableModel::columnIds();
        for (int c = 0; c < ids.size(); ++c) {
            const QString &id = ids.at(c);
            if (id.startsWith(QLatin1String("mode")))
                view->setItemDelegateForColumn(c, modes);
            else if (id == QLatin1String("readVfo") || id == QLatin1String("writeTrx"))
                view->setItemDelegateForColumn(c, buttons);
        }
        view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed |
                              QAbstractItemView::SelectedClicked);
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        view->setAlternatingRowColors(true);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QHeaderView *h = view->horizontalHeader();
        h->setSectionResizeMode(QHeaderView::Stretch);
        h->setSectionResizeMode(model->columnOf(QStringLiteral("split")),
                                QHeaderView::ResizeToContents);
        // Wide enough for "14060.000", "DATA AFSK A" and the button captions.
        const QFontMetrics fm = view->fontMetrics();
        int width = 0;
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString widest = model->headerData(c, Qt::Horizontal).toString();
            const QString sample =
                ids.at(c).startsWith(QLatin1String("frequency")) ? QStringLiteral("000000.000")
                : ids.at(c).startsWith(QLatin1String("mode"))    ? QStringLiteral("DATA AFSK A")
                                                                 : widest;
            width += qMax(fm.horizontalAdvance(widest), fm.horizontalAdvance(sample)) + 28;
        }
        QHeaderView *v = view->verticalHeader();
        v->setSectionResizeMode(QHeaderView::Fixed);
        v->setDefaultSectionSize(fm.height() + 8);
        view->setMinimumWidth(width + fm.horizontalAdvance(QStringLiteral("000")) + 16 +
                              2 * view->frameWidth());
        // Band tables always have 4 rows and group tables 10: size them to fit
        // exactly, so the window needs no scrolling.
        const int rows = tag.toInt() < 201 ? MemoryBank::BandSlots : MemoryBank::GroupSlots;
        view->setFixedHeight(h->sizeHint().height() + rows * v->defaultSectionSize() +
                             2 * view->frameWidth());
    }
}

void WinMain::connectButtons()
{
    struct Route
    {
        const char *prefix;
        void (WinMain::*action)();
    };
    static const Route routes[] = {
        {"buttonReadBand", &WinMain::buttonReadAllBandPushed},
        {"buttonWriteBand", &WinMain::buttonWriteAllBandPushed},
        {"buttonReadGroup", &WinMain::buttonRead10Pushed},
        {"buttonWriteGroup", &WinMain::buttonWrite10Pushed},
        {"buttonImportGroup", &WinMain::buttonImport10Pushed},
        {"buttonExportGroup", &WinMain::buttonExport10Pushed},
    };
    const auto buttons = ui->centralwidget->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        for (const Route &route : routes) {
            if (button->objectName().startsWith(QLatin1String(route.prefix))) {
                connect(button, &QPushButton::clicked, this, route.action);
                break;
            }
        }
    }
    connect(ui->buttonImportAllGp, &QPushButton::clicked, this, &WinMain::buttonImportAllGpPushed);
    connect(ui->buttonExportAllGp, &QPushButton::clicked, this, &WinMain::buttonExportAllGpPushed);
    connect(ui->buttonImportBands, &QPushButton::clicked, this, &WinMain::buttonImportPushed);
    connect(ui->buttonExportBands, &QPushButton::clicked, this, &WinMain::buttonExportPushed);

    connect(ui->actionPreferences, &QAction::triggered, this, &WinMain::menuPreferencesWin);
    connect(ui->actionHelp, &QAction::triggered, this, &WinMain::menuHelpHelp);
    connect(ui->actionAbout, &QAction::triggered, this, &WinMain::menuHelpAbout);
    connect(ui->actionQuit, &QAction::triggered, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

void WinMain::loadBanks()
{
    QStringList &unreadable = m_startupProblems;
    const qsizetype before = unreadable.size();
    const auto loadOne = [&](const QString &key, MemoryBank &bank, int lists, int slotCount) {
        StoredBanks::LoadResult result = StoredBanks::LoadResult::Absent;
        QString error;
        auto loaded = StoredBanks::load(*m_settings, key, lists, slotCount, &result, &error);
        if (loaded)
            bank = *loaded; // the same object: the transfers hold references to it
        else if (result == StoredBanks::LoadResult::Unreadable)
            unreadable << tr("\"%1\" could not be read (%2); its value was kept under \"%3\".")
                              .arg(key, error, StoredBanks::unreadableKey(key));
    };
    loadOne(StoredBanks::bandKey(), alllBandsArray, MemoryBank::BandCount, MemoryBank::BandSlots);
    loadOne(StoredBanks::gpKey(), allTenArray, MemoryBank::GroupCount, MemoryBank::GroupSlots);
    m_banksExist = true;
    if (unreadable.size() > before && m_startupTitle.isEmpty())
        m_startupTitle = tr("Stored memories could not be read; empty memories are used instead.");
}

void WinMain::keepUnreadableSettingsFile()
{
    m_settings->allKeys(); // QSettings reads the file on first use
    const QSettings::Status status = m_settings->status();
    const QString path = m_settings->fileName();
    if (status == QSettings::NoError || !QFileInfo::exists(path))
        return;
    // A file that was read but cannot be written is not at risk; storing
    // into it just fails, and that is reported when it happens.
    if (status == QSettings::AccessError && QFileInfo(path).isReadable())
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString copy = path + QLatin1String(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = path + QStringLiteral(".unreadable-%1-%2").arg(stamp).arg(n);
    m_startupTitle = tr("The settings file could not be read.");
    if (QFile::copy(path, copy)) {
        // A fresh object: QSettings keeps reporting the read error, which
        // would make every later store look failed.
        m_settings = m_openSettings();
        m_startupProblems << tr("%1 could not be read. A copy of it was kept as %2; memdeck "
                                "goes on with what could be read.")
                                 .arg(QDir::toNativeSeparators(path),
                                      QDir::toNativeSeparators(copy));
        return;
    }
    m_settings = std::make_unique<QSettings>(path, refusingFormat());
    m_openSettings = [path] { return std::make_unique<QSettings>(path, refusingFormat()); };
    m_startupProblems << tr("%1 could not be read, and no copy of it could be made. memdeck "
                            "will not write to it during this run; changes are not saved.")
                             .arg(QDir::toNativeSeparators(path));
}

void WinMain::showStartupProblems()
{
    if (m_startupProblems.isEmpty())
        return;
    const QString title = m_startupTitle;
    const QString details = m_startupProblems.join(QLatin1Char('\n'));
    // Shown once the window is up, so it appears over it.
    QTimer::singleShot(0, this, [this, title, details] {
        auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                    title, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("unreadableNotice"));
        box->setInformativeText(details);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
    });
}

// --- Tables -----------------------------------------------------------------

qint64 WinMain::numberOfRowsInTableView(int tag) const
{
    if (!m_banksExist)
        return 0;
    return tag < 201 ? MemoryBank::BandSlots : MemoryBank::GroupSlots;
}

QVariant WinMain::objectValueForTableColumn(int tag, const QString &columnId, int row) const
{
    const MemoryBank &bank = tag < 201 ? alllBandsArray : allTenArray;
    const int list = tag < 201 ? tag - 1 : tag - 201;
    if (!m_banksExist || !bank.contains(list, row))
        return QVariant();
    const MemoryDataSet &record = bank.record(list, row);
    const bool isFrequency =
        columnId == QLatin1String("frequencyA") || columnId == QLatin1String("frequencyB");
    if (isFrequency && record.frequencyA() < 1.0)
        return QString(QLatin1String(""));
    if (columnId == QLatin1String("frequencyB") && record.frequencyB() < 1.0)
        return QString(QLatin1String(""));
    return record.valueForKey(columnId);
}

void WinMain::setObjectValue(int tag, const QVariant &value, const QString &columnId, int row)
{
    if (!value.isValid() || !m_banksExist)
        return;
    const bool band = tag < 201;
    const int list = band ? tag - 1 : tag - 201;
    MemoryBank &bank = band ? alllBandsArray : allTenArray;
    if (!bank.contains(list, row))
        return;

    if (columnId == QLatin1String("readVfo")) {
        if (band)
            runTransfer([=] { return m_transfer->readVfoIntoBandMem(list, row); });
        else
            runTransfer([=] { return m_transfer->readVfoIntoGpMem(list, row); });
        return;
    }
    if (columnId == QLatin1String("writeTrx")) {
        if (band) {
            runTransfer([=] { return m_transfer->writeBandMem(list, row); });
        } else {
            MemoryDataSet &record = bank.record(list, row);
            runTransfer([=, &record] { return m_transfer->writeGpMem(record, 10 * list + row); });
            reloadTableWithTag(tag);
        }
        return;
    }
    if (bank.record(list, row).setValueForKey(columnId, value))
        storeBanks();
}

QTableView *WinMain::tableWithTag(int tag) const
{
    const auto views = ui->centralwidget->findChildren<QTableView *>();
    for (QTableView *view : views) {
        const QVariant t = view->property("tag");
        if (t.isValid() && t.toInt() == tag)
            return view;
    }
    return nullptr;
}

void WinMain::reloadTableWithTag(int tag)
{
    QTableView *view = tableWithTag(tag);
    if (!view)
        return;
    if (auto *model = qobject_cast<MemoryTableModel *>(view->model()))
        model->reload();
}

// --- Buttons ----------------------------------------------------------------

int WinMain::senderTag() const
{
    const QObject *s = sender();
    return s ? s->property("tag").toInt() : 0;
}

void WinMain::buttonReadAllBandPushed()
{
    const int band = senderTag() - 101;
    runTransfer([=] { return m_transfer->readAllBand(band); });
}

void WinMain::buttonWriteAllBandPushed()
{
    const int band = senderTag() - 101;
    runTransfer([=] { return m_transfer->writeAllBand(band); });
}

void WinMain::buttonRead10Pushed()
{
    const int group = senderTag() - 301;
    runTransfer([=] { return m_transfer->readGpGroup(group); });
}

void WinMain::buttonWrite10Pushed()
{
    const int group = senderTag() - 301;
    runTransfer([=] { return m_transfer->writeGpGroup(group); });
}

void WinMain::buttonImport10Pushed()
{
    importFile(MemoryFileKind::Group, senderTag() - 301);
}

void WinMain::buttonExport10Pushed()
{
    exportFile(MemoryFileKind::Group, senderTag() - 301);
}

void WinMain::buttonImportAllGpPushed()
{
    importFile(MemoryFileKind::AllGp, 0);
}

void WinMain::buttonExportAllGpPushed()
{
    exportFile(MemoryFileKind::AllGp, 0);
}

void WinMain::buttonImportPushed()
{
    importFile(MemoryFileKind::AllBand, 0);
}

void WinMain::buttonExportPushed()
{
    exportFile(MemoryFileKind::AllBand, 0);
}

// --- Transfers --------------------------------------------------------------

void WinMain::runTransfer(const std::function<TransferOutcome()> &operation)
{
    if (!m_transfer)
        return;
    if (m_transferRunning) {
        // Input is held during a transfer's waits; this only guards against
        // a nested event loop delivering a click anyway.
        statusBar()->showMessage(tr("A transfer is running; wait until it has finished."));
        beep();
        return;
    }
    m_transferRunning = true;
    operation();
    m_transferRunning = false;
    m_progress->hide();
    storeBanks();
}

void WinMain::transferProgress(const QString &step, int done, int total)
{
    statusBar()->showMessage(tr("%1 (%2 of %3)").arg(step).arg(done).arg(total));
    m_progress->setRange(0, total);
    m_progress->setValue(done - 1);
    m_progress->show();
}

void WinMain::transferFinished(TransferOutcome outcome, const QString &message)
{
    m_progress->hide();
    statusBar()->showMessage(message);
    if (outcome != TransferOutcome::Done)
        beep();
}

// --- Files ------------------------------------------------------------------

void WinMain::exportFile(MemoryFileKind kind, int group)
{
    const MemoryBank &bank = kind == MemoryFileKind::AllBand ? alllBandsArray : allTenArray;
    // Taken now: what the bank holds when the action starts is exported.
    const QVariantList numbers = MemoryFile::numberList(kind, bank, group);
    const QString path =
        m_panels->chooseSaveFile(this, MemoryFile::extension(kind), fileDescription(kind));
    if (path.isEmpty())
        return;
    QString error;
    if (!MemoryFile::writeFile(path, MemoryFile::encode(numbers), &error)) {
        beep();
        showFileProblem(tr("The memories could not be exported."), path, error);
        return;
    }
    statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()));
}

void WinMain::importFile(MemoryFileKind kind, int group)
{
    const QString path =
        m_panels->chooseOpenFile(this, MemoryFile::extension(kind), fileDescription(kind));
    if (path.isEmpty())
        return;
    importFromFile(kind, group, path);
}

void WinMain::importFromFile(MemoryFileKind kind, int group, const QString &path)
{
    QByteArray data;
    QString error;
    if (!MemoryFile::readFile(path, &data, &error)) {
        showFileProblem(tr("The file could not be read."), path, error);
        return;
    }
    QVariantList numbers;
    if (!MemoryFile::decode(kind, data, &numbers, &error)) {
        beep();
        showFileProblem(tr("The file is not a %1 memory file.").arg(MemoryFile::extension(kind)),
                        path, error);
        return;
    }
    MemoryBank &bank = kind == MemoryFileKind::AllBand ? alllBandsArray : allTenArray;
    MemoryFile::apply(kind, numbers, bank, group);
    switch (kind) {
    case MemoryFileKind::Group:
        reloadTableWithTag(201 + group);
        break;
    case MemoryFileKind::AllGp:
        for (int g = 0; g < 10; ++g)
            reloadTableWithTag(201 + g);
        break;
    case MemoryFileKind::AllBand:
        for (int b = 0; b < MemoryBank::BandCount; ++b)
            reloadTableWithTag(b + 1);
        break;
    }
    storeBanks();
    statusBar()->showMessage(tr("Imported %1").arg(QFileInfo(path).fileName()));
}

void WinMain::openMemoryFiles(const QStringList &paths)
{
    m_filesToOpen += paths;
    if (!m_fileQuestion)
        askAboutNextFile();
}

void WinMain::askAboutNextFile()
{
    if (m_fileQuestion || m_filesToOpen.isEmpty())
        return;
    if (m_transferRunning) {
        // The banks are in use; ask once the transfer has returned.
        QTimer::singleShot(250, this, &WinMain::askAboutNextFile);
        return;
    }
    const QString path = m_filesToOpen.takeFirst();
    const QString name = QFileInfo(path).fileName();
    const QString ext = QFileInfo(path).suffix().toLower();
    MemoryFileKind kind;
    if (ext == MemoryFile::extension(MemoryFileKind::AllBand)) {
        kind = MemoryFileKind::AllBand;
    } else if (ext == MemoryFile::extension(MemoryFileKind::AllGp)) {
        kind = MemoryFileKind::AllGp;
    } else if (ext == MemoryFile::extension(MemoryFileKind::Group)) {
        kind = MemoryFileKind::Group;
    } else {
        showFileProblem(tr("memdeck opens memory files of the types kx1, kx2 and kx3."), path,
                        tr("The file name does not end in one of them."));
        QTimer::singleShot(0, this, &WinMain::askAboutNextFile);
        return;
    }

    QDialog *question = nullptr;
    std::function<int()> chosenGroup = [] { return 0; };
    if (kind == MemoryFileKind::Group) {
        auto *input = new QInputDialog(this);
        input->setWindowTitle(tr("Import %1").arg(name));
        input->setLabelText(tr("Import the memory group file %1 into which memory group?\n"
                               "The group's ten memories are replaced.")
                                .arg(name));
        QStringList groups;
        for (int g = 0; g < 10; ++g)
            groups << tr("Group %1 (channels %2 to %3)").arg(g).arg(10 * g).arg(10 * g + 9);
        input->setComboBoxItems(groups);
        input->setComboBoxEditable(false);
        input->setOkButtonText(tr("Import"));
        chosenGroup = [input, groups] {
            return int(qMax<qsizetype>(0, groups.indexOf(input->textValue())));
        };
        question = input;
    } else {
        const bool bands = kind == MemoryFileKind::AllBand;
        auto *box =
            new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                            bands ? tr("Import the band memories from %1?").arg(name)
                                  : tr("Import the general-purpose memories from %1?").arg(name),
                            QMessageBox::Cancel, this);
        box->setInformativeText(bands ? tr("All band quick memories in this window are replaced "
                                           "by those of the file.")
                                      : tr("Memory groups 0 to 9 in this window are replaced "
                                           "by those of the file."));
        box->addButton(tr("Import"), QMessageBox::AcceptRole);
        question = box;
    }
    question->setObjectName(QStringLiteral("openFileQuestion"));
    question->setProperty("path", path);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    m_fileQuestion = question;
    const auto answered = [this, kind, path, chosenGroup](bool accepted) {
        const int group = chosenGroup();
        m_fileQuestion = nullptr;
        if (accepted)
            importFromFile(kind, group, path);
        QTimer::singleShot(0, this, &WinMain::askAboutNextFile);
    };
    if (auto *box = qobject_cast<QMessageBox *>(question)) {
        connect(box, &QMessageBox::buttonClicked, this, [box, answered](QAbstractButton *b) {
            answered(box->buttonRole(b) == QMessageBox::AcceptRole);
        });
    } else {
        connect(question, &QDialog::finished, this,
                [answered](int result) { answered(result == QDialog::Accepted); });
    }
    question->open();
}

void WinMain::showFileProblem(const QString &title, const QString &path, const QString &reason)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(), title,
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("fileProblem"));
    box->setInformativeText(tr("%1\n\n%2").arg(QDir::toNativeSeparators(path), reason));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
    statusBar()->showMessage(title);
}

// --- Link -------------------------------------------------------------------

void WinMain::openSerPort()
{
    const QVariant port = m_settings->value(portNameKey());
    const QVariant baud = m_settings->value(baudRateKey());
    m_link->openSerPort(port.isValid() ? port.toString() : QString(),
                        baud.isValid() ? baud.toString() : QString());
}

void WinMain::serialPortsAdded()
{
    if (!m_link->isOpen())
        openSerPort();
}

void WinMain::showLinkStatus(const LinkStatus &status)
{
    const QPixmap pix = StatusLight::pixmap(status.open);
    const QString tip = StatusLight::toolTip(status);
    for (QLabel *light : {ui->img1, ui->img2}) {
        light->setPixmap(pix);
        light->setToolTip(tip);
        light->setAccessibleDescription(tip);
    }
    ui->labelLight1->setToolTip(tip);
    ui->labelLight2->setToolTip(tip);
}

// --- Preferences ------------------------------------------------------------

void WinMain::menuPreferencesWin()
{
    if (m_winPrefs) {
        m_winPrefs->raise();
        return;
    }
    QList<WinPefs::Port> ports;
    for (const SerialPortEntry &entry : m_facility->availablePorts()) {
        QString tip = entry.description;
        if (!entry.devicePath.isEmpty())
            tip = tip.isEmpty() ? entry.devicePath : tr("%1 (%2)").arg(tip, entry.devicePath);
        ports.append({entry.name, tip});
    }
    const QVariant port = m_settings->value(portNameKey());
    const QVariant baud = m_settings->value(baudRateKey());
    m_winPrefs = new WinPefs(ports, port.isValid() ? port.toString() : QString(),
                             baud.isValid() ? baud.toString() : QString(), this);
    m_winPrefs->setWindowModality(Qt::WindowModal);
    connect(m_winPrefs, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted && m_winPrefs) {
            const WinPefs::Settings chosen = m_winPrefs->settings();
            if (!chosen.portName.isNull())
                m_settings->setValue(portNameKey(), chosen.portName);
            if (chosen.baudRate.isNull())
                m_settings->remove(baudRateKey());
            else
                m_settings->setValue(baudRateKey(), chosen.baudRate);
            m_settings->sync();
        }
        winPrefsClosed();
    });
    m_winPrefs->open();
}

void WinMain::winPrefsClosed()
{
    if (m_winPrefs)
        m_winPrefs->deleteLater();
    m_winPrefs = nullptr;
    openSerPort();
}

// --- Notices ----------------------------------------------------------------

void WinMain::start()
{
    const SetupNotice::Box notice = SetupNotice::create(this, true);
    QPushButton *dontShow = notice.dontShowAgain;
    connect(notice.box, &QMessageBox::buttonClicked, this, [this, dontShow](QAbstractButton *b) {
        if (b == dontShow) {
            m_settings->setValue(alertSeenKey(), true);
            m_settings->sync();
        }
    });
    notice.box->open();
}

void WinMain::menuHelpHelp()
{
    SetupNotice::create(this, false).box->open();
}

void WinMain::menuHelpAbout()
{
    auto *box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(tr("About memdeck"));
    box->setText(tr("memdeck %1").arg(QLatin1String(MEMDECK_VERSION)));
    box->setInformativeText(tr("Keeps the band quick memories and the general-purpose memories "
                               "of Elecraft K3 and KX3 transceivers, moves them to and from the "
                               "radio and into files."));
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

// --- Lifetime ---------------------------------------------------------------

void WinMain::storeBanks()
{
    // QSettings keeps reporting a failed write even after a later one
    // succeeded; a fresh object tells this store's own outcome.
    if (m_storeFailing || m_settings->status() != QSettings::NoError)
        m_settings = m_openSettings();
    const bool bands = StoredBanks::store(*m_settings, StoredBanks::bandKey(), alllBandsArray);
    const bool gp = StoredBanks::store(*m_settings, StoredBanks::gpKey(), allTenArray);
    const QString file = QDir::toNativeSeparators(m_settings->fileName());
    if (bands && gp) {
        if (m_storeFailing)
            statusBar()->showMessage(tr("The memories are saved again in %1.").arg(file));
        m_storeFailing = false;
        return;
    }
    const QString reason = settingsWriteProblem();
    statusBar()->showMessage(tr("The memories could not be saved in %1: %2").arg(file, reason));
    if (m_storeFailing)
        return; // told once per streak of failures, not on every edit
    m_storeFailing = true;
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                tr("The memories could not be saved."), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("storeProblem"));
    box->setInformativeText(tr("%1\n\n%2\n\nThey stay in this window; the next change is saved "
                               "as soon as the file can be written again.")
                                .arg(file, reason));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

QString WinMain::settingsWriteProblem() const
{
    const QFileInfo file(m_settings->fileName());
    const QString folder = file.absolutePath();
    const QStorageInfo disk(folder);
    if (disk.isValid() && disk.isReadOnly())
        return tr("the disk is read-only.");
    if (!QFileInfo(folder).isWritable() || (file.exists() && !file.isWritable()))
        return tr("there is no permission to write the file or its folder.");
    // The file is written whole beside the old one before replacing it.
    if (disk.isValid() && disk.bytesAvailable() < file.size() + 64 * 1024)
        return tr("the disk is full.");
    if (m_settings->status() == QSettings::FormatError)
        return tr("the file could not be read.");
    return tr("the file could not be written.");
}

void WinMain::appQuitts()
{
    if (m_quitDone || !m_banksExist)
        return;
    m_quitDone = true;
    storeBanks();
}

void WinMain::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit windowClosed();
}

void WinMain::beep()
{
    if (m_beep)
        m_beep();
}
