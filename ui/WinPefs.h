#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

namespace Ui {
class WinPefs;
}

// The preferences dialog: the serial port and the baud rate. It reads and
// writes nothing itself; the main window hands it the ports present and the
// stored values and stores what it returns.
class WinPefs : public QDialog
{
    Q_OBJECT
public:
    struct Port
    {
        QString name;        // the title listed and stored
        QString description; // shown as the item's tool tip
    };

    // What the user chose on OK. A null text means "nothing chosen".
    struct Settings
    {
        QString portName; // null: leave the stored port name as it is
        QString baudRate; // null: remove the stored baud rate
    };

    WinPefs(const QList<Port> &ports, const QString &storedPortName, const QString &storedBaudRate,
            QWidget *parent = nullptr);
    ~WinPefs() override;

    // Valid after OK.
    Settings settings() const { return m_settings; }

    // For tests and for the window that opens the dialog.
    class QComboBox *popSerialPort() const;
    class QComboBox *popSerialBaudRate() const;

public slots:
    void buttonOkayPushed();
    void buttonCancelPushed();

private:
    void windowDidLoad(const QString &storedPortName, const QString &storedBaudRate);
    void readSerialPorts();

    std::unique_ptr<Ui::WinPefs> ui;
    QList<Port> m_ports;
    Settings m_settings;
};
