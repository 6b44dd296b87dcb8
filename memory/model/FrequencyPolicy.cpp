// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/model/FrequencyPolicy.h"

#include "memory/model/FrequencyText.h"
#include "memory/model/MemoryBank.h"
#include "memory/model/MemoryName.h"

#include <QCoreApplication>
#include <cmath>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FrequencyPolicy", text);
}

bool within(double kHz, const FrequencyPolicy::Band &band)
{
    return kHz >= band.lowKHz && kHz <= band.highKHz;
}

constexpr qint64 HighestModeIndex = 8;

} // namespace

// The amateur allocations of the ITU Radio Regulations (Article 5), the widest
// of the three regions for each band, so that no owner's band is refused.
const QList<FrequencyPolicy::Band> &FrequencyPolicy::memoryBands()
{
    static const QList<Band> bands{
        {1800.0, 2000.0, "160 m"},  {3500.0, 4000.0, "80 m"},   {5250.0, 5450.0, "60 m"},
        {7000.0, 7300.0, "40 m"},   {10100.0, 10150.0, "30 m"}, {14000.0, 14350.0, "20 m"},
        {18068.0, 18168.0, "17 m"}, {21000.0, 21450.0, "15 m"}, {24890.0, 24990.0, "12 m"},
        {28000.0, 29700.0, "10 m"}, {50000.0, 54000.0, "6 m"},
    };
    return bands;
}

const QList<FrequencyPolicy::Band> &FrequencyPolicy::transverterBands()
{
    static const QList<Band> bands{
        {70000.0, 70500.0, "4 m"},          {144000.0, 148000.0, "2 m"},
        {222000.0, 225000.0, "1.25 m"},     {420000.0, 450000.0, "70 cm"},
        {902000.0, 928000.0, "33 cm"},      {1240000.0, 1300000.0, "23 cm"},
        {2300000.0, 2450000.0, "13 cm"},    {3300000.0, 3500000.0, "9 cm"},
        {5650000.0, 5925000.0, "6 cm"},     {10000000.0, 10500000.0, "3 cm"},
        {24000000.0, 24250000.0, "1.2 cm"},
    };
    return bands;
}

bool FrequencyPolicy::isTunable(double kHz)
{
    return (kHz >= LowestKHz && kHz <= HfTopKHz) || (kHz >= SixMetreBottomKHz && kHz <= HighestKHz);
}

int FrequencyPolicy::memoryBandOf(double kHz)
{
    const QList<Band> &bands = memoryBands();
    for (int i = 0; i < bands.size(); ++i)
        if (within(kHz, bands.at(i)))
            return i;
    return -1;
}

const FrequencyPolicy::Band *FrequencyPolicy::transverterBandOf(double kHz)
{
    for (const Band &band : transverterBands())
        if (within(kHz, band))
            return &band;
    return nullptr;
}

QString FrequencyPolicy::kHzText(double kHz)
{
    return QStringLiteral("%1 kHz").arg(FrequencyText::kHzText(kHz));
}

namespace {

QString outOfRange(double kHz)
{
    if (kHz < FrequencyPolicy::LowestKHz)
        return QCoreApplication::translate("FrequencyPolicy",
                                           "%1 is below the radio's lowest frequency, 500 kHz")
            .arg(FrequencyPolicy::kHzText(kHz));
    return QCoreApplication::translate(
               "FrequencyPolicy",
               "%1 is outside the radio's range (500 kHz to 30 MHz and 48 to 54 MHz)")
        .arg(FrequencyPolicy::kHzText(kHz));
}

QString transverterOnly(double kHz, const FrequencyPolicy::Band &band)
{
    const QString name = QString::fromLatin1(band.name);
    if (name == QLatin1String("2 m"))
        return QCoreApplication::translate(
                   "FrequencyPolicy",
                   "%1 is in the 2 m band: only in a transverter band set up on the radio, or on "
                   "a KX3 with its 2 m module")
            .arg(FrequencyPolicy::kHzText(kHz));
    return QCoreApplication::translate(
               "FrequencyPolicy",
               "%1 is in the %2 band: only in a transverter band set up on the radio")
        .arg(FrequencyPolicy::kHzText(kHz), name);
}

} // namespace

QList<FrequencyPolicy::Finding> FrequencyPolicy::check(BankKind bank, int list,
                                                       const MemoryDataSet &r, Use use)
{
    QList<Finding> out;
    const bool bandRow = bank == BankKind::Bands;
    const QString ownBand = bandRow ? MemoryName::bandName(list) : QString();

    // Only a range or band can be wrong in what a radio reports; that is
    // shown, not refused.
    const Level wrong = use == Use::Reported ? Level::Ask : Level::Refuse;
    auto frequency = [&](Field field, double kHz) {
        const bool isA = field == Field::FrequencyA;
        if (!std::isfinite(kHz)) {
            out.append({field, Level::Refuse, tr("the frequency is not a number")});
            return;
        }
        if (kHz < 0.0) {
            out.append(
                {field, Level::Refuse, tr("%1: a frequency cannot be negative").arg(kHzText(kHz))});
            return;
        }
        // Below 1 kHz a VFO has no frequency; a write sends a frequency
        // only above 1 kHz.
        if (kHz < 1.0 || (use == Use::Write && kHz <= 1.0))
            return;
        if (bandRow) {
            if (!isTunable(kHz)) {
                const Band *high = transverterBandOf(kHz);
                out.append({field, wrong,
                            high ? tr("%1 is in the %2 band; band memories hold 160 m to 6 m")
                                       .arg(kHzText(kHz), QString::fromLatin1(high->name))
                                 : outOfRange(kHz)});
                return;
            }
            if (!isA)
                return;
            const int band = memoryBandOf(kHz);
            if (band == list)
                return;
            if (band >= 0) {
                const QString other = MemoryName::bandName(band);
                out.append({field, wrong,
                            tr("%1 is in the %2 band, not in %3: the radio would store it into a "
                               "%2 quick memory")
                                .arg(kHzText(kHz), other, ownBand)});
            } else {
                out.append({field, Level::Ask,
                            tr("%1 is in no amateur band; the radio may store it into another "
                               "band's quick memory than %2")
                                .arg(kHzText(kHz), ownBand)});
            }
            return;
        }
        if (isTunable(kHz))
            return;
        if (const Band *high = transverterBandOf(kHz)) {
            out.append({field, Level::Ask, transverterOnly(kHz, *high)});
            return;
        }
        QString why = outOfRange(kHz);
        if (kHz > HighestKHz)
            why += tr(" and in no amateur band a transverter could serve");
        out.append({field, wrong, why});
    };
    auto mode = [&](Field field, qint64 index) {
        if (index == -1 || (index >= 0 && index <= HighestModeIndex))
            return;
        // A write sends no mode for a negative index; the record is still
        // not one the tables take.
        if (use == Use::Write && index < 0)
            return;
        out.append(
            {field, Level::Refuse,
             tr("mode %1 is not one the radio has (the modes are numbered 0 to 8)").arg(index)});
    };

    frequency(Field::FrequencyA, r.frequencyA());
    mode(Field::ModeA, r.modeA());
    frequency(Field::FrequencyB, r.frequencyB());
    mode(Field::ModeB, r.modeB());
    if (use == Use::Reported)
        return out;
    if (use != Use::Edit && r.frequencyA() >= 1.0 && r.modeA() < 0)
        out.append({Field::ModeA, Level::Refuse,
                    tr("%1 has no mode A; a memory with a frequency needs its mode")
                        .arg(kHzText(r.frequencyA()))});
    return out;
}

QString FrequencyPolicy::firstRefusalIn(BankKind kind, const MemoryBank &bank, int firstList,
                                        int lastList, Use use)
{
    for (int list = firstList; list <= lastList && list < bank.listCount(); ++list) {
        for (int slot = 0; slot < bank.slotCount(); ++slot) {
            const QList<Finding> findings = check(kind, list, bank.record(list, slot), use);
            if (const Finding *f = firstRefusal(findings)) {
                const QString name = MemoryName::shown(kind, list, slot);
                QString reason = f->reason;
                // A file's frequency that is wrong a thousandfold says why.
                if (use == Use::Entry || use == Use::Reported) {
                    const MemoryDataSet &r = bank.record(list, slot);
                    const double kHz = f->field == Field::FrequencyA   ? r.frequencyA()
                                       : f->field == Field::FrequencyB ? r.frequencyB()
                                                                       : 0.0;
                    const QString hint = localeHint(kHz);
                    if (!hint.isEmpty())
                        reason += QStringLiteral(". ") + hint;
                }
                return QStringLiteral("%1: %2").arg(name, reason);
            }
        }
    }
    return QString();
}

const FrequencyPolicy::Finding *FrequencyPolicy::firstRefusal(const QList<Finding> &findings)
{
    for (const Finding &f : findings)
        if (f.level == Level::Refuse)
            return &f;
    return nullptr;
}

QString FrequencyPolicy::questions(const QList<Finding> &findings)
{
    QStringList asks;
    for (const Finding &f : findings)
        if (f.level == Level::Ask && !asks.contains(f.reason))
            asks.append(f.reason);
    return asks.join(QStringLiteral("; "));
}

QString FrequencyPolicy::localeHint(double kHz)
{
    if (!std::isfinite(kHz) || kHz <= 0.0 || isTunable(kHz))
        return QString();
    if (isTunable(kHz / 1000.0))
        return tr("As %1 it would be in range: a spreadsheet may have read the decimal point as a "
                  "digit-group mark (LibreOffice Calc does so in a German or other decimal-comma "
                  "locale). Check the language set for the column in the spreadsheet's text "
                  "import, or its locale.")
            .arg(kHzText(kHz / 1000.0));
    if (isTunable(kHz * 1000.0))
        return tr("As %1 it would be in range: a digit-group mark may have been read as a decimal "
                  "point (\"14,070\" written for 14070 kHz in an English locale, or \"14.070\" in "
                  "a German one). memdeck reads numbers without digit groups: check the "
                  "spreadsheet's number format and locale.")
            .arg(kHzText(kHz * 1000.0));
    return QString();
}

QString FrequencyPolicy::transverterHint(double kHz)
{
    if (!std::isfinite(kHz) || isTunable(kHz) || !transverterBandOf(kHz))
        return QString();
    const int band = memoryBandOf(kHz / 1000.0);
    if (band < 0)
        return QString();
    return tr("As %1 it would be in the %2 band: a spreadsheet may have read the decimal point as "
              "a digit-group mark (LibreOffice Calc does so in a German or other decimal-comma "
              "locale). Check the language set for the column in the spreadsheet's text import, "
              "or its locale.")
        .arg(kHzText(kHz / 1000.0), MemoryName::bandName(band));
}

QStringList FrequencyPolicy::transverterHintsIn(BankKind kind, const MemoryBank &bank,
                                                int firstList, int lastList)
{
    QStringList out;
    for (int list = firstList; list <= lastList && list < bank.listCount(); ++list) {
        for (int slot = 0; slot < bank.slotCount(); ++slot) {
            const MemoryDataSet &r = bank.record(list, slot);
            for (const double kHz : {r.frequencyA(), r.frequencyB()}) {
                const QString hint = transverterHint(kHz);
                if (hint.isEmpty())
                    continue;
                const Band *high = transverterBandOf(kHz);
                out.append(tr("%1: %2 is in the %3 band. %4")
                               .arg(MemoryName::shown(kind, list, slot), kHzText(kHz),
                                    QString::fromLatin1(high->name), hint));
                break;
            }
        }
    }
    return out;
}
