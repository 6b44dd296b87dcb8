// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/QuickPacingOffer.h"

#include "link/Clock.h"
#include "memory/store/Settings.h"
#include "transfer/MemoryTransfer.h"
#include "ui/window/NoticeQueue.h"

#include <QMessageBox>
#include <QPushButton>

QuickPacingOffer::QuickPacingOffer(QWidget *window, MemoryTransfer &transfer, Clock &clock,
                                   Settings &settings, QObject *parent)
    : QObject(parent), m_window(window), m_clock(clock), m_settings(settings)
{
    connect(&transfer, &MemoryTransfer::started, this, [this] {
        m_started = m_clock.now();
        m_fixed = !m_settings.preferences().quickPacing;
    });
    connect(&transfer, &MemoryTransfer::finished, this,
            [this](TransferOutcome outcome, const QString &) { finished(outcome); });
}

void QuickPacingOffer::finished(TransferOutcome outcome)
{
    const double took = m_started < 0.0 ? 0.0 : m_clock.now() - m_started;
    m_started = -1.0;
    if (outcome != TransferOutcome::Done || !m_fixed || took <= LongTransfer ||
        m_settings.quickPacingOffered())
        return;
    m_settings.setQuickPacingOffered();

    auto *box = new QMessageBox(m_window);
    box->setObjectName(QStringLiteral("quickPacingOffer"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(QMessageBox::Question);
    box->setWindowTitle(tr("Quick Pacing"));
    box->setText(
        tr("That took %1 s with fixed waits. Use quick pacing from now on?").arg(qRound(took)));
    box->setInformativeText(
        tr("Fixed waits give the radio its full time after every command, whatever the line "
           "and the radio's firmware; that is why they are the default. Quick pacing goes on "
           "as soon as the radio has answered, so a memory group takes about 1.3 s instead "
           "of 20 s. It relies on the radio answering every question; with checking on, "
           "every store is still read back. Preferences can switch back at any time."));
    QPushButton *quick = box->addButton(tr("Use Quick Pacing"), QMessageBox::AcceptRole);
    QPushButton *keep = box->addButton(tr("Keep Fixed Waits"), QMessageBox::RejectRole);
    quick->setObjectName(QStringLiteral("buttonUseQuickPacing"));
    keep->setObjectName(QStringLiteral("buttonKeepFixedWaits"));
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    connect(box, &QMessageBox::buttonClicked, this, [this, quick](QAbstractButton *clicked) {
        if (clicked != quick)
            return;
        PreferenceValues values = m_settings.preferences();
        values.quickPacing = true;
        m_settings.storePreferences(values);
        emit message(tr("Quick pacing is on; Preferences can switch back to fixed waits."));
    });
    NoticeQueue::open(box);
}
