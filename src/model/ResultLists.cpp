#include "model/ResultLists.h"

#include <QSet>
#include <QUuid>

#include <algorithm>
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
    FileList merged;
    merged.reserve(current.size() + batch.size());
    merged.append(current);
    merged.append(batch);
    const qsizetype keep = std::min(kLargestFilesCap, merged.size());
    // A stable partial sort: among equal sizes the earlier entry stays first.
    std::vector<std::pair<qint64, qsizetype>> keys;
    keys.reserve(size_t(merged.size()));
    for (qsizetype i = 0; i < merged.size(); ++i)
        keys.emplace_back(-merged[i].bytes(), i);
    std::partial_sort(keys.begin(), keys.begin() + keep, keys.end());
    FileList out;
    out.reserve(keep);
    for (qsizetype i = 0; i < keep; ++i)
        out.append(merged[keys[size_t(i)].second]);
    return out;
}

namespace {
// 12 bytes a file: sorting these is the stable order without chasing records per compare.
#pragma pack(push, 4)
struct SizeKey {
    qint64 negativeBytes;
    quint32 position;
    bool operator<(const SizeKey& other) const
    {
        return negativeBytes != other.negativeBytes ? negativeBytes < other.negativeBytes : position < other.position;
    }
};
#pragma pack(pop)
} // namespace

FileList sortedBySizeDescending(const FileList& items)
{
    std::vector<SizeKey> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.push_back({-items[i].bytes(), quint32(i)});
    std::sort(keys.begin(), keys.end());
    FileList out;
    out.reserve(items.size());
    for (const SizeKey& key : keys)
        out.append(items[key.position]);
    return out;
}

std::optional<OrganizedResults> organizeResults(const FileList& discovered, const RuleContext& context,
                                                std::stop_token stop)
{
    OrganizedResults results;
    results.files = sortedBySizeDescending(discovered);
    if (stop.stop_requested())
        return std::nullopt;

    std::vector<std::pair<qint64, quint32>> oldKeys;
    const HomePaths& home = *context.home;
    for (qsizetype i = 0; i < results.files.size(); ++i) {
        const FileItem& item = results.files[i];
        if (safeReasonOf(item, home, context.cutoffs) != SafeReason::None)
            results.safeFiles.append(item);
        if (isOld(item, context.cutoffs))
            oldKeys.emplace_back(referenceDateMs(item, context.cutoffs.nowMs), quint32(i));
        if (isQuickWin(item, context.cutoffs))
            results.quickWins.append(item);
    }
    if (stop.stop_requested())
        return std::nullopt;
    std::sort(oldKeys.begin(), oldKeys.end());
    results.oldFiles.reserve(qsizetype(oldKeys.size()));
    for (const auto& key : oldKeys)
        results.oldFiles.append(results.files[key.second]);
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
