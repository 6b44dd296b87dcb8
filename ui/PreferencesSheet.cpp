// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PreferencesSheet.h"

#include "memory/BankStore.h"
#include "ui/PreferenceSettings.h"
#include "ui/WinPefs.h"

PreferencesSheet::PreferencesSheet(QWidget *window, BankStore &store, QObject *parent)
    : QObject(parent), m_window(window), m_store(store)
{
}

void PreferencesSheet::open(const QList<SerialPortEntry> &ports)
{
    if (m_sheet) {
        m_sheet->raise();
        return;
    }
    m_sheet = PreferenceSettings::createSheet(ports, m_store.settings(), m_window);
    if (m_finding.makeFinder) {
        m_sheet->setFinder(m_finding.makeFinder(m_sheet), m_finding.releasePort);
        m_sheet->setFindAllowed(!(m_finding.busy && m_finding.busy()));
    }
    connect(m_sheet, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted && m_sheet)
            PreferenceSettings::store(m_sheet->settings(), m_store.settings());
        if (m_sheet)
            m_sheet->deleteLater();
        m_sheet = nullptr;
        emit closed();
    });
    m_sheet->open();
}

void PreferencesSheet::transferRunning(bool running)
{
    if (m_sheet)
        m_sheet->setFindAllowed(!running);
}
