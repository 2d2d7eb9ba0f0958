// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/ReturnedFiles.h"

#include "platform/FileWalker.h"
#include "platform/Paths.h"
#include "scan/BatchingSink.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

// Whether a walk of `root` reaches `path`: inside it, and no bundle on the way, nor a
// hidden name unless the walk includes them.
bool walkReaches(const QByteArray& path, const QByteArray& root, bool includeHidden)
{
    // The root itself is not an item of its own scan.
    if (path == root || !paths::isInside(path, root))
        return false;
    // With root "/home/u" and path "/home/u/a/b.txt", `below` is ["a", "b.txt"] and `folders` is
    // ["a"]; for root "/" only the leading slash is cut.
    const QByteArrayList below = paths::components(path.sliced(root == "/" ? 1 : root.size() + 1));
    const QByteArrayList folders = below.first(below.size() - 1);
    const auto hidden = [includeHidden](const QByteArray& name) { return !includeHidden && name.startsWith('.'); };
    // The item's own name is checked only for being hidden; a bundle item is handled by the
    // caller.
    if (hidden(below.back()))
        return false;
    return std::none_of(folders.begin(), folders.end(),
                        [&](const QByteArray& name) { return hidden(name) || isBundleName(name); });
}

void addFile(const QByteArray& path, const struct stat& st, BatchingSink& sink)
{
    const QByteArray folderPath = paths::parent(path);
    // A parentless folder named by its full path, so nodeOf makes a top-level node for it.
    WalkFolder folder;
    folder.name = folderPath;
    FileMeta meta;
    meta.size = qint64(st.st_size);
    // st_blocks counts 512-byte units.
    meta.allocated = qint64(st.st_blocks) * 512;
    // Nanoseconds are truncated to whole milliseconds.
    meta.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1'000'000;
    meta.device = quint64(st.st_dev);
    meta.inode = quint64(st.st_ino);
    meta.links = quint32(st.st_nlink);
    meta.hasModified = true;
    sink.file(folder, paths::lastComponent(path), meta);
    // Closed at once, so no node stays open and each file gets its own folder node.
    sink.leaveFolder(folder);
}

} // namespace

FileList filesOfReturnedItems(const QByteArrayList& paths, const QByteArray& root,
                              std::shared_ptr<const HomePaths> home, std::stop_token stop, const ScanScope& scope)
{
    FileList out;
    const QByteArray standardRoot = paths::standardize(root);
    // Built once for every returned path, from the root rather than from each item.
    const WalkOptions options = scanWalkOptions(standardRoot, *home, scope);
    // Batches are appended on this thread, so `out` holds every file once flush has run.
    BatchingSink sink(std::move(home), [&](FileList batch) { out.append(batch); });
    for (const QByteArray& path : paths) {
        if (stop.stop_requested())
            break;
        const QByteArray item = paths::standardize(path);
        if (!walkReaches(item, standardRoot, scope.includeHidden))
            continue;
        struct stat st;
        // lstat does not follow a symbolic link; anything neither a regular file nor a folder is
        // skipped.
        if (::lstat(item.constData(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode))
            addFile(item, st, sink);
        else if (S_ISDIR(st.st_mode) && !isBundleName(paths::lastComponent(item)))
            walkTree(item, options, stop, sink);
    }
    // Moves the last partial batch into `out`.
    sink.flush();
    return out;
}
