// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreedesktopTrash.h"

#include "platform/Descriptor.h"
#include "platform/FileCalls.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/TrashFolderChecks.h"
#include "platform/TrashInfoFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Longest name in files/ whose info file name still fits in one directory entry.
constexpr qsizetype kMaxTrashName = NAME_MAX - kTrashInfoSuffix.size();
// Extensions up to this length are kept when a name is numbered or shortened.
constexpr qsizetype kMaxKeptExtension = 16;
constexpr int kNumberedAttempts = 100;
constexpr int kRandomAttempts = 100;
// Temporary info files end so: Trash tools read only names that end in ".trashinfo".
constexpr const char* kTemporaryInfoSuffix = ".tmp";

// The texts of this file, in the user's language.
struct TrashText {
    Q_DECLARE_TR_FUNCTIONS(FreedesktopTrash)
};

using filecalls::renameNoReplace;

std::optional<struct stat> lstatOf(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return std::nullopt;
    return st;
}

std::optional<struct stat> statOf(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return std::nullopt;
    return st;
}

// What the nearest existing folder at or above `path` allows: the stat a folder created at
// `path` would have (its device, a 0700 folder of the current user) when the current user may
// create folders there, else absent with errno set. A dry run asks this instead of creating.
std::optional<struct stat> wouldCreate(const QByteArray& path)
{
    QByteArray existing = paths::parent(path);
    std::optional<struct stat> st;
    while (!(st = statOf(existing)) && errno == ENOENT && existing != "/")
        existing = paths::parent(existing);
    if (!st)
        return std::nullopt;
    if (!S_ISDIR(st->st_mode)) {
        errno = ENOTDIR;
        return std::nullopt;
    }
    if (::faccessat(AT_FDCWD, existing.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return std::nullopt;
    struct stat created = {};
    created.st_dev = st->st_dev;
    created.st_mode = S_IFDIR | 0700;
    created.st_uid = ::geteuid();
    return created;
}

// Creates `path` (mode 0700) unless it exists, and returns what it is. The result must be a
// folder; with `strict`, also one that passes the checks of a per-mount trash folder
// (trashfolders::isOwnTrashFolder). With `dryRun` nothing is created: the answer is what a
// created folder would be. Sets errno when absent.
std::optional<struct stat> ensureFolder(const QByteArray& path, bool strict, bool dryRun)
{
    std::optional<struct stat> st = strict ? lstatOf(path) : statOf(path);
    if (!st && errno == ENOENT) {
        if (dryRun)
            return wouldCreate(path);
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return std::nullopt;
        st = strict ? lstatOf(path) : statOf(path);
    }
    if (!st)
        return std::nullopt;
    if (!S_ISDIR(st->st_mode)) {
        errno = ENOTDIR;
        return std::nullopt;
    }
    if (strict && !trashfolders::isOwnTrashFolder(*st))
        return std::nullopt;
    return st;
}

// mkdir -p with mode 0700 for every folder it creates (with `dryRun`: whether it could).
bool ensureFolderTree(const QByteArray& path, bool dryRun)
{
    if (const std::optional<struct stat> st = statOf(path); st && S_ISDIR(st->st_mode))
        return true;
    if (dryRun)
        return wouldCreate(path).has_value();
    const QByteArray up = paths::parent(path);
    if (up != path && !ensureFolderTree(up, false))
        return false;
    return ensureFolder(path, false, false).has_value();
}

// The device of `path`, or of its nearest existing ancestor when it does not exist yet.
std::optional<dev_t> deviceOfNearest(QByteArray path)
{
    for (;;) {
        if (const std::optional<struct stat> st = statOf(path))
            return st->st_dev;
        const QByteArray up = paths::parent(path);
        if (up == path)
            return std::nullopt;
        path = up;
    }
}

QByteArray realFolder(const QByteArray& folder)
{
    char buffer[PATH_MAX];
    if (::realpath(folder.constData(), buffer))
        return QByteArray(buffer);
    return paths::resolveSymlinks(folder);
}

// The top folder of the file system that holds `folder` (no symbolic links in it): its mount
// point in the mount table. A file system inside a mount that has no line of its own (a
// btrfs subvolume) belongs to that mount: its Trash is where restoring tools look. Only with
// no readable table, the highest ancestor still on the same device.
QByteArray topFolderOf(const QByteArray& folder, dev_t device, const std::optional<filesystem::MountTable>& table)
{
    if (table)
        return filesystem::mountPointOf(folder, *table);
    const std::optional<struct stat> start = statOf(folder);
    if (!start || start->st_dev != device)
        return {};
    QByteArray top = folder;
    while (top != "/") {
        const QByteArray up = paths::parent(top);
        const std::optional<struct stat> st = statOf(up);
        if (!st || st->st_dev != device)
            break;
        top = up;
    }
    return top;
}

// Keeps at most `size` bytes without cutting a UTF-8 sequence in two (other bytes are cut
// anywhere).
QByteArrayView prefixOf(QByteArrayView text, qsizetype size)
{
    if (text.size() <= size)
        return text;
    qsizetype cut = size;
    for (int back = 0; back < 3 && cut > 0 && (uchar(text[cut]) & 0xC0) == 0x80; ++back)
        --cut;
    return text.first(cut > 0 ? cut : size);
}

// The name in files/ for `attempt` (1 = the item's own name): "name.2.ext", "name.3.ext", …,
// shortened so that the info file's name fits in a directory entry.
QByteArray trashName(QByteArrayView name, quint32 attempt)
{
    QByteArrayView stem = name;
    QByteArrayView ext;
    const QByteArrayView extension = paths::extension(name);
    if (!extension.isEmpty() && extension.size() <= kMaxKeptExtension) {
        ext = name.last(extension.size() + 1);
        stem = name.first(name.size() - ext.size());
    }
    const QByteArray number = attempt > 1 ? "." + QByteArray::number(attempt) : QByteArray();
    const qsizetype room = kMaxTrashName - number.size() - ext.size();
    QByteArray out;
    out.append(prefixOf(stem, room));
    out.append(number);
    out.append(ext);
    return out;
}

QByteArray deletionDate()
{
    const std::time_t now = std::time(nullptr);
    struct tm local;
    ::localtime_r(&now, &local);
    char buffer[32];
    const size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return QByteArray(buffer, qsizetype(n));
}

QByteArray trashInfo(const QByteArray& pathField, const QByteArray& date)
{
    return "[Trash Info]\nPath=" + pathField.toPercentEncoding("/") + "\nDeletionDate=" + date + "\n";
}

bool writeAll(int fd, const QByteArray& data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// One trash folder that may take the item.
struct TrashRoot {
    QByteArray root;   // holds files/ and info/
    QByteArray topdir; // empty for the home trash (absolute Path=), else the mount's top folder
    bool strict = false;
};

enum class Result { Moved, Failed, TryNext };

struct Attempt {
    Result result;
    QString reason;
    // Where a moved item went; for one that stayed, where what took its place is in the Trash.
    std::optional<TrashedItem> trashed = std::nullopt;
};

// An info file's content under a temporary name in info/, written before any .trashinfo name
// points at it; removed again unless it was renamed to its final name.
class TemporaryInfo {
public:
    explicit TemporaryInfo(int infoFd) : m_infoFd(infoFd) {}
    ~TemporaryInfo() { remove(); }
    TemporaryInfo(const TemporaryInfo&) = delete;
    TemporaryInfo& operator=(const TemporaryInfo&) = delete;

    bool named() const { return !m_name.isEmpty(); }
    const char* name() const { return m_name.constData(); }

    // Writes `contents` under a new temporary name; false with errno set when it cannot.
    bool write(const QByteArray& contents)
    {
        for (int attempt = 0; attempt < kRandomAttempts; ++attempt) {
            const QByteArray name =
                ".lumivane-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + kTemporaryInfoSuffix;
            const int fd =
                ::openat(m_infoFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0)
                return false;
            m_name = name;
            const bool written = writeAll(fd, contents);
            const int writeError = errno;
            if (::close(fd) != 0 || !written) {
                const int error = written ? errno : writeError;
                remove();
                errno = error;
                return false;
            }
            return true;
        }
        errno = EEXIST;
        return false;
    }

    // The temporary name became the info file's own.
    void renamed() { m_name.clear(); }

    void remove()
    {
        if (named())
            ::unlinkat(m_infoFd, m_name.constData(), 0);
        m_name.clear();
    }

private:
    int m_infoFd;
    QByteArray m_name;
};

bool sameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

using MoveStep = FreedesktopTrash::MoveStep;
using MoveStepHook = std::function<void(MoveStep, const QByteArray&)>;

// One item, held by its folder's descriptor: every check and the rename go through it.
class TrashMove {
public:
    TrashMove(QByteArray item, int folderFd, const struct stat& st, bool dryRun, const MoveStepHook& step)
        : m_item(std::move(item)), m_name(paths::lastComponent(m_item).toByteArray()), m_folderFd(folderFd), m_stat(st),
          m_dryRun(dryRun), m_step(step)
    {
    }

    Attempt into(const TrashRoot& trash)
    {
        const QByteArray files = trash.root + "/files";
        const QByteArray info = trash.root + "/info";
        const std::optional<struct stat> filesStat = ensureFolder(files, trash.strict, m_dryRun);
        if (!filesStat || !ensureFolder(info, trash.strict, m_dryRun))
            return {Result::TryNext, systemErrorText(errno)};
        if (filesStat->st_dev != m_stat.st_dev)
            return {Result::TryNext, systemErrorText(EXDEV)};
        if (S_ISDIR(m_stat.st_mode) && paths::isInside(realFolder(trash.root), m_item))
            return {Result::Failed, TrashText::tr("The Trash cannot be moved into itself.")};
        if (const filesystem::DeleteRefusal refusal = filesystem::deleteRefusalAt(m_folderFd, m_name.constData());
            refusal != filesystem::DeleteRefusal::None)
            return {Result::Failed, deleteRefusalText(refusal).value_or(TrashText::tr(
                                        "The system does not allow this item to be removed from its folder."))};
        if (m_dryRun)
            return {Result::Moved, {}};

        const int follow = trash.strict ? O_NOFOLLOW : 0;
        const Descriptor filesFd(::open(files.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | follow));
        const Descriptor infoFd(::open(info.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | follow));
        struct stat opened;
        if (!filesFd || !infoFd)
            return {Result::TryNext, systemErrorText(errno)};
        if (::fstat(filesFd.get(), &opened) != 0 || opened.st_dev != m_stat.st_dev)
            return {Result::TryNext, systemErrorText(EXDEV)};

        const QByteArray pathField = trash.topdir.isEmpty() ? m_item : relativeTo(trash.topdir);
        const QByteArray date = deletionDate();
        const QByteArray contents = trashInfo(pathField, date);
        TemporaryInfo temporary(infoFd.get());
        for (int attempt = 1; attempt <= kNumberedAttempts + kRandomAttempts; ++attempt) {
            const quint32 number = attempt <= kNumberedAttempts
                                       ? quint32(attempt)
                                       : kNumberedAttempts + 1 + QRandomGenerator::global()->bounded(1u << 30);
            const QByteArray trashedName = trashName(m_name, number);
            const QByteArray infoName = trashedName + kTrashInfoSuffix.toByteArray();
            if (!temporary.named()) {
                if (!temporary.write(contents))
                    return {Result::Failed, TrashText::tr("The Trash information file could not be written: %1")
                                                .arg(systemErrorText(errno))};
                step(MoveStep::InfoWritten);
            }
            struct stat existing;
            if (::fstatat(filesFd.get(), trashedName.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0)
                continue; // a leftover item without its info file
            // The info file's name appears with its whole content, and never over another's.
            const int named = renameNoReplace(infoFd.get(), temporary.name(), infoFd.get(), infoName.constData());
            if (named == EEXIST)
                continue;
            if (named != 0)
                return {
                    Result::Failed,
                    TrashText::tr("The Trash information file could not be created: %1").arg(systemErrorText(named))};
            temporary.renamed();
            step(MoveStep::BeforeRename);
            const int error = renameNoReplace(m_folderFd, m_name.constData(), filesFd.get(), trashedName.constData());
            if (error == 0) {
                step(MoveStep::Renamed);
                return arrived(trash.root, filesFd.get(), infoFd.get(), trashedName, date);
            }
            ::unlinkat(infoFd.get(), infoName.constData(), 0);
            if (error == EEXIST)
                continue;
            if (error == EXDEV)
                return {Result::TryNext, systemErrorText(error)};
            if (error == ENOTSUP)
                return {Result::Failed,
                        TrashText::tr("Its file system offers no way to move it that could not replace an item "
                                      "of the same name in the Trash; it was left in place.")};
            return {Result::Failed, systemErrorText(error)};
        }
        return {Result::Failed, TrashText::tr("The Trash already holds too many items with this name.")};
    }

private:
    void step(MoveStep at) const
    {
        if (m_step)
            m_step(at, m_item);
    }

    // What arrived in files/ must be what was checked: an item exchanged for another between
    // the check and the rename goes back to its name, and the move is reported as not made.
    Attempt arrived(const QByteArray& root, int filesFd, int infoFd, const QByteArray& trashedName,
                    const QByteArray& date) const
    {
        struct stat st;
        const bool found = ::fstatat(filesFd, trashedName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        if (found && sameIdentity(st, m_stat))
            return {Result::Moved, {}, record(root, trashedName, st, date)};
        const QByteArray infoName = trashedName + kTrashInfoSuffix.toByteArray();
        const int back = renameNoReplace(filesFd, trashedName.constData(), m_folderFd, m_name.constData());
        if (back == 0) {
            ::unlinkat(infoFd, infoName.constData(), 0);
            return {Result::Failed, TrashText::tr("Another item took its place after it was checked; that item "
                                                  "went back to its name, and nothing was moved.")};
        }
        // Its info file stays: it restores what is in the Trash now to where it came from.
        const QString place = QFile::decodeName(paths::append(root, "files/" + trashedName));
        return {Result::Failed,
                TrashText::tr("Another item took its place after it was checked and went to the Trash instead; it "
                              "could not be moved back (%1) and is in the Trash as %2.")
                    .arg(systemErrorText(back), place),
                found ? std::optional(record(root, trashedName, st, date)) : std::nullopt};
    }

    // Where the item went and what it is there: a rename keeps its identity, but a folder
    // moved to another parent may change its own times.
    TrashedItem record(const QByteArray& root, const QByteArray& trashedName, const struct stat& st,
                       const QByteArray& date) const
    {
        TrashedItem item;
        item.trashFolder = root;
        item.trashedName = trashedName;
        item.originalPath = m_item;
        item.device = quint64(st.st_dev);
        item.inode = quint64(st.st_ino);
        item.size = qint64(st.st_size);
        item.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        item.isFolder = S_ISDIR(st.st_mode);
        item.deletionDate = date;
        return item;
    }

    // Path= of a per-mount trash: the item below the mount's top folder.
    QByteArray relativeTo(const QByteArray& topdir) const
    {
        return topdir == "/" ? m_item.sliced(1) : m_item.sliced(topdir.size() + 1);
    }

    QByteArray m_item; // absolute, no symbolic link in its folders
    QByteArray m_name;
    int m_folderFd;
    struct stat m_stat;
    bool m_dryRun;
    const MoveStepHook& m_step;
};

// $topdir/.Trash/$uid when $topdir/.Trash is a real folder with the sticky bit.
std::optional<TrashRoot> sharedMountTrash(const QByteArray& topdir, const QByteArray& uid, bool dryRun)
{
    const QByteArray shared = paths::append(topdir, ".Trash");
    const std::optional<struct stat> st = lstatOf(shared);
    if (!st || !trashfolders::isSharedTrashFolder(*st))
        return std::nullopt;
    const QByteArray root = shared + '/' + uid;
    if (!ensureFolder(root, true, dryRun))
        return std::nullopt;
    return TrashRoot{root, topdir, true};
}

// $topdir/.Trash-$uid, created when missing.
std::optional<TrashRoot> ownMountTrash(const QByteArray& topdir, const QByteArray& uid, bool dryRun,
                                       QString& lastReason)
{
    const QByteArray root = paths::append(topdir, ".Trash-" + uid);
    if (!ensureFolder(root, true, dryRun)) {
        lastReason = systemErrorText(errno);
        return std::nullopt;
    }
    return TrashRoot{root, topdir, true};
}

TrashOutcome failed(const QString& reason)
{
    return {false, reason};
}

} // namespace

FreedesktopTrash::FreedesktopTrash(QByteArray dataHome) : m_dataHome(paths::standardize(dataHome)) {}

QByteArray FreedesktopTrash::homeTrash() const
{
    return paths::append(m_dataHome, "Trash");
}

QByteArray FreedesktopTrash::homeTrashFiles() const
{
    return paths::append(homeTrash(), "files");
}

QByteArray FreedesktopTrash::dataHomeFor(const QByteArray& home)
{
    const QByteArray fromEnv = qgetenv("XDG_DATA_HOME");
    if (fromEnv.startsWith('/'))
        return fromEnv;
    return paths::append(home, ".local/share");
}

TrashOutcome FreedesktopTrash::moveToTrash(const QByteArray& path)
{
    return move(path, false);
}

TrashOutcome FreedesktopTrash::checkMoveToTrash(const QByteArray& path)
{
    return move(path, true);
}

TrashOutcome FreedesktopTrash::move(const QByteArray& path, bool dryRun)
{
    const QByteArray item = paths::absolute(path);
    const QByteArrayView name = paths::lastComponent(item);
    if (name.isEmpty() || name == "." || name == "..")
        return failed(TrashText::tr("This item cannot be moved to the Trash."));
    if (m_beforeMove)
        m_beforeMove(item);

    const Descriptor folder(filesystem::openFolderWithoutLinks(paths::parent(item)));
    if (!folder) {
        if (errno == ELOOP || errno == ENOTDIR)
            return failed(TrashText::tr("A folder on its path is a symbolic link or changed since it was checked."));
        if (errno == ENOENT)
            return failed(TrashText::tr("The item does not exist."));
        if (errno == EACCES)
            return failed(*deleteRefusalText(filesystem::DeleteRefusal::FolderNotSearchable));
        if (errno == ENAMETOOLONG)
            return failed(*deleteRefusalText(filesystem::DeleteRefusal::PathTooLong));
        return failed(systemErrorText(errno));
    }
    struct stat st;
    if (::fstatat(folder.get(), name.toByteArray().constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return failed(TrashText::tr("The item does not exist."));
        return failed(systemErrorText(errno));
    }

    // Read only when a question needs it: a file bound for the home trash needs none, and the
    // kernel builds the whole table anew for every read.
    std::optional<std::optional<filesystem::MountTable>> readTable;
    const auto table = [&]() -> const std::optional<filesystem::MountTable>& {
        if (!readTable)
            readTable = currentMountTable();
        return *readTable;
    };
    if (S_ISDIR(st.st_mode)) {
        // Emptying the Trash would delete the other file system's files with the folder; with
        // no table to ask, no folder can be shown to hold none.
        if (!table())
            return failed(TrashText::tr("The list of mounted file systems cannot be read, so it cannot be confirmed "
                                        "that no other file system is mounted inside this folder."));
        const QByteArrayList mounts = filesystem::mountPointsBelow(item, *table());
        if (!mounts.isEmpty() || filesystem::mountPointOf(item, *table()) == item)
            return failed(TrashText::tr("It holds a mount point of another file system (%1); moving it would take that "
                                        "file system's files along.")
                              .arg(QFile::decodeName(mounts.isEmpty() ? item : mounts.front())));
    }

    TrashMove move(item, folder.get(), st, dryRun, m_moveStep);
    QString lastReason;
    const auto attempt = [&](const TrashRoot& root) -> std::optional<TrashOutcome> {
        const Attempt a = move.into(root);
        if (a.result == Result::Moved)
            return TrashOutcome{true, {}, a.trashed};
        if (a.result == Result::Failed)
            return TrashOutcome{false, a.reason, a.trashed};
        lastReason = a.reason;
        return std::nullopt;
    };

    const std::optional<struct stat> home = statOf(homeTrash());
    const std::optional<dev_t> homeDevice = home ? std::optional(home->st_dev) : deviceOfNearest(m_dataHome);
    if (m_dataHome.startsWith('/') && homeDevice == st.st_dev) {
        if (!(home && S_ISDIR(home->st_mode)) && !ensureFolderTree(homeTrash(), dryRun))
            return failed(TrashText::tr("The Trash folder could not be created: %1").arg(systemErrorText(errno)));
        if (std::optional<TrashOutcome> done = attempt(TrashRoot{homeTrash(), {}, false}))
            return *done;
    }

    const QByteArray topdir = topFolderOf(paths::parent(item), st.st_dev, table());
    if (!topdir.isEmpty()) {
        const QByteArray uid = QByteArray::number(qulonglong(::geteuid()));
        if (const std::optional<TrashRoot> shared = sharedMountTrash(topdir, uid, dryRun)) {
            if (std::optional<TrashOutcome> done = attempt(*shared))
                return *done;
        }
        if (const std::optional<TrashRoot> own = ownMountTrash(topdir, uid, dryRun, lastReason)) {
            if (std::optional<TrashOutcome> done = attempt(*own))
                return *done;
        }
    }
    QString reason =
        TrashText::tr("There is no usable Trash on the file system that holds it, and items are never copied "
                      "to another file system.");
    if (!lastReason.isEmpty())
        reason += QStringLiteral(" (%1)").arg(lastReason);
    return failed(reason);
}
