// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFiles.h"

#include "platform/Descriptor.h"
#include "platform/FileCalls.h"
#include "platform/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace privatefiles {

namespace {

// Owner-only modes. They are compared with st_mode & 07777, so a setuid, setgid or sticky bit also
// counts as wider and is cleared.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// A copy that ends in the NUL byte the system calls need.
QByteArray nulTerminated(QByteArrayView path)
{
    // QByteArray keeps a NUL after its last byte, which a view need not have, so constData() of
    // the copy can go straight to a system call.
    return path.toByteArray();
}

} // namespace

bool ensureFolder(QByteArrayView folder)
{
    if (folder.isEmpty() || folder.front() != '/')
        return false;
    const QByteArrayList parts = paths::components(folder);
    QByteArray current = "/";
    // The loop starts from the root and the second component, creating each longer prefix in turn.
    // EEXIST is accepted because whatever exists there is judged later: a file in the middle makes
    // the next mkdir fail with another error.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        current = paths::append(current, parts[i]);
        // mkdir applies the umask, so the last folder's mode is checked again below.
        if (::mkdir(current.constData(), kFolderMode) != 0 && errno != EEXIST)
            return false;
    }
    // The last folder itself: opened without following a link, checked and narrowed through
    // the same descriptor.
    const Descriptor fd(::open(current.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    // O_NOFOLLOW fails on a link in the last place. The owner check refuses a folder of another
    // user rather than changing its mode.
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // Narrowed only when it differs, e.g. 0755 becomes 0700. fchmod acts on the folder just
    // checked, not on whatever the name points to by then.
    if ((st.st_mode & 07777) != kFolderMode && ::fchmod(fd.get(), kFolderMode) != 0)
        return false;
    return true;
}

bool ensureFile(QByteArrayView file)
{
    const QByteArray path = nulTerminated(file);
    // A missing file is created with 0600 less the umask. An existing one is opened without
    // truncation, and a link is refused.
    const Descriptor fd(::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kFileMode));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 07777) != kFileMode && ::fchmod(fd.get(), kFileMode) != 0)
        return false;
    return true;
}

int modeOf(QByteArrayView path)
{
    struct stat st;
    // lstat, so a link reports its own bits, not its target's.
    if (::lstat(nulTerminated(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

bool renameAside(QByteArrayView from, QByteArrayView to)
{
    return filecalls::renameNoReplace(AT_FDCWD, nulTerminated(from).constData(), AT_FDCWD,
                                      nulTerminated(to).constData()) == 0;
}

bool removeFile(QByteArrayView path)
{
    // errno is read only after a failed unlink. ENOENT counts as success, since nothing being
    // there is the result asked for.
    return ::unlink(nulTerminated(path).constData()) == 0 || errno == ENOENT;
}

} // namespace privatefiles
