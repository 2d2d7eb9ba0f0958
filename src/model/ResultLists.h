// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ItemRules.h"
#include "model/ScanCollections.h"

#include <initializer_list>
#include <optional>
#include <stop_token>

inline constexpr qint64 kLargeFileThreshold = 100'000'000;
inline constexpr qsizetype kLargestFilesCap = 100;

// Files the rules put on the review lists, gathered for one batch so that each published
// list is extended once per batch.
struct BatchLists {
    FileList safe;
    FileList old;
    FileList planOld;
    FileList quick;
    FileList planLarge;
    FileList planQuick;
};

bool isOld(const FileItem& item, const ScanCutoffs& cutoffs);
bool isQuickWin(const FileItem& item, const ScanCutoffs& cutoffs);

// The per-item list rules, in discovery order.
void addToBatchLists(const FileItem& item, const RuleContext& context, BatchLists& lists);

// The first 100 of the current largest files followed by a batch, largest first.
FileList mergeLargest(const FileList& current, const FileList& batch);

// The organizing step of a finished walk: the files largest first (ties in discovery order)
// and the final safe, old (oldestThenLargest), quick and largest lists.
struct OrganizedResults {
    FileList files;
    FileList largestFiles;
    FileList safeFiles;
    FileList oldFiles;
    FileList quickWins;
};

// The lists a walk filled, in discovery order: every file, and the files that the safe,
// old and quick-win rules picked (addToBatchLists).
struct DiscoveredLists {
    FileList files;
    FileList safeFiles;
    FileList oldFiles;
    FileList quickWins;
};

// Nothing when stopped.
std::optional<OrganizedResults> organizeResults(const DiscoveredLists& discovered, const RuleContext& context,
                                                std::stop_token stop);

// The items of the lists, each once (by id), in the order first met.
FileList distinctItems(std::initializer_list<const FileList*> lists);

// The results with `added` files in them, placed as a scan that found them last would have
// placed them: every list in the organizing's order (FileOrder.h), the files already there
// before the added ones that the order finds equal; the plan lists extended in the order
// given, the totals grown and the folder totals built again. Pure; any thread.
ScanCollections withAddedItems(const ScanCollections& results, const FileList& added, const RuleContext& context);
