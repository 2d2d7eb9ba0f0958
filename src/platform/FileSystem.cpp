#include "platform/FileSystem.h"

#include "platform/Paths.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filesystem {

bool exists(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    struct stat st;
    return ::stat(p.constData(), &st) == 0;
}

namespace {
bool isImmutableOrAppendOnly(const QByteArray& path, const struct stat& st)
{
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
}
} // namespace

bool mayDelete(QByteArrayView path)
{
    const QByteArray p = paths::standardize(path);
    if (p.isEmpty() || p == "/")
        return false;
    struct stat item;
    if (::lstat(p.constData(), &item) != 0)
        return false;
    const QByteArray folder = paths::parent(p);
    struct stat dir;
    if (::stat(folder.constData(), &dir) != 0)
        return false;
    // access() with the effective ids also refuses read-only mounts and immutable folders.
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    const uid_t uid = ::geteuid();
    if ((dir.st_mode & S_ISVTX) && uid != 0 && item.st_uid != uid && dir.st_uid != uid)
        return false;
    if (isImmutableOrAppendOnly(p, item))
        return false;
    struct stat folderStat;
    if (::lstat(folder.constData(), &folderStat) == 0 && isImmutableOrAppendOnly(folder, folderStat))
        return false;
    return true;
}

bool isReadableFolder(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    DIR* dir = ::opendir(p.constData());
    if (!dir)
        return false;
    errno = 0;
    const bool readable = ::readdir(dir) != nullptr || errno == 0;
    ::closedir(dir);
    return readable;
}

std::optional<ObjectFacts> objectFacts(QByteArrayView path)
{
    const QByteArray p = path.toByteArray();
    struct stat st;
    if (::lstat(p.constData(), &st) != 0)
        return std::nullopt;
    return ObjectFacts{qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000,
                       S_ISDIR(st.st_mode)};
}

QByteArray homeFolder()
{
    const QByteArray fromEnv = qgetenv("HOME");
    if (!fromEnv.isEmpty())
        return fromEnv;
    if (const struct passwd* pw = ::getpwuid(::getuid()))
        return QByteArray(pw->pw_dir);
    return "/";
}

} // namespace filesystem
