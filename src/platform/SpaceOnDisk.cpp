// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpaceOnDisk.h"

#include "platform/Paths.h"
#include "platform/RemoteMounts.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat does not follow a symbolic link, so a link to a folder gives nothing; device and inode
// match for one folder reached by two paths.
std::optional<FolderIdentity> realFolder(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return FolderIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}

// Where the user's per-mount Trash folders may be asked for without waiting on a network or
// triggering a mount.
bool mayAskForTrash(const filesystem::Mount& mount)
{
    // Remote, user-space and autofs mounts are skipped, since a stat there can hang or trigger a
    // mount.
    return !isRemoteOrUserSpaceType(mount.type) && mount.type != "autofs";
}

} // namespace

void SpaceOnDiskSink::file(WalkFolder&, QByteArrayView, const FileMeta& meta)
{
    // Only a file with several links is remembered; insert's second is false when its device and
    // inode were counted already, so its other names add nothing.
    if (meta.links > 1 && !m_linked.insert(Identity{meta.device, meta.inode}).second)
        return;
    m_total += meta.allocated;
}

qint64 spaceOnDisk(const QByteArrayList& folders, const WalkOptions& options, std::stop_token stop)
{
    SpaceOnDiskSink sink;
    // One sink for all folders, so a file linked into two of them is counted once.
    for (const QByteArray& folder : folders) {
        if (stop.stop_requested())
            break;
        walkTree(folder, options, stop, sink);
    }
    return sink.total();
}

QList<UserTrashFolder> userTrashFolders(const QByteArray& dataHome, const filesystem::MountTable& table)
{
    QList<UserTrashFolder> found;
    const auto add = [&found](const QByteArray& path) {
        const std::optional<FolderIdentity> identity = realFolder(path);
        // A folder whose identity is already listed (a bind mount) is not added again.
        if (!identity || std::any_of(found.begin(), found.end(),
                                     [&](const UserTrashFolder& known) { return known.identity == *identity; }))
            return;
        found.append({path, *identity});
    };
    add(paths::append(paths::standardize(dataHome), "Trash"));
    // The effective user id in decimal, as the .Trash-$uid and .Trash/$uid names use it.
    const QByteArray uid = QByteArray::number(qulonglong(::geteuid()));
    for (const filesystem::Mount& mount : table) {
        if (!mayAskForTrash(mount))
            continue;
        add(paths::append(mount.mountPoint, ".Trash-" + uid));
        const QByteArray shared = paths::append(mount.mountPoint, ".Trash");
        // $topdir/.Trash/$uid is tried only when .Trash itself is a real folder; lstat rejects a
        // symbolic link there.
        if (realFolder(shared))
            add(paths::append(shared, uid));
    }
    return found;
}

qint64 trashSpaceOnDisk(const QList<UserTrashFolder>& trashFolders, std::stop_token stop)
{
    QByteArrayList folders;
    for (const UserTrashFolder& folder : trashFolders)
        folders.append(folder.path);
    WalkOptions options;
    // A trash holds hidden names and bundles too; all of them count toward what emptying it frees.
    options.skipHidden = false;
    options.skipBundles = false;
    return spaceOnDisk(folders, options, std::move(stop));
}
