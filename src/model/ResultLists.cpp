#include "model/ResultLists.h"

#include "model/ByteSum.h"
#include "model/FolderTree.h"
#include "model/OrderKey.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <bit>
#include <tuple>
#include <vector>

bool isOld(const FileItem& item, const ScanCutoffs& cutoffs)
{
    return referenceDateMs(item, cutoffs.nowMs) < cutoffs.oneYearMs;
}

bool isQuickWin(const FileItem& item, const ScanCutoffs& cutoffs)
{
    return referenceDateMs(item, cutoffs.nowMs) < cutoffs.thirtyDaysMs && hasQuickWinExtension(item);
}

void addToBatchLists(const FileItem& item, const RuleContext& context, BatchLists& lists)
{
    const HomePaths& home = *context.home;
    if (safeReasonOf(item, home, context.cutoffs) != SafeReason::None)
        lists.safe.append(item);
    if (isOld(item, context.cutoffs)) {
        lists.old.append(item);
        if (isPlanEligible(item, home))
            lists.planOld.append(item);
    }
    if (isQuickWin(item, context.cutoffs)) {
        lists.quick.append(item);
        if (isPlanEligible(item, home))
            lists.planQuick.append(item);
    }
    if (item.bytes() >= kLargeFileThreshold && isPlanEligible(item, home))
        lists.planLarge.append(item);
}

FileList mergeLargest(const FileList& current, const FileList& batch)
{
    // Keys of both lists instead of one list of both: no item is copied that is not kept.
    const qsizetype total = current.size() + batch.size();
    const qsizetype keep = std::min(kLargestFilesCap, total);
    const auto at = [&](qsizetype i) -> const FileItem& {
        return i < current.size() ? current[i] : batch[i - current.size()];
    };
    // A stable partial sort: among equal sizes the earlier entry stays first.
    std::vector<std::pair<qint64, qsizetype>> keys;
    keys.reserve(size_t(total));
    for (qsizetype i = 0; i < total; ++i)
        keys.emplace_back(-at(i).bytes(), i);
    std::partial_sort(keys.begin(), keys.begin() + keep, keys.end());
    FileList out;
    out.reserve(keep);
    for (qsizetype i = 0; i < keep; ++i)
        out.append(at(keys[size_t(i)].second));
    return out;
}

namespace {
// The order of sortedBySizeDescending as one integer a file: the size's distance below the
// largest size, then the position, packed so that plain integer order is the list's order.
// Holds when both fit in 64 bits together (sizes below a terabyte with millions of files);
// otherwise the wider key below is used.
struct PackedSizeKeys {
    int positionBits = 0;
    qint64 largest = 0;
    static std::optional<PackedSizeKeys> fit(const FileList& items)
    {
        qint64 largest = 0;
        for (const FileItem& item : items) {
            if (item.bytes() < 0)
                return std::nullopt;
            largest = std::max(largest, item.bytes());
        }
        const int positionBits = std::bit_width(quint64(std::max<qsizetype>(items.size(), 1)));
        if (std::bit_width(quint64(largest)) + positionBits > 64)
            return std::nullopt;
        return PackedSizeKeys{positionBits, largest};
    }
    quint64 key(qint64 bytes, qsizetype position) const
    {
        return (quint64(largest - bytes) << positionBits) | quint64(position);
    }
    qsizetype position(quint64 key) const { return qsizetype(key & ((quint64(1) << positionBits) - 1)); }
};

// Sorting keys, never the items: an item's record is read once, in the list's order.
template <typename Key, typename MakeKey, typename PositionOf>
FileList sortedByKeys(const FileList& items, MakeKey makeKey, PositionOf positionOf)
{
    std::vector<Key> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.push_back(makeKey(items[i], i));
    std::sort(keys.begin(), keys.end());
    FileList out;
    out.reserve(items.size());
    for (const Key& key : keys)
        out.append(items[positionOf(key)]);
    return out;
}

// Old files, oldest first; equal dates in the order of the size-sorted list (larger first,
// then discovery order). `old` is in discovery order.
FileList sortedByAge(const FileList& old, qint64 nowMs)
{
    struct AgeKey {
        qint64 date;
        qint64 negativeBytes;
        qsizetype position;
        bool operator<(const AgeKey& other) const
        {
            return std::tie(date, negativeBytes, position) < std::tie(other.date, other.negativeBytes, other.position);
        }
    };
    return sortedByKeys<AgeKey>(
        old,
        [nowMs](const FileItem& item, qsizetype i) {
            return AgeKey{referenceDateMs(item, nowMs), -item.bytes(), i};
        },
        [](const AgeKey& key) { return key.position; });
}
} // namespace

FileList sortedBySizeDescending(const FileList& items)
{
    if (const std::optional<PackedSizeKeys> packed = PackedSizeKeys::fit(items)) {
        return sortedByKeys<quint64>(
            items, [&](const FileItem& item, qsizetype i) { return packed->key(item.bytes(), i); },
            [&](quint64 key) { return packed->position(key); });
    }
    // 12 bytes a file: the wide key, for sizes and counts that do not pack.
    return sortedByKeys<OrderKey>(
        items,
        [](const FileItem& item, qsizetype i) {
            return OrderKey{descending(item.bytes()), quint32(i)};
        },
        [](const OrderKey& key) { return qsizetype(key.position); });
}

std::optional<OrganizedResults> organizeResults(const DiscoveredLists& discovered, const RuleContext& context,
                                                std::stop_token stop)
{
    // The review lists are the discovered ones reordered: each holds the files its rule
    // picked, in discovery order, so sorting it alone gives the order of filtering the
    // sorted files, without judging every file again.
    OrganizedResults results;
    results.files = sortedBySizeDescending(discovered.files);
    if (stop.stop_requested())
        return std::nullopt;
    results.safeFiles = sortedBySizeDescending(discovered.safeFiles);
    results.quickWins = sortedBySizeDescending(discovered.quickWins);
    results.oldFiles = sortedByAge(discovered.oldFiles, context.cutoffs.nowMs);
    if (stop.stop_requested())
        return std::nullopt;
    results.largestFiles = results.files.first(std::min(kLargestFilesCap, results.files.size()));
    return results;
}

FileList distinctItems(std::initializer_list<const FileList*> lists)
{
    FileList out;
    QSet<QUuid> seen;
    for (const FileList* list : lists) {
        for (const FileItem& item : *list) {
            if (!seen.contains(item.id())) {
                seen.insert(item.id());
                out.append(item);
            }
        }
    }
    return out;
}

namespace {
// `existing` (in that order already) followed by `added`, stable-sorted by `key` ascending.
template <typename Key>
FileList mergedBy(const FileList& existing, const FileList& added, Key key)
{
    FileList out = existing + added;
    std::stable_sort(out.begin(), out.end(), [&](const FileItem& a, const FileItem& b) { return key(a) < key(b); });
    return out;
}
} // namespace

ScanCollections withAddedItems(const ScanCollections& results, const FileList& added, const RuleContext& context)
{
    BatchLists lists;
    ScanCollections out = results;
    for (const FileItem& item : added) {
        addToBatchLists(item, context, lists);
        out.totalBytes = addBytes(out.totalBytes, item.bytes());
        out.categoryBytes[item.category()] = addBytes(out.categoryBytes.value(item.category(), 0), item.bytes());
    }
    const auto bySize = [](const FileItem& item) { return -item.bytes(); };
    const auto byDate = [now = context.cutoffs.nowMs](const FileItem& item) { return referenceDateMs(item, now); };
    out.files = mergedBy(results.files, added, bySize);
    out.largestFiles = mergeLargest(results.largestFiles, added);
    out.safeFiles = mergedBy(results.safeFiles, lists.safe, bySize);
    out.quickWins = mergedBy(results.quickWins, lists.quick, bySize);
    out.oldFiles = mergedBy(results.oldFiles, lists.old, byDate);
    out.planLargeFiles.append(lists.planLarge);
    out.planOldFiles.append(lists.planOld);
    out.planQuickWins.append(lists.planQuick);
    if (results.folders)
        out.folders = buildFolderTree(results.folders->rootPath(), {out.files});
    return out;
}
