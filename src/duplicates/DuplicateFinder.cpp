#include "duplicates/DuplicateFinder.h"

#include "platform/ReadableFile.h"
#include "platform/Sha256.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

// Verification runs in named stages, each dropping files that can no longer match:
//   size         candidates are grouped by their scanned size; unique sizes are never read;
//   first chunk  each file of a size group is hashed up to its first chunk;
//   rest         files whose first chunk matched another's are hashed on to their end,
//                continuing the same SHA-256 computation, so no byte is read twice.
// The result equals grouping by whole-file fingerprints.

namespace {

constexpr qint64 kWholeFile = std::numeric_limits<qint64>::max();

enum class Step { Done, Failed, Stopped };

// Hashing one file of a size group, carried from stage to stage.
struct FileHash {
    qsizetype member = 0; // position in the size group (input order)
    Sha256 hash;
    qint64 offset = 0;  // bytes hashed so far
    bool ended = false; // the end of the file was reached: `hash` covers all of it
    ReadableFile::Identity identity;
};

// Files whose hashes agree so far, in input order.
using Bucket = std::vector<FileHash>;

// The one read buffer of a verification, and the reading loop around it.
class ChunkHasher {
public:
    ChunkHasher(std::stop_token stop, const DuplicateProgressCallback& progress, qint64 filesToHash)
        : m_buffer(new char[size_t(kFingerprintChunkBytes)]), m_stop(std::move(stop)), m_progress(progress)
    {
        m_state.filesToHash = filesToHash;
    }

    bool stopped() const { return m_stop.stop_requested(); }

    // Reads `file` from `state.offset` on into `state.hash` until its end or until `limit`
    // bytes are hashed. Cancellation is tested before the first chunk and after each one.
    Step hashOnward(ReadableFile& file, FileHash& state, qint64 limit)
    {
        if (stopped())
            return Step::Stopped;
        while (!state.ended && state.offset < limit) {
            const qint64 want = std::min(kFingerprintChunkBytes, limit - state.offset);
            const qint64 got = file.read(m_buffer.get(), want);
            if (got < 0)
                return Step::Failed;
            state.hash.add(QByteArrayView(m_buffer.get(), got));
            state.offset += got;
            state.ended = got < want; // reads come short only at the end of the file
            m_state.bytesRead += got;
            report();
            if (stopped())
                return Step::Stopped;
        }
        return Step::Done;
    }

    void settled(qint64 files)
    {
        if (files <= 0)
            return;
        m_state.filesHashed += files;
        report();
    }

private:
    void report()
    {
        if (m_progress)
            m_progress(m_state);
    }

    std::unique_ptr<char[]> m_buffer;
    std::stop_token m_stop;
    const DuplicateProgressCallback& m_progress;
    DuplicateProgress m_state;
};

// Splits `files` by what their hashes say so far: the end flag and the digest of the bytes
// read. Buckets keep the order of their first file; files keep their order. A file whose
// digest cannot be formed matches nothing and is dropped.
std::vector<Bucket> bucketsByDigest(Bucket files, qint64& dropped)
{
    std::vector<Bucket> buckets;
    QHash<QByteArray, size_t> bucketOf;
    for (FileHash& file : files) {
        const std::optional<Sha256::Digest> digest = file.hash.digestSoFar();
        if (!digest) {
            ++dropped;
            continue;
        }
        QByteArray key(1, file.ended ? 'e' : 'p');
        key.append(reinterpret_cast<const char*>(digest->data()), qsizetype(digest->size()));
        const auto found = bucketOf.constFind(key);
        if (found == bucketOf.cend()) {
            bucketOf.insert(key, buckets.size());
            buckets.emplace_back();
            buckets.back().push_back(std::move(file));
        } else {
            buckets[*found].push_back(std::move(file));
        }
    }
    return buckets;
}

// Finds the groups of identical files within one group of equal scanned size.
class SizeGroupVerifier {
public:
    SizeGroupVerifier(ChunkHasher& hasher, const FileList& members) : m_hasher(hasher), m_members(members) {}

    // Groups in the order of their first member; empty when stopped.
    QList<FileList> run()
    {
        std::vector<Bucket> pending = firstChunkStage();
        QList<std::vector<qsizetype>> groups;
        for (Bucket& bucket : pending) {
            if (m_hasher.stopped())
                return {};
            if (!bucket.front().ended)
                restStage(std::move(bucket), groups);
            else
                keepMatches(std::move(bucket), groups);
        }
        if (m_hasher.stopped())
            return {};
        std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
        QList<FileList> out;
        out.reserve(groups.size());
        for (const std::vector<qsizetype>& group : groups) {
            FileList items;
            items.reserve(qsizetype(group.size()));
            for (qsizetype member : group)
                items.append(m_members[member]);
            out.append(items);
        }
        return out;
    }

private:
    // Hashes every member's first chunk and returns the buckets that still can match.
    std::vector<Bucket> firstChunkStage()
    {
        Bucket hashed;
        hashed.reserve(size_t(m_members.size()));
        qint64 dropped = 0;
        for (qsizetype i = 0; i < m_members.size(); ++i) {
            std::optional<ReadableFile> file = ReadableFile::open(m_members[i].path());
            if (!file) {
                m_hasher.settled(1);
                continue;
            }
            FileHash state;
            state.member = i;
            state.identity = file->identity();
            const Step step = m_hasher.hashOnward(*file, state, kFingerprintChunkBytes);
            if (step == Step::Stopped)
                return {};
            if (step == Step::Failed) {
                m_hasher.settled(1);
                continue;
            }
            hashed.push_back(std::move(state));
        }
        std::vector<Bucket> buckets = bucketsByDigest(std::move(hashed), dropped);
        m_hasher.settled(dropped);
        std::erase_if(buckets, [this](const Bucket& bucket) {
            if (bucket.size() >= 2)
                return false;
            m_hasher.settled(1); // its first chunk matches no other: never read further
            return true;
        });
        return buckets;
    }

    // Hashes each file of a bucket on to its end and keeps the files that still match.
    void restStage(Bucket bucket, QList<std::vector<qsizetype>>& groups)
    {
        Bucket finished;
        finished.reserve(bucket.size());
        for (FileHash& state : bucket) {
            const Step step = hashRest(state);
            if (step == Step::Stopped)
                return;
            if (step == Step::Failed) {
                m_hasher.settled(1);
                continue;
            }
            finished.push_back(std::move(state));
        }
        qint64 dropped = 0;
        for (Bucket& same : bucketsByDigest(std::move(finished), dropped))
            keepMatches(std::move(same), groups);
        m_hasher.settled(dropped);
    }

    // Reopens the file where the first stage left it. A path that names another file by
    // now (replaced since) cannot be continued and counts as unreadable.
    Step hashRest(FileHash& state)
    {
        std::optional<ReadableFile> file = ReadableFile::open(m_members[state.member].path());
        if (!file || file->identity() != state.identity || !file->seek(state.offset))
            return Step::Failed;
        return m_hasher.hashOnward(*file, state, kWholeFile);
    }

    void keepMatches(Bucket bucket, QList<std::vector<qsizetype>>& groups)
    {
        m_hasher.settled(qint64(bucket.size()));
        if (bucket.size() < 2)
            return;
        std::vector<qsizetype> members;
        members.reserve(bucket.size());
        for (const FileHash& file : bucket)
            members.push_back(file.member);
        groups.append(std::move(members));
    }

    ChunkHasher& m_hasher;
    const FileList& m_members;
};

// Candidates grouped by size, groups in the order of their first member, members in input
// order; sizes met only once are left out.
QList<FileList> sizeGroups(const FileList& items)
{
    QList<FileList> groups;
    QHash<qint64, qsizetype> groupOf;
    for (const FileItem& item : items) {
        if (item.bytes() <= kDuplicateCandidateMinBytes)
            continue;
        const auto found = groupOf.constFind(item.bytes());
        if (found == groupOf.cend()) {
            groupOf.insert(item.bytes(), groups.size());
            groups.append(FileList{item});
        } else {
            groups[*found].append(item);
        }
    }
    groups.removeIf([](const FileList& group) { return group.size() < 2; });
    return groups;
}

} // namespace

std::optional<QString> fingerprint(QByteArrayView path, std::stop_token stop)
{
    std::optional<ReadableFile> file = ReadableFile::open(path);
    if (!file)
        return std::nullopt;
    const DuplicateProgressCallback noProgress;
    ChunkHasher hasher(std::move(stop), noProgress, 1);
    FileHash state;
    if (hasher.hashOnward(*file, state, kWholeFile) != Step::Done)
        return std::nullopt;
    file->close();
    const std::optional<Sha256::Digest> digest = state.hash.digestSoFar();
    if (!digest)
        return std::nullopt;
    return Sha256::hex(*digest);
}

QList<FileList> findDuplicates(const FileList& items, std::stop_token stop, const DuplicateProgressCallback& progress)
{
    const QList<FileList> bySize = sizeGroups(items);
    qint64 filesToHash = 0;
    for (const FileList& group : bySize)
        filesToHash += group.size();

    ChunkHasher hasher(std::move(stop), progress, filesToHash);
    QList<FileList> groups;
    for (const FileList& sameSize : bySize) {
        if (hasher.stopped())
            break;
        groups.append(SizeGroupVerifier(hasher, sameSize).run());
    }
    std::stable_sort(groups.begin(), groups.end(), [](const FileList& a, const FileList& b) {
        return reclaimableBytes(a) > reclaimableBytes(b);
    });
    return groups;
}

qint64 reclaimableBytes(const FileList& group)
{
    return group.isEmpty() ? 0 : (group.size() - 1) * group.front().bytes();
}
