// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/text/ChirpCsv.h"

#include <QCoreApplication>

#include "memory/model/FrequencyText.h"
#include "memory/model/MemoryCells.h"
#include "memory/model/ModeName.h"
#include "memory/text/CsvReader.h"
#include "memory/text/CsvWriter.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

constexpr int FileChannels = 100;

enum Col
{
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    ColumnCount = 21
};

const QString CommentPrefix = QStringLiteral("memdeck: ");

QString commentOf(const MemoryDataSet &r)
{
    return CommentPrefix +
           QStringLiteral("VFO A kHz=%1, mode A=%2, VFO B kHz=%3, mode B=%4")
               .arg(FrequencyText::kHzText(r.frequencyA()), ModeName::text(r.modeA()),
                    FrequencyText::kHzText(r.frequencyB()), ModeName::text(r.modeB()));
}

struct CommentValues
{
    bool hasFrequencyA = false; // comments of earlier versions have none
    double frequencyA = 0.0;
    qint64 modeA = -1;
    double frequencyB = 0.0;
    qint64 modeB = -1;
};

bool parseComment(const QString &text, CommentValues *out)
{
    static const QRegularExpression re(QStringLiteral(
        "^memdeck: (?:VFO A kHz=([^,]*), )?mode A=([^,]*), VFO B kHz=([^,]*), mode B=([^,]*)$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    CommentValues v;
    v.hasFrequencyA = m.capturedLength(1) > 0;
    if ((v.hasFrequencyA &&
         !FrequencyText::parse(m.captured(1), FrequencyText::Unit::kHz, &v.frequencyA, nullptr)) ||
        !ModeName::parse(m.captured(2), &v.modeA, nullptr) ||
        !FrequencyText::parse(m.captured(3), FrequencyText::Unit::kHz, &v.frequencyB, nullptr) ||
        !ModeName::parse(m.captured(4), &v.modeB, nullptr))
        return false;
    *out = v;
    return true;
}

// CHIRP's names that a memory holds as a wider mode, told to the user.
QString widenedMode(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("NFM") || t == QLatin1String("WFM"))
        return QCoreApplication::translate("ChirpCsv", "%1 taken as FM").arg(t);
    if (t == QLatin1String("NAM"))
        return QCoreApplication::translate("ChirpCsv", "NAM taken as AM");
    if (t == QLatin1String("NCW"))
        return QCoreApplication::translate("ChirpCsv", "NCW taken as CW");
    return QString();
}

// CHIRP's reversed modes: a memory has no mode index for them, and taking
// them as the plain mode would store another mode than the file holds.
bool isReversedChirpMode(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    return t == QLatin1String("CWR") || t == QLatin1String("NCWR") || t == QLatin1String("RTTYR") ||
           t == QLatin1String("FSKR");
}

// CHIRP's mode names, as far as the radio has them.
bool modeOfChirp(const QString &text, qint64 *mode)
{
    static const QHash<QString, qint64> table{
        {QStringLiteral("CW"), 0},  {QStringLiteral("NCW"), 0},  {QStringLiteral("LSB"), 1},
        {QStringLiteral("USB"), 2}, {QStringLiteral("RTTY"), 3}, {QStringLiteral("FSK"), 3},
        {QStringLiteral("DIG"), 6}, {QStringLiteral("PKT"), 6},  {QStringLiteral("FM"), 7},
        {QStringLiteral("NFM"), 7}, {QStringLiteral("WFM"), 7},  {QStringLiteral("AM"), 8},
        {QStringLiteral("NAM"), 8},
    };
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty()) {
        *mode = -1;
        return true;
    }
    const auto it = table.constFind(t);
    if (it == table.constEnd())
        return false;
    *mode = it.value();
    return true;
}

} // namespace

const QStringList &ChirpCsv::header()
{
    static const QStringList names{
        QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
        QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
        QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
        QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
        QStringLiteral("Mode"),         QStringLiteral("TStep"),      QStringLiteral("Skip"),
        QStringLiteral("Power"),        QStringLiteral("Comment"),    QStringLiteral("URCALL"),
        QStringLiteral("RPT1CALL"),     QStringLiteral("RPT2CALL"),   QStringLiteral("DVCODE"),
    };
    return names;
}

QString ChirpCsv::chirpMode(qint64 m)
{
    switch (m) {
    case 0:
        return QStringLiteral("CW");
    case 1:
        return QStringLiteral("LSB");
    case 2:
        return QStringLiteral("USB");
    case 3:
        return QStringLiteral("RTTY");
    case 4:
    case 5:
    case 6:
        return QStringLiteral("DIG");
    case 7:
        return QStringLiteral("FM");
    case 8:
        return QStringLiteral("AM");
    default:
        return QString();
    }
}

QByteArray ChirpCsv::write(const MemoryBank &groups, int firstGroup, int lastGroup)
{
    CsvWriter w;
    w.addRow(header());
    // Group 10 (channels 100 to 109) is in no file, as in the memory files.
    const int last =
        std::min({lastGroup, groups.listCount() - 1, FileChannels / MemoryBank::GroupSlots - 1});
    for (int g = firstGroup; g <= last; ++g) {
        for (int s = 0; s < groups.slotCount(); ++s) {
            const MemoryDataSet &r = groups.record(g, s);
            if (r.frequencyA() < 1.0)
                continue;
            QStringList cells(ColumnCount);
            cells[Location] = QString::number(g * groups.slotCount() + s);
            cells[Name] = MemoryCells::nameCell(r.name());
            cells[Frequency] = FrequencyText::mhzText(r.frequencyA());
            cells[Duplex] = r.split() ? QStringLiteral("split") : QString();
            cells[Offset] = FrequencyText::mhzText(r.split() ? r.frequencyB() : 0.0);
            // CHIRP's defaults for what a K3 memory does not have.
            cells[RToneFreq] = QStringLiteral("88.5");
            cells[CToneFreq] = QStringLiteral("88.5");
            cells[DtcsCode] = QStringLiteral("023");
            cells[DtcsPolarity] = QStringLiteral("NN");
            cells[RxDtcsCode] = QStringLiteral("023");
            cells[CrossMode] = QStringLiteral("Tone->Tone");
            cells[Mode] = chirpMode(r.modeA());
            cells[TStep] = QStringLiteral("5.00");
            cells[Power] = QStringLiteral("50W");
            cells[Comment] = commentOf(r);
            w.addRow(cells);
        }
    }
    return w.data();
}

bool ChirpCsv::read(const QByteArray &data, MemoryImport *result, ImportProblem *problem)
{
    ImportProblem p;
    QList<CsvReader::Row> rows;
    if (!CsvReader::read(data, ',', &rows, &p.reason)) {
        *problem = p;
        return false;
    }
    auto isComment = [](const CsvReader::Row &r) {
        return !r.cells.isEmpty() && r.cells.first().trimmed().startsWith(QLatin1Char('#'));
    };
    int headerAt = 0;
    while (headerAt < rows.size() && (rows.at(headerAt).isBlank() || isComment(rows.at(headerAt))))
        ++headerAt;
    if (headerAt == rows.size()) {
        p.reason = QCoreApplication::translate("ChirpCsv", "the file is empty");
        *problem = p;
        return false;
    }
    const CsvReader::Row &head = rows.at(headerAt);
    QHash<int, int> columnOf; // Col -> index in the file
    for (int i = 0; i < head.cells.size(); ++i) {
        int c = -1;
        for (int k = 0; k <= Comment && c < 0; ++k)
            if (header().at(k).compare(head.cells.at(i).trimmed(), Qt::CaseInsensitive) == 0)
                c = k;
        if (c < 0)
            continue;
        if (columnOf.contains(c)) {
            p.row = head.line;
            p.column = i + 1;
            p.columnName = header().at(c);
            p.reason = QCoreApplication::translate("ChirpCsv", "the same column as column %1")
                           .arg(columnOf.value(c) + 1);
            *problem = p;
            return false;
        }
        columnOf.insert(c, i);
    }
    if (!columnOf.contains(Location) || !columnOf.contains(Frequency)) {
        p.row = head.line;
        p.reason = QCoreApplication::translate(
                       "ChirpCsv", "the header names no %1 column; a CHIRP CSV begins with %2")
                       .arg(columnOf.contains(Location) ? QStringLiteral("Frequency")
                                                        : QStringLiteral("Location"),
                            header().mid(0, 5).join(QLatin1Char(',')) + QStringLiteral(",..."));
        *problem = p;
        return false;
    }

    MemoryImport out;
    QHash<int, int> rowOf;
    for (int i = headerAt + 1; i < rows.size(); ++i) {
        const CsvReader::Row &row = rows.at(i);
        if (row.isBlank() || isComment(row))
            continue;
        int failedCol = -1;
        QString reason;
        auto cell = [&](int c) {
            const int at = columnOf.value(c, -1);
            return at >= 0 && at < row.cells.size() ? row.cells.at(at).trimmed() : QString();
        };
        auto refuse = [&](int c, const QString &why) {
            failedCol = c;
            reason = why;
        };

        double frequency = 0.0;
        if (!FrequencyText::parse(cell(Frequency), FrequencyText::Unit::MHz, &frequency, &reason,
                                  FrequencyText::Decimal::Point)) {
            failedCol = Frequency;
        } else if (frequency < 0.0) {
            refuse(Frequency,
                   QCoreApplication::translate("ChirpCsv", "a frequency cannot be negative"));
        } else if (frequency == 0.0) {
            ++out.skippedRows;
            continue;
        } else if (frequency < 1.0) {
            // memdeck's records take anything below 1 kHz for "no frequency";
            // CHIRP's empty channel is 0 alone, so this is a value to refuse.
            refuse(Frequency, QCoreApplication::translate(
                                  "ChirpCsv", "%1 MHz is below any frequency the radio tunes")
                                  .arg(cell(Frequency)));
        }

        bool locationOk = false;
        const int location = cell(Location).toInt(&locationOk);
        qint64 mode = -1;
        double offset = 0.0;
        QString name;
        const QString duplex = cell(Duplex).toLower();
        if (failedCol >= 0) {
        } else if (!locationOk || location < 0) {
            refuse(Location,
                   QCoreApplication::translate("ChirpCsv", "\"%1\" is not a channel number")
                       .arg(cell(Location)));
        } else if (location >= FileChannels) {
            refuse(Location, QCoreApplication::translate(
                                 "ChirpCsv", "channel %1 is above 99; memdeck takes channels 0 "
                                             "to 99 from CHIRP")
                                 .arg(location));
        } else if (rowOf.contains(location)) {
            refuse(Location, QCoreApplication::translate("ChirpCsv", "channel %1 is also on row %2")
                                 .arg(location)
                                 .arg(rowOf.value(location)));
        } else if (isReversedChirpMode(cell(Mode))) {
            refuse(Mode, QCoreApplication::translate(
                             "ChirpCsv", "mode \"%1\" is reversed; memdeck's memories hold no "
                                         "reversed modes, and the plain mode would be another one")
                             .arg(cell(Mode)));
        } else if (!modeOfChirp(cell(Mode), &mode)) {
            refuse(Mode, QCoreApplication::translate(
                             "ChirpCsv", "mode \"%1\" has no counterpart on the K3 or KX3")
                             .arg(cell(Mode)));
        } else if (!FrequencyText::parse(cell(Offset), FrequencyText::Unit::MHz, &offset, &reason,
                                         FrequencyText::Decimal::Point)) {
            failedCol = Offset;
        } else if (!duplex.isEmpty() && duplex != QLatin1String("split") &&
                   duplex != QLatin1String("+") && duplex != QLatin1String("-") &&
                   duplex != QLatin1String("off")) {
            refuse(Duplex, QCoreApplication::translate(
                               "ChirpCsv", "duplex is empty, \"split\", \"+\", \"-\" or \"off\", "
                                           "not \"%1\"")
                               .arg(cell(Duplex)));
        } else if (!MemoryCells::parseName(cell(Name), &name, &reason)) {
            failedCol = Name;
        }
        if (failedCol >= 0) {
            p.row = row.line;
            p.column = columnOf.value(failedCol) + 1;
            p.columnName = header().at(failedCol);
            p.reason = reason;
            *problem = p;
            return false;
        }

        MemoryDataSet r;
        r.setName(name);
        r.setFrequencyA(frequency);
        r.setModeA(mode);
        CommentValues mine;
        const bool ours = parseComment(cell(Comment), &mine);
        // The comment describes the memory as memdeck wrote it: it holds
        // only while the row's VFO A and Mode still say the same. A row
        // retuned in CHIRP takes nothing from it (VFO B, mode B and the data
        // mode would belong to the old memory).
        const bool exact = ours && chirpMode(mine.modeA) == chirpMode(mode) &&
                           (!mine.hasFrequencyA || std::llround(mine.frequencyA * 1000.0) ==
                                                       std::llround(frequency * 1000.0));
        if (exact)
            r.setModeA(mine.modeA);
        if (duplex == QLatin1String("split") || duplex == QLatin1String("+") ||
            duplex == QLatin1String("-")) {
            double b = offset;
            if (duplex == QLatin1String("+"))
                b = std::round((frequency + offset) * 1000.0) / 1000.0;
            else if (duplex == QLatin1String("-"))
                b = std::round((frequency - offset) * 1000.0) / 1000.0;
            r.setSplit(true);
            r.setFrequencyB(b);
            r.setModeB(r.modeA());
            // Offset carries whole hertz; the comment keeps any fraction.
            if (exact && duplex == QLatin1String("split") &&
                std::llround(mine.frequencyB * 1000.0) == std::llround(b * 1000.0)) {
                r.setFrequencyB(mine.frequencyB);
                r.setModeB(mine.modeB);
            }
        } else if (exact) {
            r.setSplit(false);
            r.setFrequencyB(mine.frequencyB);
            r.setModeB(mine.modeB);
        } else {
            r.setSplit(false);
            r.setFrequencyB(frequency);
            r.setModeB(r.modeA());
        }

        const int group = location / MemoryBank::GroupSlots;
        const bool offsetGivesB = duplex == QLatin1String("split") ||
                                  duplex == QLatin1String("+") || duplex == QLatin1String("-");
        if (!MemoryCells::checkRecord(
                [&](FrequencyPolicy::Field f) {
                    int c = -1;
                    if (f == FrequencyPolicy::Field::FrequencyA)
                        c = Frequency;
                    else if (f == FrequencyPolicy::Field::FrequencyB)
                        c = offsetGivesB ? Offset : Frequency;
                    else if (f != FrequencyPolicy::Field::Row)
                        c = Mode;
                    if (c < 0 || !columnOf.contains(c))
                        return qMakePair(-1, QString());
                    return qMakePair(columnOf.value(c), header().at(c));
                },
                row.line, BankKind::Groups, group, r, &p)) {
            *problem = p;
            return false;
        }

        // What a K3 memory has no place for, counted for the user.
        auto leftOut = [&](const QString &what) {
            for (MemoryImport::LeftOut &l : out.leftOut) {
                if (l.what == what) {
                    l.rows.append(row.line);
                    return;
                }
            }
            out.leftOut.append({what, {row.line}});
        };
        if (!cell(Tone).isEmpty())
            leftOut(QCoreApplication::translate("ChirpCsv", "tones"));
        if (!cell(Skip).isEmpty())
            leftOut(QCoreApplication::translate("ChirpCsv", "skip flags"));
        if (!cell(Comment).isEmpty() && !ours)
            leftOut(QCoreApplication::translate("ChirpCsv", "comments"));
        if (ours && !exact)
            MemoryImport::note(
                out.adjusted,
                QCoreApplication::translate("ChirpCsv", "memdeck comments not used, as the row's "
                                                        "frequency or mode changed since"),
                row.line);
        const QString widened = widenedMode(cell(Mode));
        if (!widened.isEmpty())
            MemoryImport::note(out.adjusted, widened, row.line);
        if (duplex == QLatin1String("off"))
            leftOut(QCoreApplication::translate("ChirpCsv", "duplex \"off\" (transmit inhibited)"));

        rowOf.insert(location, row.line);
        out.entries.append({BankKind::Groups, location / MemoryBank::GroupSlots,
                            location % MemoryBank::GroupSlots, r, columnOf.contains(Name)});
    }
    // Always told in one order, whatever row had what first.
    const QStringList order{QCoreApplication::translate("ChirpCsv", "tones"),
                            QCoreApplication::translate("ChirpCsv", "skip flags"),
                            QCoreApplication::translate("ChirpCsv", "comments")};
    std::stable_sort(out.leftOut.begin(), out.leftOut.end(),
                     [&](const MemoryImport::LeftOut &a, const MemoryImport::LeftOut &b) {
                         const auto rank = [&](const QString &what) {
                             const qsizetype i = order.indexOf(what);
                             return i < 0 ? order.size() : i;
                         };
                         return rank(a.what) < rank(b.what);
                     });
    if (out.entries.isEmpty()) {
        p.reason =
            QCoreApplication::translate("ChirpCsv", "the file holds no channel with a frequency");
        *problem = p;
        return false;
    }
    *result = out;
    return true;
}

bool ChirpCsv::readGroup(const QByteArray &data, int group, MemoryImport *result,
                         ImportProblem *problem)
{
    return MemoryImport::readIntoGroup(&ChirpCsv::read, data, group, result, problem);
}
