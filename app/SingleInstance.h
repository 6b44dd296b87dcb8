// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;
class QSocketNotifier;

// Keeps to one running program per user: two of them would each store their
// own banks over the other's. The first holds a lock file and listens on a
// Unix-domain socket beside it; a later start finds the lock, hands the
// first the files it was given, asks it to show its window and ends.
//
// The request is text, one line each: "open <percent-encoded path>" per
// file, then "show". The first reads it a line at a time and answers "ok"
// once it has read it all, or "too large <n>" when it took only the first n
// files (too many, or a line longer than any path).
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Role
    {
        First,     // holds the lock and listens; go on starting up
        HandedOff, // another one runs and took the request
        Failed,    // neither: the lock is held but its owner did not answer
    };

    // `folder` empty: defaultFolder(). A folder that is not private (see
    // isPrivateFolder) is not used at all: claim() then hands nothing off.
    explicit SingleInstance(const QString &name, const QString &folder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Where the lock and the socket may go, and what was passed over on the
    // way, for standard error. `folder` empty: nowhere safe was found.
    struct FolderChoice
    {
        QString folder;
        QString note;
    };
    // The first private folder of `runtimeFolders`; else `privateFolder`,
    // made with mode 0700 if it is missing (its parents too).
    static FolderChoice chooseFolder(const QStringList &runtimeFolders,
                                     const QString &privateFolder);
    // The user's runtime folder ($XDG_RUNTIME_DIR, else /run/user/<uid>),
    // else a folder of memdeck's own in the user's cache folder.
    static FolderChoice defaultFolder();
    // A real folder (not a symbolic link), owned by this user, mode 0700:
    // nobody else can plant, remove or replace what is in it. Otherwise
    // false and why, a sentence's end.
    // Its parents are checked as well (isSafeChain).
    static bool isPrivateFolder(const QString &path, QString *why = nullptr);
    // Every folder above `path`, as written and as resolved, belongs to
    // this user or root and cannot be changed by anyone else (a sticky
    // folder such as /tmp aside). Otherwise false and why.
    static bool isSafeChain(const QString &path, QString *why = nullptr);
    // The folder in use, empty when there is none.
    QString folder() const { return m_folder; }
    // Why the folder asked for is not used; empty when it is.
    QString folderNote() const { return m_folderNote; }

    // `files`: absolute paths a later start hands to the first.
    Role claim(const QStringList &files = QStringList());
    QString lockPath() const;
    QString serverPath() const;
    // Why claim() failed, for the user.
    QString errorString() const { return m_error; }
    // After a hand-off that was taken only in part: what the user should
    // know. Empty when all of it was taken.
    QString handOffNote() const { return m_handOffNote; }
    // Long enough for a first instance that has the lock but is still
    // setting up its window (memdeck answers only once the window is up, on
    // a loaded machine seconds after its start), short enough that a wedged
    // one does not keep the user waiting long.
    static constexpr int defaultAnswerWaitMs = 10000;
    // How long a later start waits for the first one's answer.
    void setAnswerWait(int ms) { m_answerWaitMs = ms; }

    // Starts answering later starts. claim() does so itself when an
    // application object exists, unless serveLater() was called; a later
    // start waits for the answer meanwhile.
    void serve();
    // claim() does not serve: the program answers once it is ready, so an
    // answer tells a later start (and a test) that the window is up.
    void serveLater() { m_serveLater = true; }

signals:
    // A later start asked for the window.
    void showRequested();
    // A later start was given these files; comes after showRequested.
    void openRequested(const QStringList &files);
    // A later start's request was larger than is taken: `taken` files come
    // with openRequested, `dropped` were left out. Comes before it.
    void handOffTooLarge(qsizetype taken, qsizetype dropped);

private:
    struct Client
    {
        int fd = -1;
        QSocketNotifier *notifier = nullptr;
        quint64 id = 0;
        QByteArray received;   // the line so far
        bool skipping = false; // the rest of an overlong line
        QStringList files;
        qsizetype fileBytes = 0;
        qsizetype dropped = 0;
        QElapsedTimer idle;
    };

    enum class HandOff
    {
        NoListener, // nobody to ask yet
        Answered,
        NoAnswer, // asked, but no answer in time
        Stranger, // the socket is another user's
    };

    bool listenOnSocket();
    HandOff handOff(const QStringList &files, qint64 waitMs);
    void acceptClients();
    void readClient(quint64 id);
    void finishRequest(quint64 id);
    void dropWhenIdle(quint64 id, int afterMs);
    void dropClient(quint64 id);

    QString m_name;
    QString m_folder;
    QString m_folderNote;
    QString m_error;
    QString m_handOffNote;
    int m_answerWaitMs = defaultAnswerWaitMs;
    bool m_serveLater = false;
    std::unique_ptr<QLockFile> m_lock;
    int m_listenFd = -1;
    QSocketNotifier *m_listenNotifier = nullptr;
    QList<Client> m_clients;
    quint64 m_nextClientId = 1;
};
