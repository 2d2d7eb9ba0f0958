// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileWalker.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Processors.h"
#include "platform/RemoteMounts.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <mutex>
#include <span>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

struct LinuxDirent64 {
    ino64_t d_ino;
    off64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

constexpr std::array kBundleExtensions = {"app",   "bundle",    "framework", "plugin",      "kext",
                                          "appex", "xpc",       "prefpane",  "qlgenerator", "mdimporter",
                                          "saver", "component", "wdgt"};

// File systems that describe the kernel, not stored data.
constexpr std::array<unsigned long, 18> kPseudoMagics = {
    0x9fa0,     /* proc */ 0x62656572,        /* sysfs */ 0x1cd1,        /* devpts */ 0x27e0eb, /* cgroup */
    0x63677270, /* cgroup2 */ 0x64626720,     /* debugfs */ 0x74726163,                         /* tracefs */
    0x73636673, /* securityfs */ 0xcafe4a11,  /* bpf */ 0x6165676C,                             /* pstore */
    0x62656570, /* configfs */ 0x65735543,    /* fusectl */ 0x19800202,                         /* mqueue */
    0x42494e4d, /* binfmt_misc */ 0xde5e81e4, /* efivarfs */ 0xf97cff8c,                        /* selinuxfs */
    0x6e736673, /* nsfs */ 0x958458f6 /* hugetlbfs */};

constexpr std::array kPseudoTypes = {"proc",     "sysfs",     "devtmpfs", "devpts",     "cgroup",
                                     "cgroup2",  "debugfs",   "tracefs",  "securityfs", "bpf",
                                     "pstore",   "configfs",  "fusectl",  "mqueue",     "binfmt_misc",
                                     "efivarfs", "selinuxfs", "nsfs",     "hugetlbfs",  "rpc_pipefs"};

// Devices of mounted file systems the walk does not enter, read once from the mount table:
// pseudo file systems, and network and user-space ones with `localStorageOnly`.
std::unordered_set<dev_t> devicesNotEntered(bool localStorageOnly)
{
    std::unordered_set<dev_t> devices;
    for (const filesystem::Mount& mount : filesystem::mountTable()) {
        bool skipped = localStorageOnly && isRemoteOrUserSpaceType(mount.type);
        for (const char* type : kPseudoTypes)
            skipped = skipped || mount.type == type;
        if (skipped)
            devices.insert(mount.device);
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

// A listed file, packed: the chunks listed ahead of the hand-on wait in memory, so their
// size is the walk's peak beside the records. The device is the folder's.
struct ListedFile {
    qint64 size = 0;
    qint64 modifiedMs = 0;
    quint64 blocks = 0; // st_blocks, of 512 bytes
    quint64 inode = 0;
    quint32 nameOffset = 0; // in the chunk's names
    quint16 nameLength = 0; // a name is at most NAME_MAX bytes
    quint16 links = 1;      // st_nlink, at most 65535

    FileMeta meta(dev_t device) const
    {
        FileMeta meta;
        meta.size = size;
        meta.allocated = qint64(blocks) * 512;
        meta.modifiedMs = modifiedMs;
        meta.device = quint64(device);
        meta.inode = inode;
        meta.links = links;
        meta.hasModified = true;
        return meta;
    }
};
static_assert(sizeof(ListedFile) == 40);
static_assert(std::is_trivially_copyable_v<ListedFile>);

// The files of one listing call (one getdents64 buffer). Each listing thread fills one of
// its own again and again, so that a folder listed in its turn costs no allocation.
struct ListedChunk {
    std::vector<ListedFile> files;
    std::vector<char> names; // packed, each after the one before

    void clear()
    {
        files.clear();
        names.clear();
    }
};

// A listed chunk kept until its folder's turn comes, in one allocation: this header, the
// files, then their names.
struct QueuedChunk {
    QueuedChunk* next = nullptr;
    quint32 fileCount = 0;
    quint32 nameBytes = 0;

    static QueuedChunk* copyOf(const ListedChunk& chunk)
    {
        const size_t fileBytes = chunk.files.size() * sizeof(ListedFile);
        void* memory = ::operator new(sizeof(QueuedChunk) + fileBytes + chunk.names.size());
        auto* queued = new (memory) QueuedChunk;
        queued->fileCount = quint32(chunk.files.size());
        queued->nameBytes = quint32(chunk.names.size());
        std::memcpy(reinterpret_cast<char*>(queued + 1), chunk.files.data(), fileBytes);
        std::memcpy(reinterpret_cast<char*>(queued + 1) + fileBytes, chunk.names.data(), chunk.names.size());
        return queued;
    }
    static void free(QueuedChunk* chunk)
    {
        chunk->~QueuedChunk();
        ::operator delete(chunk);
    }
    const ListedFile* files() const { return reinterpret_cast<const ListedFile*>(this + 1); }
    size_t bytes() const { return sizeof(QueuedChunk) + fileCount * sizeof(ListedFile) + nameBytes; }
    const char* names() const { return reinterpret_cast<const char*>(files() + fileCount); }
};
static_assert(sizeof(QueuedChunk) % alignof(ListedFile) == 0);

// What the sink is handed: a chunk's files, wherever they are kept.
struct ChunkView {
    std::span<const ListedFile> files;
    const char* names = nullptr;

    ChunkView(const ListedChunk& chunk) : files(chunk.files), names(chunk.names.data()) {}
    ChunkView(const QueuedChunk& chunk) : files(chunk.files(), chunk.fileCount), names(chunk.names()) {}
};

// One folder of the tree: found when its parent is listed, listed by whichever thread
// claims it, and handed to the sink in tree order by the calling thread. It holds its name
// alone, in the same allocation: a full path per folder would grow with the square of the
// depth while ancestors wait for their subfolders.
struct FolderTask {
    enum class State { Unclaimed, Claimed, Listed };

    FolderTask() = default; // the root, named by the walk
    FolderTask(const FolderTask&) = delete;
    FolderTask& operator=(const FolderTask&) = delete;
    ~FolderTask()
    {
        while (firstChunk)
            QueuedChunk::free(std::exchange(firstChunk, firstChunk->next));
        if (descriptor >= 0) // a stopped walk left subfolders unopened
            ::close(descriptor);
    }

    // A subfolder's task, its name stored after it with a terminating zero.
    static FolderTask* named(QByteArrayView name)
    {
        void* memory = ::operator new(sizeof(FolderTask) + size_t(name.size()) + 1);
        auto* task = new (memory) FolderTask;
        char* stored = reinterpret_cast<char*>(task + 1);
        std::memcpy(stored, name.data(), size_t(name.size()));
        stored[name.size()] = 0;
        task->nameLength = quint32(name.size());
        return task;
    }
    static void free(FolderTask* task)
    {
        task->~FolderTask();
        ::operator delete(task);
    }
    // In the parent folder; empty for the root.
    QByteArrayView name() const { return {reinterpret_cast<const char*>(this + 1), qsizetype(nameLength)}; }

    quint32 nameLength = 0;
    FolderTask* parent = nullptr; // until this folder is opened
    dev_t parentDevice = 0;
    int rootDescriptor = -1; // the root is opened by the caller

    // The folder's own descriptor, open until every subfolder has been opened relative to it:
    // the thread that opens the last one closes it.
    int descriptor = -1;
    std::atomic<size_t> unopenedChildren{0};

    // Guarded by the walk's mutex.
    State state = State::Unclaimed;
    FolderTask* pendingBefore = nullptr; // neighbours among the pending folders while not listed
    FolderTask* pendingAfter = nullptr;
    QueuedChunk* firstChunk = nullptr; // listed, not yet handed on
    QueuedChunk* lastChunk = nullptr;

    // Written by the thread that lists the folder, read once it is listed. The subfolders
    // are linked in directory order; each is freed and unlinked once handed on.
    bool entered = false;    // opened: the sink hears of it
    bool unreadable = false; // could not be opened or listed whole: the sink hears of that
    dev_t device = 0;        // the folder's, and its files'
    FolderTask* firstChild = nullptr;
    FolderTask* lastChild = nullptr;
    FolderTask* nextSibling = nullptr;
    size_t childCount = 0;

    void adopt(FolderTask* child)
    {
        (lastChild ? lastChild->nextSibling : firstChild) = child;
        lastChild = child;
        ++childCount;
    }
    void freeFirstChild() { FolderTask::free(std::exchange(firstChild, firstChild->nextSibling)); }

    // Under the walk's mutex.
    void queue(QueuedChunk* chunk)
    {
        (lastChunk ? lastChunk->next : firstChunk) = chunk;
        lastChunk = chunk;
    }
    QueuedChunk* takeQueued()
    {
        QueuedChunk* chunk = firstChunk;
        firstChunk = chunk->next;
        if (!firstChunk)
            lastChunk = nullptr;
        return chunk;
    }

    // A subfolder has been opened, or found not to be entered.
    void childOpened()
    {
        if (unopenedChildren.fetch_sub(1, std::memory_order_acq_rel) == 1)
            ::close(std::exchange(descriptor, -1));
    }
};

// Folders found and not yet listed, in tree order, linked through the tasks themselves.
class PendingFolders {
public:
    FolderTask* first() const { return m_first; }
    void append(FolderTask* task) { insertBefore(nullptr, task); }
    // Before `place`, or last when `place` is null.
    void insertBefore(FolderTask* place, FolderTask* task)
    {
        FolderTask* before = place ? place->pendingBefore : m_last;
        task->pendingBefore = before;
        task->pendingAfter = place;
        (before ? before->pendingAfter : m_first) = task;
        (place ? place->pendingBefore : m_last) = task;
    }
    void erase(FolderTask* task)
    {
        (task->pendingBefore ? task->pendingBefore->pendingAfter : m_first) = task->pendingAfter;
        (task->pendingAfter ? task->pendingAfter->pendingBefore : m_last) = task->pendingBefore;
        task->pendingBefore = task->pendingAfter = nullptr;
    }

private:
    FolderTask* m_first = nullptr;
    FolderTask* m_last = nullptr;
};

// A listing thread's own buffers, reused for every folder it lists.
struct ListingSpace {
    static constexpr size_t kBufferBytes = 32 * 1024;
    const std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kBufferBytes);
    ListedChunk chunk;
};

// The walk runs on several threads: folders are listed (getdents64 and one fstatat per
// file, where the time goes) by the calling thread and its helpers, each taking the first
// folder in tree order that nobody has taken, while the calling thread hands the results to
// the sink strictly in tree order, a listing buffer at a time, as soon as they are listed.
// Listing a folder's entries before entering any subfolder keeps that order independent of
// which thread listed what.
class Walker {
public:
    Walker(const WalkOptions& options, std::stop_token stop, WalkSink& sink)
        : m_options(options), m_stop(std::move(stop)), m_sink(sink)
    {
    }

    WalkStats run(QByteArrayView root)
    {
        raiseOpenFileLimit();
        m_rootPath = root.toByteArray();
        const int fd = ::open(m_rootPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return {};
        WalkStats stats;
        stats.rootOpened = true;
        m_devicesNotEntered = devicesNotEntered(m_options.localStorageOnly);
        m_rootIsSlash = m_rootPath == "/";

        FolderTask rootTask;
        rootTask.rootDescriptor = fd;
        m_pending.append(&rootTask);
        m_unclaimed = 1;
        std::vector<std::jthread> helpers;
        const int helperCount = listingThreadCount(m_options.listingThreads) - 1;
        for (int i = 0; i < helperCount; ++i)
            helpers.emplace_back([this, nice = currentNiceness()] { helpListing(nice); });
        const bool completed = handOn(rootTask);
        {
            const auto lock = lockBriefly();
            m_finished = true;
            m_workFound.notify_all();
        }
        helpers.clear(); // joins
        freeChildren(rootTask);
        stats.stopped = !completed || m_sawStop.load();
        return stats;
    }

private:
    static int currentNiceness()
    {
        errno = 0;
        const int nice = ::getpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)));
        return errno == 0 ? nice : 0;
    }

    // A folder on another device than its parent: a mount the walk may not enter.
    bool isNotEntered(int fd, dev_t device) const
    {
        if (m_devicesNotEntered.count(device))
            return true;
        struct statfs fs;
        if (::fstatfs(fd, &fs) != 0)
            return false;
        const auto type = (unsigned long)fs.f_type;
        for (unsigned long magic : kPseudoMagics) {
            if (type == magic)
                return true;
        }
        return m_options.localStorageOnly && isNetworkMagic(type);
    }

    static bool isKernelFolderName(QByteArrayView name) { return name == "proc" || name == "sys" || name == "dev"; }

    // A subfolder's entry carries its inode (a mount point's carries the covered folder's,
    // and is never skipped by it): no status call is needed to recognize a skipped folder.
    bool isSkippedFolder(dev_t device, ino64_t inode) const
    {
        const auto& skipped = m_options.skippedFolders;
        return !skipped.empty() && std::find(skipped.begin(), skipped.end(),
                                             FolderIdentity{quint64(device), quint64(inode)}) != skipped.end();
    }

    // Frees what a stopped walk left, without recursing once per level.
    static void freeChildren(FolderTask& root)
    {
        std::vector<FolderTask*> left;
        const auto takeChildren = [&left](FolderTask& task) {
            for (FolderTask* child = std::exchange(task.firstChild, nullptr); child; child = child->nextSibling)
                left.push_back(child);
        };
        takeChildren(root);
        while (!left.empty()) {
            FolderTask* task = left.back();
            left.pop_back();
            takeChildren(*task);
            FolderTask::free(task);
        }
    }

    // ---- Listing, on either thread -----------------------------------------------------

    // A subfolder opened without leaving its parent's mount: the parent's device is its own.
    // -1 (errno EXDEV) where it is another mount, or where the kernel refuses such an open.
    int openOnSameMount(const FolderTask& task)
    {
        if (m_noSameMountOpen.load(std::memory_order_relaxed)) {
            errno = EXDEV;
            return -1;
        }
        struct open_how how {};
        how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        how.resolve = RESOLVE_NO_XDEV;
        const int fd = int(::syscall(SYS_openat2, task.parent->descriptor, task.name().data(), &how, sizeof how));
        if (fd < 0 && (errno == ENOSYS || errno == EPERM || errno == EINVAL || errno == E2BIG)) {
            // An older kernel, or a sandbox that filters the call: every folder takes the
            // open and status of the other mount's path from now on.
            m_noSameMountOpen.store(true, std::memory_order_relaxed);
            errno = EXDEV;
        }
        return fd;
    }

    // A folder that could not be opened is unreadable, unless it is gone or no longer a
    // folder (removed or replaced while the walk ran).
    static void noteOpenFailure(FolderTask& task)
    {
        task.unreadable = errno != ENOENT && errno != ENOTDIR && errno != ELOOP;
    }

    // The folder's descriptor and device, or -1 where it is not entered.
    int openFolder(FolderTask& task, dev_t& device)
    {
        if (task.rootDescriptor >= 0) {
            struct stat st;
            if (::fstat(task.rootDescriptor, &st) != 0) {
                ::close(task.rootDescriptor);
                return -1;
            }
            device = st.st_dev;
            return task.rootDescriptor;
        }
        // Most folders sit on their parent's mount: one open tells so without a status call.
        int fd = openOnSameMount(task);
        if (fd >= 0) {
            device = task.parentDevice;
            return fd;
        }
        if (errno != EXDEV) {
            noteOpenFailure(task);
            return -1;
        }
        fd = ::openat(task.parent->descriptor, task.name().data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            noteOpenFailure(task);
            return -1;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0 || (st.st_dev != task.parentDevice && isNotEntered(fd, st.st_dev))) {
            ::close(fd);
            return -1;
        }
        device = st.st_dev;
        return fd;
    }

    // Lists the folder a getdents64 buffer at a time, giving each buffer's files to `take`
    // (false stops the listing), and leaves the folder open for its subfolders.
    template <typename Take>
    void list(FolderTask& task, ListingSpace& space, Take take)
    {
        dev_t device = 0;
        const int fd = openFolder(task, device);
        if (task.parent)
            std::exchange(task.parent, nullptr)->childOpened();
        if (fd < 0)
            return;
        task.descriptor = fd;
        task.device = device;
        task.entered = true;
        for (;;) {
            const long n = ::syscall(SYS_getdents64, fd, space.buffer.get(), ListingSpace::kBufferBytes);
            if (n <= 0) {
                task.unreadable = task.unreadable || n < 0;
                break;
            }
            space.chunk.clear();
            const bool completed = listEntries(task, device, space.buffer.get(), size_t(n), space.chunk);
            if (!space.chunk.files.empty() && !take(space.chunk))
                break;
            if (!completed)
                break;
        }
        task.unopenedChildren.store(task.childCount, std::memory_order_relaxed);
        if (task.childCount == 0)
            ::close(std::exchange(task.descriptor, -1));
    }

    // A folder listed but whose entries may not be looked at (readable, not searchable) is
    // unreadable too; an entry gone since the listing is not.
    static void noteStatFailure(FolderTask& task) { task.unreadable = task.unreadable || errno != ENOENT; }

    // False when the walk was stopped.
    bool listEntries(FolderTask& task, dev_t device, const char* buffer, size_t size, ListedChunk& chunk)
    {
        for (size_t offset = 0; offset < size;) {
            if (m_stop.stop_requested()) {
                m_sawStop = true;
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
                if (::fstatat(task.descriptor, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    noteStatFailure(task);
                    continue;
                }
                haveStat = true;
                type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_LNK;
            }
            if (type == DT_REG) {
                if (!haveStat && ::fstatat(task.descriptor, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    noteStatFailure(task);
                    continue;
                }
                if (!S_ISREG(st.st_mode))
                    continue;
                ListedFile file;
                file.nameOffset = quint32(chunk.names.size());
                file.nameLength = quint16(nameView.size());
                file.size = st.st_size;
                file.blocks = quint64(st.st_blocks);
                file.modifiedMs = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
                file.inode = quint64(st.st_ino);
                file.links = quint16(std::min<nlink_t>(st.st_nlink, 0xFFFF));
                chunk.names.insert(chunk.names.end(), nameView.begin(), nameView.end());
                chunk.files.push_back(file);
            } else if (type == DT_DIR) {
                if (m_options.skipBundles && isBundleName(nameView))
                    continue;
                if (m_rootIsSlash && task.rootDescriptor >= 0 && isKernelFolderName(nameView))
                    continue;
                if (isSkippedFolder(device, entry->d_ino))
                    continue;
                FolderTask* child = FolderTask::named(nameView);
                child->parent = &task;
                child->parentDevice = device;
                task.adopt(child);
            }
        }
        return true;
    }

    // Lists a folder that is not next in tree order: its chunks wait in the task.
    void listAhead(FolderTask& task, ListingSpace& space)
    {
        list(task, space, [this, &task](const ListedChunk& chunk) {
            QueuedChunk* queued = QueuedChunk::copyOf(chunk);
            const auto lock = lockBriefly();
            m_queuedBytes += queued->bytes();
            task.queue(queued);
            wakeHander();
            return true;
        });
        const auto lock = lockBriefly();
        markListed(task);
    }

    // Under the mutex: the task's subfolders take its place among the pending folders.
    void markListed(FolderTask& task)
    {
        qsizetype found = 0;
        for (FolderTask* child = task.firstChild; child; child = child->nextSibling) {
            m_pending.insertBefore(&task, child);
            ++found;
        }
        m_unclaimed += found;
        m_pending.erase(&task);
        task.state = FolderTask::State::Listed;
        wakeHander();
        // One helper per new folder, so that a folder of one subfolder wakes no crowd.
        for (qsizetype i = 0; i < found && i < m_idleHelpers; ++i)
            m_workFound.notify_one();
    }

    // Under the mutex: the calling thread waits only for its own folder's progress.
    void wakeHander()
    {
        m_progressMade.fetch_add(1, std::memory_order_release);
        if (m_handerWaits)
            m_progress.notify_one();
    }

    // The walk's lock is held for a few instructions at a time; a thread that finds it taken
    // waits on the processor before it asks the kernel to put it to sleep, since being put to
    // sleep and woken costs far more than the wait (most of the walk's CPU at eight threads
    // went to futex wake-ups without this).
    std::unique_lock<std::mutex> lockBriefly()
    {
        for (int i = 0; i < kSpinsForTheLock; ++i) {
            if (m_mutex.try_lock())
                return std::unique_lock(m_mutex, std::adopt_lock);
            cpuRelax();
        }
        return std::unique_lock(m_mutex);
    }

    static void cpuRelax()
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }

    // Under the mutex: the first pending folder in tree order that nobody lists yet.
    FolderTask* claimFirst()
    {
        for (FolderTask* task = m_pending.first(); task; task = task->pendingAfter) {
            if (task->state == FolderTask::State::Unclaimed) {
                task->state = FolderTask::State::Claimed;
                --m_unclaimed;
                return task;
            }
        }
        return nullptr;
    }

    void helpListing(int nice)
    {
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), nice);
        ListingSpace space;
        for (;;) {
            FolderTask* task = nullptr;
            {
                auto lock = lockBriefly();
                ++m_idleHelpers;
                m_workFound.wait(lock,
                                 [this] { return m_finished || (m_unclaimed > 0 && m_queuedBytes < kMaxQueuedBytes); });
                --m_idleHelpers;
                if (m_finished)
                    return;
                task = claimFirst();
            }
            listAhead(*task, space);
        }
    }

    // ---- Handing on, on the calling thread ---------------------------------------------

    // False when the walk was stopped.
    bool handOnChunk(ChunkView chunk, WalkFolder& folder, dev_t device)
    {
        for (const ListedFile& file : chunk.files) {
            if (m_stop.stop_requested())
                return false;
            m_sink.file(folder, QByteArrayView(chunk.names + file.nameOffset, file.nameLength), file.meta(device));
        }
        return true;
    }

    // Hands on the files of the folder next in tree order as they are listed: by this
    // thread when nobody has taken the folder yet, else by the helper while this thread
    // lists folders further on. False when the walk was stopped; `handedOn` tells whether
    // the sink heard of the folder.
    bool handOnFiles(FolderTask& task, WalkFolder& folder, bool& handedOn)
    {
        bool spun = false;
        for (;;) {
            std::unique_ptr<QueuedChunk, void (*)(QueuedChunk*)> chunk(nullptr, &QueuedChunk::free);
            FolderTask* claimed = nullptr;
            {
                auto lock = lockBriefly();
                if (task.firstChunk) {
                    chunk.reset(task.takeQueued());
                    const bool wasFull = m_queuedBytes >= kMaxQueuedBytes;
                    m_queuedBytes -= chunk->bytes();
                    if (wasFull && m_queuedBytes < kMaxQueuedBytes && m_idleHelpers > 0)
                        m_workFound.notify_all();
                } else if (task.state == FolderTask::State::Listed) {
                    return true;
                } else if (m_unclaimed > 0) {
                    claimed = claimFirst(); // `task` itself when nobody has taken it
                } else if (!spun) {
                    // A helper lists this folder now, mostly for a few microseconds: waiting
                    // on the processor is cheaper than being put to sleep and woken.
                    const quint64 seen = m_progressMade.load(std::memory_order_relaxed);
                    lock.unlock();
                    spun = true;
                    for (int i = 0; i < kSpinsBeforeSleeping; ++i) {
                        if (m_progressMade.load(std::memory_order_acquire) != seen)
                            break;
                        cpuRelax();
                    }
                    continue;
                } else {
                    m_handerWaits = true;
                    m_progress.wait(lock, [&] {
                        return task.firstChunk || task.state == FolderTask::State::Listed || m_unclaimed > 0;
                    });
                    m_handerWaits = false;
                }
                spun = false;
            }
            if (chunk) {
                handedOn = true;
                if (!handOnChunk(*chunk, folder, task.device))
                    return false;
            }
            if (claimed == &task) {
                bool completed = true;
                list(task, m_ownSpace, [&](const ListedChunk& listed) {
                    handedOn = true;
                    completed = handOnChunk(listed, folder, task.device);
                    return completed;
                });
                const auto lock = lockBriefly();
                markListed(task);
                if (!completed)
                    return false;
            } else if (claimed) {
                listAhead(*claimed, m_ownSpace);
            }
        }
    }

    // A folder whose files have been handed on, while its subfolders are.
    struct OpenFolder {
        FolderTask* task = nullptr;
        WalkFolder folder;
    };

    // Hands on the files of `task`; an entered folder then stays open on `open` for its
    // subfolders. False when the walk was stopped.
    bool enter(FolderTask& task, std::deque<OpenFolder>& open)
    {
        WalkFolder folder;
        folder.parent = open.empty() ? nullptr : &open.back().folder;
        folder.name = open.empty() ? QByteArrayView(m_rootPath) : task.name();
        open.push_back(OpenFolder{&task, folder});
        bool handedOn = false;
        if (!handOnFiles(task, open.back().folder, handedOn)) {
            if (handedOn)
                m_sink.leaveFolder(open.back().folder);
            open.pop_back();
            return false;
        }
        // Read only now: the folder is listed.
        if (task.unreadable)
            m_sink.unreadableFolder(open.back().folder.parent, open.back().folder.name);
        if (!task.entered)
            open.pop_back();
        return true;
    }

    // Hands on a folder's files, then each subfolder's in turn, keeping the open folders on
    // a stack of its own (a tree can be deeper than any thread's stack; a deque, so that a
    // folder's parent stays where its WalkFolder points). A subfolder is freed once handed
    // on. False when the walk was stopped; nothing more is freed then, as the helper may
    // still list below.
    bool handOn(FolderTask& root)
    {
        std::deque<OpenFolder> open;
        bool completed = enter(root, open);
        while (completed && !open.empty()) {
            OpenFolder& current = open.back();
            FolderTask& task = *current.task;
            if (!task.firstChild) {
                m_sink.leaveFolder(current.folder);
                open.pop_back();
                if (!open.empty())
                    open.back().task->freeFirstChild();
                continue;
            }
            if (m_stop.stop_requested()) {
                completed = false;
                break;
            }
            const size_t depth = open.size();
            completed = enter(*task.firstChild, open); // `current` may move
            if (completed && open.size() == depth)     // not entered
                task.freeFirstChild();
        }
        for (auto folder = open.rbegin(); folder != open.rend(); ++folder)
            m_sink.leaveFolder(folder->folder);
        return completed;
    }

    WalkOptions m_options;
    std::stop_token m_stop;
    WalkSink& m_sink;
    std::unordered_set<dev_t> m_devicesNotEntered; // read-only once the walk runs
    ListingSpace m_ownSpace;                       // the calling thread's
    bool m_rootIsSlash = false;                    // read-only once the walk runs
    QByteArray m_rootPath;                         // the root's WalkFolder names it

    std::atomic<bool> m_sawStop{false};
    std::atomic<bool> m_noSameMountOpen{false}; // the kernel refused a same-mount open

    std::mutex m_mutex;
    std::condition_variable m_progress;  // the calling thread's folder was listed further
    std::condition_variable m_workFound; // a folder waits to be listed, or the walk ended
    PendingFolders m_pending;
    qsizetype m_unclaimed = 0;
    qsizetype m_idleHelpers = 0;
    // What the helpers listed ahead and the hand-on has not reached: beyond the budget they
    // wait instead of claiming another folder, so a walk that lists faster than its sink takes
    // the files holds about a megabyte ahead, not the tree. On 15 cores the peak of a scan of
    // 500,000 files fell from 138 to 99 bytes per file with it (bench/README.md).
    size_t m_queuedBytes = 0;
    static constexpr size_t kMaxQueuedBytes = size_t(1) << 20;
    bool m_handerWaits = false;
    std::atomic<quint64> m_progressMade{0};           // counts wakeHander() calls
    static constexpr int kSpinsBeforeSleeping = 2000; // about 20-80 microseconds
    static constexpr int kSpinsForTheLock = 200;
    bool m_finished = false;
};

} // namespace

int listingThreadCount(int requested)
{
    if (requested > 0)
        return requested;
    return std::clamp(usableProcessorCount(), 1, kMaxListingThreads);
}

WalkOptions WalkOptions::forScan(QByteArrayView root, bool includeHidden)
{
    WalkOptions options;
    options.skipHidden = !includeHidden;
    options.localStorageOnly = root == "/";
    return options;
}

bool isBundleName(QByteArrayView name)
{
    const QByteArrayView ext = paths::extension(name);
    if (ext.isEmpty())
        return false;
    return std::any_of(kBundleExtensions.begin(), kBundleExtensions.end(),
                       [ext](const char* bundle) { return paths::equalsIgnoringAsciiCase(ext, bundle); });
}

WalkStats walkTree(QByteArrayView root, const WalkOptions& options, std::stop_token stop, WalkSink& sink)
{
    Walker walker(options, std::move(stop), sink);
    return walker.run(root);
}
