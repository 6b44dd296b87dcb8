// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memory/archive/MemoryFile.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

// Memory files handed to the window from outside (the command line, the
// file manager): each is imported only once the user has confirmed it, and
// for a memory group file chosen the group, one question at a time. Several
// memory files handed over at once get one question first: import them all
// (a group file still asks for its group), skip them all, or choose for
// each file. Files refused in a batch are told together, in one notice at
// its end; each question about one of several files offers to skip the
// rest.
class OpenFileQuestions : public QObject
{
    Q_OBJECT
public:
    // `busy` tells whether the banks are in use (a transfer); questions
    // wait until it is false.
    OpenFileQuestions(QWidget *window, std::function<bool()> busy, QObject *parent = nullptr);

    // Reads and checks a file before its question: how many memories it
    // would change (into `group` for a group file), or nothing with the
    // title and reason of its refusal.
    using Check = std::function<std::optional<int>(
        MemoryFileKind kind, int group, const QString &path, QString *title, QString *reason)>;
    void setCheck(Check check) { m_check = std::move(check); }

    void ask(const QStringList &paths);

signals:
    // The user said yes: import `path` as a file of `kind` (into `group`).
    void confirmed(MemoryFileKind kind, int group, const QString &path);
    // The file is not one memdeck opens (alone, or the only one refused of
    // its batch).
    void refused(const QString &title, const QString &path, const QString &reason);

private:
    void askAboutNextFile();
    // The question about a batch of several memory files.
    void askAboutBatch(const QStringList &paths, int memoryFiles);
    // Told at once for a file alone, else collected for the batch's notice.
    void refuse(const QString &title, const QString &path, const QString &reason);
    void tellRefusals();
    void skipTheRest();

    // The refusals of the batch being worked through: all counted, the
    // first few kept whole, a bounded number of lines for the details.
    struct Refusals
    {
        int count = 0;
        QString title, path, reason; // the first
        QStringList lines;
    };

    QWidget *m_window;
    std::function<bool()> m_busy;
    Check m_check;
    QStringList m_filesToOpen;
    QList<QStringList> m_batches; // handed over, not yet asked about
    QStringList m_approved;       // by "Import All": imported without a question
    QPointer<QDialog> m_fileQuestion;
    bool m_inBatch = false;
    Refusals m_refusals;
};
