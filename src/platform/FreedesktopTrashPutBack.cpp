#include "platform/Descriptor.h"
#include "platform/FileCalls.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/TrashInfoFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using filecalls::renameNoReplace;

namespace {

// Larger info files are not ours to read: a real one holds a path and a date.
constexpr qsizetype kMaxInfoFile = 64 * 1024;

// The texts of this file, in the user's language.
struct TrashPutBackText {
    Q_DECLARE_TR_FUNCTIONS(FreedesktopTrash)
};

PutBackOutcome stayed(const QString& reason)
{
    return {false, reason};
}

qint64 modifiedNsOf(const struct stat& st)
{
    return qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// Whether `st` is the object that arrived in the Trash as `item`.
bool isSameItem(const struct stat& st, const TrashedItem& item)
{
    return quint64(st.st_dev) == item.device && quint64(st.st_ino) == item.inode &&
           S_ISDIR(st.st_mode) == item.isFolder && qint64(st.st_size) == item.size &&
           modifiedNsOf(st) == item.modifiedNs;
}

bool isPlainName(QByteArrayView name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/');
}

// A folder of the trash (files/ or info/), never through a link at its last component.
Descriptor openTrashPart(const QByteArray& trashFolder, const char* part)
{
    return Descriptor(::open(paths::append(trashFolder, part).constData(),
                             O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The original folder of an item, held open: walked one component at a time from "/" without
// following a link; missing folders are created (mode 0700) unless only checking. Remembers
// what it created, so that a put back that fails removes those empty folders again.
class OriginalFolder {
public:
    // Opens (or creates) `folder`; false with errno set when it cannot: ELOOP or ENOTDIR for
    // a link or a file on the way. With `dryRun`, stops at the first missing folder: whether
    // it could be created is then asked of the deepest existing one.
    bool open(const QByteArray& folder, bool dryRun)
    {
        Descriptor current(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        const QByteArrayList parts = paths::components(folder);
        for (qsizetype i = 1; i < parts.size() && current; ++i) {
            const char* name = parts[i].constData();
            Descriptor next(::openat(current.get(), name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next && errno == ENOENT) {
                if (dryRun) {
                    m_missing = true;
                    break;
                }
                const bool made = ::mkdirat(current.get(), name, 0700) == 0;
                if (!made && errno != EEXIST)
                    return false;
                if (made)
                    m_created.push_back({Descriptor(::dup(current.get())), parts[i]});
                next = Descriptor(::openat(current.get(), name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            }
            struct stat st;
            // O_PATH with O_NOFOLLOW opens a link itself: only a folder goes on.
            if (next && (::fstat(next.get(), &st) != 0 || !S_ISDIR(st.st_mode))) {
                next.reset();
                errno = ELOOP;
            }
            if (!next)
                return false;
            current = std::move(next);
        }
        if (!current)
            return false;
        m_fd = std::move(current);
        return true;
    }

    int fd() const { return m_fd.get(); }
    // Only checking: a folder on the way does not exist yet.
    bool missing() const { return m_missing; }

    // Removes the folders this put back created (they are empty: nothing was moved in).
    void removeCreated()
    {
        m_fd.reset();
        for (auto it = m_created.rbegin(); it != m_created.rend(); ++it)
            ::unlinkat(it->parent.get(), it->name.constData(), AT_REMOVEDIR);
        m_created.clear();
    }

private:
    struct Created {
        Descriptor parent;
        QByteArray name;
    };
    Descriptor m_fd;
    bool m_missing = false;
    std::vector<Created> m_created;
};

QString folderFailure(int error)
{
    if (error == ELOOP || error == ENOTDIR)
        return TrashPutBackText::tr(
            "A folder on its original path is now a symbolic link or a file; it stays in the Trash.");
    return TrashPutBackText::tr("Its original folder could not be opened or created: %1").arg(systemErrorText(error));
}

QString takenText(const QByteArray& original)
{
    return TrashPutBackText::tr(
               "Something else now has its original name (%1); it stays in the Trash so that nothing is "
               "overwritten.")
        .arg(QFile::decodeName(original));
}

QByteArray readSmallFile(int folderFd, const char* name)
{
    const Descriptor fd(::openat(folderFd, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    QByteArray out;
    if (!fd)
        return out;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd.get(), buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0)
            out.append(buffer, n);
        if (out.size() > kMaxInfoFile)
            return {};
    }
    return out;
}

// One trash folder to look through for entries, and what its relative Path= values start from.
struct TrashToRead {
    QByteArray folder;
    QByteArray base;
};

// The entries of one trash folder whose info file names `original`.
void collectEntries(const TrashToRead& trash, const QByteArray& original, QList<TrashedItem>& out)
{
    const Descriptor files = openTrashPart(trash.folder, "files");
    const int infoFd =
        ::open(paths::append(trash.folder, "info").constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (infoFd < 0 || !files) {
        if (infoFd >= 0)
            ::close(infoFd);
        return;
    }
    DIR* dir = ::fdopendir(infoFd); // owns infoFd from here
    if (!dir) {
        ::close(infoFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray infoName(entry->d_name);
        if (!infoName.endsWith(kTrashInfoSuffix) || infoName.size() == kTrashInfoSuffix.size())
            continue;
        const std::optional<TrashInfoFields> fields = parseTrashInfo(readSmallFile(::dirfd(dir), entry->d_name));
        if (!fields)
            continue;
        const QByteArray path =
            paths::standardize(fields->path.startsWith('/') ? fields->path : paths::append(trash.base, fields->path));
        if (path != original)
            continue;
        const QByteArray trashedName = infoName.chopped(kTrashInfoSuffix.size());
        struct stat st;
        if (::fstatat(files.get(), trashedName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // an info file whose item is gone
        TrashedItem item;
        item.trashFolder = trash.folder;
        item.trashedName = trashedName;
        item.originalPath = original;
        item.device = quint64(st.st_dev);
        item.inode = quint64(st.st_ino);
        item.size = qint64(st.st_size);
        item.modifiedNs = modifiedNsOf(st);
        item.isFolder = S_ISDIR(st.st_mode);
        item.deletionDate = fields->deletionDate;
        out.append(item);
    }
    ::closedir(dir);
}

// The nearest folder at or above `path` that exists, with its links resolved.
QByteArray nearestExistingFolder(const QByteArray& path)
{
    QByteArray folder = paths::parent(path);
    struct stat st;
    while (folder != "/" && ::stat(folder.constData(), &st) != 0)
        folder = paths::parent(folder);
    return paths::resolveSymlinks(folder);
}

} // namespace

PutBackOutcome FreedesktopTrash::putBack(const TrashedItem& item)
{
    return restore(item, false);
}

PutBackOutcome FreedesktopTrash::checkPutBack(const TrashedItem& item)
{
    return restore(item, true);
}

std::optional<filesystem::MountTable> FreedesktopTrash::currentMountTable() const
{
    return m_mountTable ? m_mountTable() : filesystem::readMountTable();
}

PutBackOutcome FreedesktopTrash::restore(const TrashedItem& item, bool dryRun)
{
    const QByteArray original = paths::standardize(item.originalPath);
    const QByteArray name = paths::lastComponent(original).toByteArray();
    if (!original.startsWith('/') || !isPlainName(name) || !isPlainName(item.trashedName))
        return stayed(TrashPutBackText::tr("This Trash entry does not name a place to put it back."));

    const Descriptor files = openTrashPart(item.trashFolder, "files");
    struct stat inTrash;
    if (!files || ::fstatat(files.get(), item.trashedName.constData(), &inTrash, AT_SYMLINK_NOFOLLOW) != 0)
        return stayed(TrashPutBackText::tr("It is no longer in the Trash."));
    if (!isSameItem(inTrash, item))
        return stayed(
            TrashPutBackText::tr("The Trash now holds a different item under its name; that item stays in the Trash."));

    OriginalFolder folder;
    if (!folder.open(paths::parent(original), dryRun))
        return stayed(folderFailure(errno));
    if (dryRun && folder.missing()) {
        // Its folder would be created inside the deepest one that exists.
        if (::faccessat(folder.fd(), ".", W_OK | X_OK, AT_EACCESS) != 0)
            return stayed(folderFailure(errno));
        return {true, {}};
    }
    struct stat existing;
    if (::fstatat(folder.fd(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        folder.removeCreated();
        return stayed(takenText(original));
    }
    if (dryRun)
        return {true, {}};

    if (m_beforePutBack)
        m_beforePutBack(item);
    const int error = renameNoReplace(files.get(), item.trashedName.constData(), folder.fd(), name.constData());
    if (error != 0) {
        folder.removeCreated();
        if (error == EEXIST || error == ENOTEMPTY)
            return stayed(takenText(original));
        if (error == EXDEV)
            return stayed(TrashPutBackText::tr(
                "Its original folder is now on another file system, and items are never copied; it "
                "stays in the Trash."));
        if (error == ENOTSUP)
            return stayed(TrashPutBackText::tr(
                "Its file system offers no way to put it back that could not replace an item of the same "
                "name; it stays in the Trash."));
        return stayed(TrashPutBackText::tr("It could not be put back: %1").arg(systemErrorText(error)));
    }
    // What left the Trash must be what was checked: an entry swapped in meanwhile goes back.
    struct stat arrived;
    if (::fstatat(folder.fd(), name.constData(), &arrived, AT_SYMLINK_NOFOLLOW) != 0 || !isSameItem(arrived, item)) {
        renameNoReplace(folder.fd(), name.constData(), files.get(), item.trashedName.constData());
        folder.removeCreated();
        return stayed(
            TrashPutBackText::tr("The Trash now holds a different item under its name; that item stays in the Trash."));
    }
    // Only now: a put back cut short before this line leaves an info file without its item.
    if (const Descriptor info = openTrashPart(item.trashFolder, "info"))
        ::unlinkat(info.get(), (item.trashedName + kTrashInfoSuffix.toByteArray()).constData(), 0);
    return {true, {}};
}

QList<TrashedItem> FreedesktopTrash::trashedAt(const QByteArray& path) const
{
    const QByteArray original = paths::absolute(path);
    QList<TrashToRead> trashes{{homeTrash(), m_dataHome}};
    const QByteArray topdir = filesystem::mountPointOf(nearestExistingFolder(original),
                                                       currentMountTable().value_or(filesystem::MountTable()));
    if (!topdir.isEmpty()) {
        const QByteArray uid = QByteArray::number(qulonglong(::geteuid()));
        struct stat shared;
        const QByteArray sharedTrash = paths::append(topdir, ".Trash");
        // The shared trash counts only as the specification allows it: a real sticky folder.
        if (::lstat(sharedTrash.constData(), &shared) == 0 && S_ISDIR(shared.st_mode) && (shared.st_mode & S_ISVTX))
            trashes.append({paths::append(sharedTrash, uid), topdir});
        trashes.append({paths::append(topdir, ".Trash-" + uid), topdir});
    }
    QList<TrashedItem> found;
    for (const TrashToRead& trash : trashes)
        collectEntries(trash, original, found);
    // ISO dates in one time zone sort as text.
    std::stable_sort(found.begin(), found.end(),
                     [](const TrashedItem& a, const TrashedItem& b) { return a.deletionDate > b.deletionDate; });
    return found;
}
