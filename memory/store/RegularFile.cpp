// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/RegularFile.h"

#include "memory/store/FileDescriptor.h"
#include "memory/text/MessageQuote.h"

#include <QCoreApplication>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A regular file of the allowed size on a local or network disk is read in
// far less than this; a stalled network or FUSE mount that trickles bytes
// is given up on instead of holding the window.
constexpr qint64 ReadDeadlineMs = 10'000;

constexpr qint64 ChunkBytes = 64 * 1024;

// Quoted in messages: shortened like any other quoted value.
QString displayName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return MessageQuote::head(name.isEmpty() ? path : name);
}

bool failWith(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

// Null for a regular file, otherwise what the file is, for the reason.
const char *notRegularKind(mode_t mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a folder");
    if (S_ISFIFO(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a named pipe (FIFO)");
    if (S_ISSOCK(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QT_TRANSLATE_NOOP("RegularFile", "a device");
    return QT_TRANSLATE_NOOP("RegularFile", "not a regular file");
}

bool refuseKind(const QString &path, mode_t mode, QString *reason)
{
    const char *kind = notRegularKind(mode);
    if (!kind)
        return true;
    return failWith(reason,
                    QCoreApplication::translate("RegularFile",
                                                "\"%1\" is %2, not a file; only ordinary files can "
                                                "be read.")
                        .arg(displayName(path), QCoreApplication::translate("RegularFile", kind)));
}

QString cannotOpen(const QString &path, int error)
{
    return QCoreApplication::translate("RegularFile", "Cannot open \"%1\": %2")
        .arg(displayName(path), systemError(error));
}

QString tooLarge(const QString &path, qint64 maxBytes)
{
    return QCoreApplication::translate("RegularFile",
                                       "\"%1\" is too large to be read (more than %2).")
        .arg(displayName(path), QLocale::system().formattedDataSize(maxBytes));
}

} // namespace

bool isRegularFile(const QString &path, QString *reason)
{
    if (path.isEmpty())
        return failWith(reason, QCoreApplication::translate("RegularFile", "No file was given."));
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return failWith(reason, cannotOpen(path, errno));
    return refuseKind(path, st.st_mode, reason);
}

bool readRegularFile(const QString &path, qint64 maxBytes, QByteArray *out, QString *reason)
{
    // The type is checked before opening, so that a FIFO is never opened at
    // all, and again on the open descriptor, so that a file swapped for a
    // FIFO in between is still refused. O_NONBLOCK makes that open return at
    // once even then; on a regular file it changes nothing.
    if (!isRegularFile(path, reason))
        return false;
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failWith(reason, cannotOpen(path, errno));
    const FileDescriptor file(fd);
    struct stat st;
    if (::fstat(file.get(), &st) != 0)
        return failWith(reason, cannotOpen(path, errno));
    if (!refuseKind(path, st.st_mode, reason))
        return false;
    if (st.st_size > maxBytes)
        return failWith(reason, tooLarge(path, maxBytes));

    // Read one byte past the cap so that a file growing while read is
    // refused too.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(qMin<qint64>(st.st_size, maxBytes) + 1));
    QElapsedTimer clock;
    clock.start();
    char chunk[ChunkBytes];
    for (;;) {
        const qint64 want = qMin<qint64>(ChunkBytes, maxBytes + 1 - bytes.size());
        if (want <= 0)
            return failWith(reason, tooLarge(path, maxBytes));
        const ssize_t got = ::read(file.get(), chunk, static_cast<size_t>(want));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return failWith(reason,
                                QCoreApplication::translate("RegularFile", "Cannot read \"%1\": %2")
                                    .arg(displayName(path), systemError(errno)));
        } else {
            bytes.append(chunk, static_cast<qsizetype>(got));
        }
        if (clock.elapsed() > ReadDeadlineMs)
            return failWith(reason,
                            QCoreApplication::translate(
                                "RegularFile", "Reading \"%1\" took too long; the disk it is on "
                                               "does not answer.")
                                .arg(displayName(path)));
    }
    if (out)
        *out = std::move(bytes);
    return true;
}
