// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>
#include <unistd.h>

namespace {

void put(FILE *f, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
    fflush(f);
}

QString bankName(BankKind bank)
{
    return bank == BankKind::Bands ? QStringLiteral("bands") : QStringLiteral("groups");
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

} // namespace

CliOutput::CliOutput(bool json, bool quiet, bool verbose)
    : m_json(json), m_quiet(quiet), m_progressTty(isatty(STDERR_FILENO) == 1)
{
    m_progress = !quiet && (verbose || m_progressTty);
}

CliOutput::~CliOutput()
{
    endProgress();
}

void CliOutput::line(const QString &text)
{
    if (!m_json)
        put(stdout, text + QLatin1Char('\n'));
}

void CliOutput::error(const QString &text)
{
    endProgress();
    QJsonArray errors = m_object.value(QStringLiteral("errors")).toArray();
    errors.append(oneLine(text));
    m_object.insert(QStringLiteral("errors"), errors);
    put(stderr, QStringLiteral("memdeck-cli: %1\n").arg(oneLine(text)));
}

void CliOutput::note(const QString &text)
{
    if (m_quiet)
        return;
    endProgress();
    put(stderr, oneLine(text) + QLatin1Char('\n'));
}

void CliOutput::progress(const QString &step, int done, int total)
{
    if (!m_progress)
        return;
    const QString text = QStringLiteral("%1 (%2 of %3)").arg(step).arg(done).arg(total);
    if (m_progressTty) {
        // Over the last one, the rest of the line cleared by padding.
        put(stderr, QStringLiteral("\r%1").arg(text, -72));
        m_progressShown = true;
    } else {
        put(stderr, text + QLatin1Char('\n'));
    }
}

void CliOutput::endProgress()
{
    if (m_progressShown) {
        put(stderr, QStringLiteral("\n"));
        m_progressShown = false;
    }
}

void CliOutput::differences(const QList<ComparedMemory> &memories, RecordComparison::Rule rule,
                            bool swapped)
{
    QJsonArray list;
    for (const ComparedMemory &m : memories) {
        const MemoryDataSet &oldRecord = swapped ? m.radio : m.table;
        const MemoryDataSet &newRecord = swapped ? m.table : m.radio;
        const QString change =
            !oldRecord.isStorable() && newRecord.isStorable()   ? QStringLiteral("+")
            : oldRecord.isStorable() && !newRecord.isStorable() ? QStringLiteral("-")
                                                                : QStringLiteral("~");
        QJsonArray fields;
        for (const auto &f : RecordComparison::fields(m, rule)) {
            const QString before = swapped ? f.after : f.before;
            const QString after = swapped ? f.before : f.after;
            line(QStringList{change, m.name, f.field, oneLine(before), oneLine(after)}.join(
                QLatin1Char('\t')));
            fields.append(QJsonObject{{QStringLiteral("field"), f.field},
                                      {QStringLiteral("old"), before},
                                      {QStringLiteral("new"), after}});
        }
        list.append(QJsonObject{{QStringLiteral("change"), change},
                                {QStringLiteral("memory"), m.name},
                                {QStringLiteral("bank"), bankName(m.bank)},
                                {QStringLiteral("list"), m.list},
                                {QStringLiteral("slot"), m.slot},
                                {QStringLiteral("fields"), fields}});
    }
    m_object.insert(QStringLiteral("differences"), list);
}

QJsonArray CliOutput::list(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

void CliOutput::printObject()
{
    if (m_json)
        put(stdout, QString::fromUtf8(QJsonDocument(m_object).toJson(QJsonDocument::Compact)) +
                        QLatin1Char('\n'));
}
