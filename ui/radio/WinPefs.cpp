// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/WinPefs.h"

#include "link/LinkAddress.h"
#include "link/NetworkAddress.h"
#include "link/RadioFinder.h"
#include "ui/window/WindowBackground.h"

#include "ui_WinPefs.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

enum Column
{
    StoredColumn, // what is stored: the stable name, or the device name
    DeviceColumn, // the plain device name, beside it
    ColumnCount
};

} // namespace

WinPefs::WinPefs(const QList<Port> &ports, const Settings &stored, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::WinPefs>()), m_ports(ports)
{
    ui->setupUi(this);
    connect(ui->buttonOkay, &QPushButton::clicked, this, &WinPefs::buttonOkayPushed);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &WinPefs::buttonCancelPushed);
    connect(ui->buttonFindRadio, &QPushButton::clicked, this, &WinPefs::buttonFindRadioPushed);
    ui->buttonFindRadio->hide();
    windowDidLoad(stored);
}

WinPefs::~WinPefs() = default;

QComboBox *WinPefs::popSerialPort() const
{
    return ui->popSerialPort;
}

QComboBox *WinPefs::popSerialBaudRate() const
{
    return ui->popSerialBaudRate;
}

QComboBox *WinPefs::popPacing() const
{
    return ui->popPacing;
}

QCheckBox *WinPefs::checkWrites() const
{
    return ui->checkWrites;
}

QLabel *WinPefs::portDevice() const
{
    return ui->labelPortDevice;
}

void WinPefs::windowDidLoad(const Settings &stored)
{
    WindowBackground::apply(this);

    readSerialPorts();
    // The text typed into the list is what a screen reader meets first.
    ui->popSerialPort->lineEdit()->setAccessibleName(ui->popSerialPort->accessibleName());

    // The stored text may be a port's stable name or, as stored before
    // stable names were offered, its device name or path; each finds the
    // port. A stored name that is not listed (a typed device path, or a
    // port that is unplugged) stays visible as typed text; OK then stores it
    // unchanged.
    int index = -1;
    const QString &name = stored.portName;
    for (int i = 0; i < m_ports.size() && index < 0 && !name.isEmpty(); ++i) {
        if (m_ports.at(i).storedName() == name)
            index = i;
    }
    for (int i = 0; i < m_ports.size() && index < 0 && !name.isEmpty(); ++i) {
        const Port &port = m_ports.at(i);
        if (port.name == name || (!port.devicePath.isEmpty() && port.devicePath == name) ||
            (!port.stablePath.isEmpty() && port.stablePath == name))
            index = i;
    }
    ui->popSerialPort->setCurrentIndex(index);
    if (index < 0)
        ui->popSerialPort->setEditText(name);
    connect(ui->popSerialPort, &QComboBox::editTextChanged, this, &WinPefs::showChosenDevice);
    showChosenDevice();

    ui->popSerialBaudRate->setCurrentIndex(
        stored.baudRate.isNull()
            ? -1
            : ui->popSerialBaudRate->findText(stored.baudRate, Qt::MatchExactly));
    ui->popPacing->setCurrentIndex(stored.quickPacing ? 1 : 0);
    ui->checkWrites->setChecked(stored.checkWrites);
}

void WinPefs::readSerialPorts()
{
    QComboBox *combo = ui->popSerialPort;
    combo->clear();
    // A two-column list: the stable name, and the device name beside it.
    auto *model = new QStandardItemModel(0, ColumnCount, combo);
    for (const Port &port : std::as_const(m_ports)) {
        auto *stored = new QStandardItem(port.storedName());
        QString tip = port.description;
        if (!port.devicePath.isEmpty())
            tip = tip.isEmpty() ? port.devicePath : tr("%1 (%2)").arg(tip, port.devicePath);
        if (!tip.isEmpty())
            stored->setToolTip(tip);
        auto *device = new QStandardItem(port.stablePath.isEmpty() ? QString() : port.name);
        device->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        if (!tip.isEmpty())
            device->setToolTip(tip);
        model->appendRow({stored, device});
    }
    auto *view = new QTreeView(combo);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    view->setUniformRowHeights(true);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    combo->setModel(model);
    combo->setView(view);
    combo->setModelColumn(StoredColumn);
    // Wide enough that the long stable names are read whole.
    const QFontMetrics fm = view->fontMetrics();
    int wide = 0;
    for (const Port &port : std::as_const(m_ports))
        wide = qMax(wide, fm.horizontalAdvance(port.storedName()) +
                              fm.horizontalAdvance(port.name) + 6 * fm.averageCharWidth());
    view->setMinimumWidth(wide);
}

int WinPefs::chosenPort() const
{
    const int index = ui->popSerialPort->currentIndex();
    if (index >= 0 && index < m_ports.size() &&
        ui->popSerialPort->currentText() == m_ports.at(index).storedName())
        return index;
    return -1;
}

void WinPefs::showChosenDevice()
{
    const int index = chosenPort();
    if (index < 0) {
        ui->labelPortDevice->setText(networkPortText());
        return;
    }
    const Port &port = m_ports.at(index);
    const QString device = port.devicePath.isEmpty() ? port.name : port.devicePath;
    ui->labelPortDevice->setText(
        port.description.isEmpty() ? device : tr("%1 \u2013 %2").arg(device, port.description));
}

bool WinPefs::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        fitToContent();
    return handled;
}

void WinPefs::fitToContent()
{
    // A dialog takes its layout's minimum, but not the height its wrapped
    // labels need at its width: a long port description or Find Radio
    // result would squash the boxes below it.
    QLayout *box = layout();
    if (!box || !isVisible())
        return;
    const QRect room = screen() ? screen()->availableGeometry() : QRect();
    const QSize frame = frameGeometry().size() - size();
    const int maxWidth = room.isValid() ? room.width() - frame.width() : QWIDGETSIZE_MAX;
    const int maxHeight = room.isValid() ? room.height() - frame.height() : QWIDGETSIZE_MAX;
    const auto needed = [box](int width) {
        return qMax(box->totalMinimumSize().height(), box->hasHeightForWidth()
                                                          ? box->totalHeightForWidth(width)
                                                          : box->totalSizeHint().height());
    };
    int width = qMax(this->width(), box->totalMinimumSize().width());
    // Wider rather than off the screen: wrapped text then needs less height.
    while (needed(width) > maxHeight && width + 40 <= maxWidth)
        width += 40;
    width = qMin(width, maxWidth);
    const int height = qMin(needed(width), maxHeight);
    setMinimumHeight(height);
    if (width > this->width() || height > this->height())
        resize(qMax(width, this->width()), qMax(height, this->height()));
    // Still on the screen.
    if (room.isValid() && !room.contains(frameGeometry())) {
        QRect frameNow = frameGeometry();
        frameNow.moveRight(qMin(frameNow.right(), room.right()));
        frameNow.moveBottom(qMin(frameNow.bottom(), room.bottom()));
        frameNow.moveLeft(qMax(frameNow.left(), room.left()));
        frameNow.moveTop(qMax(frameNow.top(), room.top()));
        move(frameNow.topLeft());
    }
}

QPushButton *WinPefs::buttonFindRadio() const
{
    return ui->buttonFindRadio;
}

QLabel *WinPefs::findStatus() const
{
    return ui->labelFindRadio;
}

void WinPefs::setFinder(RadioFinder *finder, std::function<void()> releasePort)
{
    m_finder = finder;
    m_releasePort = std::move(releasePort);
    ui->buttonFindRadio->setVisible(finder);
    if (!finder)
        return;
    connect(finder, &RadioFinder::trying, this,
            [this](const QString &port, qint32 baud, int done, int total) {
                if (baud <= 0) {
                    ui->labelFindRadio->setText(
                        tr("Asking %1\u2026 (%2 of %3)").arg(port).arg(done + 1).arg(total));
                    return;
                }
                ui->labelFindRadio->setText(tr("Asking %1 at %2 baud\u2026 (%3 of %4)")
                                                .arg(port)
                                                .arg(baud)
                                                .arg(done + 1)
                                                .arg(total));
            });
    connect(finder, &RadioFinder::found, this, [this](const RadioFinder::Found &found) {
        radioFound(found.portName, found.baudRate, found.model);
    });
    connect(finder, &RadioFinder::notFound, this, &WinPefs::radioNotFound);
}

void WinPefs::setFindAllowed(bool allowed)
{
    if (m_finder && m_finder->isRunning())
        return;
    ui->buttonFindRadio->setEnabled(allowed);
    ui->buttonFindRadio->setToolTip(
        allowed ? tr("Asks a rigctld on this computer first, then tries every serial port, and "
                     "the one typed above, at 4800, 9600, 19200 and 38400 baud, and chooses the "
                     "first where the radio answers.")
                : tr("Waits until the transfer has ended: looking takes the port."));
}

void WinPefs::buttonFindRadioPushed()
{
    if (!m_finder)
        return;
    if (m_finder->isRunning()) {
        m_finder->cancel();
        showFinding(false);
        ui->labelFindRadio->setText(tr("Stopped looking."));
        return;
    }
    // The port typed, then every port listed.
    QList<RadioFinder::Port> candidates;
    const QString typed = ui->popSerialPort->currentText().trimmed();
    // Over the network the serial server sets the speed: there is none to
    // find, and the serial ports here are not where the radio is.
    if (NetworkAddress::isMeantAsAddress(typed)) {
        ui->labelFindRadio->setText(
            NetworkAddress::parse(typed)
                ? tr("%1 is a network port: its speed is set on the serial server, so Find "
                     "Radio has nothing to try. OK connects to it; the lights turn green when "
                     "the radio behind it answers, amber when it does not. To look at this "
                     "computer's serial ports instead, choose one of them first.")
                      .arg(typed)
                : networkPortText());
        return;
    }
    if (!typed.isEmpty() && chosenPort() < 0)
        candidates.append(
            {typed, typed.startsWith(u'/') ? typed : QStringLiteral("/dev/") + typed});
    for (const Port &port : std::as_const(m_ports))
        candidates.append({port.storedName(), port.devicePath.isEmpty()
                                                  ? QStringLiteral("/dev/") + port.name
                                                  : port.devicePath});
    if (candidates.isEmpty() && m_finder->rigctldAddress().isEmpty()) {
        ui->labelFindRadio->setText(
            tr("No serial port is present. Plug in the radio's cable, or type the port's "
               "device path above."));
        return;
    }
    if (m_releasePort)
        m_releasePort();
    showFinding(true);
    m_finder->start(candidates);
}

void WinPefs::showFinding(bool finding)
{
    ui->buttonFindRadio->setText(finding ? tr("&Stop Looking") : tr("&Find Radio"));
    ui->buttonFindRadio->setAccessibleName(finding ? tr("Stop looking for the radio")
                                                   : tr("Find Radio"));
}

void WinPefs::radioFound(const QString &portName, qint32 baudRate, const QString &model)
{
    showFinding(false);
    int index = -1;
    for (int i = 0; i < m_ports.size() && index < 0; ++i) {
        if (m_ports.at(i).storedName() == portName)
            index = i;
    }
    ui->popSerialPort->setCurrentIndex(index);
    if (index < 0)
        ui->popSerialPort->setEditText(portName);
    if (baudRate <= 0) {
        // Through rigctld: the line speed is rigctld's own.
        ui->labelFindRadio->setText(
            tr("A %1 answered through Hamlib's rigctld at %2, shared with the programs that "
               "use it. OK keeps this setting.")
                .arg(model, portName));
        return;
    }
    ui->popSerialBaudRate->setCurrentIndex(
        ui->popSerialBaudRate->findText(QString::number(baudRate), Qt::MatchExactly));
    ui->labelFindRadio->setText(tr("A %1 answered on %2 at %3 baud. OK keeps these settings.")
                                    .arg(model, portName)
                                    .arg(baudRate));
}

void WinPefs::radioNotFound(const QStringList &problems)
{
    showFinding(false);
    QString text = tr("No radio answered at 4800, 9600, 19200 or 38400 baud. Check that the "
                      "radio is on and its cable plugged in.");
    // Something that speaks the radio's language but is not a K3 or KX3
    // is not "nothing".
    const QList<RadioFinder::OtherAnswer> others =
        m_finder ? m_finder->otherAnswers() : QList<RadioFinder::OtherAnswer>();
    if (!others.isEmpty()) {
        QStringList said;
        for (const RadioFinder::OtherAnswer &other : others) {
            QStringList replies;
            for (const QString &reply : other.replies)
                replies.append(QStringLiteral("\u201C%1\u201D").arg(reply));
            said.append(tr("on %1 at %2 baud it answered %3 to \u201CID;OM;\u201D")
                            .arg(other.portName)
                            .arg(other.baudRate)
                            .arg(replies.join(QStringLiteral(", "))));
        }
        text = tr("Something answered, but not as a K3 or KX3: %1. A K3 or KX3 answers "
                  "\u201CID017\u201D; is this another device, or is the radio busy in a menu?")
                   .arg(said.join(QStringLiteral("; ")));
    }
    if (!problems.isEmpty())
        text += QLatin1Char(' ') + tr("Not opened: %1.").arg(problems.join(QStringLiteral("; ")));
    ui->labelFindRadio->setText(text);
}

void WinPefs::buttonOkayPushed()
{
    if (m_finder)
        m_finder->cancel();
    // The edit text is the selected item's title, or what the user typed.
    const QString port = ui->popSerialPort->currentText().trimmed();
    // A mistyped address is said at once, not found out later as a port
    // that never opens.
    const LinkAddress::Kind kind = LinkAddress::kindOf(port);
    const bool mistyped = (kind == LinkAddress::Kind::Network && !NetworkAddress::parse(port)) ||
                          (kind == LinkAddress::Kind::Rigctld && !LinkAddress::parseRigctld(port));
    if (mistyped) {
        ui->labelPortDevice->setText(networkPortText());
        ui->popSerialPort->setFocus();
        return;
    }
    m_settings.portName = port.isEmpty() ? QString() : port;
    m_settings.baudRate = ui->popSerialBaudRate->currentIndex() >= 0
                              ? ui->popSerialBaudRate->currentText()
                              : QString();
    m_settings.quickPacing = ui->popPacing->currentIndex() == 1;
    m_settings.checkWrites = ui->checkWrites->isChecked();
    accept();
}

void WinPefs::buttonCancelPushed()
{
    if (m_finder)
        m_finder->cancel();
    m_settings = Settings();
    reject();
}

QString WinPefs::networkPortText() const
{
    const QString text = ui->popSerialPort->currentText().trimmed();
    if (LinkAddress::kindOf(text) == LinkAddress::Kind::Rigctld) {
        const std::optional<NetworkAddress> address = LinkAddress::parseRigctld(text);
        if (!address)
            return tr("Not a valid rigctld address. Type rigctld://host:port, such as "
                      "rigctld://localhost:4532, or rigctld://host for port 4532.");
        return tr("The radio shared through Hamlib's rigctld at %1, port %2: the logger keeps "
                  "its port, and every write is checked. The baud rate is rigctld's.")
            .arg(address->host)
            .arg(address->port);
    }
    if (!NetworkAddress::isMeantAsAddress(text))
        return {};
    const std::optional<NetworkAddress> address = NetworkAddress::parse(text);
    if (!address)
        return tr("Not a valid address. Type host:port, such as shack-pi:3001, "
                  "192.168.1.20:3001 or [2001:db8::5]:3001.");
    return tr("A raw TCP stream to %1, port %2, as ser2net serves it; the baud rate is set "
              "where the port is served.")
        .arg(address->host)
        .arg(address->port);
}
