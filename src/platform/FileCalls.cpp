// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filecalls {

namespace {

bool sameObject(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The second name first, then the first one removed: at no moment is an existing entry at
// `to` replaced. The old name is removed only while it still names what was linked.
int linkThenUnlink(int fromFolder, const char* from, int toFolder, const char* to)
{
    struct stat source;
    if (::fstatat(fromFolder, from, &source, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (S_ISDIR(source.st_mode))
        return ENOTSUP;
    if (::linkat(fromFolder, from, toFolder, to, 0) != 0) {
        // No hard links on this file system: no way that cannot replace.
        return errno == EPERM || errno == EOPNOTSUPP ? ENOTSUP : errno;
    }
    struct stat linked;
    struct stat still;
    if (::fstatat(toFolder, to, &linked, AT_SYMLINK_NOFOLLOW) != 0 ||
        ::fstatat(fromFolder, from, &still, AT_SYMLINK_NOFOLLOW) != 0 || !sameObject(linked, still)) {
        // The old name changed hands in between: the new name goes again, the old one stays.
        ::unlinkat(toFolder, to, 0);
        return EAGAIN;
    }
    if (::unlinkat(fromFolder, from, 0) != 0) {
        const int error = errno;
        ::unlinkat(toFolder, to, 0);
        return error;
    }
    return 0;
}

} // namespace

int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to,
                    const std::function<void()>& onFallback)
{
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (onFallback)
        onFallback();
    return linkThenUnlink(fromFolder, from, toFolder, to);
}

} // namespace filecalls
