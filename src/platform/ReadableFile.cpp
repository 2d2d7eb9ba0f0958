#include "platform/ReadableFile.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
// O_NONBLOCK: opening a fifo must not wait for a writer. It has no effect on regular files.
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;

// Opens a path longer than one system call may name: its folders are reached a run of
// whole components at a time, each run below PATH_MAX and relative to the folder before,
// resolved as the kernel resolves a path (links in folders followed); the last component
// is opened relative to its folder.
int openLongPath(const QByteArray& path)
{
    const qsizetype lastSlash = path.lastIndexOf('/');
    if (lastSlash <= 0)
        return -1;
    int folder = AT_FDCWD;
    qsizetype start = 0;
    while (start < lastSlash) {
        qsizetype end = lastSlash; // the folder runs to here, exclusive
        if (end - start >= PATH_MAX) {
            end = path.lastIndexOf('/', start + PATH_MAX - 1);
            if (end <= start)
                end = -1;
        }
        const int next =
            end < 0 ? -1 : ::openat(folder, path.mid(start, end - start).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder != AT_FDCWD)
            ::close(folder);
        if (next < 0)
            return -1;
        folder = next;
        start = end + 1;
    }
    const int fd = ::openat(folder, path.constData() + lastSlash + 1, kReadFlags);
    ::close(folder);
    return fd;
}
} // namespace

std::optional<ReadableFile> ReadableFile::open(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    const int fd = p.size() < PATH_MAX ? ::open(p.constData(), kReadFlags) : openLongPath(p);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return ReadableFile(fd, Identity{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_ctim.tv_sec),
                                     qint64(st.st_ctim.tv_nsec), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
                                     qint64(st.st_mtim.tv_nsec), quint64(st.st_nlink)});
}

std::optional<ReadableFile::Identity> ReadableFile::identityAt(QByteArrayView path)
{
    // Through open(): the same rules for links, fifos and long paths, and no status of a
    // file that could not be read.
    const std::optional<ReadableFile> file = open(path);
    if (!file)
        return std::nullopt;
    return file->identity();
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
