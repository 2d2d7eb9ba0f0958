// SPDX-License-Identifier: GPL-3.0-or-later
#include "duplicates/DuplicateSearch.h"

#include "duplicates/ChunkHasher.h"
#include "duplicates/KeeperOrder.h"
#include "duplicates/TailSample.h"
#include "platform/BlockDevices.h"
#include "platform/Processors.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Verification runs in named stages, each a function of the worker below, in this order:
//   1 size groups      candidates are grouped by their scanned size; unique sizes are never read;
//   2 first chunk      each file of a size group is hashed up to its first chunk;
//   3 distinct files   names of one file (hard links: same device and inode, known once a name
//                      is opened) count once, and only one of them is read on;
//   4 tail sample      files whose first chunk matched another file's, and that go on well
//                      beyond it, have their last few bytes looked at;
//   5 whole-file hash  files whose first chunk and tail matched another's are hashed on to
//                      their end, continuing the same SHA-256 computation, so no byte is
//                      hashed twice (only the tail's few bytes are read twice);
//   6 identity check   each member must still be the file it was read as;
//   7 keeper order     equal digests form groups of one name per file, the name of the
//                      keeper's file being the one the keeper order would pick.
// Stages 1 to 5 run again whenever new files arrive, so a size group can grow while earlier
// members are already read; 6 and 7 run once, over the complete list. The result equals
// grouping by whole-file fingerprints of the files as they are at the end, except that a
// group needs two distinct files. Moving a second name of a file frees nothing.

namespace {

// Each lane holds a few read-ahead pieces (the first chunk is still kFingerprintChunkBytes
// long): pieces of 256 KiB where that keeps all lanes' pieces within this, smaller ones (to
// 64 KiB) for many lanes, so that verifying adds a few MiB to memory however many processors
// the machine has. Pieces of 128 KiB, 256 KiB and 1 MiB hash equally fast here.
constexpr qint64 kReadBuffersBytes = qint64(6) << 20;

qint64 pieceBytesFor(int lanes)
{
    constexpr qint64 step = 64 * 1024;
    return std::clamp(kReadBuffersBytes / (ReadAhead::kBuffers * lanes) / step * step, step, 4 * step);
}

// One candidate and what reading it has told so far.
struct Candidate {
    FileItem item;
    std::optional<PartialHash> read; // present once reading started
    QByteArray firstChunkKey;        // end flag + digest of the first chunk, once it is hashed
    QByteArray tailKey;              // what the file's last bytes say, once they are looked at
    bool live = true;                // in the complete list (all are, until it arrives)
    qsizetype position = -1;         // in the complete list

    bool failed() const { return read && read->failed; }
    // Device and inode of the file first read: names of one file share them.
    QByteArray fileKey() const
    {
        if (!read || !read->identity)
            return {};
        QByteArray key;
        key.append(reinterpret_cast<const char*>(&read->identity->device), sizeof(read->identity->device));
        key.append(reinterpret_cast<const char*>(&read->identity->inode), sizeof(read->identity->inode));
        return key;
    }
    bool firstChunkDone() const { return !firstChunkKey.isEmpty(); }
    // Whether the tail was looked at, where the file is worth a look there.
    bool tailSettled() const { return !tailKey.isEmpty() || !worthATailSample(item.bytes(), kFingerprintChunkBytes); }
    // What the file's first chunk and tail, as far as they are known, say together.
    QByteArray matchKey() const { return firstChunkKey + tailKey; }
    bool ended() const { return read && read->ended; }
};

// What a file's hash says so far: whether it covers the whole file, and the digest. Empty
// when the digest cannot be formed: the file then matches nothing.
QByteArray hashKey(const PartialHash& file)
{
    const std::optional<Sha256::Digest> digest = file.hash.digestSoFar();
    if (!digest)
        return {};
    QByteArray key(1, file.ended ? 'e' : 'p');
    key.append(reinterpret_cast<const char*>(digest->data()), qsizetype(digest->size()));
    return key;
}

struct SizeGroup {
    std::vector<std::unique_ptr<Candidate>> members; // in arrival order

    // Members that can still match: in the list and read without failure so far.
    template <typename F>
    void forEachOpen(F&& f) const
    {
        for (const auto& member : members) {
            if (member->live && !member->failed())
                f(*member);
        }
    }
    template <typename F>
    void forEachOpen(F&& f)
    {
        for (auto& member : members) {
            if (member->live && !member->failed())
                f(*member);
        }
    }

    qsizetype liveCount() const
    {
        return qsizetype(std::count_if(members.begin(), members.end(), [](const auto& m) { return m->live; }));
    }

    // The open member read to its end for each file: the hash of all its names.
    QHash<QByteArray, const Candidate*> endedByFile() const
    {
        QHash<QByteArray, const Candidate*> ended;
        forEachOpen([&](const Candidate& member) {
            if (member.ended() && !ended.contains(member.fileKey()))
                ended.insert(member.fileKey(), &member);
        });
        return ended;
    }
};

// A member of a group, and the name its file was read through to its end.
struct NameAndRead {
    const Candidate* name = nullptr;
    const Candidate* read = nullptr;
};

// A file of a round of reading, and where the round means to stop reading it.
struct RoundFile {
    PartialHash* file = nullptr;
    qint64 expectedEnd = 0; // its scanned size, or the round's limit when that is less
    // Where it lies on a spinning disk: its first extent's offset there, or, where the file
    // system does not say, after those by inode.
    std::pair<bool, quint64> place{false, 0};
};
// Files that lanes take one after another. The files of a spinning disk that are not in the
// page cache are read by one lane at a time, in the order of their places on it.
struct RoundQueue {
    std::optional<quint64> spinningDevice; // absent: the queue of every other file
    std::vector<RoundFile> files;          // in the order they are taken
    std::atomic<size_t> next{0};
    std::atomic<bool> held{false}; // a spinning disk's queue, while a lane reads from it

    bool hasMore() const { return next.load() < files.size(); }
};
// Files hashed on to one limit by one lane or more, each file by one of them.
struct HashRound {
    std::deque<RoundQueue> queues; // the front one holds the files of no spinning disk
    qint64 limit = 0;
    std::mutex progressMutex; // progress is reported by one lane at a time
    qint64 settled = 0;       // files read to their end or failed, in this round

    HashRound() { queues.emplace_back(); }
    RoundQueue& shared() { return queues.front(); }
    RoundQueue& spinning(quint64 device)
    {
        for (RoundQueue& queue : queues) {
            if (queue.spinningDevice == device)
                return queue;
        }
        RoundQueue& queue = queues.emplace_back();
        queue.spinningDevice = device;
        return queue;
    }
    // Lanes that can read at once: one per spinning disk, one per other file.
    size_t lanesOfUse() const { return queues.front().files.size() + (queues.size() - 1); }
};

} // namespace

class DuplicateSearch::Worker {
public:
    explicit Worker(DuplicateReading reading)
        : m_laneCount(reading.lanes > 0 ? reading.lanes : usableProcessorCount()),
          m_isRotational(reading.isRotational ? std::move(reading.isRotational)
                                              : [](quint64 device) { return isRotationalDevice(device); }),
          m_beforeFile(std::move(reading.beforeFile)), m_thread([this](std::stop_token stop) { run(stop); })
    {
    }

    ~Worker()
    {
        m_thread.request_stop();
        m_thread.join();
    }

    void add(FileList candidates)
    {
        std::lock_guard lock(m_mutex);
        m_incoming.append(std::move(candidates));
        m_changed.notify_all();
    }

    QList<FileList> finish(const FileList& items, std::stop_token stop, const DuplicateProgressCallback& progress)
    {
        // Forwarded before the list is handed over, so a stop already requested reads nothing.
        std::stop_callback forward(stop, [this] { m_thread.request_stop(); });
        {
            std::lock_guard lock(m_mutex);
            m_complete = items;
            m_progress = progress;
            m_finishing = true;
            m_changed.notify_all();
        }
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_done; });
        return std::move(m_result);
    }

    VerifiedIdentities verifiedIdentities() const
    {
        std::lock_guard lock(m_mutex);
        return m_identities;
    }

    qint64 bytesRead() const { return m_bytesRead.load(std::memory_order_relaxed); }
    std::chrono::nanoseconds busyTime() const { return std::chrono::nanoseconds(m_busyNs.load()); }

private:
    // The reading stages run in turn until none has anything left to read, and again when
    // files arrive; once the complete list has arrived and nothing is left, the last stages
    // form the groups.
    void run(std::stop_token stop)
    {
        m_stop = stop;
        QList<FileList> result;
        VerifiedIdentities identities;
        while (!stop.stop_requested()) {
            if (!sizeGroups(stop))
                break;
            if (firstChunks() || tailSamples() || wholeFileHashes()) {
                if (m_completeTaken)
                    m_settledBefore = settledCount();
                continue;
            }
            m_dirty.clear();
            if (m_completeTaken) {
                reportProgress();
                result = verifiedGroups(identities);
                break;
            }
        }
        std::lock_guard lock(m_mutex);
        m_result = stop.stop_requested() ? QList<FileList>() : std::move(result);
        m_identities = stop.stop_requested() ? VerifiedIdentities() : std::move(identities);
        m_done = true;
        m_changed.notify_all();
    }

    // ---- Stage 1, size groups ---------------------------------------------------------
    // The files that arrived join the group of their scanned size, waiting for some when
    // there is nothing to read; a size no other file has is only noted, and never read. With
    // the complete list, files not in it stop counting. False when stopped.
    bool sizeGroups(std::stop_token stop)
    {
        FileList incoming;
        std::optional<FileList> complete;
        {
            std::unique_lock lock(m_mutex);
            if (m_dirty.empty() && !m_changed.wait(lock, stop, [this] {
                    return !m_incoming.isEmpty() || (m_finishing && !m_completeTaken);
                }))
                return false;
            incoming = std::exchange(m_incoming, {});
            if (m_finishing && !m_completeTaken) {
                complete = std::move(m_complete);
                m_completeTaken = true;
            }
        }
        for (const FileItem& item : incoming)
            take(item);
        if (complete)
            applyCompleteList(*complete);
        return true;
    }

    // The candidate of `item` once its size is shared; a file alone with its size so far is
    // only noted (`position`: in the complete list, or -1), since most large files are.
    Candidate* take(const FileItem& item, qsizetype position = -1)
    {
        if (item.bytes() <= kDuplicateCandidateMinBytes)
            return nullptr;
        if (Candidate* known = m_byItem.value(item))
            return known;
        const auto group = m_bySize.find(item.bytes());
        if (group == m_bySize.end()) {
            const auto lone = m_lone.constFind(item.bytes());
            if (lone == m_lone.cend()) {
                m_lone.insert(item.bytes(), LoneFile{item, position});
                return nullptr;
            }
            if (lone->item == item)
                return nullptr;
            // A second file of this size: the first becomes a candidate, in arrival order.
            const LoneFile first = *lone;
            m_lone.erase(lone);
            Candidate* earlier = addCandidate(m_bySize[item.bytes()], first.item);
            if (first.position >= 0)
                earlier->position = first.position;
            return addCandidate(m_bySize[item.bytes()], item);
        }
        return addCandidate(group->second, item);
    }

    Candidate* addCandidate(SizeGroup& group, const FileItem& item)
    {
        Candidate* candidate = group.members.emplace_back(std::make_unique<Candidate>()).get();
        candidate->item = item;
        m_byItem.insert(item, candidate);
        m_dirty.insert(item.bytes());
        return candidate;
    }

    // Files not in the complete list stop counting; the list's order becomes the order of
    // members and of size groups.
    void applyCompleteList(const FileList& complete)
    {
        for (auto& [size, group] : m_bySize) {
            for (auto& member : group.members)
                member->live = false;
        }
        // Files alone with their size are noted again from the list alone.
        m_lone.clear();
        for (qsizetype i = 0; i < complete.size(); ++i) {
            Candidate* candidate = take(complete[i], i);
            if (candidate && candidate->position < 0) {
                candidate->live = true;
                candidate->position = i;
            }
        }
        for (auto& [size, group] : m_bySize) {
            m_dirty.insert(size);
            if (group.liveCount() >= 2)
                m_state.filesToHash += group.liveCount();
        }
        m_settledBefore = settledCount();
        reportProgress();
    }

    // ---- Stage 2, first chunk ---------------------------------------------------------
    // Every member of a size group that has another member is hashed up to its first chunk;
    // opening it tells which file it is a name of.
    bool firstChunks()
    {
        std::vector<Candidate*> pending;
        for (qint64 size : m_dirty) {
            SizeGroup& group = m_bySize.at(size);
            if (group.liveCount() < 2)
                continue;
            group.forEachOpen([&](Candidate& member) {
                if (!member.firstChunkDone())
                    pending.push_back(&member);
            });
        }
        if (pending.empty())
            return false;
        readOnward(pending, kFingerprintChunkBytes);
        for (Candidate* candidate : pending) {
            const PartialHash& read = *candidate->read;
            if (!read.failed && (read.ended || read.offset >= kFingerprintChunkBytes))
                candidate->firstChunkKey = hashKey(read);
            if (candidate->firstChunkKey.isEmpty() && !m_stop.stop_requested() && !read.failed)
                candidate->read->failed = true; // no digest: it can match nothing
        }
        return true;
    }

    // ---- Stage 3, distinct files ------------------------------------------------------
    // Names of one file (hard links: same device and inode, known once a name was opened for
    // its first chunk) count once: how many distinct files among a group's open members
    // share each key (`key` of a member with its first chunk hashed). The later stages read
    // on only where two distinct files agree, and only one name of each file.
    template <typename Key>
    static QHash<QByteArray, int> distinctFiles(const SizeGroup& group, Key&& key)
    {
        QHash<QByteArray, int> counts;
        QSet<QByteArray> counted;
        group.forEachOpen([&](const Candidate& member) {
            if (!member.firstChunkDone())
                return;
            const QByteArray memberKey = key(member);
            if (!counted.contains(memberKey + member.fileKey())) {
                counted.insert(memberKey + member.fileKey());
                ++counts[memberKey];
            }
        });
        return counts;
    }
    static QHash<QByteArray, int> distinctFilesByFirstChunk(const SizeGroup& group)
    {
        return distinctFiles(group, [](const Candidate& member) { return member.firstChunkKey; });
    }
    static QHash<QByteArray, int> distinctFilesByFirstChunkAndTail(const SizeGroup& group)
    {
        return distinctFiles(group, [](const Candidate& member) { return member.matchKey(); });
    }

    // ---- Stage 4, tail sample ---------------------------------------------------------
    // The last few bytes of every member whose first chunk matches another file's and that is
    // worth a look there are looked at, one name of each file (the others take its key).
    bool tailSamples()
    {
        bool read = false;
        for (qint64 size : m_dirty) {
            SizeGroup& group = m_bySize.at(size);
            if (!worthATailSample(size, kFingerprintChunkBytes))
                continue;
            const QHash<QByteArray, int> counts = distinctFilesByFirstChunk(group);
            QHash<QByteArray, QByteArray> tailOfFile;
            group.forEachOpen([&](const Candidate& member) {
                if (!member.tailKey.isEmpty())
                    tailOfFile.insert(member.fileKey(), member.tailKey);
            });
            group.forEachOpen([&](Candidate& member) {
                if (!member.firstChunkDone() || !member.tailKey.isEmpty() || member.ended() ||
                    counts.value(member.firstChunkKey) < 2 || m_stop.stop_requested())
                    return;
                if (const auto known = tailOfFile.constFind(member.fileKey()); known != tailOfFile.cend()) {
                    member.tailKey = *known;
                    return;
                }
                qint64 bytes = 0;
                std::optional<QByteArray> key = tailSampleKey(*member.read, size, bytes);
                m_bytesRead.fetch_add(bytes, std::memory_order_relaxed);
                read = true;
                if (!key) {
                    member.read->failed = true; // unreadable there, or no longer the file first read
                    return;
                }
                member.tailKey = std::move(*key);
                tailOfFile.insert(member.fileKey(), member.tailKey);
            });
        }
        if (read && !m_stop.stop_requested())
            reportProgress();
        return read;
    }

    // ---- Stage 5, whole-file hash -----------------------------------------------------
    // Every member whose first chunk and tail match another file's is hashed on to its end,
    // carrying on the SHA-256 computation of its first chunk, one name of each file.
    bool wholeFileHashes()
    {
        std::vector<Candidate*> pending;
        for (qint64 size : m_dirty) {
            SizeGroup& group = m_bySize.at(size);
            const QHash<QByteArray, int> counts = distinctFilesByFirstChunkAndTail(group);
            const QHash<QByteArray, const Candidate*> ended = group.endedByFile();
            QSet<QByteArray> covered;
            for (auto it = ended.cbegin(); it != ended.cend(); ++it)
                covered.insert(it.key());
            group.forEachOpen([&](Candidate& member) {
                if (member.firstChunkDone() && member.tailSettled() && !member.ended() &&
                    counts.value(member.matchKey()) >= 2 && !covered.contains(member.fileKey())) {
                    covered.insert(member.fileKey());
                    pending.push_back(&member);
                }
            });
        }
        if (pending.empty())
            return false;
        readOnward(pending, ReadAhead::kToTheEnd);
        return true;
    }

    // ---- Stage 6, identity check ------------------------------------------------------
    // The group's open members with a first chunk whose file was read to its end, each with
    // the name its file was read through, in list order; a member whose path no longer names
    // the file as it was read (written to, replaced, removed) is left out: its digest says
    // nothing of it now. Each member kept is recorded in `identities`.
    static std::vector<NameAndRead> identityCheck(const SizeGroup& group, VerifiedIdentities& identities)
    {
        const QHash<QByteArray, const Candidate*> ended = group.endedByFile();
        std::vector<NameAndRead> members;
        group.forEachOpen([&](const Candidate& member) {
            const Candidate* read = ended.value(member.fileKey());
            if (!read || !member.firstChunkDone())
                return;
            const std::optional<ReadableFile::Identity> now = ReadableFile::identityAt(member.item.path());
            if (!now || now != member.read->identity)
                return;
            identities.insert(member.item, *now);
            members.push_back({&member, read});
        });
        std::sort(members.begin(), members.end(),
                  [](const NameAndRead& a, const NameAndRead& b) { return a.name->position < b.name->position; });
        return members;
    }

    // ---- Stage 7, keeper order -------------------------------------------------------
    // Members with equal whole-file digests form a group, in the order of their first
    // member, holding one name of each file: the first in keeper order, so that the keeper is
    // the one the whole list would have. Groups of two or more are appended to `groups`.
    static void keeperOrdered(const std::vector<NameAndRead>& members, QList<FileList>& groups)
    {
        QHash<QByteArray, qsizetype> groupOf;
        QList<std::vector<const Candidate*>> found;
        for (const NameAndRead& member : members) {
            const QByteArray key = hashKey(*member.read->read);
            if (key.isEmpty())
                continue;
            const auto existing = groupOf.constFind(key);
            if (existing == groupOf.cend()) {
                groupOf.insert(key, found.size());
                found.append({member.name});
            } else {
                found[*existing].push_back(member.name);
            }
        }
        for (const std::vector<const Candidate*>& same : found) {
            FileList names = oneNamePerFile(same);
            if (names.size() >= 2)
                groups.append(std::move(names));
        }
    }

    // One name of each file among `names` (in list order), in list order: the first in
    // keeper order.
    static FileList oneNamePerFile(const std::vector<const Candidate*>& names)
    {
        FileList all;
        QHash<FileItem, const Candidate*> byItem;
        for (const Candidate* name : names) {
            all.append(name->item);
            byItem.insert(name->item, name);
        }
        QSet<QByteArray> files;
        QSet<FileItem> chosen;
        for (const FileItem& item : keeperOrder(all)) {
            const QByteArray file = byItem.value(item)->fileKey();
            if (!files.contains(file)) {
                files.insert(file);
                chosen.insert(item);
            }
        }
        FileList out;
        for (const FileItem& item : all) {
            if (chosen.contains(item))
                out.append(item);
        }
        return out;
    }

    // The verified groups, once every stage that reads has nothing left: the last three
    // stages over the size groups in the order of their first member, then the groups with
    // the largest reclaimable bytes first (stable). `identities` receives the members' files.
    QList<FileList> verifiedGroups(VerifiedIdentities& identities) const
    {
        QList<FileList> groups;
        VerifiedIdentities checked;
        for (const SizeGroup* group : sizeGroupsInListOrder())
            keeperOrdered(identityCheck(*group, checked), groups);
        // Only the groups' members keep their identities.
        std::vector<std::pair<qint64, FileList>> byReclaimable;
        for (FileList& group : groups) {
            for (const FileItem& member : group)
                identities.insert(member, checked.value(member));
            byReclaimable.emplace_back(reclaimableBytes(group, identities), std::move(group));
        }
        std::stable_sort(byReclaimable.begin(), byReclaimable.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        groups.clear();
        for (auto& [reclaimable, group] : byReclaimable)
            groups.append(std::move(group));
        return groups;
    }

    // The size groups with two members or more in the complete list, in the order of their
    // first member there.
    std::vector<const SizeGroup*> sizeGroupsInListOrder() const
    {
        std::vector<const SizeGroup*> sizeOrder;
        for (const auto& [size, group] : m_bySize) {
            if (group.liveCount() >= 2)
                sizeOrder.push_back(&group);
        }
        const auto firstPosition = [](const SizeGroup& group) {
            qsizetype first = std::numeric_limits<qsizetype>::max();
            for (const auto& member : group.members) {
                if (member->live)
                    first = std::min(first, member->position);
            }
            return first;
        };
        std::sort(sizeOrder.begin(), sizeOrder.end(),
                  [&](const SizeGroup* a, const SizeGroup* b) { return firstPosition(*a) < firstPosition(*b); });
        return sizeOrder;
    }

    // ==== What the stages share: reading rounds, progress ==================================

    // Hashes every candidate on to `limit` bytes on as many lanes as the process has
    // processors (this thread and others), which take files from the round's queues: each
    // file is read by one lane, in order, each byte once. Other files go largest first, so
    // that the lanes end close together; the files of a spinning disk not in the page cache
    // one at a time, in the order of their places on it. While the walk still runs the lanes share the cores with
    // it: on a busy machine the verification then gets its lanes' share of the time, not one
    // (scan --duplicates of the 500,000-file benchmark tree: a median 17.0 s with two lanes
    // against 21.1 s with one until the walk's end, at a load of 13).
    void readOnward(const std::vector<Candidate*>& candidates, qint64 limit)
    {
        const auto started = std::chrono::steady_clock::now();
        HashRound round;
        round.limit = limit;
        for (Candidate* candidate : candidates) {
            if (!candidate->read) {
                candidate->read.emplace();
                candidate->read->path = candidate->item.path();
            }
            queueFile(round, *candidate, {&*candidate->read, std::min(candidate->item.bytes(), limit)});
        }
        std::stable_sort(round.shared().files.begin(), round.shared().files.end(),
                         [](const RoundFile& a, const RoundFile& b) {
                             return a.expectedEnd - a.file->offset > b.expectedEnd - b.file->offset;
                         });
        for (RoundQueue& queue : round.queues) {
            if (queue.spinningDevice)
                std::stable_sort(queue.files.begin(), queue.files.end(),
                                 [](const RoundFile& a, const RoundFile& b) { return a.place < b.place; });
        }
        const int lanes = int(std::max<size_t>(1, std::min<size_t>(size_t(m_laneCount), round.lanesOfUse())));
        if (m_lanes.size() < size_t(lanes))
            m_lanes.resize(size_t(lanes));
        {
            std::vector<std::jthread> others; // joined before the round ends
            for (int lane = 1; lane < lanes; ++lane)
                others.emplace_back([this, &round, lane] { hashLane(lane, round); });
            hashLane(0, round);
        }
        m_busyNs += (std::chrono::steady_clock::now() - started).count();
    }

    // Puts `file` of `candidate` in the queue of its device: its own when that is a spinning
    // disk and the part to read is not all in the page cache, with its place there. The
    // device of a file not opened yet is its folder's.
    void queueFile(HashRound& round, const Candidate& candidate, RoundFile file)
    {
        std::optional<quint64> device;
        if (file.file->identity)
            device = file.file->identity->device;
        else
            device = deviceOfFolder(candidate.item);
        if (!device || !isSpinning(*device)) {
            round.shared().files.push_back(file);
            return;
        }
        const std::optional<ReadableFile> opened = ReadableFile::open(file.file->path);
        // What the page cache holds is read from memory: any lane may take it.
        if (opened && opened->isCached(file.file->offset, file.expectedEnd)) {
            round.shared().files.push_back(file);
            return;
        }
        if (opened) {
            const std::optional<quint64> extent = opened->firstExtentOnDevice();
            file.place = extent ? std::pair(false, *extent) : std::pair(true, opened->identity().inode);
        }
        round.spinning(*device).files.push_back(file);
    }

    std::optional<quint64> deviceOfFolder(const FileItem& item)
    {
        const FolderNode* folder = item.folder();
        if (!folder)
            return deviceOf(item.path());
        if (const auto known = m_folderDevices.constFind(folder); known != m_folderDevices.cend())
            return *known;
        const std::optional<quint64> device = deviceOf(folder->path());
        m_folderDevices.insert(folder, device);
        return device;
    }

    bool isSpinning(quint64 device)
    {
        const auto known = m_spinning.constFind(device);
        if (known != m_spinning.cend())
            return *known;
        const bool spinning = m_isRotational(device);
        m_spinning.insert(device, spinning);
        return spinning;
    }

    // The next file for a lane, which reads on in the spinning disk's queue it holds until
    // that is empty, then takes a free one, then the other files. Null when none is left.
    static PartialHash* nextFile(HashRound& round, RoundQueue*& held)
    {
        if (held) {
            const size_t index = held->next.fetch_add(1);
            if (index < held->files.size())
                return held->files[index].file;
            held->held.store(false);
            held = nullptr;
        }
        for (RoundQueue& queue : round.queues) {
            if (!queue.spinningDevice || !queue.hasMore() || queue.held.exchange(true))
                continue;
            held = &queue;
            return nextFile(round, held);
        }
        RoundQueue& others = round.shared();
        const size_t index = others.next.fetch_add(1);
        return index < others.files.size() ? others.files[index].file : nullptr;
    }

    // Takes the round's next files until none is left.
    void hashLane(int lane, HashRound& round)
    {
        if (!m_lanes[size_t(lane)])
            m_lanes[size_t(lane)] = std::make_unique<ChunkHasher>(pieceBytesFor(m_laneCount), m_stop);
        ChunkHasher& hasher = *m_lanes[size_t(lane)];
        qint64 counted = hasher.bytesRead();
        RoundQueue* held = nullptr;
        while (!hasher.stopped()) {
            PartialHash* file = nextFile(round, held);
            if (!file)
                break;
            if (m_beforeFile)
                m_beforeFile(lane, file->path);
            hasher.hashOnward({file}, round.limit,
                              [&](const PartialHash& done) { reportChunk(round, done, hasher.bytesRead(), counted); });
        }
        if (held)
            held->held.store(false);
    }

    // Counts a lane's bytes read since its last report (`counted` of its `laneBytes`) and
    // reports progress. Under the lock, so that each report adds one chunk of one lane.
    void reportChunk(HashRound& round, const PartialHash& file, qint64 laneBytes, qint64& counted)
    {
        std::lock_guard lock(round.progressMutex);
        m_bytesRead.fetch_add(laneBytes - counted, std::memory_order_relaxed);
        counted = laneBytes;
        if (file.failed || file.ended)
            ++round.settled;
        m_state.filesHashed = std::min(m_state.filesToHash, m_settledBefore + round.settled);
        // After a stop nothing more is reported, whichever lane was still in a chunk.
        if (!m_stop.stop_requested())
            reportProgress();
    }

    // Members whose outcome is known: unreadable, read to their end (or another name of
    // their file is), or with a first chunk (or a tail) that matches no other file's.
    qint64 settledCount() const
    {
        qint64 settled = 0;
        for (const auto& [size, group] : m_bySize) {
            if (group.liveCount() < 2)
                continue;
            const QHash<QByteArray, int> counts = distinctFilesByFirstChunkAndTail(group);
            const QHash<QByteArray, const Candidate*> ended = group.endedByFile();
            for (const auto& member : group.members) {
                if (!member->live)
                    continue;
                if (member->failed() || member->ended() ||
                    (member->firstChunkDone() &&
                     (counts.value(member->matchKey()) < 2 || ended.contains(member->fileKey()))))
                    ++settled;
            }
        }
        return settled;
    }

    void reportProgress()
    {
        if (!m_completeTaken || !m_progress)
            return;
        m_state.bytesRead = m_bytesRead.load(std::memory_order_relaxed);
        m_state.filesHashed = std::max(m_state.filesHashed, std::min(m_state.filesToHash, m_settledBefore));
        m_progress(m_state);
    }

    // The search's thread alone.
    std::stop_token m_stop;
    const int m_laneCount;
    const std::function<bool(quint64 device)> m_isRotational;
    const std::function<void(int lane, QByteArrayView path)> m_beforeFile;
    std::vector<std::unique_ptr<ChunkHasher>> m_lanes; // each only once needed
    QHash<quint64, bool> m_spinning;                   // by device
    QHash<const FolderNode*, std::optional<quint64>> m_folderDevices;
    struct LoneFile {
        FileItem item;
        qsizetype position = -1; // in the complete list, once it is known
    };
    QHash<qint64, LoneFile> m_lone;                 // files whose size no other file has (yet)
    std::unordered_map<qint64, SizeGroup> m_bySize; // sizes two files have had
    QHash<FileItem, Candidate*> m_byItem;
    std::unordered_set<qint64> m_dirty; // sizes whose groups may have something to read
    DuplicateProgress m_state;
    qint64 m_settledBefore = 0; // settled members when the current round began
    bool m_completeTaken = false;

    // Shared with the caller's thread.
    mutable std::mutex m_mutex;
    std::condition_variable_any m_changed;
    FileList m_incoming;
    FileList m_complete;
    DuplicateProgressCallback m_progress;
    bool m_finishing = false;
    bool m_done = false;
    QList<FileList> m_result;
    VerifiedIdentities m_identities;
    std::atomic<qint64> m_bytesRead{0};
    std::atomic<qint64> m_busyNs{0};

    std::jthread m_thread; // last: started once everything above exists
};

DuplicateSearch::DuplicateSearch(DuplicateReading reading) : m_worker(std::make_unique<Worker>(std::move(reading))) {}

DuplicateSearch::~DuplicateSearch() = default;

void DuplicateSearch::add(const FileList& items)
{
    FileList candidates;
    for (const FileItem& item : items) {
        if (item.bytes() > kDuplicateCandidateMinBytes)
            candidates.append(item);
    }
    if (!candidates.isEmpty())
        m_worker->add(std::move(candidates));
}

QList<FileList> DuplicateSearch::finish(const FileList& items, std::stop_token stop,
                                        const DuplicateProgressCallback& progress)
{
    return m_worker->finish(items, std::move(stop), progress);
}

VerifiedIdentities DuplicateSearch::verifiedIdentities() const
{
    return m_worker->verifiedIdentities();
}

qint64 DuplicateSearch::bytesRead() const
{
    return m_worker->bytesRead();
}

std::chrono::nanoseconds DuplicateSearch::busyTime() const
{
    return m_worker->busyTime();
}
