#include "duplicates/DuplicateFinder.h"

#include "duplicates/ReadAhead.h"
#include "platform/ReadableFile.h"
#include "platform/Sha256.h"

#include <QHash>

#include <algorithm>
#include <vector>

// Verification runs in named stages, each dropping files that can no longer match:
//   size         candidates are grouped by their scanned size; unique sizes are never read;
//   first chunk  each file of a size group is hashed up to its first chunk;
//   rest         files whose first chunk matched another's are hashed on to their end,
//                continuing the same SHA-256 computation, so no byte is read twice.
// The result equals grouping by whole-file fingerprints.

namespace {

// Hashing one file of a size group, carried from stage to stage.
struct FileHash {
    qsizetype member = 0; // position in the size group (input order)
    QByteArray path;
    Sha256 hash;
    qint64 offset = 0;  // bytes hashed so far
    bool ended = false; // the end of the file was reached: `hash` covers all of it
    bool failed = false; // the file could not be read, or is no longer the file first read
    std::optional<ReadableFile::Identity> identity; // of the file first read
};

// Files whose hashes agree so far, in input order.
using Bucket = std::vector<FileHash>;

// Feeds files to their hashes through one read-ahead, and keeps the progress.
class ChunkHasher {
public:
    ChunkHasher(std::stop_token stop, const DuplicateProgressCallback& progress, qint64 filesToHash)
        : m_reader(kFingerprintChunkBytes, stop), m_stop(std::move(stop)), m_progress(progress)
    {
        m_state.filesToHash = filesToHash;
    }

    bool stopped() const { return m_stop.stop_requested(); }

    // Hashes each file on from where it stands, to its end or until `limit` bytes of it are
    // hashed; files that cannot be read are marked failed. A file read before must still be
    // the same file. Cancellation is tested before each file's first chunk and after each
    // chunk; false when stopped.
    bool hashOnward(const std::vector<FileHash*>& files, qint64 limit)
    {
        qsizetype first = -1;
        for (FileHash* file : files) {
            const qsizetype index = m_reader.queue({file->path, file->offset, limit, file->identity});
            if (first < 0)
                first = index;
        }
        qsizetype current = -1;
        while (const std::optional<ReadAhead::Chunk> chunk = m_reader.next()) {
            FileHash& file = *files[size_t(chunk->piece - first)];
            if (chunk->piece != current) {
                current = chunk->piece;
                if (stopped())
                    return false;
            }
            if (chunk->failed) {
                file.failed = true;
                continue;
            }
            file.identity = chunk->identity;
            file.hash.add(chunk->bytes);
            file.offset += chunk->bytes.size();
            file.ended = chunk->endOfFile;
            m_state.bytesRead += chunk->bytes.size();
            report();
            if (stopped())
                return false;
        }
        return !stopped();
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

    ReadAhead m_reader;
    std::stop_token m_stop;
    const DuplicateProgressCallback& m_progress;
    DuplicateProgress m_state;
};

// Splits `files` by what their hashes say so far: the end flag and the digest of the bytes
// read. Buckets keep the order of their first file; files keep their order. A file whose
// digest cannot be formed matches nothing and is dropped.
std::vector<Bucket> splitByDigest(Bucket files, qint64& dropped)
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
        Bucket files(size_t(m_members.size()));
        std::vector<FileHash*> toHash;
        for (qsizetype i = 0; i < m_members.size(); ++i) {
            files[size_t(i)].member = i;
            files[size_t(i)].path = m_members[i].path();
            toHash.push_back(&files[size_t(i)]);
        }
        if (!m_hasher.hashOnward(toHash, kFingerprintChunkBytes))
            return {};
        std::vector<Bucket> buckets = bucketsByDigest(withoutFailed(std::move(files)));
        std::erase_if(buckets, [this](const Bucket& bucket) {
            if (bucket.size() >= 2)
                return false;
            m_hasher.settled(1); // its first chunk matches no other: never read further
            return true;
        });
        return buckets;
    }

    // Hashes each file of a bucket on to its end and keeps the files that still match. A
    // path that names another file by now (replaced since the first chunk) cannot be
    // continued: its new tail would pass for the old file's.
    void restStage(Bucket bucket, QList<std::vector<qsizetype>>& groups)
    {
        std::vector<FileHash*> toHash;
        for (FileHash& file : bucket)
            toHash.push_back(&file);
        if (!m_hasher.hashOnward(toHash, ReadAhead::kToTheEnd))
            return;
        for (Bucket& same : bucketsByDigest(withoutFailed(std::move(bucket))))
            keepMatches(std::move(same), groups);
    }

    // The files that were read; the others are settled as unreadable.
    Bucket withoutFailed(Bucket files)
    {
        const auto failed = std::erase_if(files, [](const FileHash& file) { return file.failed; });
        m_hasher.settled(qint64(failed));
        return files;
    }

    // Buckets of files whose digests agree; a digest that cannot be formed matches nothing.
    std::vector<Bucket> bucketsByDigest(Bucket files)
    {
        qint64 dropped = 0;
        std::vector<Bucket> buckets = splitByDigest(std::move(files), dropped);
        m_hasher.settled(dropped);
        return buckets;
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
    const DuplicateProgressCallback noProgress;
    ChunkHasher hasher(std::move(stop), noProgress, 1);
    FileHash file;
    file.path = path.toByteArray();
    if (!hasher.hashOnward({&file}, ReadAhead::kToTheEnd) || file.failed)
        return std::nullopt;
    const std::optional<Sha256::Digest> digest = file.hash.digestSoFar();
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
