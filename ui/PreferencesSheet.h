// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/SerialPortFacility.h"

#include <QObject>
#include <QPointer>

class BankStore;
class QWidget;
class WinPefs;

// The preferences sheet over the main window: one at a time, showing the
// stored values; OK stores what the user chose. Either way closed() follows,
// when the window opens the port again.
class PreferencesSheet : public QObject
{
    Q_OBJECT
public:
    PreferencesSheet(QWidget *window, BankStore &store, QObject *parent = nullptr);

    // Opens the sheet with the ports present, or raises the one shown.
    void open(const QList<SerialPortEntry> &ports);
    // The sheet while it is shown, else null.
    WinPefs *sheet() const { return m_sheet; }

signals:
    void closed();

private:
    QWidget *m_window;
    // Asked each time: the store replaces its settings after a failed store.
    BankStore &m_store;
    QPointer<WinPefs> m_sheet;
};
