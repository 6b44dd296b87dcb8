// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/MemoryPrintout.h"

#include "memory/model/FrequencyText.h"
#include "memory/model/MemoryName.h"
#include "memory/model/ModeName.h"
#include "memory/model/RowArrangement.h"
#include "ui/tables/EditMenuActions.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

MemoryPrintout::MemoryPrintout(const MemoryBank &bands, const MemoryBank &groups, Header header)
    : m_bands(bands), m_groups(groups), m_header(std::move(header))
{
}

QPageSize::PageSizeId MemoryPrintout::pageSizeFor(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

QStringList MemoryPrintout::rowCells(BankKind bank, int list, int slot) const
{
    const MemoryDataSet &r = (bank == BankKind::Bands ? m_bands : m_groups).record(list, slot);
    const QString label = bank == BankKind::Bands
                              ? MemoryName::bandMemory(list, slot)
                              : MemoryName::channel(MemoryBank::GroupSlots * list + slot);
    // As the tables show them: no frequency, no text; the locale's mark.
    const QChar mark = EditMenuActions::tableDecimalPoint();
    const auto kHz = [mark](double v) {
        return v < 1.0 ? QString() : FrequencyText::kHzText(v).replace(QLatin1Char('.'), mark);
    };
    const bool hasA = r.frequencyA() >= 1.0;
    return {label,
            kHz(r.frequencyA()),
            hasA ? ModeName::text(r.modeA()) : QString(),
            hasA ? kHz(r.frequencyB()) : QString(),
            hasA && r.frequencyB() >= 1.0 ? ModeName::text(r.modeB()) : QString(),
            hasA && r.split() ? tr("split") : QString(),
            r.name()};
}

bool MemoryPrintout::channelsInUse(int first, int last) const
{
    for (int ch = first; ch <= last; ++ch) {
        if (!RowArrangement::isEmpty(m_groups.record(ch / 10, ch % 10)))
            return true;
    }
    return false;
}

QList<std::pair<int, int>> MemoryPrintout::channelPages() const
{
    const bool low = channelsInUse(0, 49), high = channelsInUse(50, 99);
    QList<std::pair<int, int>> pages;
    // With no channel in use at all the list still has its channel page.
    if (low || !high)
        pages.append({0, 49});
    if (high)
        pages.append({50, 99});
    return pages;
}

int MemoryPrintout::pageCount() const
{
    return 1 + int(channelPages().size());
}

QString MemoryPrintout::table(BankKind bank, const QList<std::pair<int, int>> &memories) const
{
    QString html =
        QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" border=\"0.5\">"
                       "<thead><tr>");
    for (const QString &title :
         {bank == BankKind::Bands ? tr("Memory") : tr("Channel"), tr("VFO A kHz"), tr("Mode"),
          tr("VFO B kHz"), tr("Mode"), tr("Split"), tr("Name")})
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(title.toHtmlEscaped());
    html += QStringLiteral("</tr></thead>");
    for (const auto &[list, slot] : memories) {
        html += QStringLiteral("<tr>");
        const QStringList cells = rowCells(bank, list, slot);
        for (int c = 0; c < cells.size(); ++c) {
            const bool number = c == 1 || c == 3;
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(number ? QStringLiteral(" align=\"right\"") : QString(),
                             cells.at(c).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString MemoryPrintout::html() const
{
    const QString model =
        m_header.model.isEmpty() ? tr("Elecraft K3 or KX3") : tr("Elecraft %1").arg(m_header.model);
    const QString heading =
        QStringLiteral("<p><b>%1</b> — %2</p>")
            .arg(model.toHtmlEscaped(),
                 QLocale().toString(m_header.date, QLocale::LongFormat).toHtmlEscaped());
    QString html = QStringLiteral("<html><body>");
    QList<std::pair<int, int>> bands;
    for (int b = 0; b < MemoryBank::BandCount; ++b)
        for (int s = 0; s < MemoryBank::BandSlots; ++s)
            bands.append({b, s});
    html += QStringLiteral("<h3>%1</h3>").arg(tr("Band memories").toHtmlEscaped()) + heading +
            table(BankKind::Bands, bands);
    const auto channels = [this, &heading](int first, int last) {
        QList<std::pair<int, int>> rows;
        for (int ch = first; ch <= last; ++ch)
            rows.append({ch / 10, ch % 10});
        return QStringLiteral("<h3 style=\"page-break-before: always\">%1</h3>")
                   .arg(tr("Channels %1–%2")
                            .arg(MemoryName::channel(first), MemoryName::channel(last))
                            .toHtmlEscaped()) +
               heading + table(BankKind::Groups, rows);
    };
    const auto pages = channelPages();
    for (const auto &[first, last] : pages)
        html += channels(first, last);
    return html + QStringLiteral("</body></html>");
}

std::unique_ptr<QTextDocument> MemoryPrintout::document(QPrinter *printer) const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDocumentMargin(0);
    doc->setHtml(html());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(MaxPointSize);
    doc->setDefaultFont(font);
    if (!printer)
        return doc;
    // Laid out in the printer's own pixels, page by page: the text is
    // measured as it will print, and nothing is scaled after.
    doc->documentLayout()->setPaintDevice(printer);
    doc->setPageSize(printer->pageLayout().paintRectPixels(printer->resolution()).size());
    // Smaller paper (Letter is shorter than A4) gets smaller type, so each
    // part still fits its page.
    for (double size = MaxPointSize - 0.25; doc->pageCount() > pageCount() && size >= MinPointSize;
         size -= 0.25) {
        font.setPointSizeF(size);
        doc->setDefaultFont(font);
    }
    return doc;
}

void MemoryPrintout::print(QPrinter *printer) const
{
    document(printer)->print(printer);
}

void MemoryPrintout::setUp(QPrinter *printer)
{
    printer->setPageSize(QPageSize(pageSizeFor(QLocale())));
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    printer->setDocName(tr("memdeck memory list"));
    printer->setCreator(QStringLiteral("memdeck"));
}
