#include "model/ResultLists.h"

#include "model/ByteSum.h"
#include "model/FolderTree.h"
#include "model/OrderKey.h"
#include "model/StableOrder.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <span>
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
// `items` by size, largest first, equal sizes in the list's order; `room` holds one key an
// item.
FileList sortedBySize(const FileList& items, std::span<quint64> room)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        room[size_t(i)] = descending(items[i].bytes());
    stableOrder(room);
    return FileItem::permuted(items, room);
}

// Old files, oldest first; equal dates in the order of the size-sorted list (larger first,
// then discovery order). `old` is in discovery order; `room` holds three keys an item. Two
// stable orders: by size, then that order by date.
FileList sortedByAge(const FileList& old, qint64 nowMs, std::span<quint64> room)
{
    const size_t n = size_t(old.size());
    const std::span<quint64> bySize = room.first(n);
    const std::span<quint64> dates = room.subspan(n, n);
    const std::span<quint64> order = room.subspan(2 * n, n);
    for (size_t i = 0; i < n; ++i) {
        bySize[i] = descending(old[qsizetype(i)].bytes());
        dates[i] = ascending(referenceDateMs(old[qsizetype(i)], nowMs));
    }
    stableOrder(bySize);
    for (size_t i = 0; i < n; ++i)
        order[i] = dates[bySize[i]];
    stableOrder(order);
    for (quint64& position : order)
        position = bySize[position];
    return FileItem::permuted(old, order);
}

std::unique_ptr<quint64[]> roomFor(size_t keys)
{
    return std::make_unique_for_overwrite<quint64[]>(keys);
}
} // namespace

FileList sortedBySizeDescending(const FileList& items)
{
    const size_t n = size_t(items.size());
    return sortedBySize(items, {roomFor(n).get(), n});
}

std::optional<OrganizedResults> organizeResults(const DiscoveredLists& discovered, const RuleContext& context,
                                                std::stop_token stop)
{
    // The review lists are the discovered ones reordered: each holds the files its rule
    // picked, in discovery order, so sorting it alone gives the order of filtering the
    // sorted files, without judging every file again.
    // One room for the keys of every list, as each fresh page costs a fault.
    const size_t keys = size_t(std::max({discovered.files.size(), discovered.safeFiles.size(),
                                         discovered.quickWins.size(), 3 * discovered.oldFiles.size()}));
    const std::unique_ptr<quint64[]> room = roomFor(keys);
    const auto roomOf = [&](const FileList& items, size_t perItem) {
        return std::span<quint64>(room.get(), size_t(items.size()) * perItem);
    };
    OrganizedResults results;
    results.files = sortedBySize(discovered.files, roomOf(discovered.files, 1));
    if (stop.stop_requested())
        return std::nullopt;
    results.safeFiles = sortedBySize(discovered.safeFiles, roomOf(discovered.safeFiles, 1));
    results.quickWins = sortedBySize(discovered.quickWins, roomOf(discovered.quickWins, 1));
    results.oldFiles = sortedByAge(discovered.oldFiles, context.cutoffs.nowMs, roomOf(discovered.oldFiles, 3));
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
