// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "duplicates/DuplicateSearch.h"
#include "state/ScanModel.h"

#include <memory>

// A duplicate search that takes in the candidates of every batch the model's scan publishes,
// so reading can start while the walk still runs; ScanModel::analyzeDuplicatesWithProgress
// then finishes it with the complete list. Call before scan(); main thread.
std::shared_ptr<DuplicateSearch> duplicateSearchFedByScan(ScanModel& model);
