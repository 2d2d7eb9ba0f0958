// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/DuplicateFinder.h"
#include "duplicates/DuplicateSearch.h"
#include "duplicates/KeeperOrder.h"
#include "duplicates/TailSample.h"
#include "platform/BlockDevices.h"
#include "platform/ReadableFile.h"

#include "support/DeepTree.h"
#include "support/TestSupport.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testsupport;

namespace {

constexpr qint64 kChunk = kFingerprintChunkBytes;
constexpr qint64 kTail = kTailSampleBytes;

// A folder of files described as "name size seed", optionally "^offset" to flip one byte:
// "b 3000000 1^2999999" is the content of seed 1 with its last byte changed.
class Fixture {
public:
    // In a new folder of the system's temporary folder, or of `parent`.
    explicit Fixture(const QStringList& specs, const QString& parent = {})
        : m_dir(parent.isEmpty() ? QTemporaryDir() : QTemporaryDir(parent + QStringLiteral("/fixture-XXXXXX")))
    {
        for (const QString& spec : specs) {
            const QStringList parts = spec.split(QLatin1Char(' '));
            const QStringList seedAndFlip = parts.at(2).split(QLatin1Char('^'));
            const qint64 size = parts.at(1).toLongLong();
            QByteArray bytes = seededBytes(size, seedAndFlip.at(0).toUInt());
            if (seedAndFlip.size() > 1) {
                const qint64 flip = seedAndFlip.at(1).toLongLong();
                if (flip >= size)
                    qFatal("%s: flips a byte past the end", qPrintable(spec));
                bytes[flip] = char(~bytes.at(flip));
            }
            writeRaw(path(parts.at(0)), bytes);
            m_items.append(FileItem::make(path(parts.at(0)), size, std::nullopt));
        }
    }

    QByteArray path(const QString& name) const { return QFile::encodeName(m_dir.filePath(name)); }
    QByteArray folder() const { return QFile::encodeName(m_dir.path()); }
    const FileList& items() const { return m_items; }

    // The items of the given names, in that order.
    FileList pick(const QStringList& names) const
    {
        FileList out;
        for (const QString& name : names) {
            for (const FileItem& item : m_items) {
                if (item.name() == QFile::encodeName(name))
                    out.append(item);
            }
        }
        return out;
    }

    // Each group as its members' names joined by spaces.
    QStringList names(const QList<FileList>& groups) const
    {
        QStringList out;
        for (const FileList& group : groups) {
            QStringList members;
            for (const FileItem& item : group)
                members.append(QFile::decodeName(item.name().toByteArray()));
            out.append(members.join(QLatin1Char(' ')));
        }
        return out;
    }

private:
    QTemporaryDir m_dir;
    FileList m_items;
};

struct Recorded {
    QList<FileList> groups;
    DuplicateProgress last;
    int calls = 0;
};

Recorded findRecording(const FileList& items, std::stop_token stop = {},
                       std::function<void(const DuplicateProgress&)> also = {})
{
    Recorded recorded;
    recorded.groups = findDuplicates(items, stop, [&](const DuplicateProgress& progress) {
        recorded.last = progress;
        ++recorded.calls;
        if (also)
            also(progress);
    });
    return recorded;
}

// Two equal sparse files of 4 GiB: reading them to their ends would take long.
FileList hugeEqualPair(const QTemporaryDir& dir)
{
    const qint64 size = qint64(4) << 30;
    FileList items;
    for (const char* name : {"/huge-a", "/huge-b"}) {
        const QByteArray path = QFile::encodeName(dir.path()) + name;
        writeSparse(path, size);
        items.append(FileItem::make(path, size, std::nullopt));
    }
    return items;
}

// Bytes this process has read from files so far, by all its threads, finished ones too.
qint64 bytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/io");
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    qFatal("no rchar in /proc/self/io");
}

// Threads and open descriptors of this process.
int threadCount()
{
    return entryCount("/proc/self/task");
}
int descriptorCount()
{
    return entryCount("/proc/self/fd");
}

// Drops the file's pages from the page cache, as if it had not been read since the machine
// started. False where the file system keeps them (tmpfs).
bool evictFromCache(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        qFatal("cannot open %s", path.constData());
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
    return !ReadableFile::open(path)->isCached(0, std::numeric_limits<qint64>::max());
}

// Where a file lies for a reader of a spinning disk: its first extent, or else its inode.
std::pair<bool, quint64> placeOf(const QByteArray& path)
{
    const std::optional<ReadableFile> file = ReadableFile::open(path);
    if (!file)
        qFatal("cannot open %s", path.constData());
    const std::optional<quint64> extent = file->firstExtentOnDevice();
    return extent ? std::pair(false, *extent) : std::pair(true, file->identity().inode);
}

QString expectedFingerprint(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

class DuplicateFinderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fingerprintIsTheWholeFileDigest_data()
    {
        QTest::addColumn<qint64>("size");
        for (qint64 size : {qint64(0), qint64(1), kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 5})
            QTest::addRow("%lld bytes", size) << size;
    }
    void fingerprintIsTheWholeFileDigest()
    {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("f"));
        const QByteArray bytes = seededBytes(size, 42);
        writeRaw(path, bytes);
        const std::optional<QString> print = fingerprint(path);
        QVERIFY(print);
        QCOMPARE(print->size(), 64);
        QCOMPARE(*print, expectedFingerprint(bytes));
    }

    void fingerprintIsAbsentWithoutAWholeRead_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("missing") << QByteArray("missing");
        QTest::newRow("folder") << QByteArray("folder");
        QTest::newRow("fifo") << QByteArray("fifo");
        QTest::newRow("stopped before the first chunk") << QByteArray("stopped");
    }
    void fingerprintIsAbsentWithoutAWholeRead()
    {
        QFETCH(QByteArray, kind);
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("f"));
        std::stop_source stop;
        if (kind == "folder")
            QCOMPARE(::mkdir(path.constData(), 0755), 0);
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        else if (kind == "stopped") {
            writeRaw(path, "readable");
            stop.request_stop();
        }
        QCOMPARE(fingerprint(path, stop.get_token()), std::nullopt);
    }

    void fingerprintStopsInsideAHugeFile()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("huge"));
        writeSparse(path, qint64(4) << 30);
        std::stop_source stop;
        std::jthread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            stop.request_stop();
        });
        QCOMPARE(fingerprint(path, stop.get_token()), std::nullopt);
    }

    // The size, first-chunk and tail stages must give exactly the whole-file grouping, hash
    // each byte at most once, and read no file past a first chunk or a tail that matches no
    // other (a tail is looked at where a file goes on beyond its first chunk).
    void groupsEqualWholeFileFingerprints_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<qint64>("bytesRead");

        QTest::newRow("1,000,000 bytes is no candidate")
            << QStringList{"a 1000000 1", "b 1000000 1"} << QStringList{} << qint64(0);
        QTest::newRow("1,000,001 bytes is one")
            << QStringList{"a 1000001 1", "b 1000001 1"} << QStringList{"a b"} << qint64(2'000'002);
        QTest::newRow("unique sizes are never read")
            << QStringList{"a 2000000 1", "b 2000001 1", "c 500 1"} << QStringList{} << qint64(0);
        QTest::newRow("three of a size, two identical") << QStringList{"a 2000000 1", "b 2000000 2", "c 2000000 1"}
                                                        << QStringList{"a c"} << 2 * (2'000'000 + kTail) + kChunk;
        QTest::newRow("same size, different content")
            << QStringList{"a 2000000 1", "b 2000000 2"} << QStringList{} << 2 * kChunk;
        QTest::newRow("decoy differing in the first byte") << QStringList{"a 3000000 1", "b 3000000 1^0", "c 3000000 1"}
                                                           << QStringList{"a c"} << 2 * (3'000'000 + kTail) + kChunk;
        QTest::newRow("decoy sharing the first chunk")
            << QStringList{"a 3000000 1", "b 3000000 1^1048576", "c 3000000 1"} << QStringList{"a c"}
            << 3 * (3'000'000 + kTail);
        QTest::newRow("decoy differing in the last byte is not read on")
            << QStringList{"a 3000000 1", "b 3000000 1^2999999", "c 3000000 1"} << QStringList{"a c"}
            << 2 * 3'000'000 + kChunk + 3 * kTail;
        QTest::newRow("decoy differing in its tail is not read on")
            << QStringList{"a 3000000 1", "b 3000000 1^2995904", "c 3000000 1"} << QStringList{"a c"}
            << 2 * 3'000'000 + kChunk + 3 * kTail;
        QTest::newRow("decoy differing just before its tail")
            << QStringList{"a 3000000 1", "b 3000000 1^2995903", "c 3000000 1"} << QStringList{"a c"}
            << 3 * (3'000'000 + kTail);
        QTest::newRow("decoys match each other, not the original")
            << QStringList{"a 3000000 1", "b 3000000 1^2000000", "c 3000000 1^2000000"} << QStringList{"b c"}
            << 3 * (3'000'000 + kTail);
        QTest::newRow("decoys whose tails match each other, not the original")
            << QStringList{"a 3000000 1", "b 3000000 1^2999999", "c 3000000 1^2999999"} << QStringList{"b c"}
            << 2 * 3'000'000 + kChunk + 3 * kTail;
        QTest::newRow("too little beyond the first chunk for a tail")
            << QStringList{"a 1056768 1", "b 1056768 1^1056767", "c 1056768 1"} << QStringList{"a c"}
            << qint64(3 * 1'056'768);
        QTest::newRow("files of exactly one chunk")
            << QStringList{"a 1048576 1", "b 1048576 1^1048575", "c 1048576 1"} << QStringList{"a c"} << 3 * kChunk;
        QTest::newRow("one byte past a chunk") << QStringList{"a 1048577 1", "b 1048577 1^1048576", "c 1048577 1"}
                                               << QStringList{"a c"} << 3 * (kChunk + 1);
        QTest::newRow("two groups of one size, by first member")
            << QStringList{"b1 2000000 2", "a1 2000000 1", "b2 2000000 2", "a2 2000000 1", "x 2000000 3"}
            << QStringList{"b1 b2", "a1 a2"} << 4 * (2'000'000 + kTail) + kChunk;
        QTest::newRow("groups by reclaimable bytes, largest first")
            << QStringList{"l1 30000000 4", "l2 30000000 4", "m1 10000000 3", "m2 10000000 3",
                           "m3 10000000 3", "m4 10000000 3", "m5 10000000 3"}
            << QStringList{"m1 m2 m3 m4 m5", "l1 l2"} << 110'000'000 + 7 * kTail;
        QTest::newRow("equal reclaimable bytes keep the input order")
            << QStringList{"y1 2000000 5", "x1 4000000 6", "y2 2000000 5", "y3 2000000 5", "x2 4000000 6"}
            << QStringList{"y1 y2 y3", "x1 x2"} << 14'000'000 + 5 * kTail;
    }
    void groupsEqualWholeFileFingerprints()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, groups);
        QFETCH(qint64, bytesRead);
        const Fixture fixture(files);
        const Recorded found = findRecording(fixture.items());
        QCOMPARE(fixture.names(found.groups), groups);
        QCOMPARE(found.last.bytesRead, bytesRead);
        QCOMPARE(found.last.filesHashed, found.last.filesToHash);
    }

    // Many random decoys against the plain definition: fingerprint every file of a shared size.
    void agreesWithFingerprintingEveryFile()
    {
        QRandomGenerator random(7);
        QStringList specs;
        const qint64 sizes[] = {1'000'001, kChunk, kChunk + 1, 2 * kChunk, 2'500'000};
        for (int i = 0; i < 60; ++i) {
            const qint64 size = sizes[random.bounded(int(std::size(sizes)))];
            QString spec = QStringLiteral("f%1 %2 %3").arg(i).arg(size).arg(random.bounded(1, 3));
            const qint64 flipAt[] = {0, std::min(kChunk - 1, size - 1), std::min(kChunk, size - 1), size / 2, size - 1};
            if (random.bounded(3) == 0)
                spec += QStringLiteral("^%1").arg(flipAt[random.bounded(int(std::size(flipAt)))]);
            specs.append(spec);
        }
        const Fixture fixture(specs);

        QHash<QPair<qint64, QString>, FileList> byPrint;
        QList<QPair<qint64, QString>> order;
        for (const FileItem& item : fixture.items()) {
            const QPair<qint64, QString> key{item.bytes(), *fingerprint(item.path())};
            if (!byPrint.contains(key))
                order.append(key);
            byPrint[key].append(item);
        }
        QStringList expected;
        for (const auto& key : order) {
            if (byPrint[key].size() >= 2)
                expected.append(fixture.names({byPrint[key]}));
        }
        QStringList actual = fixture.names(findDuplicates(fixture.items()));
        QVERIFY(actual.size() >= 4);
        expected.sort();
        actual.sort();
        QCOMPARE(actual, expected);
    }

    // Verification reads what is there now; the scanned size only forms the candidates.
    void filesChangedSinceTheScan_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("unchanged") << QStringList{} << QStringList{"a b c"};
        QTest::newRow("vanished") << QStringList{"remove b"} << QStringList{"a c"};
        QTest::newRow("became a folder") << QStringList{"folder b"} << QStringList{"a c"};
        QTest::newRow("became a fifo") << QStringList{"fifo b"} << QStringList{"a c"};
        QTest::newRow("became a symbolic link") << QStringList{"symlink b a"} << QStringList{"a c"};
        QTest::newRow("all unreadable") << QStringList{"remove a", "fifo b", "folder c"} << QStringList{};
        QTest::newRow("became a second name of another") << QStringList{"hardlink c d"} << QStringList{"a b"};
        QTest::newRow("one grew") << QStringList{"append b 10"} << QStringList{"a c"};
        QTest::newRow("two grew alike") << QStringList{"append b 10", "append c 10"} << QStringList{"b c"};
        QTest::newRow("two shrank alike") << QStringList{"truncate a 500", "truncate c 500"} << QStringList{"a c"};
        QTest::newRow("shrank to the first chunk") << QStringList{"truncate a 1048576"} << QStringList{"b c"};
    }
    void filesChangedSinceTheScan()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, groups);
        Fixture fixture({"a 3000000 1", "b 3000000 1", "c 3000000 1", "d 3000000 2"});
        for (const QString& change : changes) {
            const QStringList words = change.split(QLatin1Char(' '));
            const QByteArray path = fixture.path(words.at(1));
            const QByteArray other = words.size() > 2 ? fixture.path(words.at(2)) : QByteArray();
            if (words.at(0) != "append" && words.at(0) != "truncate")
                QCOMPARE(::unlink(path.constData()), 0);
            if (words.at(0) == "folder")
                QCOMPARE(::mkdir(path.constData(), 0755), 0);
            else if (words.at(0) == "fifo")
                QCOMPARE(::mkfifo(path.constData(), 0644), 0);
            else if (words.at(0) == "symlink")
                QCOMPARE(::symlink(other.constData(), path.constData()), 0);
            else if (words.at(0) == "hardlink")
                QCOMPARE(::link(other.constData(), path.constData()), 0);
            else if (words.at(0) == "truncate")
                QCOMPARE(::truncate(path.constData(), words.at(2).toLongLong()), 0);
            else if (words.at(0) == "append") {
                const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
                QVERIFY(fd >= 0);
                const QByteArray tail(words.at(2).toInt(), 't');
                QCOMPARE(::write(fd, tail.constData(), size_t(tail.size())), ssize_t(tail.size()));
                ::close(fd);
            }
        }
        QCOMPARE(fixture.names(findDuplicates(fixture.items())), groups);
    }

    // A file replaced between its first chunk and the rest must not be finished with the new
    // file's bytes: old first chunk + new rest would pass for a copy of the original.
    void fileReplacedBetweenStagesIsLeftOut()
    {
        const Fixture fixture({"a 3000000 1", "b 3000000 1"});
        QByteArray impostor = seededBytes(3'000'000, 1);
        impostor[0] = char(~impostor.at(0));
        bool replaced = false;
        const Recorded found = findRecording(fixture.items(), {}, [&](const DuplicateProgress& progress) {
            if (!replaced && progress.bytesRead == 2 * kChunk) { // both first chunks are read
                replaced = true;
                const QByteArray fresh = fixture.path(QStringLiteral("fresh"));
                writeRaw(fresh, impostor);
                QCOMPARE(::rename(fresh.constData(), fixture.path(QStringLiteral("b")).constData()), 0);
            }
        });
        QVERIFY(replaced);
        QCOMPARE(fixture.names(found.groups), QStringList{});
    }

    void namesThatAreNotUtf8()
    {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        const QByteArray first = folder + "/caf\xe9.bin";
        const QByteArray second = folder + "/\xff\xfe copy.bin";
        const QByteArray bytes = seededBytes(1'500'000, 9);
        writeRaw(first, bytes);
        writeRaw(second, bytes);
        QCOMPARE(fingerprint(first), expectedFingerprint(bytes));
        const QList<FileList> groups = findDuplicates({FileItem::make(first, bytes.size(), std::nullopt),
                                                       FileItem::make(second, bytes.size(), std::nullopt)});
        QCOMPARE(groups.size(), 1);
        QCOMPARE(pathsOf(groups.front()), (QByteArrayList{first, second}));
        dir.setAutoRemove(false); // it cannot remove names that are not UTF-8
        removeTree(folder);
    }

    void stopBeforeStartReadsNothing()
    {
        const Fixture fixture({"a 2000000 1", "b 2000000 1"});
        std::stop_source stop;
        stop.request_stop();
        const Recorded found = findRecording(fixture.items(), stop.get_token());
        QVERIFY(found.groups.isEmpty());
        QCOMPARE(found.last.bytesRead, 0);
    }

    // Two 4 GiB files that agree in their first chunk: a stop lands within the next chunk.
    void stopTakesEffectWithinOneChunkOfAHugeFile()
    {
        QTemporaryDir dir;
        const FileList items = hugeEqualPair(dir);
        std::stop_source stop;
        qint64 readWhenStopped = -1;
        const Recorded found = findRecording(items, stop.get_token(), [&](const DuplicateProgress& progress) {
            if (readWhenStopped < 0 && progress.bytesRead >= 3 * kChunk) {
                readWhenStopped = progress.bytesRead;
                stop.request_stop();
            }
        });
        QCOMPARE(readWhenStopped, 3 * kChunk + 2 * kTail);
        QCOMPARE(found.last.bytesRead, readWhenStopped);
        QVERIFY(found.groups.isEmpty());
    }

    // A search fed batch by batch, as a scan finds files: reading starts once two candidates
    // share a size, and after each batch it reaches exactly the bytes listed; the complete
    // list then decides membership and order.
    void searchFedWhileTheListGrows_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<QStringList>>("batches");
        QTest::addColumn<QList<qint64>>("readAfterEachBatch");
        QTest::addColumn<QStringList>("complete");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<qint64>("bytesRead");

        const QStringList decoyAndCopy{"a 3000000 1", "d 3000000 1^0", "c 3000000 1"};
        QTest::newRow("a late copy carries on the first file, nothing read twice")
            << decoyAndCopy << QList<QStringList>{{"a"}, {"d"}, {"c"}}
            << QList<qint64>{0, 2 * kChunk, 6'000'000 + 2 * kTail + kChunk} << QStringList{"c", "d", "a"}
            << QStringList{"c a"} << 6'000'000 + 2 * kTail + kChunk;
        QTest::newRow("a lone size waits for its partner")
            << QStringList{"x 2000000 2", "y 2000000 2", "z 2500000 2"} << QList<QStringList>{{"x", "z"}, {"y"}}
            << QList<qint64>{0, 4'000'000 + 2 * kTail} << QStringList{"x", "y", "z"} << QStringList{"x y"}
            << 4'000'000 + 2 * kTail;
        QTest::newRow("a file gone from the complete list is in no group")
            << QStringList{"a 3000000 1", "b 3000000 1"} << QList<QStringList>{{"a", "b"}}
            << QList<qint64>{6'000'000 + 2 * kTail} << QStringList{"a"} << QStringList{} << 6'000'000 + 2 * kTail;
        QTest::newRow("a file only in the complete list is taken in")
            << QStringList{"a 3000000 1", "b 3000000 1"} << QList<QStringList>{{"a"}} << QList<qint64>{0}
            << QStringList{"b", "a"} << QStringList{"b a"} << 6'000'000 + 2 * kTail;
        QTest::newRow("a lone file gone from the complete list pairs with nothing")
            << QStringList{"a 3000000 1", "b 3000000 1"} << QList<QStringList>{{"a"}} << QList<qint64>{0}
            << QStringList{"b"} << QStringList{} << qint64(0);
    }
    void searchFedWhileTheListGrows()
    {
        QFETCH(QStringList, files);
        QFETCH(QList<QStringList>, batches);
        QFETCH(QList<qint64>, readAfterEachBatch);
        QFETCH(QStringList, complete);
        QFETCH(QStringList, groups);
        QFETCH(qint64, bytesRead);
        const Fixture fixture(files);
        DuplicateSearch search;
        for (qsizetype i = 0; i < batches.size(); ++i) {
            search.add(fixture.pick(batches[i]));
            QVERIFY(waitUntil([&] { return search.bytesRead() >= readAfterEachBatch[i]; }));
            QTest::qWait(20); // nothing more may be read
            QCOMPARE(search.bytesRead(), readAfterEachBatch[i]);
        }
        DuplicateProgress last;
        const QList<FileList> found =
            search.finish(fixture.pick(complete), {}, [&](const DuplicateProgress& progress) { last = progress; });
        QCOMPARE(fixture.names(found), groups);
        QCOMPARE(search.bytesRead(), bytesRead);
        QCOMPARE(last.bytesRead, bytesRead);
        QCOMPARE(last.filesHashed, last.filesToHash);
    }

    // A file rewritten in place after its first chunk was read keeps its inode; old first
    // chunk + new rest must not pass for a copy of a file it no longer equals.
    void fileRewrittenInPlaceBetweenStagesIsLeftOut()
    {
        const Fixture fixture({"a 3000000 1", "d 3000000 1^0", "c 3000000 1"});
        // File times move in clock ticks of a few milliseconds: let the rewrite fall in a
        // later tick than the writing of the fixture.
        QTest::qWait(30);
        DuplicateSearch search;
        search.add(fixture.pick({"a", "d"}));
        QVERIFY(waitUntil([&] { return search.bytesRead() == 2 * kChunk; }));
        QByteArray rewritten = seededBytes(3'000'000, 1);
        rewritten[0] = char(~rewritten.at(0));
        const int fd = ::open(fixture.path(QStringLiteral("a")).constData(), O_WRONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        QCOMPARE(::pwrite(fd, rewritten.constData(), size_t(rewritten.size()), 0), ssize_t(rewritten.size()));
        ::close(fd);
        search.add(fixture.pick({"c"}));
        QCOMPARE(fixture.names(search.finish(fixture.pick({"a", "d", "c"}))), QStringList{});
    }

    // However many lanes read, and whether a disk spins (what is not in the page cache one
    // file at a time, by one lane, in the order of the files' places on it), the groups are
    // the same and every byte is read once.
    void everyLaneCountFindsTheSameGroups_data()
    {
        QTest::addColumn<int>("lanes");
        QTest::addColumn<QString>("spinning"); // "none", "all", or "some": those of one disk
        QTest::addColumn<bool>("cold");        // the spinning disk's files are not in the page cache
        QTest::newRow("one lane") << 1 << "none" << false;
        QTest::newRow("two lanes") << 2 << "none" << false;
        QTest::newRow("five lanes") << 5 << "none" << false;
        QTest::newRow("more lanes than files") << 64 << "none" << false;
        QTest::newRow("five lanes, every file on a spinning disk") << 5 << "all" << true;
        QTest::newRow("five lanes, some files on a spinning disk") << 5 << "some" << true;
        QTest::newRow("five lanes, a spinning disk's files all cached") << 5 << "all" << false;
    }
    void everyLaneCountFindsTheSameGroups()
    {
        QFETCH(int, lanes);
        QFETCH(QString, spinning);
        QFETCH(bool, cold);
        // The a and h files on one disk, the others on another where the test can have one.
        const QStringList onOne{"a1 3000000 1",         "ad 3000000 1^0", "a2 3000000 1",  "at 3000000 1^2999999",
                                "am 3000000 1^2000000", "a3 3000000 1",   "h1 12000000 5", "h2 12000000 5"};
        const QStringList onOther{"b1 2000000 2", "c1 2000000 3", "u 2000000 4", "b2 2000000 2", "c2 2000000 3"};
        const Fixture one(onOne);
        const bool twoDevices = spinning == QLatin1String("some");
        if (twoDevices && deviceOf("/dev/shm") == deviceOf(one.folder()))
            QSKIP("no second file system (/dev/shm) for files of another disk");
        const Fixture other(onOther, twoDevices ? QStringLiteral("/dev/shm") : QString());
        const quint64 spinningDevice = *deviceOf(one.folder());
        if (cold) {
            // The files of the spinning disk: the other fixture's too when it is on the same.
            const FileList spinningFiles = twoDevices ? one.items() : one.items() + other.items();
            for (const FileItem& item : spinningFiles) {
                if (!evictFromCache(item.path()))
                    QSKIP("the temporary folder's file system keeps every file in memory");
            }
        }
        std::mutex mutex;
        std::vector<std::pair<int, QByteArray>> taken; // lane and file, as each is read on
        DuplicateReading reading;
        reading.lanes = lanes;
        reading.isRotational = [&](quint64 device) {
            return spinning == QLatin1String("all") || (twoDevices && device == spinningDevice);
        };
        reading.beforeFile = [&](int lane, QByteArrayView path) {
            std::lock_guard lock(mutex);
            taken.emplace_back(lane, path.toByteArray());
        };
        const qint64 processReadBefore = bytesReadByThisProcess();
        DuplicateSearch search(reading);
        const QList<FileList> groups = search.finish(one.items() + other.items());
        const qint64 processRead = bytesReadByThisProcess() - processReadBefore;

        QCOMPARE(one.names(groups), (QStringList{"h1 h2", "a1 a2 a3", "b1 b2", "c1 c2"}));
        const qint64 expected = 44'000'000 + 11 * kTail + 3 * kChunk;
        QCOMPARE(search.bytesRead(), expected);
        // What the process read besides: the few bytes of /proc/self/io itself.
        QVERIFY2(processRead >= expected && processRead < expected + 16384, qPrintable(QString::number(processRead)));

        // The first round takes the first chunk of each of the 13 files.
        QVERIFY(taken.size() >= 13);
        const std::vector<std::pair<int, QByteArray>> firstRound(taken.begin(), taken.begin() + 13);
        std::vector<std::pair<int, QByteArray>> ofTheSpinningDisk;
        for (const auto& entry : firstRound) {
            if (spinning == QLatin1String("all") || (twoDevices && entry.second.startsWith(one.folder())))
                ofTheSpinningDisk.push_back(entry);
        }
        std::set<int> lanesOfTheDisk, lanesSeen;
        std::vector<std::pair<bool, quint64>> places;
        for (const auto& [lane, path] : ofTheSpinningDisk) {
            lanesOfTheDisk.insert(lane);
            places.push_back(placeOf(path));
        }
        for (const auto& entry : taken)
            lanesSeen.insert(entry.first);
        if (cold) {
            QVERIFY(lanesOfTheDisk.size() <= 1);
            QVERIFY(std::is_sorted(places.begin(), places.end()));
        }
        QVERIFY(*lanesSeen.rbegin() < std::min(lanes, 13));
        if (lanes > 1 && !(cold && spinning == QLatin1String("all")))
            QVERIFY(lanesSeen.size() > 1);
    }

    // A stop while five lanes read six huge files leaves no thread and no open descriptor once
    // the search is gone, and reads a few chunks a lane, not the files.
    void stopWhileLanesReadLeavesNothingBehind()
    {
        QTemporaryDir dir;
        const qint64 size = qint64(4) << 30;
        FileList items;
        for (int i = 0; i < 6; ++i) {
            const QByteArray path = QFile::encodeName(dir.path()) + "/huge-" + QByteArray::number(i);
            writeSparse(path, size);
            items.append(FileItem::make(path, size, std::nullopt));
        }
        const int threadsBefore = threadCount();
        const int descriptorsBefore = descriptorCount();
        DuplicateReading reading;
        reading.lanes = 5;
        reading.isRotational = [](quint64) { return false; };
        std::stop_source stop;
        auto search = std::make_unique<DuplicateSearch>(reading);
        int threadsWhileReading = 0;
        const QList<FileList> groups = search->finish(items, stop.get_token(), [&](const DuplicateProgress& progress) {
            if (!stop.stop_requested() && progress.bytesRead > 6 * kChunk + 64 * kChunk) {
                threadsWhileReading = threadCount();
                stop.request_stop();
            }
        });
        QVERIFY(groups.isEmpty());
        QVERIFY(search->bytesRead() < 6 * kChunk + 128 * kChunk);
        // The search's thread, five lanes and their readers.
        QCOMPARE(threadsWhileReading - threadsBefore, 1 + 4 + 5);
        search.reset();
        QVERIFY2(waitUntil([&] { return threadCount() == threadsBefore; }),
                 qPrintable(QStringLiteral("%1 threads left").arg(threadCount() - threadsBefore)));
        QCOMPARE(descriptorCount(), descriptorsBefore);
    }

    // Ending a search (the scan was stopped) while it reads a huge pair stops the reading
    // rather than waiting for it: the process reads a few chunks, not the 8 GiB of the pair.
    void destroyingASearchStopsItsReading()
    {
        QTemporaryDir dir;
        const FileList items = hugeEqualPair(dir);
        const qint64 readBefore = bytesReadByThisProcess();
        auto search = std::make_unique<DuplicateSearch>();
        search->add(items);
        QVERIFY(waitUntil([&] { return search->bytesRead() > 2 * kChunk; }));
        search.reset();
        const qint64 read = bytesReadByThisProcess() - readBefore;
        QVERIFY2(read < (qint64(1) << 30), qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    }

    // Names of one file (hard links) count once: a group needs two distinct files, and no
    // second name of the keeper's file is a copy. A copy whose file has another name frees
    // nothing when it moves: it is no copy a cleanup offers, and its bytes are not
    // reclaimable. A second name is not read beyond its first chunk, not even its tail.
    void hardLinksCountOnce_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("links"); // "new existing"
        QTest::addColumn<QStringList>("order"); // of the items handed in
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("copies");  // of the first group
        QTest::addColumn<QStringList>("offered"); // of those, the copies a cleanup offers
        QTest::addColumn<int>("distinctFiles");

        QTest::newRow("two names of one file")
            << QStringList{"a 3000000 1"} << QStringList{"a2 a"} << QStringList{"a", "a2"} << QStringList{}
            << QStringList{} << QStringList{} << 1;
        QTest::newRow("keeper, its second name and a copy")
            << QStringList{"k 3000000 1", "c 3000000 1"} << QStringList{"k2 k"} << QStringList{"k", "k2", "c"}
            << QStringList{"k c"} << QStringList{"c"} << QStringList{"c"} << 2;
        QTest::newRow("second name of the keeper met first")
            << QStringList{"k 3000000 1", "c 3000000 1"} << QStringList{"k2 k"} << QStringList{"k2", "c", "k"}
            << QStringList{"k2 c"} << QStringList{"c"} << QStringList{"c"} << 2;
        QTest::newRow("two pairs of names of two equal files")
            << QStringList{"a 3000000 1", "b 3000000 1"} << QStringList{"a2 a", "b2 b"}
            << QStringList{"a", "a2", "b", "b2"} << QStringList{"a b"} << QStringList{"b"} << QStringList{} << 2;
        QTest::newRow("a copy with a name outside the search")
            << QStringList{"a 3000000 1", "b 3000000 1", "c 3000000 1"} << QStringList{"elsewhere c"}
            << QStringList{"a", "b", "c"} << QStringList{"a b c"} << QStringList{"b c"} << QStringList{"b"} << 3;
    }

    void hardLinksCountOnce()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, links);
        QFETCH(QStringList, order);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, copies);
        QFETCH(QStringList, offered);
        QFETCH(int, distinctFiles);
        const Fixture fixture(files);
        for (const QString& link : links) {
            const QStringList names = link.split(QLatin1Char(' '));
            QCOMPARE(::link(fixture.path(names.at(1)).constData(), fixture.path(names.at(0)).constData()), 0);
        }
        FileList items;
        for (const QString& name : order)
            items.append(FileItem::make(fixture.path(name), 3'000'000, std::nullopt));

        DuplicateSearch search;
        Recorded found;
        found.groups = search.finish(items, {}, [&](const DuplicateProgress& progress) { found.last = progress; });
        QCOMPARE(fixture.names(found.groups), groups);
        if (!found.groups.isEmpty()) {
            const VerifiedIdentities identities = search.verifiedIdentities();
            QCOMPARE(reclaimableBytes(found.groups.front(), identities), offered.size() * 3'000'000);
            QCOMPARE(fixture.names({keeperOrder(found.groups.front()).sliced(1)}), QStringList{copies.join(' ')});
            QCOMPARE(fixture.names({duplicateCopies(found.groups, identities)}), QStringList{offered.join(' ')});
        }
        const qint64 secondNames = order.size() - distinctFiles;
        QVERIFY2(found.last.bytesRead <= distinctFiles * (3'000'000 + kTail) + secondNames * kChunk,
                 QByteArray::number(found.last.bytesRead));
    }

    // Paths longer than one system call may name (PATH_MAX, 4,096 bytes) are read as well.
    void filesDeeperThanAPathCanName()
    {
        QTemporaryDir dir;
        const QByteArray top = QFile::encodeName(dir.path());
        const QByteArray name(255, 'n');
        const int topFd = ::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(topFd >= 0);
        const int deepFd = makeFolderChain(topFd, name, 17);
        ::close(topFd);
        QVERIFY(deepFd >= 0);
        struct Cleanup {
            QByteArray path;
            ~Cleanup() { removeDeepTree(path); }
        } cleanup{top + '/' + name};
        QByteArray deep = top;
        for (int level = 0; level < 17; ++level)
            deep += '/' + name;
        QVERIFY(deep.size() > 4096);

        const QByteArray bytes = seededBytes(1'500'000, 3);
        bool written = true;
        for (const char* file : {"a", "b"}) {
            const int fd = ::openat(deepFd, file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            written = written && fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
            ::close(fd);
        }
        ::close(deepFd);
        QVERIFY(written);
        writeRaw(top + "/shallow", bytes);

        QCOMPARE(fingerprint(deep + "/a"), expectedFingerprint(bytes));
        const FileList items{FileItem::make(top + "/shallow", bytes.size(), std::nullopt),
                             FileItem::make(deep + "/a", bytes.size(), std::nullopt),
                             FileItem::make(deep + "/b", bytes.size(), std::nullopt)};
        const QList<FileList> groups = findDuplicates(items);
        QCOMPARE(groups.size(), 1);
        QCOMPARE(pathsOf(groups.front()), pathsOf(items));
    }

    void reclaimableBytesOfAGroup()
    {
        QCOMPARE(reclaimableBytes({}, {}), 0);
        const FileItem a = FileItem::make("/x/a", 10'000'000, std::nullopt);
        const FileItem b = FileItem::make("/x/b", 10'000'000, std::nullopt);
        const FileItem c = FileItem::make("/x/c", 10'000'000, std::nullopt);
        QCOMPARE(reclaimableBytes({a, b, c}, {}), 20'000'000);
        ReadableFile::Identity twoNames;
        twoNames.links = 2;
        QCOMPARE(reclaimableBytes({a, b, c}, {{b, twoNames}}), 10'000'000);
        QCOMPARE(reclaimableBytes({a, b, c}, {{a, twoNames}}), 20'000'000); // the keeper stays anyway
    }

    // A file written to, replaced or removed after it was read to its end is no member: its
    // digest says nothing of what the name holds now. The change comes once every file is
    // read, before the groups are formed.
    void fileChangedAfterItsLastReadLeavesItsGroup_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("unchanged") << QString() << QStringList{"a b c"};
        QTest::newRow("rewritten in place, same size") << "rewrite" << QStringList{"a c"};
        QTest::newRow("replaced by a fifo") << "fifo" << QStringList{"a c"};
        QTest::newRow("removed") << "remove" << QStringList{"a c"};
    }
    void fileChangedAfterItsLastReadLeavesItsGroup()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, groups);
        const Fixture fixture({"a 3000000 1", "b 3000000 1", "c 3000000 1"});
        const QByteArray b = fixture.path(QStringLiteral("b"));
        // An old modification time: the rewrite changes it whichever clock tick it falls in.
        setModified(b, QDateTime::currentDateTimeUtc().addDays(-10));
        bool changed = false;
        const Recorded found = findRecording(fixture.items(), {}, [&](const DuplicateProgress& progress) {
            if (changed || progress.filesToHash == 0 || progress.filesHashed < progress.filesToHash)
                return;
            changed = true;
            if (change == "rewrite") {
                const QByteArray last(kChunk, 'z');
                const int fd = ::open(b.constData(), O_WRONLY | O_CLOEXEC);
                QVERIFY(fd >= 0);
                QCOMPARE(::pwrite(fd, last.constData(), size_t(last.size()), 3'000'000 - kChunk), ssize_t(last.size()));
                ::close(fd);
            } else if (change == "fifo") {
                QCOMPARE(::unlink(b.constData()), 0);
                QCOMPARE(::mkfifo(b.constData(), 0644), 0);
            } else if (change == "remove") {
                QCOMPARE(::unlink(b.constData()), 0);
            }
        });
        QVERIFY(changed);
        QCOMPARE(fixture.names(found.groups), groups);
    }
};

QTEST_GUILESS_MAIN(DuplicateFinderTest)
#include "DuplicateFinderTest.moc"
