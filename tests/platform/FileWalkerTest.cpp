// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileWalker.h"
#include "platform/Processors.h"
#include "scan/AllocatedSize.h"
#include "scan/BatchingSink.h"

#include "state/ScanModel.h"
#include "support/ClosedFolders.h"
#include "support/DeepTree.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The path a folder's chain of names spells.
QByteArray pathOfNames(const WalkFolder& folder)
{
    QByteArrayList names;
    for (const WalkFolder* f = &folder; f; f = f->parent)
        names.prepend(f->name.toByteArray());
    QByteArray path = names.takeFirst();
    for (const QByteArray& name : names)
        path += (path.endsWith('/') ? "" : "/") + name;
    return path;
}

// Records what a sink hears (each file by the path its folders' chain of names spells),
// checking that folders nest: a folder's files arrive while it is the innermost open
// folder, and each folder is left once, after everything inside it.
class RecordingSink final : public WalkSink {
public:
    void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) override
    {
        Q_UNUSED(meta);
        const QByteArray path = pathOfNames(folder);
        if (!folder.sinkData) {
            folder.sinkData = reinterpret_cast<void*>(++m_entered);
            m_open.push_back(path);
        }
        if (m_open.empty() || m_open.back() != path)
            m_faults.append("file outside the innermost folder: " + path);
        events.append(path + '/' + name.toByteArray());
        ++files;
        if (stopAfter > 0 && files == stopAfter)
            stop.request_stop();
    }

    void leaveFolder(WalkFolder& folder) override
    {
        if (folder.sinkData) {
            if (m_open.empty() || m_open.back() != pathOfNames(folder))
                m_faults.append("left out of order: " + pathOfNames(folder));
            else
                m_open.pop_back();
        }
        folder.sinkData = nullptr;
    }

    void unreadableFolder(WalkFolder* parent, QByteArrayView name) override
    {
        const QByteArray path = parent ? pathOfNames(*parent) + '/' + name.toByteArray() : name.toByteArray();
        events.append("unreadable " + path);
    }

    QByteArrayList faults() const
    {
        QByteArrayList all = m_faults;
        for (const QByteArray& path : m_open)
            all.append("never left: " + path);
        return all;
    }

    QByteArrayList events;
    qint64 files = 0;
    qint64 stopAfter = 0;
    std::stop_source stop;

private:
    std::vector<QByteArray> m_open;
    QByteArrayList m_faults;
    quintptr m_entered = 0;
};

// The order the walk promises, from a plain one-thread listing: a folder's files in
// directory order, then each subfolder's, in directory order. Hidden names are skipped.
void expectedOrder(const QByteArray& folder, QByteArrayList& out)
{
    DIR* dir = ::opendir(folder.constData());
    QVERIFY(dir);
    QByteArrayList subfolders;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray path = folder + '/' + entry->d_name;
        struct stat st;
        QCOMPARE(::lstat(path.constData(), &st), 0);
        if (S_ISREG(st.st_mode))
            out.append(path);
        else if (S_ISDIR(st.st_mode))
            subfolders.append(path);
    }
    ::closedir(dir);
    for (const QByteArray& subfolder : subfolders)
        expectedOrder(subfolder, out);
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Three levels of folders, uneven, some empty, so that both listing threads get work and
// finish out of order.
QByteArray makeTree(const QTemporaryDir& dir)
{
    const QByteArray root = QFile::encodeName(dir.path());
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < (a * 7) % 13; ++b) {
            const QByteArray folder = root + "/a" + QByteArray::number(a) + "/b" + QByteArray::number(b);
            makeFolder(folder + "/empty");
            for (int c = 0; c < (a + b) % 5; ++c)
                writeFile(folder + "/c" + QByteArray::number(c) + "/f", 1);
            for (int f = 0; f < (b * 3) % 7; ++f)
                writeFile(folder + "/file" + QByteArray::number(f), 1);
        }
        writeFile(root + "/a" + QByteArray::number(a) + "/top", 1);
    }
    writeFile(root + "/root-file", 1);
    return root;
}

// Resident memory of this process in bytes, now ("VmRSS") or at its peak ("VmHWM").
qint64 residentBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

// Starts a new peak of resident memory; false where the kernel cannot.
bool resetPeakResident()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

} // namespace

class FileWalkerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // However many threads list, the sink hears one order: 1 lists alone, 2 and 5 race,
    // 16 has more threads than the tree has folders at a time.
    void sinkHearsFoldersInTreeOrderEveryTime_data()
    {
        QTest::addColumn<int>("threads");
        for (const int threads : {1, 2, 5, 16})
            QTest::addRow("%d threads", threads) << threads;
    }

    void sinkHearsFoldersInTreeOrderEveryTime()
    {
        QFETCH(int, threads);
        QTemporaryDir dir;
        const QByteArray root = makeTree(dir);
        QByteArrayList expected;
        expectedOrder(root, expected);
        QVERIFY(expected.size() > 300);
        const int descriptorsBefore = openDescriptors();
        WalkOptions options;
        options.listingThreads = threads;
        for (int run = 0; run < 20; ++run) {
            RecordingSink sink;
            const WalkStats stats = walkTree(root, options, {}, sink);
            QVERIFY(stats.rootOpened);
            QVERIFY(!stats.stopped);
            QCOMPARE(sink.faults(), QByteArrayList{});
            QCOMPARE(sink.events, expected);
        }
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    // A stop ends the walk at once; every folder entered is left, nothing leaks.
    void stopEndsTheWalkAndLeavesEveryFolder_data() { sinkHearsFoldersInTreeOrderEveryTime_data(); }

    void stopEndsTheWalkAndLeavesEveryFolder()
    {
        QFETCH(int, threads);
        QTemporaryDir dir;
        const QByteArray root = makeTree(dir);
        const int descriptorsBefore = openDescriptors();
        WalkOptions options;
        options.listingThreads = threads;
        for (const qint64 stopAfter : {1, 40, 200}) {
            RecordingSink sink;
            sink.stopAfter = stopAfter;
            const WalkStats stats = walkTree(root, options, sink.stop.get_token(), sink);
            QVERIFY(stats.stopped);
            QCOMPARE(sink.files, stopAfter);
            QCOMPARE(sink.faults(), QByteArrayList{});
        }
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    // A chain of folders far deeper than a path can name: the walk finishes without
    // recursing per level, and what it holds stays proportional to the depth (no path is
    // kept per folder: 100,000 levels of "d" would need 10 GB). A file sits in every
    // 10,000th level.
    void aVeryDeepChainIsWalkedInMemoryLinearInItsDepth()
    {
        constexpr int kLevels = 100'000;
        // In memory where there is a tmpfs: a disk makes 100,000 folders slow to build.
        const bool shm = QFileInfo(QStringLiteral("/dev/shm")).isWritable();
        QTemporaryDir dir(shm ? QStringLiteral("/dev/shm/FileWalkerTest-XXXXXX") : QString());
        QVERIFY(dir.isValid());
        const QByteArray root = QFile::encodeName(dir.path()) + "/chain";
        struct Cleanup {
            QByteArray path;
            ~Cleanup() { removeDeepTree(path); }
        } cleanup{root};
        {
            const int parent = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(parent >= 0);
            const bool made = ::mkdirat(parent, "chain", 0755) == 0;
            const int top = ::openat(parent, "chain", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(parent);
            QVERIFY(made && top >= 0);
            const int bottom = makeFolderChain(top, "d", kLevels, 10'000);
            ::close(top);
            QVERIFY(bottom >= 0);
            ::close(bottom);
        }

        const bool canMeasure = resetPeakResident() && residentBytes("VmHWM:") > 0;
        const qint64 before = residentBytes("VmRSS:");
        RecordingSink sink;
        const WalkStats stats = walkTree(root, WalkOptions{}, {}, sink);
        const qint64 peak = residentBytes("VmHWM:");
        QVERIFY(stats.rootOpened);
        QVERIFY(!stats.stopped);
        QCOMPARE(sink.faults(), QByteArrayList{});
        QCOMPARE(sink.files, kLevels / 10'000);
        QByteArray expectedLast = root;
        for (int level = 0; level < kLevels; ++level)
            expectedLast += "/d";
        QCOMPARE(sink.events.last(), expectedLast + "/f");
        if (canMeasure) {
            // About 380 bytes a level here; a path per folder would average 100,000 bytes a
            // level. AddressSanitizer keeps freed blocks in a quarantine of up to 256 MiB, which
            // the peak counts too: the listing's buffers, freed at each level, add ~2 KB there.
#if defined(__SANITIZE_ADDRESS__)
            constexpr qint64 kMostPerLevel = 4096;
#else
            constexpr qint64 kMostPerLevel = 2048;
#endif
            const qint64 perLevel = (peak - before) / kLevels;
            QVERIFY2(perLevel < kMostPerLevel, QByteArray::number(perLevel) + " bytes per level");
        } else {
            qWarning("peak resident memory cannot be reset here: only completion was checked");
        }

        // Folder sizes walk the same way.
        qint64 oneFile = 0;
        {
            int folder = ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            for (int level = 0; level < 10'000 && folder >= 0; ++level) {
                const int next = ::openat(folder, "d", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                ::close(folder);
                folder = next;
            }
            struct stat st;
            QVERIFY(folder >= 0 && ::fstatat(folder, "f", &st, AT_SYMLINK_NOFOLLOW) == 0);
            ::close(folder);
            oneFile = qint64(st.st_blocks) * 512;
        }
        QCOMPARE(::allocatedSize(root), 10 * oneFile);

        // A scan's records link each folder to its parent's node: the paths come out whole,
        // and the chain is freed without recursing per level once its items go.
        {
            FileList items;
            BatchingSink scanSink(HomePaths::from(root), [&](FileList batch) { items.append(batch); });
            QVERIFY(!walkTree(root, WalkOptions{}, {}, scanSink).stopped);
            scanSink.flush();
            QCOMPARE(items.size(), kLevels / 10'000);
            QCOMPARE(items.last().path(), expectedLast + "/f");
            QCOMPARE(items.first().folderPath().size(), root.size() + 10'000 * 2);
        }

        // A stop deep in the chain leaves every folder it entered, and nothing leaks.
        const int descriptorsBefore = openDescriptors();
        RecordingSink stopping;
        stopping.stopAfter = 5;
        const WalkStats stopped = walkTree(root, WalkOptions{}, stopping.stop.get_token(), stopping);
        QVERIFY(stopped.stopped);
        QCOMPARE(stopping.files, 5);
        QCOMPARE(stopping.faults(), QByteArrayList{});
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    // The default follows the processors the process may run on, within the cap.
    void listingThreadsFollowTheUsableProcessors()
    {
        QCOMPARE(listingThreadCount(3), 3);
        QCOMPARE(listingThreadCount(0), std::clamp(usableProcessorCount(), 1, kMaxListingThreads));
        cpu_set_t saved;
        QVERIFY(::sched_getaffinity(0, sizeof saved, &saved) == 0);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(::sched_getcpu(), &one);
        QVERIFY(::sched_setaffinity(0, sizeof one, &one) == 0);
        const int whenPinned = usableProcessorCount();
        QVERIFY(::sched_setaffinity(0, sizeof saved, &saved) == 0);
        QCOMPARE(whenPinned, 1);
    }

    // Folders the walk meant to enter and could not read are told, in tree order after what
    // could be read; folders left out on purpose are not.
    void unreadableFoldersAreToldInTreeOrder()
    {
        if (!ClosedFolders::readerWrapper())
            QSKIP("running as root without setpriv: no user to whom a folder is closed");
        QTemporaryDir dir;
        const QByteArray root = QFile::encodeName(dir.path());
        writeFile(root + "/a/closed/secret", 1);
        writeFile(root + "/a/file", 1);
        writeFile(root + "/b/listable/unseen", 1);
        writeFile(root + "/b/open/file", 1);
        writeFile(root + "/.hidden/secret", 1);
        writeFile(root + "/Tool.app/secret", 1);
        ClosedFolders closed(root);
        closed.close(root + "/a/closed");
        closed.close(root + "/b/listable", ClosedFolders::Closed::Unsearchable);
        closed.close(root + "/.hidden");
        closed.close(root + "/Tool.app");
        QByteArrayList events;
        {
            const ClosedFolders::Reader reader;
            RecordingSink sink;
            walkTree(root, WalkOptions{}, {}, sink);
            QCOMPARE(sink.faults(), QByteArrayList{});
            events = sink.events;
        }
        // Directory order decides the order of siblings; a folder's files come before its subfolders.
        const QByteArrayList expected{root + "/a/file", "unreadable " + root + "/a/closed",
                                      "unreadable " + root + "/b/listable", root + "/b/open/file"};
        QCOMPARE(QSet<QByteArray>(events.begin(), events.end()), QSet<QByteArray>(expected.begin(), expected.end()));
        QVERIFY(events.indexOf(expected[0]) < events.indexOf(expected[1]));
    }

    void aRootThatCannotBeOpened()
    {
        RecordingSink sink;
        const WalkStats stats = walkTree("/nonexistent/lumivane-walk", WalkOptions{}, {}, sink);
        QVERIFY(!stats.rootOpened);
        QVERIFY(sink.events.isEmpty());
    }
};

QTEST_GUILESS_MAIN(FileWalkerTest)
#include "FileWalkerTest.moc"
