// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/files/OpenFileQuestions.h"

#include "memory/model/MemoryBank.h"
#include "memory/text/MessageQuote.h"
#include "ui/tables/TagScheme.h"
#include "ui/window/NoticeQueue.h"
#include "ui/window/WindowNotice.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

OpenFileQuestions::OpenFileQuestions(QWidget *window, std::function<bool()> busy, QObject *parent)
    : QObject(parent), m_window(window), m_busy(std::move(busy))
{
}

namespace {

bool isMemoryFileName(const QString &path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    for (MemoryFileKind kind :
         {MemoryFileKind::Group, MemoryFileKind::AllGp, MemoryFileKind::AllBand}) {
        if (ext == MemoryFile::extension(kind))
            return true;
    }
    return false;
}

// Reasons shown in the notice itself; the rest are in its details, up to
// detailLines of them, so that a batch of any size costs little memory.
constexpr int reasonsShown = 3;
constexpr int detailLines = 500;

} // namespace

void OpenFileQuestions::ask(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    m_batches.append(paths);
    if (!m_fileQuestion)
        askAboutNextFile();
}

// A memory file that has lost its extension, as the desktop knows it by its
// content: the kind whose number list the file holds.
static bool kindByContent(const QString &path, MemoryFileKind *kind)
{
    QByteArray data;
    QString error;
    if (!MemoryFile::readFile(path, &data, &error))
        return false;
    for (MemoryFileKind k :
         {MemoryFileKind::AllBand, MemoryFileKind::AllGp, MemoryFileKind::Group}) {
        QVariantList numbers;
        if (MemoryFile::decode(k, data, &numbers, &error)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

void OpenFileQuestions::askAboutNextFile()
{
    if (m_fileQuestion)
        return;
    if (m_filesToOpen.isEmpty())
        tellRefusals();
    if (m_filesToOpen.isEmpty() && m_batches.isEmpty())
        return;
    if (m_busy()) {
        // The banks are in use; ask once the transfer has returned.
        QTimer::singleShot(250, this, &OpenFileQuestions::askAboutNextFile);
        return;
    }
    if (m_filesToOpen.isEmpty()) {
        const QStringList batch = m_batches.takeFirst();
        m_inBatch = batch.size() > 1;
        const int memoryFiles = int(std::count_if(batch.begin(), batch.end(), isMemoryFileName));
        if (memoryFiles > 1) {
            askAboutBatch(batch, memoryFiles);
            return;
        }
        m_filesToOpen = batch;
    }
    const QString path = m_filesToOpen.takeFirst();
    const QString name = QFileInfo(path).fileName();
    const QString ext = QFileInfo(path).suffix().toLower();
    MemoryFileKind kind;
    if (ext == MemoryFile::extension(MemoryFileKind::AllBand)) {
        kind = MemoryFileKind::AllBand;
    } else if (ext == MemoryFile::extension(MemoryFileKind::AllGp)) {
        kind = MemoryFileKind::AllGp;
    } else if (ext == MemoryFile::extension(MemoryFileKind::Group)) {
        kind = MemoryFileKind::Group;
    } else if (!kindByContent(path, &kind)) {
        refuse(tr("memdeck opens memory files of the types kx1, kx2 and kx3."), path,
               tr("The file name does not end in one of them."));
        QTimer::singleShot(0, this, &OpenFileQuestions::askAboutNextFile);
        return;
    }

    // Read and checked whole before the question, which says what it does.
    // Kept by the group question to count again for each group chosen.
    const Check check = m_check;
    const auto changes = [check, kind, path](int group, QString *title = nullptr,
                                             QString *reason = nullptr) -> std::optional<int> {
        QString t, r;
        return check ? check(kind, group, path, title ? title : &t, reason ? reason : &r)
                     : std::optional<int>(-1);
    };
    const auto changeText = [](int count) {
        if (count < 0)
            return QString();
        return count == 0 ? tr("No memory would change.")
                          : tr("%n memories would change.", nullptr, count);
    };
    QString title, reason;
    const std::optional<int> first = changes(0, &title, &reason);
    if (!first) {
        refuse(title, path, reason);
        QTimer::singleShot(0, this, &OpenFileQuestions::askAboutNextFile);
        return;
    }
    if (kind != MemoryFileKind::Group && m_approved.removeOne(path)) {
        emit confirmed(kind, 0, path);
        QTimer::singleShot(0, this, &OpenFileQuestions::askAboutNextFile);
        return;
    }
    m_approved.removeOne(path);

    QDialog *question = nullptr;
    std::function<int()> chosenGroup = [] { return 0; };
    if (kind == MemoryFileKind::Group) {
        auto *input = new QInputDialog(m_window);
        input->setWindowTitle(tr("Import %1").arg(name));
        const QString label = tr("Import the memory group file %1 into which memory group?\n"
                                 "The group's ten memories are replaced.")
                                  .arg(name);
        input->setLabelText(label + QLatin1Char(' ') + changeText(*first));
        QStringList groups;
        for (int g = 0; g < TagScheme::GroupTables; ++g)
            groups << tr("Group %1 (channels %2\u2013%3)")
                          .arg(g)
                          .arg(MemoryBank::GroupSlots * g, 2, 10, QLatin1Char('0'))
                          .arg(MemoryBank::GroupSlots * g + 9, 2, 10, QLatin1Char('0'));
        input->setComboBoxItems(groups);
        input->setComboBoxEditable(false);
        input->setOkButtonText(tr("Import"));
        if (!m_filesToOpen.isEmpty()) {
            if (auto *buttons = input->findChild<QDialogButtonBox *>()) {
                QPushButton *skip =
                    buttons->addButton(tr("Skip the Rest"), QDialogButtonBox::RejectRole);
                skip->setObjectName(QStringLiteral("buttonSkipRest"));
                connect(skip, &QPushButton::clicked, this, &OpenFileQuestions::skipTheRest);
            }
        }
        chosenGroup = [input, groups] {
            return int(qMax<qsizetype>(0, groups.indexOf(input->textValue())));
        };
        connect(input, &QInputDialog::textValueChanged, input,
                [input, groups, label, changes, changeText](const QString &chosen) {
                    const std::optional<int> count =
                        changes(int(qMax<qsizetype>(0, groups.indexOf(chosen))));
                    input->setLabelText(label + QLatin1Char(' ') + changeText(count.value_or(-1)));
                });
        question = input;
    } else {
        const bool bands = kind == MemoryFileKind::AllBand;
        auto *box =
            new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                            bands ? tr("Import the band memories from %1?").arg(name)
                                  : tr("Import the general-purpose memories from %1?").arg(name),
                            QMessageBox::Cancel, m_window);
        box->setInformativeText((bands ? tr("All band quick memories in this window are "
                                            "replaced by those of the file.")
                                       : tr("Channels 00\u2013"
                                            "99 in this window are replaced "
                                            "by those of the file.")) +
                                QLatin1Char(' ') + changeText(*first));
        box->addButton(tr("Import"), QMessageBox::AcceptRole);
        if (!m_filesToOpen.isEmpty()) {
            QPushButton *skip = box->addButton(tr("Skip the Rest"), QMessageBox::RejectRole);
            skip->setObjectName(QStringLiteral("buttonSkipRest"));
            connect(skip, &QPushButton::clicked, this, &OpenFileQuestions::skipTheRest);
        }
        question = box;
    }
    question->setObjectName(QStringLiteral("openFileQuestion"));
    question->setProperty("path", path);
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::WindowModal);
    m_fileQuestion = question;
    const auto answered = [this, kind, path, chosenGroup](bool accepted) {
        const int group = chosenGroup();
        m_fileQuestion = nullptr;
        if (accepted)
            emit confirmed(kind, group, path);
        QTimer::singleShot(0, this, &OpenFileQuestions::askAboutNextFile);
    };
    if (auto *box = qobject_cast<QMessageBox *>(question)) {
        connect(box, &QMessageBox::buttonClicked, this, [box, answered](QAbstractButton *b) {
            answered(box->buttonRole(b) == QMessageBox::AcceptRole);
        });
    } else {
        connect(question, &QDialog::finished, this,
                [answered](int result) { answered(result == QDialog::Accepted); });
    }
    NoticeQueue::open(question);
}

void OpenFileQuestions::askAboutBatch(const QStringList &paths, int memoryFiles)
{
    constexpr int namesShown = 10;
    QStringList names;
    for (const QString &path : paths) {
        if (names.size() == namesShown)
            break;
        names << QFileInfo(path).fileName();
    }
    QString list = names.join(u'\n');
    if (paths.size() > namesShown)
        list += u'\n' + tr("\u2026 and %L1 more").arg(paths.size() - namesShown);

    auto *box = new QMessageBox(QMessageBox::Question, QCoreApplication::applicationName(),
                                tr("Import %L1 memory files?").arg(memoryFiles),
                                QMessageBox::NoButton, m_window);
    box->setInformativeText(
        tr("Each file replaces the memories it holds, one after the other; a memory group "
           "file still asks for its group.\n\n%1")
            .arg(list));
    QAbstractButton *all = box->addButton(tr("Import All"), QMessageBox::AcceptRole);
    all->setObjectName(QStringLiteral("buttonImportAll"));
    QAbstractButton *none = box->addButton(tr("Skip All"), QMessageBox::RejectRole);
    none->setObjectName(QStringLiteral("buttonSkipAll"));
    QAbstractButton *each =
        box->addButton(tr("Choose for Each File\u2026"), QMessageBox::ActionRole);
    each->setObjectName(QStringLiteral("buttonChooseEach"));
    box->setEscapeButton(none);
    box->setObjectName(QStringLiteral("openFilesQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    m_fileQuestion = box;
    connect(box, &QMessageBox::buttonClicked, this, [this, paths, all, each](QAbstractButton *b) {
        m_fileQuestion = nullptr;
        if (b == all || b == each)
            m_filesToOpen += paths;
        if (b == all)
            m_approved += paths;
        QTimer::singleShot(0, this, &OpenFileQuestions::askAboutNextFile);
    });
    box->open();
}

void OpenFileQuestions::skipTheRest()
{
    // Before the question's own answer, which asks about the next file.
    for (const QString &path : std::as_const(m_filesToOpen))
        m_approved.removeOne(path);
    m_filesToOpen.clear();
}

void OpenFileQuestions::refuse(const QString &title, const QString &path, const QString &reason)
{
    if (!m_inBatch) {
        emit refused(title, path, reason);
        return;
    }
    if (m_refusals.count++ == 0) {
        m_refusals.title = title;
        m_refusals.path = path;
        m_refusals.reason = reason;
    }
    if (m_refusals.lines.size() < detailLines) {
        const QString why = reason.section(u'\n', 0, 0).trimmed();
        m_refusals.lines << MessageQuote::bounded(tr("%1: %2").arg(
            MessageQuote::head(QFileInfo(path).fileName()), why.isEmpty() ? title : why));
    }
}

void OpenFileQuestions::tellRefusals()
{
    const Refusals refusals = std::exchange(m_refusals, Refusals());
    if (refusals.count == 0)
        return;
    if (refusals.count == 1) {
        emit refused(refusals.title, refusals.path, refusals.reason);
        return;
    }
    QStringList first = refusals.lines.mid(0, reasonsShown);
    if (refusals.count > reasonsShown)
        first
            << tr("\u2026 and %L1 more, listed in the details.").arg(refusals.count - reasonsShown);
    QString details = refusals.lines.join(u'\n');
    if (refusals.count > refusals.lines.size())
        details += u'\n' + tr("\u2026 and %L1 more").arg(refusals.count - refusals.lines.size());
    QMessageBox *box = WindowNotice::open(
        m_window, QStringLiteral("fileProblem"),
        tr("%L1 of the files given could not be imported; nothing of them has changed.")
            .arg(refusals.count),
        first.join(u'\n'));
    box->setDetailedText(details);
}
