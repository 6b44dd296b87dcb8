// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/store/Settings.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace Ui {
class WinPefs;
}

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class RadioFinder;

// The preferences dialog: the serial port, the baud rate and how transfers
// are paced and checked. It reads and writes nothing itself; the main
// window hands it the ports present and the stored values and stores what
// it returns.
class WinPefs : public QDialog
{
    Q_OBJECT
public:
    struct Port
    {
        QString name;        // the device's own name, e.g. "ttyUSB0"
        QString description; // shown as the item's tool tip
        // The name that survives plugging the adapter in elsewhere
        // ("/dev/serial/by-id/..."); listed and stored instead of `name`
        // when present.
        QString stablePath = QString();
        QString devicePath = QString(); // e.g. "/dev/ttyUSB0"

        // What the list shows and OK stores for this port.
        QString storedName() const { return stablePath.isEmpty() ? name : stablePath; }
    };

    // The stored values going in; what the user chose on OK coming out.
    using Settings = PreferenceValues;

    WinPefs(const QList<Port> &ports, const Settings &stored, QWidget *parent = nullptr);
    ~WinPefs() override;

    // Valid after OK.
    Settings settings() const { return m_settings; }

    // Find Radio drives `finder` (borrowed; null: no Find Radio), after
    // `releasePort` has let go of the port the program holds. While
    // `allowed` is false (a transfer runs) the button says why it waits.
    void setFinder(RadioFinder *finder, std::function<void()> releasePort);
    void setFindAllowed(bool allowed);
    QPushButton *buttonFindRadio() const;
    QLabel *findStatus() const;

    // For tests and for the window that opens the dialog.
    QComboBox *popSerialPort() const;
    QComboBox *popSerialBaudRate() const;
    QComboBox *popPacing() const;
    QCheckBox *checkWrites() const;
    // The plain device name of the port chosen, beside the list.
    QLabel *portDevice() const;

protected:
    // Grows the sheet with what its labels say, within the screen.
    bool event(QEvent *event) override;

public slots:
    void buttonOkayPushed();
    void buttonCancelPushed();
    // Starts looking for the radio, or stops looking.
    void buttonFindRadioPushed();

private:
    void windowDidLoad(const Settings &stored);
    void readSerialPorts();
    // The listed port whose item the edit text names, or -1.
    int chosenPort() const;
    void showChosenDevice();
    // What the port field's text means as a network address; empty when
    // it is not meant as one.
    QString networkPortText() const;

    void radioFound(const QString &portName, qint32 baudRate, const QString &model);
    void radioNotFound(const QStringList &problems);
    void showFinding(bool finding);
    void fitToContent();

    std::unique_ptr<Ui::WinPefs> ui;
    QList<Port> m_ports;
    Settings m_settings;
    RadioFinder *m_finder = nullptr;
    std::function<void()> m_releasePort;
};
