// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/DeepTree.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace testsupport {

namespace {
// Test helpers that build and remove folder trees too deep for any single path, working only
// through descriptors relative to the folder above. makeFolderChain goes down one level at a time
// and keeps only the current folder open. writeFileAt fills a file in a given folder.
// removeDeepTree walks down to a folder with no subfolders left, empties it, then climbs back up
// through ".." to remove it. Its list of names below the start is the only record of where it is.
// entriesOf lists a folder without moving the caller's descriptor.
int openFolderAt(int parentFd, const char* name)
{
    return ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names in a folder, "." and ".." left out.
std::vector<QByteArray> entriesOf(int folderFd, std::vector<bool>& isFolder)
{
    std::vector<QByteArray> names;
    isFolder.clear();
    // The directory stream takes ownership of its descriptor, and closedir closes it, so it gets a
    // duplicate and the caller's folderFd stays open.
    const int fd = ::dup(folderFd);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* n = entry->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        struct stat st;
        // Links are not followed, so a link to a folder counts as a file and is unlinked, never
        // descended into.
        if (::fstatat(folderFd, n, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        names.emplace_back(n);
        isFolder.push_back(S_ISDIR(st.st_mode));
    }
    ::closedir(dir);
    return names;
}
} // namespace

int makeFolderChain(int parentFd, QByteArrayView name, int levels, int fileEvery)
{
    const QByteArray n = name.toByteArray();
    // Works on a duplicate so that closing each level in the loop never closes the caller's
    // parentFd; with levels 0 that duplicate is what comes back.
    int current = ::dup(parentFd);
    for (int level = 1; level <= levels && current >= 0; ++level) {
        // An existing folder of that name is reused rather than treated as a failure.
        if (::mkdirat(current, n.constData(), 0755) != 0 && errno != EEXIST) {
            ::close(current);
            return -1;
        }
        const int next = openFolderAt(current, n.constData());
        ::close(current);
        current = next;
        // With fileEvery 3 and levels 7, files go into levels 3 and 6 only.
        if (current >= 0 && fileEvery > 0 && level % fileEvery == 0 && !writeFileAt(current, "f", 1)) {
            ::close(current);
            return -1;
        }
    }
    return current;
}

bool writeFileAt(int folderFd, QByteArrayView name, qint64 size, char fill)
{
    const QByteArray n = name.toByteArray();
    const int fd = ::openat(folderFd, n.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Writes in 64 KiB blocks; a size of 100000 writes 65536 bytes, then 34464.
    const QByteArray block(64 * 1024, fill);
    bool ok = true;
    for (qint64 left = size; ok && left > 0;) {
        const qint64 part = std::min<qint64>(left, block.size());
        ok = ::write(fd, block.constData(), size_t(part)) == part;
        left -= part;
    }
    // A failing close also makes the result false, even when every write succeeded.
    return ::close(fd) == 0 && ok;
}

bool removeDeepTree(const QByteArray& path)
{
    int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return errno == ENOENT;
    // Down to a folder without subfolders, emptied, then up through ".." to remove it.
    std::vector<QByteArray> below; // names from `path` down to `folder`
    // Each pass either descends into one subfolder or, once the current folder is emptied, climbs
    // one level and removes it, so only one descriptor is open at a time.
    for (;;) {
        std::vector<bool> isFolder;
        const std::vector<QByteArray> names = entriesOf(folder, isFolder);
        int into = -1;
        for (size_t i = 0; i < names.size() && into < 0; ++i) {
            const char* name = names[i].constData();
            if (!isFolder[i]) {
                ::unlinkat(folder, name, 0);
            } else if (::unlinkat(folder, name, AT_REMOVEDIR) != 0) {
                into = openFolderAt(folder, name);
                if (into >= 0)
                    below.push_back(names[i]);
            }
        }
        if (into >= 0) {
            ::close(folder);
            folder = into;
            continue;
        }
        // An empty list means the loop is back at `path` itself, now emptied.
        if (below.empty())
            break;
        // ".." leads back to the parent without rebuilding a path that may be too long to name.
        const int parent = openFolderAt(folder, "..");
        ::close(folder);
        if (parent < 0)
            return false;
        ::unlinkat(parent, below.back().constData(), AT_REMOVEDIR);
        below.pop_back();
        folder = parent;
    }
    ::close(folder);
    // `path` is removed by name, after its contents are gone.
    return ::rmdir(path.constData()) == 0;
}

} // namespace testsupport
