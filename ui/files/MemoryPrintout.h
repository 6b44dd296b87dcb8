// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/model/MemoryBank.h"
#include "memory/model/RecordChange.h"

#include <QCoreApplication>
#include <QDate>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QTextDocument;

// The channel list for the shack and for portable use: the band memories on
// one page, the general-purpose channels 00-49 and 50-99 on one page each,
// either left out when none of its channels is in use; each memory with its frequencies,
// modes, split and name, as the tables show them, under the radio's model
// and the date. Laid out as text (a PDF of it can be searched and copied).
class MemoryPrintout
{
    Q_DECLARE_TR_FUNCTIONS(MemoryPrintout)
public:
    struct Header
    {
        QString model; // "K3", "KX3", or empty when no radio is known yet
        QDate date;
    };

    MemoryPrintout(const MemoryBank &bands, const MemoryBank &groups, Header header);

    // A4, or Letter where the locale measures in inches.
    static QPageSize::PageSizeId pageSizeFor(const QLocale &locale);

    // One row as text, cells in the printed order: the memory, VFO A kHz,
    // mode, VFO B kHz, mode, split, name.
    QStringList rowCells(BankKind bank, int list, int slot) const;
    // The channels of each page after the band memories: 00-49 and 50-99,
    // leaving out a half with no channel in use (one of them stays).
    QList<std::pair<int, int>> channelPages() const;
    // How many pages it prints on: 2 or 3.
    int pageCount() const;

    // The document laid out for `printer`'s pages (null: not paginated).
    std::unique_ptr<QTextDocument> document(QPrinter *printer = nullptr) const;
    void print(QPrinter *printer) const;
    // The printer set up for the locale's paper, the title and margins.
    static void setUp(QPrinter *printer);

private:
    static constexpr double MaxPointSize = 8.5;
    static constexpr double MinPointSize = 6.0;
    QString html() const;
    QString table(BankKind bank, const QList<std::pair<int, int>> &memories) const;
    bool channelsInUse(int first, int last) const;

    const MemoryBank &m_bands;
    const MemoryBank &m_groups;
    Header m_header;
};
