// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"

#include <span>

// The orders lists of files are kept and shown in, one function each, used by every list
// that is put in that order: the organizing after a scan, the window's sorted lists and the
// files put back into the results. Each is a stable order: items its comparison finds equal
// keep their order in `items`, which is how every caller breaks ties (a scan: discovery
// order; files put back: after the files already listed). A list that is already in the
// order comes back as it is, sharing its items; the orders by key see that while reading
// the keys and do not sort at all, so the files a scan sorted by size are not sorted by
// size again. Pure; any thread.

// `bytes` descending.
FileList largestFirst(const FileList& items);
// `bytes` ascending.
FileList smallestFirst(const FileList& items);
// The file name (last path component), locale-aware and case-insensitive, ascending.
FileList byName(const FileList& items);
// The lower-cased extension in plain byte order (none first), equal extensions larger first.
FileList byType(const FileList& items);
// `modified` descending; an item without a date counts as the most distant past.
FileList newestFirst(const FileList& items);
// `modified` ascending; an item without a date counts as the most distant future.
FileList oldestFirst(const FileList& items);
// The old files' order: the reference date ascending (no date counts as `nowMs`), equal
// dates larger first.
FileList oldestThenLargest(const FileList& items, qint64 nowMs);

// The first `count` (or fewer) of largestFirst(`first` followed by `second`), without making
// that list: only the items kept are copied.
FileList largestOfBoth(const FileList& first, const FileList& second, qsizetype count);

// The same orders with the caller's room for their keys, so that one room serves several
// lists (on this platform a fresh page costs a fault dearer than a sorting pass over it):
// one key an item, three for oldestThenLargest.
FileList largestFirst(const FileList& items, std::span<quint64> room);
FileList oldestThenLargest(const FileList& items, qint64 nowMs, std::span<quint64> room);
inline constexpr size_t kOldestThenLargestKeysPerItem = 3;
