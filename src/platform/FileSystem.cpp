// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSystem.h"

#include "platform/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/openat2.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace filesystem {

// stat follows symbolic links, so a link to nothing counts as absent, and so does any failure, a
// folder on the way that cannot be searched included.
bool exists(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    struct stat st;
    return ::stat(p.constData(), &st) == 0;
}

namespace {
// Both bits together, so that statx's answer is used only when the file system knows both flags.
constexpr quint64 kImmutableOrAppend = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;

// What mayDeleteAt() asks of one object: statx reports the immutable and append-only flags
// with the rest, where the file system says it knows them.
std::optional<struct statx> objectStatx(int folderFd, const char* name)
{
    struct statx st;
    // An empty name asks about the folder open as `folderFd` itself; AT_SYMLINK_NOFOLLOW makes a
    // symbolic link answer for itself.
    const int flags = (*name ? 0 : AT_EMPTY_PATH) | AT_SYMLINK_NOFOLLOW;
    if (::statx(folderFd, name, flags, STATX_TYPE | STATX_MODE | STATX_UID, &st) != 0)
        return std::nullopt;
    return st;
}

// The object's own flags; with a file system that does not report them through statx, read
// the old way (an ioctl on the opened object).
bool isImmutableOrAppendOnly(int folderFd, const char* name, const struct statx& st)
{
    // Only regular files and folders are asked, so any other type answers false without being
    // opened.
    if (!S_ISREG(st.stx_mode) && !S_ISDIR(st.stx_mode))
        return false;
    // When statx knows only one of the two flags, the mask differs from kImmutableOrAppend and the
    // ioctl below answers instead.
    if ((st.stx_attributes_mask & kImmutableOrAppend) == kImmutableOrAppend)
        return st.stx_attributes & kImmutableOrAppend;
    // An empty name opens the folder itself as "."; O_NOFOLLOW keeps a link swapped in meanwhile
    // from being followed.
    const int fd = ::openat(folderFd, *name ? name : ".", O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    // An object that cannot be opened, or whose flags the ioctl does not report, counts as neither
    // immutable nor append-only.
    if (fd < 0)
        return false;
    int flags = 0;
    const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
}

// Undoes the octal escapes of the mount table (\040 for a space and so on).
QByteArray unescapeMountField(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash needs three more bytes after it: "\040" at the end of "a\040" has i = 1 and
        // size 5, so 1 + 3 < 5 holds.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            // Read in base 8: "040" gives 32, a space. When the digits are not octal, the
            // backslash is copied as it stands.
            const int value = QByteArray(field.data() + i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return out;
}
} // namespace

namespace {

// The refusal an errno of a lookup on the way to an object stands for.
DeleteRefusal lookupRefusal(int error)
{
    // ENOTDIR counts as missing: a component on the way is not a folder, so nothing is at that
    // path.
    switch (error) {
    case ENOENT:
    case ENOTDIR: return DeleteRefusal::Missing;
    case EACCES: return DeleteRefusal::FolderNotSearchable;
    case ENAMETOOLONG: return DeleteRefusal::PathTooLong;
    default: return DeleteRefusal::Other;
    }
}

} // namespace

DeleteRefusal deleteRefusal(QByteArrayView path)
{
    const QByteArray p = paths::standardize(path);
    // "/" has no parent folder to remove it from.
    if (p.isEmpty() || p == "/")
        return DeleteRefusal::Other;
    // A path too long is refused before any system call is made.
    if (p.size() >= PATH_MAX)
        return DeleteRefusal::PathTooLong;
    const QByteArray folder = paths::parent(p);
    // O_PATH needs only search permission on the way, not read permission on the folder.
    const int folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return lookupRefusal(errno);
    // The rest is asked relative to this descriptor, so every check concerns one and the same
    // folder.
    const DeleteRefusal refusal = deleteRefusalAt(folderFd, paths::lastComponent(p).toByteArray().constData());
    ::close(folderFd);
    return refusal;
}

DeleteRefusal deleteRefusalAt(int folderFd, const char* name)
{
    // The entry is looked at first, so that a missing entry is reported as Missing before the
    // folder's own permissions are weighed.
    const std::optional<struct statx> item = objectStatx(folderFd, name);
    if (!item)
        return lookupRefusal(errno);
    const std::optional<struct statx> dir = objectStatx(folderFd, "");
    if (!dir || !S_ISDIR(dir->stx_mode))
        return DeleteRefusal::Other;
    // access() with the effective ids also refuses read-only mounts and immutable folders.
    if (::faccessat(folderFd, ".", W_OK | X_OK, AT_EACCESS) != 0) {
        // A read-only mount and an immutable folder fail the access check with their own errno,
        // before any question of permission bits.
        if (errno == EROFS)
            return DeleteRefusal::ReadOnlyFileSystem;
        if (errno == EPERM)
            return DeleteRefusal::Immutable;
        // The second check tells the two permission causes apart: a folder of mode r-x fails W_OK
        // but passes X_OK, which gives FolderNotWritable.
        if (::faccessat(folderFd, ".", X_OK, AT_EACCESS) != 0)
            return DeleteRefusal::FolderNotSearchable;
        return DeleteRefusal::FolderNotWritable;
    }
    // Under the sticky bit, root, the entry's owner or the folder's owner may still remove the
    // entry.
    const uid_t uid = ::geteuid();
    if ((dir->stx_mode & S_ISVTX) && uid != 0 && item->stx_uid != uid && dir->stx_uid != uid)
        return DeleteRefusal::StickyFolder;
    // The entry is checked before its folder, and either one being immutable or append-only
    // refuses the deletion.
    if (isImmutableOrAppendOnly(folderFd, name, *item) || isImmutableOrAppendOnly(folderFd, "", *dir))
        return DeleteRefusal::Immutable;
    return DeleteRefusal::None;
}

bool isReadableFolder(QByteArrayView path)
{
    return folderOpenError(path) == 0;
}

int folderOpenError(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    DIR* dir = ::opendir(p.constData());
    if (!dir)
        return errno != 0 ? errno : EIO;
    // Opening needs only search permission on the way; listing needs read permission too.
    errno = 0;
    // A null from readdir with errno still 0 is the end of the listing, which counts as readable.
    const int error = ::readdir(dir) != nullptr ? 0 : errno;
    ::closedir(dir);
    return error;
}

std::optional<ObjectFacts> objectFacts(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    struct stat st;
    if (::lstat(p.constData(), &st) != 0)
        return std::nullopt;
    ObjectFacts facts;
    facts.bytes = qint64(st.st_size);
    // Seconds and nanoseconds become milliseconds: 2 s and 345678901 ns give 2345.
    facts.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    facts.isFolder = S_ISDIR(st.st_mode);
    facts.isRegularFile = S_ISREG(st.st_mode);
    // st_blocks is counted in 512-byte units, whatever the file system's block size.
    facts.allocated = qint64(st.st_blocks) * 512;
    facts.device = quint64(st.st_dev);
    facts.inode = quint64(st.st_ino);
    facts.links = quint32(st.st_nlink);
    return facts;
}

std::optional<ObjectIdentity> objectIdentity(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    struct stat st;
    if (::lstat(p.constData(), &st) != 0)
        return std::nullopt;
    // changedMs is the ctime, which a rename also updates, in milliseconds as in objectFacts().
    return ObjectIdentity{quint64(st.st_dev), quint64(st.st_ino), S_ISDIR(st.st_mode),
                          qint64(st.st_ctim.tv_sec) * 1000 + st.st_ctim.tv_nsec / 1000000};
}

int openFolderWithoutLinks(QByteArrayView folder)
{
    const QByteArray path = folder.toByteArray();
    // Zero-initialized, so every field of open_how besides flags and resolve is zero.
    struct open_how how = {};
    how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    how.resolve = RESOLVE_NO_SYMLINKS;
    const long fd = ::syscall(SYS_openat2, AT_FDCWD, path.constData(), &how, sizeof how);
    // Only a kernel without openat2 takes the component-by-component way; any other failure, ELOOP
    // at a link included, is returned as it is.
    if (fd >= 0 || errno != ENOSYS)
        return int(fd);
    return openFolderByComponents(folder);
}

int openFolderByComponents(QByteArrayView folder)
{
    const QByteArrayList parts = paths::components(folder);
    // Only an absolute path, whose first component is "/", can be opened from the root.
    if (parts.isEmpty() || parts.front() != "/") {
        errno = EINVAL;
        return -1;
    }
    int current = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (qsizetype i = 1; i < parts.size() && current >= 0; ++i) {
        const int next = ::openat(current, parts[i].constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // errno is saved before close() and put back after it, so the failure of openat() is what
        // the caller sees.
        const int error = errno;
        ::close(current);
        current = next;
        errno = error;
        struct stat st;
        // O_PATH with O_NOFOLLOW may open a link itself: only a folder goes on.
        if (current >= 0 && (::fstat(current, &st) != 0 || !S_ISDIR(st.st_mode))) {
            ::close(current);
            // A component that turns out to be a symbolic link, opened itself through O_PATH and
            // O_NOFOLLOW, is reported as ELOOP, as openat2 would report it.
            current = -1;
            errno = ELOOP;
        }
    }
    return current;
}

// The root of a mount (bind mounts of one file system included), as the kernel reports it;
// where it cannot say, a device that differs from the parent folder's.
bool isMountPoint(const QByteArray& resolvedPath)
{
    struct statx item;
    if (::statx(AT_FDCWD, resolvedPath.constData(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &item) != 0)
        return false;
    // A kernel that knows the mount-root attribute answers on its own, bind mounts included.
    if (item.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT)
        return item.stx_attributes & STATX_ATTR_MOUNT_ROOT;
    struct statx up;
    // Without that attribute only a folder is compared with its parent; the parent is stat'ed with
    // links followed.
    if (!S_ISDIR(item.stx_mode) ||
        ::statx(AT_FDCWD, paths::parent(resolvedPath).constData(), 0, STATX_BASIC_STATS, &up) != 0)
        return false;
    return item.stx_dev_major != up.stx_dev_major || item.stx_dev_minor != up.stx_dev_minor;
}

bool isGone(QByteArrayView path)
{
    struct stat st;
    // Only ENOENT and ENOTDIR mean gone; EACCES and every other errno answer false.
    return ::lstat(path.toByteArray().constData(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool isSymbolicLink(QByteArrayView path)
{
    struct stat st;
    return ::lstat(path.toByteArray().constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

MountTable parseMountTable(QByteArrayView text)
{
    MountTable table;
    // fromRawData wraps `text` without copying it before the split.
    for (const QByteArrayView line : QByteArray::fromRawData(text.data(), text.size()).split('\n')) {
        // "id parent major:minor root mountpoint options [optional fields] - fstype source superoptions"
        const QByteArrayList fields = line.toByteArray().split(' ');
        // Lines with fewer than five fields are skipped, among them the empty piece after the
        // final newline.
        if (fields.size() < 5)
            continue;
        const QByteArrayList majorMinor = fields[2].split(':');
        if (majorMinor.size() != 2)
            continue;
        Mount mount;
        mount.mountPoint = unescapeMountField(fields[4]);
        // A field of "8:1" gives makedev(8, 1).
        mount.device = makedev(majorMinor[0].toUInt(), majorMinor[1].toUInt());
        // The optional fields vary in number, so the file-system type is found as the field after
        // the "-" separator, searched from the sixth field on.
        if (const qsizetype dash = fields.indexOf("-", 5); dash > 0 && dash + 1 < fields.size())
            mount.type = fields[dash + 1];
        table.append(std::move(mount));
    }
    return table;
}

std::optional<MountTable> readMountTable()
{
    // /proc files report no size: read until the end.
    const int fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray text;
    char buffer[65536];
    ssize_t n;
    // A read interrupted by a signal is tried again; the loop ends at the end of the file (0) or
    // at any other error.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0)
            text.append(buffer, n);
    }
    // Only a read that reached the end counts as complete: a partial table is never returned.
    const bool complete = n == 0;
    ::close(fd);
    MountTable table = parseMountTable(text);
    if (!complete || table.isEmpty())
        return std::nullopt;
    return table;
}

MountTable mountTable()
{
    return readMountTable().value_or(MountTable());
}

QByteArray mountPointOf(QByteArrayView resolvedPath, const MountTable& table)
{
    // Of "/" and "/home", "/home/a" gets "/home"; because the comparison is >=, the later of two
    // equal mount points wins.
    QByteArray best;
    for (const Mount& mount : table) {
        // Later entries are mounted over earlier ones at the same point.
        if (paths::isInside(resolvedPath, mount.mountPoint) && mount.mountPoint.size() >= best.size())
            best = mount.mountPoint;
    }
    return best;
}

QByteArrayList mountPointsBelow(QByteArrayView resolvedFolder, const MountTable& table)
{
    QByteArrayList below;
    for (const Mount& mount : table) {
        // Only strictly longer mount points are counted, so `resolvedFolder` itself is left out,
        // and a point mounted over several times appears once.
        if (mount.mountPoint.size() > resolvedFolder.size() && paths::isInside(mount.mountPoint, resolvedFolder) &&
            !below.contains(mount.mountPoint))
            below.append(mount.mountPoint);
    }
    return below;
}

QByteArray homeFolder()
{
    const QByteArray fromEnv = qgetenv("HOME");
    // An empty $HOME falls back to the password database, then to "/".
    if (!fromEnv.isEmpty())
        return fromEnv;
    if (const struct passwd* pw = ::getpwuid(::getuid()))
        return QByteArray(pw->pw_dir);
    return "/";
}

} // namespace filesystem
