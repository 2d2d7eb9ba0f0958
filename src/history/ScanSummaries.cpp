// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ScanSummaries.h"

#include "model/ByteSum.h"
#include "platform/Paths.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

QList<FileSummary> largestOf(const FileList& files)
{
    std::vector<qsizetype> order(size_t(files.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto larger = [&files](qsizetype a, qsizetype b) {
        const qint64 x = files[a].bytes();
        const qint64 y = files[b].bytes();
        return x != y ? x > y : files[a].path() < files[b].path();
    };
    const size_t kept = std::min(order.size(), size_t(ScanSummary::kLargestFiles));
    std::partial_sort(order.begin(), order.begin() + qsizetype(kept), order.end(), larger);
    QList<FileSummary> largest;
    largest.reserve(qsizetype(kept));
    for (size_t i = 0; i < kept; ++i) {
        const FileItem& file = files[order[i]];
        largest.append({file.path(), file.bytes(), file.modifiedMs()});
    }
    return largest;
}

} // namespace

ScanSummary summarizeScan(const QByteArray& root, const FolderTree& tree, const FileList& files,
                          const QList<CategoryTotal>& categories, const QDateTime& scannedAt)
{
    ScanSummary summary;
    summary.root = root;
    summary.scannedAt = scannedAt;
    summary.fileCount = files.size();
    for (const FileItem& file : files)
        summary.totalBytes = addBytes(summary.totalBytes, file.bytes());
    summary.folders.reserve(tree.folderCount());
    // Positions run in tree order: a folder, then the subtrees of the folders inside it. A
    // folder's parent comes before it, so its path is its parent's with its name appended,
    // as FolderTree::path() makes it, without walking up from every folder.
    for (FolderTree::Folder folder = 0; folder < FolderTree::Folder(tree.folderCount()); ++folder) {
        QByteArray path = folder == 0 ? tree.path(folder)
                                      : paths::append(summary.folders[tree.parent(folder)].path, tree.name(folder));
        summary.folders.append({std::move(path), tree.bytes(folder), std::nullopt, tree.fileCount(folder)});
    }
    for (const CategoryTotal& category : categories)
        summary.categories.append({category.name, category.bytes});
    summary.largestFiles = largestOf(files);
    return summary;
}
