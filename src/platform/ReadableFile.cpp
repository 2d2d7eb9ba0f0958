#include "platform/ReadableFile.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

std::optional<ReadableFile> ReadableFile::open(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    // O_NONBLOCK: opening a fifo must not wait for a writer. It has no effect on regular files.
    const int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return ReadableFile(fd, Identity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_ctim.tv_sec),
                                     qint64(st.st_ctim.tv_nsec)});
}

ReadableFile::ReadableFile(ReadableFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_identity(other.m_identity)
{
}

ReadableFile& ReadableFile::operator=(ReadableFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_identity = other.m_identity;
    }
    return *this;
}

ReadableFile::~ReadableFile()
{
    close();
}

bool ReadableFile::seek(qint64 offset)
{
    return m_descriptor >= 0 && ::lseek(m_descriptor, off_t(offset), SEEK_SET) == off_t(offset);
}

qint64 ReadableFile::read(char* buffer, qint64 maxBytes)
{
    if (m_descriptor < 0)
        return -1;
    qint64 total = 0;
    while (total < maxBytes) {
        const ssize_t n = ::read(m_descriptor, buffer + total, size_t(maxBytes - total));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

void ReadableFile::close()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}
