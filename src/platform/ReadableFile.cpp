// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ReadableFile.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

std::optional<quint64> ReadableFile::firstExtentOnDevice() const
{
    if (m_descriptor < 0)
        return std::nullopt;
    // One extent asked for: the request and its answer in one buffer.
    alignas(fiemap) unsigned char buffer[sizeof(fiemap) + sizeof(fiemap_extent)] = {};
    auto* request = reinterpret_cast<fiemap*>(buffer);
    request->fm_start = 0;
    request->fm_length = FIEMAP_MAX_OFFSET;
    request->fm_extent_count = 1;
    if (::ioctl(m_descriptor, FS_IOC_FIEMAP, request) != 0 || request->fm_mapped_extents == 0)
        return std::nullopt;
    const fiemap_extent& first = request->fm_extents[0];
    if (first.fe_flags & (FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DELALLOC))
        return std::nullopt; // not placed yet
    return quint64(first.fe_physical);
}

bool ReadableFile::isCached(qint64 offset, qint64 end) const
{
    if (m_descriptor < 0)
        return false;
    end = std::min(end, m_identity.size);
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    // A window at a time, so that the answer's vector stays small for a huge file.
    constexpr qint64 kWindowBytes = qint64(256) << 20;
    std::vector<unsigned char> resident;
    for (qint64 start = offset / page * page; start < end; start += kWindowBytes) {
        const size_t length = size_t(std::min(kWindowBytes, end - start));
        void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, m_descriptor, off_t(start));
        if (mapped == MAP_FAILED)
            return false;
        resident.resize((length + size_t(page) - 1) / size_t(page));
        const bool known = ::mincore(mapped, length, resident.data()) == 0;
        ::munmap(mapped, length);
        if (!known)
            return false;
        for (unsigned char pageState : resident) {
            if (!(pageState & 1))
                return false;
        }
    }
    return true;
}

void ReadableFile::close()
{
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}
