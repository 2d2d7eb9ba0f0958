#pragma once

#include "model/Category.h"
#include "model/FileItem.h"

#include <QMap>

using CategoryBytes = QMap<Category, qint64>;
using CategoryIndex = QMap<Category, FileList>;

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
    CategoryIndex categoryIndex;
};
