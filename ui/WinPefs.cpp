#include "ui/WinPefs.h"

#include "ui_WinPefs.h"

#include <QLineEdit>

WinPefs::WinPefs(const QList<Port> &ports, const QString &storedPortName,
                 const QString &storedBaudRate, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::WinPefs>()), m_ports(ports)
{
    ui->setupUi(this);
    connect(ui->buttonOkay, &QPushButton::clicked, this, &WinPefs::buttonOkayPushed);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &WinPefs::buttonCancelPushed);
    windowDidLoad(storedPortName, storedBaudRate);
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

void WinPefs::windowDidLoad(const QString &storedPortName, const QString &storedBaudRate)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgbF(243.0f / 255.0f, 244.0f / 255.0f, 1.0f));
    setPalette(pal);
    setAutoFillBackground(true);

    readSerialPorts();

    // A stored name that is not listed (a typed device path, or a port that
    // is unplugged) stays visible as typed text; OK then stores it unchanged.
    ui->popSerialPort->setCurrentIndex(
        ui->popSerialPort->findText(storedPortName, Qt::MatchExactly));
    if (ui->popSerialPort->currentIndex() < 0)
        ui->popSerialPort->setEditText(storedPortName);

    ui->popSerialBaudRate->setCurrentIndex(
        storedBaudRate.isNull()
            ? -1
            : ui->popSerialBaudRate->findText(storedBaudRate, Qt::MatchExactly));
}

void WinPefs::readSerialPorts()
{
    ui->popSerialPort->clear();
    for (const Port &port : std::as_const(m_ports)) {
        ui->popSerialPort->addItem(port.name);
        if (!port.description.isEmpty())
            ui->popSerialPort->setItemData(ui->popSerialPort->count() - 1, port.description,
                                           Qt::ToolTipRole);
    }
}

void WinPefs::buttonOkayPushed()
{
    // The edit text is the selected item's title, or what the user typed.
    const QString port = ui->popSerialPort->currentText().trimmed();
    m_settings.portName = port.isEmpty() ? QString() : port;
    m_settings.baudRate = ui->popSerialBaudRate->currentIndex() >= 0
                              ? ui->popSerialBaudRate->currentText()
                              : QString();
    accept();
}

void WinPefs::buttonCancelPushed()
{
    m_settings = Settings();
    reject();
}
