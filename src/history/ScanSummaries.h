// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryRecords.h"
#include "model/Category.h"
#include "model/FileItem.h"
#include "model/FolderTree.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// The summary of a completed scan of `root` (standardized): every folder of `tree` with its
// totals in tree order, `categories`' totals, and the ScanSummary::kLargestFiles largest of
// `files` (every scanned file), largest first, equal sizes by path. `tree` may be empty (a
// scan that found no file). The folders' bytes on disk are left absent: the scan's records do
// not keep them per file. Pure; any thread.
ScanSummary summarizeScan(const QByteArray& root, const FolderTree& tree, const FileList& files,
                          const QList<CategoryTotal>& categories, const QDateTime& scannedAt);
