#include "platform/FreedesktopTrash.h"

#include "platform/Paths.h"

#include <QCoreApplication>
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

constexpr QByteArrayView kInfoSuffix = ".trashinfo";
// Longest name in files/ whose info file name still fits in one directory entry.
constexpr qsizetype kMaxTrashName = NAME_MAX - kInfoSuffix.size();
// Extensions up to this length are kept when a name is numbered or shortened.
constexpr qsizetype kMaxKeptExtension = 16;
constexpr int kNumberedAttempts = 100;
constexpr int kRandomAttempts = 100;

QString tr(const char* text)
{
    return QCoreApplication::translate("FreedesktopTrash", text);
}

QString describeErrno(int error)
{
    char buffer[256];
    // GNU strerror_r: returns the message, possibly not in `buffer`; localized by the C library.
    return QString::fromLocal8Bit(::strerror_r(error, buffer, sizeof buffer));
}

struct Failure {
    QString reason;
};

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

// Creates `path` (mode 0700) unless it exists, and returns what it is. The result must be a
// folder; with `strict`, also a real one (not a symbolic link) owned by the current user,
// as the Trash specification demands of per-mount trash folders. Sets errno when absent.
std::optional<struct stat> ensureFolder(const QByteArray& path, bool strict)
{
    std::optional<struct stat> st = strict ? lstatOf(path) : statOf(path);
    if (!st && errno == ENOENT) {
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
    if (strict && st->st_uid != ::geteuid()) {
        errno = EPERM;
        return std::nullopt;
    }
    return st;
}

// mkdir -p with mode 0700 for every folder it creates.
bool ensureFolderTree(const QByteArray& path)
{
    if (const std::optional<struct stat> st = statOf(path); st && S_ISDIR(st->st_mode))
        return true;
    const QByteArray up = paths::parent(path);
    if (up != path && !ensureFolderTree(up))
        return false;
    return ensureFolder(path, false).has_value();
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

// Undoes the octal escapes of /proc/self/mountinfo (\040 for a space and so on).
QByteArray unescapeMountField(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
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

// The longest mount point that holds `folder` (a resolved path), from the mount table.
QByteArray mountPointFromTable(const QByteArray& folder)
{
    FILE* table = std::fopen("/proc/self/mountinfo", "re");
    if (!table)
        return {};
    QByteArray best;
    char* line = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = ::getline(&line, &capacity, table)) > 0) {
        const QList<QByteArray> fields = QByteArray(line, length).trimmed().split(' ');
        if (fields.size() < 5)
            continue;
        const QByteArray mountPoint = unescapeMountField(fields[4]);
        // Later entries are mounted over earlier ones at the same point.
        if (paths::isInside(folder, mountPoint) && mountPoint.size() >= best.size())
            best = mountPoint;
    }
    std::free(line);
    std::fclose(table);
    return best;
}

// The top folder of the file system `device` that holds `folder` (a resolved path): from the
// mount table, or else the highest ancestor still on the same device.
QByteArray topFolderOf(const QByteArray& folder, dev_t device)
{
    const QByteArray fromTable = mountPointFromTable(folder);
    if (!fromTable.isEmpty()) {
        if (const std::optional<struct stat> st = statOf(fromTable); st && st->st_dev == device)
            return fromTable;
    }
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

QByteArray trashInfo(const QByteArray& pathField)
{
    return "[Trash Info]\nPath=" + pathField.toPercentEncoding("/") + "\nDeletionDate=" + deletionDate() + "\n";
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

// Renames without ever replacing an existing entry.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without RENAME_NOREPLACE: the name was free a moment ago (checked by the
    // caller), and a folder moved into itself fails here again with EINVAL.
    struct stat existing;
    if (::lstat(to.constData(), &existing) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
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
};

class TrashMove {
public:
    TrashMove(QByteArray item, const struct stat& st) : m_item(std::move(item)), m_stat(st) {}

    Attempt into(const TrashRoot& trash)
    {
        const QByteArray files = trash.root + "/files";
        const QByteArray info = trash.root + "/info";
        const std::optional<struct stat> filesStat = ensureFolder(files, trash.strict);
        if (!filesStat || !ensureFolder(info, trash.strict))
            return {Result::TryNext, describeErrno(errno)};
        if (filesStat->st_dev != m_stat.st_dev)
            return {Result::TryNext, describeErrno(EXDEV)};
        if (S_ISDIR(m_stat.st_mode) && paths::isInside(realFolder(trash.root), resolvedItem()))
            return {Result::Failed, tr("The Trash cannot be moved into itself.")};

        const QByteArray pathField = trash.topdir.isEmpty() ? m_item : relativeTo(trash.topdir);
        const QByteArray contents = trashInfo(pathField);
        const QByteArrayView name = paths::lastComponent(m_item);
        for (int attempt = 1; attempt <= kNumberedAttempts + kRandomAttempts; ++attempt) {
            const quint32 number = attempt <= kNumberedAttempts
                                       ? quint32(attempt)
                                       : kNumberedAttempts + 1 + QRandomGenerator::global()->bounded(1u << 30);
            const QByteArray trashedName = trashName(name, number);
            const QByteArray infoPath = info + '/' + trashedName + kInfoSuffix.toByteArray();
            const QByteArray target = files + '/' + trashedName;
            const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                return {Result::Failed, tr("The Trash information file could not be created: %1").arg(describeErrno(errno))};
            }
            const bool written = writeAll(fd, contents);
            const int writeError = errno;
            if (::close(fd) != 0 || !written) {
                ::unlink(infoPath.constData());
                return {Result::Failed,
                        tr("The Trash information file could not be written: %1").arg(describeErrno(written ? errno : writeError))};
            }
            struct stat existing;
            if (::lstat(target.constData(), &existing) == 0) {
                ::unlink(infoPath.constData()); // a leftover item without its info file
                continue;
            }
            const int error = renameNoReplace(m_item, target);
            if (error == 0)
                return {Result::Moved, {}};
            ::unlink(infoPath.constData());
            if (error == EEXIST)
                continue;
            if (error == EXDEV)
                return {Result::TryNext, describeErrno(error)};
            return {Result::Failed, describeErrno(error)};
        }
        return {Result::Failed, tr("The Trash already holds too many items with this name.")};
    }

    // The item's path with its folder's symbolic links resolved (the item itself is not
    // followed): what a per-mount Path= is relative to.
    const QByteArray& resolvedItem()
    {
        if (m_resolved.isEmpty())
            m_resolved = paths::append(realFolder(paths::parent(m_item)), paths::lastComponent(m_item));
        return m_resolved;
    }

private:
    QByteArray relativeTo(const QByteArray& topdir)
    {
        const QByteArray& item = resolvedItem();
        return topdir == "/" ? item.sliced(1) : item.sliced(topdir.size() + 1);
    }

    QByteArray m_item;
    struct stat m_stat;
    QByteArray m_resolved;
};

// $topdir/.Trash/$uid when $topdir/.Trash is a real folder with the sticky bit.
std::optional<TrashRoot> sharedMountTrash(const QByteArray& topdir, const QByteArray& uid)
{
    const QByteArray shared = paths::append(topdir, ".Trash");
    const std::optional<struct stat> st = lstatOf(shared);
    if (!st || !S_ISDIR(st->st_mode) || !(st->st_mode & S_ISVTX))
        return std::nullopt;
    const QByteArray root = shared + '/' + uid;
    if (!ensureFolder(root, true))
        return std::nullopt;
    return TrashRoot{root, topdir, true};
}

// $topdir/.Trash-$uid, created when missing.
std::optional<TrashRoot> ownMountTrash(const QByteArray& topdir, const QByteArray& uid, QString& lastReason)
{
    const QByteArray root = paths::append(topdir, ".Trash-" + uid);
    if (!ensureFolder(root, true)) {
        lastReason = describeErrno(errno);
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
    const QByteArray item = paths::absolute(path);
    const QByteArrayView name = paths::lastComponent(item);
    if (name.isEmpty() || name == "." || name == "..")
        return failed(tr("This item cannot be moved to the Trash."));
    const std::optional<struct stat> st = lstatOf(item);
    if (!st) {
        if (errno == ENOENT || errno == ENOTDIR)
            return failed(tr("The item does not exist."));
        return failed(describeErrno(errno));
    }

    TrashMove move(item, *st);
    QString lastReason;
    const auto attempt = [&](const TrashRoot& root) -> std::optional<TrashOutcome> {
        const Attempt a = move.into(root);
        if (a.result == Result::Moved)
            return TrashOutcome{true, {}};
        if (a.result == Result::Failed)
            return failed(a.reason);
        lastReason = a.reason;
        return std::nullopt;
    };

    const std::optional<struct stat> home = statOf(homeTrash());
    const std::optional<dev_t> homeDevice = home ? std::optional(home->st_dev) : deviceOfNearest(m_dataHome);
    if (m_dataHome.startsWith('/') && homeDevice == st->st_dev) {
        if (!(home && S_ISDIR(home->st_mode)) && !ensureFolderTree(homeTrash()))
            return failed(tr("The Trash folder could not be created: %1").arg(describeErrno(errno)));
        if (std::optional<TrashOutcome> done = attempt(TrashRoot{homeTrash(), {}, false}))
            return *done;
    }

    const QByteArray topdir = topFolderOf(paths::parent(move.resolvedItem()), st->st_dev);
    if (!topdir.isEmpty()) {
        const QByteArray uid = QByteArray::number(qulonglong(::geteuid()));
        if (const std::optional<TrashRoot> shared = sharedMountTrash(topdir, uid)) {
            if (std::optional<TrashOutcome> done = attempt(*shared))
                return *done;
        }
        if (const std::optional<TrashRoot> own = ownMountTrash(topdir, uid, lastReason)) {
            if (std::optional<TrashOutcome> done = attempt(*own))
                return *done;
        }
    }
    QString reason = tr("There is no usable Trash on the file system that holds it, and items are never copied "
                        "to another file system.");
    if (!lastReason.isEmpty())
        reason += QStringLiteral(" (%1)").arg(lastReason);
    return failed(reason);
}
