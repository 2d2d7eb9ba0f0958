#include "platform/FileWalker.h"

#include "platform/Paths.h"

#include <QFile>

#include <array>
#include <cstring>
#include <memory>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace {

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

constexpr std::array kBundleExtensions = {"app",   "bundle",    "framework", "plugin",    "kext",
                                          "appex", "xpc",       "prefpane",  "qlgenerator", "mdimporter",
                                          "saver", "component", "wdgt"};

// File systems that describe the kernel, not stored data.
constexpr std::array<unsigned long, 18> kPseudoMagics = {
    0x9fa0,     /* proc */ 0x62656572, /* sysfs */ 0x1cd1,    /* devpts */ 0x27e0eb, /* cgroup */
    0x63677270, /* cgroup2 */ 0x64626720, /* debugfs */ 0x74726163, /* tracefs */
    0x73636673, /* securityfs */ 0xcafe4a11, /* bpf */ 0x6165676C, /* pstore */
    0x62656570, /* configfs */ 0x65735543, /* fusectl */ 0x19800202, /* mqueue */
    0x42494e4d, /* binfmt_misc */ 0xde5e81e4, /* efivarfs */ 0xf97cff8c, /* selinuxfs */
    0x6e736673, /* nsfs */ 0x958458f6 /* hugetlbfs */};

constexpr std::array kPseudoTypes = {"proc",  "sysfs",    "devtmpfs", "devpts",  "cgroup",     "cgroup2",
                                     "debugfs", "tracefs", "securityfs", "bpf",   "pstore",     "configfs",
                                     "fusectl", "mqueue",  "binfmt_misc", "efivarfs", "selinuxfs", "nsfs",
                                     "hugetlbfs", "rpc_pipefs"};

// Devices of mounted pseudo file systems, read once from the mount table.
std::unordered_set<dev_t> pseudoDevices()
{
    std::unordered_set<dev_t> devices;
    QFile mountinfo("/proc/self/mountinfo");
    if (!mountinfo.open(QIODevice::ReadOnly))
        return devices;
    const QByteArrayList lines = mountinfo.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // "id parent major:minor root mountpoint options ... - fstype source superoptions"
        const QByteArrayList fields = line.split(' ');
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 3 || dash < 0 || dash + 1 >= fields.size())
            continue;
        const QByteArray& type = fields[dash + 1];
        bool pseudo = false;
        for (const char* t : kPseudoTypes)
            pseudo = pseudo || type == t;
        if (!pseudo)
            continue;
        const QByteArrayList majorMinor = fields[2].split(':');
        if (majorMinor.size() == 2)
            devices.insert(makedev(majorMinor[0].toUInt(), majorMinor[1].toUInt()));
    }
    return devices;
}

void raiseOpenFileLimit()
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

class Walker {
public:
    Walker(const WalkOptions& options, std::stop_token stop, WalkSink& sink)
        : m_options(options), m_stop(std::move(stop)), m_sink(sink)
    {
    }

    WalkStats run(QByteArrayView root)
    {
        raiseOpenFileLimit();
        const QByteArray rootPath = root.toByteArray();
        const int fd = ::open(rootPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return m_stats;
        m_stats.rootOpened = true;
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return m_stats;
        }
        WalkFolder folder{rootPath, nullptr};
        walkFolder(fd, folder, st.st_dev, 0);
        return m_stats;
    }

private:
    // One fixed buffer per depth: entries are handled as each chunk arrives, and the
    // descriptor's offset carries the listing on after a subfolder was walked.
    static constexpr size_t kChunk = 32 * 1024;

    char* bufferFor(int depth)
    {
        while (m_buffers.size() <= size_t(depth))
            m_buffers.push_back(std::make_unique<char[]>(kChunk));
        return m_buffers[size_t(depth)].get();
    }

    bool isPseudo(int fd, dev_t device)
    {
        if (!m_pseudoLoaded) {
            m_pseudoDevices = pseudoDevices();
            m_pseudoLoaded = true;
        }
        if (m_pseudoDevices.count(device))
            return true;
        struct statfs fs;
        if (::fstatfs(fd, &fs) != 0)
            return false;
        for (unsigned long magic : kPseudoMagics) {
            if ((unsigned long)fs.f_type == magic)
                return true;
        }
        return false;
    }

    static bool isKernelFolder(const QByteArray& path)
    {
        return path == "/proc" || path == "/sys" || path == "/dev";
    }

    void walkFolder(int fd, WalkFolder& folder, dev_t device, int depth)
    {
        char* buffer = bufferFor(depth);
        for (;;) {
            const long n = ::syscall(SYS_getdents64, fd, buffer, kChunk);
            if (n < 0)
                ++m_stats.unreadableFolders;
            if (n <= 0)
                break;
            if (!handleEntries(fd, folder, device, depth, buffer, size_t(n)))
                break;
        }
        m_sink.leaveFolder(folder);
        ::close(fd);
    }

    // False when the walk was stopped.
    bool handleEntries(int fd, WalkFolder& folder, dev_t device, int depth, const char* buffer, size_t size)
    {
        for (size_t offset = 0; offset < size;) {
            if (m_stop.stop_requested()) {
                m_stats.stopped = true;
                return false;
            }
            const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + offset);
            offset += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            if (m_options.skipHidden && name[0] == '.')
                continue;
            const QByteArrayView nameView(name, qsizetype(std::strlen(name)));
            unsigned char type = entry->d_type;
            struct stat st;
            bool haveStat = false;
            if (type == DT_UNKNOWN) {
                if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                haveStat = true;
                type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
            }
            if (type == DT_REG) {
                if (!haveStat && ::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                if (!S_ISREG(st.st_mode))
                    continue;
                FileMeta meta;
                meta.size = st.st_size;
                meta.allocated = qint64(st.st_blocks) * 512;
                meta.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
                meta.hasModified = true;
                m_sink.file(folder, nameView, meta);
            } else if (type == DT_DIR) {
                if (m_options.skipBundles && isBundleName(nameView))
                    continue;
                enterSubfolder(fd, folder, nameView, device, depth);
            }
        }
        return true;
    }

    void enterSubfolder(int parentFd, const WalkFolder& parent, QByteArrayView name, dev_t parentDevice,
                        int depth)
    {
        WalkFolder child{paths::append(parent.path, name), nullptr};
        if (isKernelFolder(child.path))
            return;
        const int fd = ::openat(parentFd, name.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            ++m_stats.unreadableFolders;
            return;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            ++m_stats.unreadableFolders;
            ::close(fd);
            return;
        }
        if (st.st_dev != parentDevice && isPseudo(fd, st.st_dev)) {
            ::close(fd);
            return;
        }
        walkFolder(fd, child, st.st_dev, depth + 1);
    }

    WalkOptions m_options;
    std::stop_token m_stop;
    WalkSink& m_sink;
    WalkStats m_stats;
    std::vector<std::unique_ptr<char[]>> m_buffers;
    std::unordered_set<dev_t> m_pseudoDevices;
    bool m_pseudoLoaded = false;
};

} // namespace

bool isBundleName(QByteArrayView name)
{
    const QByteArrayView ext = paths::extension(name);
    if (ext.isEmpty())
        return false;
    const QByteArray lower = paths::asciiLower(ext);
    for (const char* bundle : kBundleExtensions) {
        if (lower == bundle)
            return true;
    }
    return false;
}

WalkStats walkTree(QByteArrayView root, const WalkOptions& options, std::stop_token stop, WalkSink& sink)
{
    Walker walker(options, std::move(stop), sink);
    return walker.run(root);
}
