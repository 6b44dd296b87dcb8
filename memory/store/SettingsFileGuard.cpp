// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/store/SettingsFileGuard.h"

#include "memory/store/FileDescriptor.h"
#include "memory/store/RegularFile.h"
#include "memory/store/SettingsKeys.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;
// Enough of a line's start to see its key (memdeck's keys are short).
constexpr qsizetype HeadBytes = 1024;

struct Span
{
    qint64 start = 0;
    qint64 end = 0; // past the line's end, its newline included
    QString key;
    QString section; // as written, empty for [General]
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString size(qint64 bytes)
{
    return QLocale::system().formattedDataSize(bytes);
}

// Reads exactly `length` bytes at `offset`; false on an error or a file
// that shrank.
bool readAt(int fd, qint64 offset, char *into, qint64 length)
{
    while (length > 0) {
        const ssize_t got = ::pread(fd, into, size_t(length), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into += got;
        offset += got;
        length -= got;
    }
    return true;
}

// Every line longer than its key's budget, read in chunks so that a file of
// any size costs no more memory than one chunk and a line's start.
bool findOversized(int fd, qint64 fileSize, QList<Span> *spans)
{
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    QByteArray head;
    QString section;
    qint64 lineStart = 0;
    const auto endLine = [&](qint64 end) {
        const QByteArray line = head.trimmed();
        QString key;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = QString::fromUtf8(line.mid(1, close < 0 ? -1 : close - 1)).trimmed();
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();
        } else if (const qsizetype eq = line.indexOf('='); eq > 0) {
            const QString name = QString::fromUtf8(line.left(eq)).trimmed();
            key = section.isEmpty() ? name : section + QLatin1Char('/') + name;
        }
        const qint64 budget =
            key.isEmpty() ? SettingsFileGuard::lineBudget : SettingsFileGuard::budgetOf(key);
        if (end - lineStart > budget)
            spans->append({lineStart, end, key, section});
        head.clear();
        lineStart = end;
    };
    for (qint64 offset = 0; offset < fileSize;) {
        const qint64 want = qMin<qint64>(ChunkBytes, fileSize - offset);
        if (!readAt(fd, offset, chunk.data(), want))
            return false;
        const char *data = chunk.constData();
        qint64 at = 0;
        while (at < want) {
            const void *nl = std::memchr(data + at, '\n', size_t(want - at));
            const qint64 upTo = nl ? static_cast<const char *>(nl) - data : want;
            if (head.size() < HeadBytes)
                head.append(data + at, qMin<qsizetype>(HeadBytes - head.size(), upTo - at));
            at = upTo;
            if (nl) {
                ++at;
                endLine(offset + at);
            }
        }
        offset += want;
    }
    if (lineStart < fileSize)
        endLine(fileSize);
    return true;
}

QString freeName(const QString &base)
{
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

// Copies the line into a file of its own, as an INI fragment that could be
// put back; made new (never over anything), flushed to disk before the
// settings file loses the line.
bool moveOut(int fd, const QString &path, const Span &span, QString *file, QString *why)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString keyPart =
        span.key.isEmpty() ? QStringLiteral("line") : QString(span.key).replace(u'/', u'-');
    const QString name = freeName(path + u'.' + keyPart + QStringLiteral(".too-large-") + stamp);
    const int out = ::open(QFile::encodeName(name).constData(),
                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        *why = systemError(errno);
        return false;
    }
    const FileDescriptor closer(out);
    const auto writeAll = [out](const char *data, qint64 length) {
        while (length > 0) {
            const ssize_t n = ::write(out, data, size_t(length));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            length -= n;
        }
        return true;
    };
    bool ok = true;
    if (!span.section.isEmpty()) {
        const QByteArray header = '[' + span.section.toUtf8() + "]\n";
        ok = writeAll(header.constData(), header.size());
    }
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    for (qint64 at = span.start; ok && at < span.end;) {
        const qint64 want = qMin<qint64>(ChunkBytes, span.end - at);
        ok = readAt(fd, at, chunk.data(), want) && writeAll(chunk.constData(), want);
        at += want;
    }
    if (ok)
        ok = ::fsync(out) == 0;
    if (!ok) {
        *why = systemError(errno ? errno : EIO);
        ::unlink(QFile::encodeName(name).constData());
        return false;
    }
    *file = name;
    return true;
}

} // namespace

qint64 SettingsFileGuard::budgetOf(const QString &key)
{
    const QString name = key.section(u'.', 0, 0);
    if (name == SettingsKeys::memoryNames.name || name == SettingsKeys::radioKnownMemories.name)
        return namesBudget;
    return lineBudget;
}

SettingsFileGuard::Result SettingsFileGuard::check(const QString &path)
{
    Result result;
    const auto refuse = [&result, &path](const QString &why) {
        result.usable = false;
        result.refusal = tr("%1 cannot be used as the settings file: %2 memdeck starts with "
                            "empty memories and leaves the file as it is; changes are not saved.")
                             .arg(native(path), why);
        return result;
    };
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // Missing: made on the first store. Unreachable: QSettings reports
        // its own error, and that is handled where it is read.
        return result;
    }
    QString reason;
    if (!isRegularFile(path, &reason))
        return refuse(reason);
    // Never waits for a writer, should a FIFO have been swapped in since.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return result; // unreadable: as above
    const FileDescriptor file(fd);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return refuse(tr("it is not an ordinary file."));
    const qint64 fileSize = st.st_size;
    // No line can be over its budget in a file smaller than every budget.
    if (fileSize <= qMin(namesBudget, lineBudget))
        return result;

    QList<Span> spans;
    if (!findOversized(fd, fileSize, &spans))
        return refuse(tr("it could not be read through."));
    qint64 kept = fileSize;
    for (const Span &span : std::as_const(spans))
        kept -= span.end - span.start;
    if (kept > fileBudget)
        return refuse(
            tr("it is too large (%1, more than %2).").arg(size(fileSize), size(fileBudget)));
    if (spans.isEmpty())
        return result;

    QByteArray rest;
    rest.reserve(qsizetype(kept));
    qint64 at = 0;
    for (const Span &span : std::as_const(spans)) {
        const qsizetype before = rest.size();
        rest.resize(before + qsizetype(span.start - at));
        if (!readAt(fd, at, rest.data() + before, span.start - at))
            return refuse(tr("it could not be read through."));
        at = span.end;
    }
    {
        const qsizetype before = rest.size();
        rest.resize(before + qsizetype(fileSize - at));
        if (!readAt(fd, at, rest.data() + before, fileSize - at))
            return refuse(tr("it could not be read through."));
    }

    // QSettings' own lock: another memdeck (or memdeck-cli) storing into
    // the file meanwhile waits, and a file changed since it was read is
    // left alone rather than cut from a stale reading.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(2000))
        return refuse(tr("another program is writing it."));
    struct stat now;
    if (::stat(QFile::encodeName(path).constData(), &now) != 0 || now.st_ino != st.st_ino ||
        now.st_size != st.st_size || now.st_mtim.tv_sec != st.st_mtim.tv_sec ||
        now.st_mtim.tv_nsec != st.st_mtim.tv_nsec)
        return refuse(tr("it changed while it was being read."));

    QList<MovedLine> moved;
    const auto undo = [&moved] {
        for (const MovedLine &line : std::as_const(moved))
            QFile::remove(line.file);
    };
    for (const Span &span : std::as_const(spans)) {
        QString out;
        QString why;
        if (!moveOut(fd, path, span, &out, &why)) {
            undo();
            return refuse(tr("a value in it is too large to be read, and it could not be moved "
                             "out of the way (%1).")
                              .arg(why));
        }
        moved.append({span.key, out, span.end - span.start});
    }
    // The settings file changes only once every line is safe elsewhere, and
    // then whole: a crash leaves the old file or the new one.
    QSaveFile save(path);
    save.setDirectWriteFallback(false);
    if (!save.open(QIODevice::WriteOnly) || save.write(rest) != rest.size() || !save.commit()) {
        const QString why = save.errorString();
        undo();
        return refuse(tr("a value in it is too large to be read, and it could not be moved "
                         "out of the way (%1).")
                          .arg(why));
    }
    result.moved = moved;
    return result;
}
