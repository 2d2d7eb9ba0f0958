// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Descriptor.h"
#include "platform/FileCalls.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/TrashFolderChecks.h"
#include "platform/TrashInfoFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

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

// Where a trash folder is, and what its entries' Path= values may name.
struct TrashPlace {
    QByteArray folder;   // holds files/ and info/
    QByteArray topdir;   // empty for the home trash; else the top folder relative paths start from
    bool shared = false; // $topdir/.Trash/$uid, else $topdir/.Trash-$uid (for a per-mount trash)
    bool perMount() const { return !topdir.isEmpty(); }
};

QByteArray ownUidText()
{
    return QByteArray::number(qulonglong(::geteuid()));
}

// The per-mount trash folders of the file system whose top folder is `topdir`, in the order
// the Trash specification gives them.
QList<TrashPlace> mountTrashPlaces(const QByteArray& topdir)
{
    const QByteArray uid = ownUidText();
    return {{paths::append(paths::append(topdir, ".Trash"), uid), topdir, true},
            {paths::append(topdir, ".Trash-" + uid), topdir, false}};
}

// A trash folder opened through descriptors after the checks its kind demands.
struct OpenedTrash {
    TrashPlace place;
    Descriptor files; // O_PATH
    Descriptor info;  // readable, for listing its entries
};

// Opens `name` in the folder `at` as a folder without following a link, and keeps it only when
// its status passes `check` (errno set when not).
Descriptor openCheckedFolder(int at, const char* name, int access, bool (*check)(const struct stat&))
{
    Descriptor fd(::openat(at, name, access | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (fd && (::fstat(fd.get(), &st) != 0 || !check(st))) {
        const int error = errno;
        fd.reset();
        errno = error;
    }
    return fd;
}

bool anyFolder(const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return true;
    errno = ENOTDIR;
    return false;
}

bool sharedTrashFolder(const struct stat& st)
{
    if (trashfolders::isSharedTrashFolder(st))
        return true;
    errno = EPERM;
    return false;
}

// Opens the trash at `place`. A per-mount trash, its files/ and info/ must pass the checks the
// move makes of them (trashfolders), and $topdir/.Trash those of the shared folder; the home
// trash may be reached through a link (the user's own choice), its files/ and info/ not.
// Absent with errno set when a check fails or a folder cannot be opened.
std::optional<OpenedTrash> openTrashPlace(const TrashPlace& place)
{
    using Check = bool (*)(const struct stat&);
    const Check part = place.perMount() ? Check(trashfolders::isOwnTrashFolder) : Check(anyFolder);
    Descriptor root;
    if (!place.perMount()) {
        root = Descriptor(::open(place.folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    } else {
        const Descriptor top(::open(place.topdir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const QByteArray name = paths::lastComponent(place.folder).toByteArray();
        if (place.shared) {
            const Descriptor shared =
                top ? openCheckedFolder(top.get(), ".Trash", O_PATH, sharedTrashFolder) : Descriptor();
            if (shared)
                root = openCheckedFolder(shared.get(), name.constData(), O_PATH, trashfolders::isOwnTrashFolder);
        } else if (top) {
            root = openCheckedFolder(top.get(), name.constData(), O_PATH, trashfolders::isOwnTrashFolder);
        }
    }
    if (!root)
        return std::nullopt;
    OpenedTrash opened{place, openCheckedFolder(root.get(), "files", O_PATH, part),
                       openCheckedFolder(root.get(), "info", O_RDONLY, part)};
    if (!opened.files || !opened.info)
        return std::nullopt;
    return opened;
}

// What one info file says, and which file said it.
struct InfoFileRead {
    QByteArray original; // the place it names, absolute and standardized; empty when refused
    QByteArray deletionDate;
    struct stat status = {}; // of the file read: an info file written anew or over differs
};

// Whether the info file `name` of `trash` is still the file that `read` came from, unchanged.
bool isSameInfoFile(const OpenedTrash& trash, const char* name, const InfoFileRead& read)
{
    struct stat st;
    const struct stat& was = read.status;
    return ::fstatat(trash.info.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 && st.st_dev == was.st_dev &&
           st.st_ino == was.st_ino && st.st_size == was.st_size && st.st_mtim.tv_sec == was.st_mtim.tv_sec &&
           st.st_mtim.tv_nsec == was.st_mtim.tv_nsec && st.st_ctim.tv_sec == was.st_ctim.tv_sec &&
           st.st_ctim.tv_nsec == was.st_ctim.tv_nsec;
}

// Reads the info file `name` of `trash`: a regular file (owned by the user in a per-mount
// trash) that parses and names a place its trash may hold. Absent when it is none of these.
std::optional<InfoFileRead> readInfoFile(const OpenedTrash& trash, const char* name)
{
    const Descriptor fd(::openat(trash.info.get(), name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxInfoFile)
        return std::nullopt;
    if (trash.place.perMount() && st.st_uid != ::geteuid())
        return std::nullopt;
    QByteArray text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd.get(), buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0)
            text.append(buffer, n);
        if (text.size() > kMaxInfoFile)
            return std::nullopt;
    }
    const std::optional<TrashInfoFields> fields = parseTrashInfo(text);
    if (!fields)
        return std::nullopt;
    return InfoFileRead{originalPathIn(fields->path, trash.place.topdir).value_or(QByteArray()), fields->deletionDate,
                        st};
}

// Whether the entry in files/ with status `st` may be taken out of `trash`: in a per-mount
// trash only the user's own items are.
bool isOwnEntry(const OpenedTrash& trash, const struct stat& st)
{
    return !trash.place.perMount() || st.st_uid == ::geteuid();
}

TrashedItem entryOf(const TrashPlace& place, const QByteArray& trashedName, const QByteArray& original,
                    const struct stat& st, const QByteArray& deletionDate)
{
    TrashedItem item;
    item.trashFolder = place.folder;
    item.trashedName = trashedName;
    item.originalPath = original;
    item.device = quint64(st.st_dev);
    item.inode = quint64(st.st_ino);
    item.size = qint64(st.st_size);
    item.modifiedNs = modifiedNsOf(st);
    item.isFolder = S_ISDIR(st.st_mode);
    item.deletionDate = deletionDate;
    return item;
}

// Every entry of one trash, by the place its info file names: each info file read once.
using TrashListing = QHash<QByteArray, QList<TrashedItem>>;

TrashListing listTrash(const TrashPlace& place)
{
    TrashListing listing;
    std::optional<OpenedTrash> trash = openTrashPlace(place);
    if (!trash)
        return listing;
    // fdopendir takes the descriptor over; the trash keeps a duplicate for reading the files.
    DIR* dir = ::fdopendir(::dup(trash->info.get()));
    if (!dir)
        return listing;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray infoName(entry->d_name);
        if (!infoName.endsWith(kTrashInfoSuffix) || infoName.size() == kTrashInfoSuffix.size())
            continue;
        const std::optional<InfoFileRead> info = readInfoFile(*trash, entry->d_name);
        if (!info || info->original.isEmpty())
            continue;
        const QByteArray trashedName = infoName.chopped(kTrashInfoSuffix.size());
        struct stat st;
        if (::fstatat(trash->files.get(), trashedName.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // an info file whose item is gone
        if (!isOwnEntry(*trash, st))
            continue;
        listing[info->original].append(entryOf(place, trashedName, info->original, st, info->deletionDate));
    }
    ::closedir(dir);
    return listing;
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

// Which of the user's trash folders `trashFolder` is, by its name: the home trash `homeTrash`,
// or one of a mount's (mountTrashPlaces). Absent for any other folder.
std::optional<TrashPlace> placeOf(const QByteArray& trashFolder, const QByteArray& homeTrash)
{
    if (trashFolder == homeTrash)
        return TrashPlace{trashFolder, {}, false};
    const QByteArray uid = ownUidText();
    const QByteArray up = paths::parent(trashFolder);
    if (paths::lastComponent(trashFolder) == ".Trash-" + uid)
        return TrashPlace{trashFolder, up, false};
    if (paths::lastComponent(trashFolder) == uid && paths::lastComponent(up) == ".Trash")
        return TrashPlace{trashFolder, paths::parent(up), true};
    return std::nullopt;
}

QString notOursText()
{
    return TrashPutBackText::tr("Its Trash folder is no longer a private folder of yours (it is a link, belongs to "
                                "another user, or others may write to it); nothing is taken out of it.");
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
    const std::optional<TrashPlace> place = placeOf(item.trashFolder, homeTrash());
    if (!place)
        return stayed(TrashPutBackText::tr("It is not in a Trash folder of yours."));
    const std::optional<OpenedTrash> trash = openTrashPlace(*place);
    if (!trash)
        return stayed(errno == ENOENT ? TrashPutBackText::tr("It is no longer in the Trash.") : notOursText());

    struct stat inTrash;
    if (::fstatat(trash->files.get(), item.trashedName.constData(), &inTrash, AT_SYMLINK_NOFOLLOW) != 0)
        return stayed(TrashPutBackText::tr("It is no longer in the Trash."));
    if (!isSameItem(inTrash, item))
        return stayed(
            TrashPutBackText::tr("The Trash now holds a different item under its name; that item stays in the Trash."));
    if (!isOwnEntry(*trash, inTrash))
        return stayed(TrashPutBackText::tr("It belongs to another user; it stays in the Trash."));
    // The info file says where the entry goes back; another tool may have restored the item
    // and trashed it again from elsewhere, under the same name.
    const QByteArray infoName = item.trashedName + kTrashInfoSuffix.toByteArray();
    const std::optional<InfoFileRead> info = readInfoFile(*trash, infoName.constData());
    if (!info)
        return stayed(TrashPutBackText::tr(
            "Its Trash information file is gone or cannot be read, so nothing says where it belongs; it stays in "
            "the Trash."));
    if (info->original.isEmpty())
        return stayed(TrashPutBackText::tr(
            "Its Trash information file names a place outside what its Trash may hold; it stays in the Trash."));
    if (info->original != original)
        return stayed(TrashPutBackText::tr("Its Trash entry now says it came from %1; it stays in the Trash.")
                          .arg(QFile::decodeName(info->original)));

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
    const int error = renameNoReplace(trash->files.get(), item.trashedName.constData(), folder.fd(), name.constData());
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
        renameNoReplace(folder.fd(), name.constData(), trash->files.get(), item.trashedName.constData());
        folder.removeCreated();
        return stayed(
            TrashPutBackText::tr("The Trash now holds a different item under its name; that item stays in the Trash."));
    }
    // The entry must still be the one that was read: an info file written meanwhile may send
    // the item elsewhere, so it goes back into the Trash for that entry. Should that fail, the
    // item is back where it was and the info file, no longer ours, stays.
    if (!isSameInfoFile(*trash, infoName.constData(), *info)) {
        if (renameNoReplace(folder.fd(), name.constData(), trash->files.get(), item.trashedName.constData()) != 0)
            return {true, {}};
        folder.removeCreated();
        return stayed(
            TrashPutBackText::tr("Its Trash entry changed while it was being put back; it stays in the Trash."));
    }
    // Only now: a put back cut short before this line leaves an info file without its item.
    ::unlinkat(trash->info.get(), infoName.constData(), 0);
    return {true, {}};
}

QList<QList<TrashedItem>> FreedesktopTrash::trashedAt(const QByteArrayList& originals) const
{
    const filesystem::MountTable table = currentMountTable().value_or(filesystem::MountTable());
    // Each trash is read once, on the first path that may be in it.
    QHash<QByteArray, TrashListing> listings;
    const auto entriesIn = [&](const TrashPlace& place, const QByteArray& original) {
        auto listing = listings.find(place.folder);
        if (listing == listings.end())
            listing = listings.insert(place.folder, listTrash(place));
        return listing->value(original);
    };
    QList<QList<TrashedItem>> out;
    out.reserve(originals.size());
    for (const QByteArray& path : originals) {
        const QByteArray original = paths::absolute(path);
        QList<TrashedItem> found = entriesIn(TrashPlace{homeTrash(), {}, false}, original);
        const QByteArray topdir = filesystem::mountPointOf(nearestExistingFolder(original), table);
        if (!topdir.isEmpty()) {
            for (const TrashPlace& place : mountTrashPlaces(topdir))
                found += entriesIn(place, original);
        }
        // ISO dates in one time zone sort as text.
        std::stable_sort(found.begin(), found.end(),
                         [](const TrashedItem& a, const TrashedItem& b) { return a.deletionDate > b.deletionDate; });
        out.append(found);
    }
    return out;
}
