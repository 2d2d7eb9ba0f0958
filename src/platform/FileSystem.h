// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <QList>

#include <optional>
#include <sys/types.h>

// Questions about single file-system objects. Safe to call from any thread.
namespace filesystem {

// True when anything exists at `path`, symbolic links followed.
bool exists(QByteArrayView path);

// Why the current user may not delete an object, for a reason that names the cause.
enum class DeleteRefusal {
    None,                // they may
    Missing,             // nothing is there
    ReadOnlyFileSystem,  // it is on a read-only mount
    FolderNotSearchable, // a folder on its path (its own folder included) may not be searched
    PathTooLong,         // a name over NAME_MAX or a path over PATH_MAX bytes
    FolderNotWritable,   // its folder may not be changed by this user
    StickyFolder,        // its folder lets only owners remove entries, and it is not theirs
    Immutable,           // it or its folder is immutable or append-only
    Other,               // "/", or a question the system did not answer
};

// Whether the current user may delete the object at `path` (the link itself for a symbolic
// link): it exists, its folder is writable and searchable on a writable mount, the
// sticky-bit rule of that folder allows it, and it is not immutable or append-only.
DeleteRefusal deleteRefusal(QByteArrayView path);
inline bool mayDelete(QByteArrayView path)
{
    return deleteRefusal(path) == DeleteRefusal::None;
}

// The same question for the entry `name` of the folder open as `folderFd` (O_PATH is enough):
// asked of that folder itself, so a path that changes meanwhile cannot redirect it.
DeleteRefusal deleteRefusalAt(int folderFd, const char* name);
inline bool mayDeleteAt(int folderFd, const char* name)
{
    return deleteRefusalAt(folderFd, name) == DeleteRefusal::None;
}

// True when `path` is a folder whose entries can be listed.
bool isReadableFolder(QByteArrayView path);
// 0 when `path` is a folder whose entries can be listed; otherwise the errno that says why
// not (ENOENT, ENOTDIR, EACCES, ...), for a message that tells the user the reason.
int folderOpenError(QByteArrayView path);

// What lstat says of the object at `path` itself (a symbolic link is not followed).
struct ObjectFacts {
    qint64 bytes = 0; // logical size
    qint64 modifiedMs = 0;
    bool isFolder = false;
    bool isRegularFile = false;
    qint64 allocated = 0; // st_blocks × 512
    quint64 device = 0;
    quint64 inode = 0;
    quint32 links = 1;
};
std::optional<ObjectFacts> objectFacts(QByteArrayView path);

// Which object is at `path` itself (a symbolic link is not followed), and when its inode last
// changed (a rename changes it: for an item put back, when it came back).
struct ObjectIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool isFolder = false;
    qint64 changedMs = 0; // ms since the epoch
};
std::optional<ObjectIdentity> objectIdentity(QByteArrayView path);

// Whether `resolvedPath` is the root of a mount, bind mounts of one file system included.
bool isMountPoint(const QByteArray& resolvedPath);

// Nothing is at `path` any more; a folder on the way that cannot be searched is not "gone".
bool isGone(QByteArrayView path);

// Whether `path` itself is a symbolic link (never followed).
bool isSymbolicLink(QByteArrayView path);

// Opens the folder `folder` (absolute, standardized) as an O_PATH descriptor without following
// a symbolic link at any of its components, with openat2(RESOLVE_NO_SYMLINKS), or one
// component at a time where the kernel has no openat2. -1 with errno set (ELOOP or ENOTDIR
// for a link) when it fails; the caller closes the descriptor.
int openFolderWithoutLinks(QByteArrayView folder);
// The component-by-component way, on its own.
int openFolderByComponents(QByteArrayView folder);

// One line of the mount table (/proc/self/mountinfo).
struct Mount {
    QByteArray mountPoint; // unescaped, as this process sees it
    dev_t device = 0;
    QByteArray type;
};
using MountTable = QList<Mount>;

// The mount table in `text` (the format of /proc/self/mountinfo), in its order.
MountTable parseMountTable(QByteArrayView text);
// This process's mount table; absent when it cannot be read (no /proc in a sandbox or a
// chroot) or holds no mount, which a real table never does.
std::optional<MountTable> readMountTable();
// The same, empty when it cannot be read: for questions where no answer is a safe one.
MountTable mountTable();

// The mount point that holds `resolvedPath` (absolute, no symbolic links): the longest mount
// point that is a prefix of it, the later entry where several are mounted at one point.
// Empty when the table has none.
QByteArray mountPointOf(QByteArrayView resolvedPath, const MountTable& table);

// Mount points strictly below `resolvedFolder` (absolute, no symbolic links).
QByteArrayList mountPointsBelow(QByteArrayView resolvedFolder, const MountTable& table);

// The current user's home folder as the environment gives it ($HOME), not standardized.
QByteArray homeFolder();

} // namespace filesystem
