// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ResultLists.h"

#include "model/ByteSum.h"
#include "model/FileOrder.h"
#include "model/FolderTree.h"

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
    return largestOfBoth(current, batch, kLargestFilesCap);
}

std::optional<OrganizedResults> organizeResults(const DiscoveredLists& discovered, const RuleContext& context,
                                                std::stop_token stop)
{
    // The review lists are the discovered ones reordered: each holds the files its rule
    // picked, in discovery order, so sorting it alone gives the order of filtering the
    // sorted files, without judging every file again.
    // One room for the keys of every list, as each fresh page costs a fault.
    constexpr size_t kOld = kOldestThenLargestKeysPerItem;
    const size_t keys = size_t(std::max({discovered.files.size(), discovered.safeFiles.size(),
                                         discovered.quickWins.size(), qsizetype(kOld) * discovered.oldFiles.size()}));
    const std::unique_ptr<quint64[]> room = std::make_unique_for_overwrite<quint64[]>(keys);
    const auto roomOf = [&](const FileList& items, size_t perItem) {
        return std::span<quint64>(room.get(), size_t(items.size()) * perItem);
    };
    OrganizedResults results;
    results.files = largestFirst(discovered.files, roomOf(discovered.files, 1));
    if (stop.stop_requested())
        return std::nullopt;
    results.safeFiles = largestFirst(discovered.safeFiles, roomOf(discovered.safeFiles, 1));
    results.quickWins = largestFirst(discovered.quickWins, roomOf(discovered.quickWins, 1));
    // Old files in discovery order: larger first among equal dates, as in the sorted files.
    results.oldFiles = oldestThenLargest(discovered.oldFiles, context.cutoffs.nowMs, roomOf(discovered.oldFiles, kOld));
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

ScanCollections withAddedItems(const ScanCollections& results, const FileList& added, const RuleContext& context)
{
    BatchLists lists;
    ScanCollections out = results;
    for (const FileItem& item : added) {
        addToBatchLists(item, context, lists);
        out.totalBytes = addBytes(out.totalBytes, item.bytes());
        out.categoryBytes[item.category()] = addBytes(out.categoryBytes.value(item.category(), 0), item.bytes());
    }
    // Each list in the order of the organizing, the files already there before the added
    // ones that the order finds equal.
    out.files = largestFirst(results.files + added);
    out.largestFiles = mergeLargest(results.largestFiles, added);
    out.safeFiles = largestFirst(results.safeFiles + lists.safe);
    out.quickWins = largestFirst(results.quickWins + lists.quick);
    out.oldFiles = oldestThenLargest(results.oldFiles + lists.old, context.cutoffs.nowMs);
    out.planLargeFiles.append(lists.planLarge);
    out.planOldFiles.append(lists.planOld);
    out.planQuickWins.append(lists.planQuick);
    if (results.folders)
        out.folders = buildFolderTree(results.folders->rootPath(), {out.files});
    return out;
}
