// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Category.h"
#include "model/FileItem.h"
#include "model/FolderTree.h"

#include <QMap>

using CategoryBytes = QMap<Category, qint64>;
using CategoryIndex = QMap<Category, FileList>;

// The files of each category, in the order of `files`. Every list the model holds keeps
// this relation (a scan appends to both, sorting and pruning treat both alike), so the
// index is derived when asked for instead of being kept beside `files`.
CategoryIndex categoryIndexOf(const FileList& files);

// The categories that hold bytes, largest first (stable for equal totals).
QList<CategoryTotal> categoryTotals(const CategoryBytes& bytes);

// A value snapshot of a scan's results: taken before a cleanup, pruned in the background
// and applied after it. Plain data, safe to hand to another thread.
struct ScanCollections {
    FileList files;
    FileList largestFiles;
    qint64 totalBytes = 0;
    FileList safeFiles;
    FileList oldFiles;
    FileList quickWins;
    FileList planLargeFiles;
    FileList planOldFiles;
    FileList planQuickWins;
    CategoryBytes categoryBytes;
    // The folder totals of `files` (null before the first ones are built).
    FolderTreePtr folders;
    // The category index is not part of the snapshot: it is always categoryIndexOf(files).
};
