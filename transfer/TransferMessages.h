// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "link/LinkStatus.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every sentence the transfer runner shows the user, translatable, in one
// place. Names of memories ("20 m M3", "channel 37") come in as they are.
class TransferMessages
{
    Q_DECLARE_TR_FUNCTIONS(TransferMessages)

public:
    // --- How a transfer stopped -------------------------------------------
    static QString cancelled();
    static QString busyFor(const QString &memory);
    // Answered busy for longer than a retry is worth, every time asked.
    static QString stayedBusyReading(const QString &memory);
    static QString stayedBusyChecking(const QString &memory);
    static QString noReplyFor(const QString &memory);
    // Some queries answered, others not: "the radio answered FA, FB, MD and
    // FT but not DB".
    static QString partlyAnswered(const QStringList &answered, const QStringList &missing,
                                  const QString &memory);
    static QString refusedBand(const QString &band);
    static QString refusedRecall(const QString &memory);
    static QString notRecalled(const QString &memory, int reported);
    // VFO A still held the frequency set before the recall.
    static QString recallLeftVfo(const QString &memory);
    static QString reportsLag(const QString &memory);
    static QString wrongBand(const QString &onBand, const QString &askedBand, bool write);
    static QString linkLost();
    static QString checksFailed(const QStringList &memories);

    // --- Where it stopped and what it did ---------------------------------
    static QString before(const QString &memory);
    static QString at(const QString &memory);
    static QString readInto(const QString &memories);
    static QString readIntoBackup(const QString &memories);
    static QString storedChecked(const QString &memories);
    static QString storedNotChecked(const QString &memories);
    static QString readBackDifferently(const QString &memories);
    static QString nothingStored();
    // A store's keys went out but it was not finished: `memory` is the
    // one stopped in (empty: not known).
    static QString storeCutShort(const QString &memory);
    static QString notTouched(const QString &memories);
    static QString notReadIntoBackup(const QString &memories);
    // Runs of memories: "20 m M1–M3", "channels 30–36", "160 m M1 to 20 m M2".
    static QString run(const QString &first, const QString &last, bool channels, bool sameBand,
                       int firstChannel, int lastChannel, int lastSlot);
    static QString list(const QStringList &parts);
    // Runs one after the other: "20 m M1–M4, channels 0–9".
    static QString runs(const QStringList &parts);
    // "20 m M1 (channel 120)".
    static QString withChannel(const QString &memory, const QString &channel);

    // --- What the user can do ---------------------------------------------
    static QString busyAdvice();
    static QString silentAdvice();
    // No reply now from a radio that did answer earlier in the transfer.
    static QString stoppedAnsweringAdvice();
    static QString partlyAnsweredAdvice();
    static QString notRecalledAdvice();
    static QString wrongBandAdvice(const QString &band);
    static QString plugInAgainAdvice();
    static QString mayBeEmptyAdvice(const QString &memory);

    // --- Progress ---------------------------------------------------------
    static QString writingAgain(const QString &memory);

    // --- Why nothing was sent ---------------------------------------------
    static QString noRadio(const LinkStatus &status);

    // "text" ends with a full stop.
    static QString sentence(const QString &text);
};
