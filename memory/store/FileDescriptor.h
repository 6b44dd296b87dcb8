// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstring>
#include <unistd.h>

// A descriptor from ::open(), closed when it goes out of scope; a negative
// one (a failed open) is left alone.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The system's words for `error` (an errno value), in the user's locale.
inline QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
