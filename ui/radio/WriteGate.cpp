// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radio/WriteGate.h"

#include "memory/store/Settings.h"
#include "transfer/MemoryTransfer.h"
#include "transfer/WritePreflight.h"
#include "ui/radio/WindowTransfer.h"
#include "ui/window/WindowNotice.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

WriteGate::WriteGate(QWidget *window, const MemoryBank &bands, const MemoryBank &groups,
                     Settings &settings, QObject *parent)
    : QObject(parent), m_window(window), m_bands(bands), m_groups(groups), m_settings(settings)
{
}

void WriteGate::usePreferences()
{
    if (m_controls)
        m_controls->usePreferences(m_settings.preferences());
}

bool WriteGate::refused(const TransferPlan &plan)
{
    return tellRefusal(WritePreflight::check(plan, m_bands, m_groups));
}

bool WriteGate::tellRefusal(const WritePreflight &check)
{
    if (!check.isRefused())
        return false;
    const int more = int(check.refusals.size()) - 1;
    m_controls->refuse(more > 0
                           ? tr("Nothing was sent to the radio. %1 (and %n more)", nullptr, more)
                                 .arg(check.refusals.first())
                           : tr("Nothing was sent to the radio. %1").arg(check.refusals.first()));
    WindowNotice::open(m_window, QStringLiteral("writeRefused"),
                       tr("Nothing was sent to the radio."),
                       tr("These memories cannot be stored as they are:\n\n%1\n\nCorrect "
                          "them and write again.")
                           .arg(check.refusals.join(QLatin1Char('\n'))));
    return true;
}

void WriteGate::write(const QString &title, const std::function<TransferPlan()> &plan)
{
    if (!m_controls || !m_transfer)
        return;
    if (m_controls->isRunning() || isAsking()) {
        m_controls->refuseDuringTransfer();
        return;
    }
    usePreferences();
    const TransferPlan built = plan();
    const WritePreflight check = WritePreflight::check(built, m_bands, m_groups);
    if (tellRefusal(check))
        return;
    if (check.questions.isEmpty()) {
        send(title, built);
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                tr("Write memories the radio may not store as shown?"),
                                QMessageBox::Cancel, m_window);
    box->setObjectName(QStringLiteral("writeQuestion"));
    box->setInformativeText(check.questions.join(QLatin1Char('\n')));
    box->addButton(tr("Write"), QMessageBox::AcceptRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    asking(box);
    connect(box, &QMessageBox::buttonClicked, this, [this, box, title, built](QAbstractButton *b) {
        answered();
        if (box->buttonRole(b) == QMessageBox::AcceptRole)
            send(title, built);
    });
    box->open();
}

void WriteGate::send(const QString &title, const TransferPlan &plan)
{
    // Read at each start, so a change in Preferences takes effect at once.
    m_controls->run(title, m_settings.preferences(),
                    [this, plan] { return m_transfer->run(plan); });
}
