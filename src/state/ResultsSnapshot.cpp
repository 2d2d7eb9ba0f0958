// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/ResultsSnapshot.h"

#include "model/ByteSum.h"
#include "platform/BackgroundTask.h"

#include <array>

// Gathers every published field, the category bytes and the folder tree into one value, in the
// order ScanCollections takes them.
ScanCollections ResultsSnapshot::collections() const
{
    return {files(),          largestFiles(), totalBytes(),    safeFiles(),     oldFiles(),  quickWins(),
            planLargeFiles(), planOldFiles(), planQuickWins(), m_categoryBytes, folderTree()};
}

void ResultsSnapshot::clear(Publisher::Change& change)
{
    // edit() announces filesChanged, and the old list is swapped for an empty one and freed off
    // this thread. The folder tree is not touched here. m_categoryBytes is cleared unannounced,
    // covered by filesChanged.
    releaseInBackground(std::exchange(m_files.edit(change), {}));
    m_largestFiles.set(change, FileList());
    m_totalBytes.set(change, 0);
    m_safeFiles.set(change, FileList());
    m_oldFiles.set(change, FileList());
    m_quickWins.set(change, FileList());
    m_planLargeFiles.set(change, FileList());
    m_planOldFiles.set(change, FileList());
    m_planQuickWins.set(change, FileList());
    m_categoryBytes.clear();
}

void ResultsSnapshot::addBatch(Publisher::Change& change, FileList batch, const RuleContext& context)
{
    // Sums are built per batch first, so the published total and m_categoryBytes are each updated
    // once per batch instead of once per file.
    qint64 batchTotal = 0;
    std::array<qint64, kAllCategories.size()> bytesByCategory{};
    std::array<bool, kAllCategories.size()> seen{};
    BatchLists lists;
    for (const FileItem& item : batch) {
        batchTotal = addBytes(batchTotal, item.bytes());
        const size_t c = size_t(item.category());
        bytesByCategory[c] = addBytes(bytesByCategory[c], item.bytes());
        seen[c] = true;
        addToBatchLists(item, context, lists);
    }
    // `seen` keeps categories absent from the batch out of m_categoryBytes: a category gets an
    // entry only once a file of it arrives, even a zero-byte one.
    for (Category c : kAllCategories) {
        if (seen[size_t(c)])
            m_categoryBytes[c] = addBytes(m_categoryBytes.value(c, 0), bytesByCategory[size_t(c)]);
    }
    m_totalBytes.set(change, addBytes(totalBytes(), batchTotal));
    m_safeFiles.edit(change).append(lists.safe);
    m_oldFiles.edit(change).append(lists.old);
    m_quickWins.edit(change).append(lists.quick);
    m_planLargeFiles.edit(change).append(lists.planLarge);
    m_planOldFiles.edit(change).append(lists.planOld);
    m_planQuickWins.edit(change).append(lists.planQuick);
    // mergeLargest reads the batch before the append below moves it, so this step must come first.
    m_largestFiles.set(change, mergeLargest(largestFiles(), batch));
    // Moved in when nothing else shares the batch: its items change hands without a count.
    m_files.edit(change).append(std::move(batch));
}

void ResultsSnapshot::takeOrganized(Publisher::Change& change, OrganizedResults&& organized)
{
    // Only files, safe, old, quick and largest are replaced. The plan lists, the total and the
    // category bytes stay as the batches built them.
    releaseInBackground(std::exchange(m_files.edit(change), std::move(organized.files)));
    // The lists found while scanning may hold millions of files: they are let go off this
    // thread, as dropping each item's reference here would stall the window.
    releaseInBackground(std::exchange(m_safeFiles.edit(change), std::move(organized.safeFiles)));
    releaseInBackground(std::exchange(m_oldFiles.edit(change), std::move(organized.oldFiles)));
    releaseInBackground(std::exchange(m_quickWins.edit(change), std::move(organized.quickWins)));
    m_largestFiles.set(change, std::move(organized.largestFiles));
}

void ResultsSnapshot::replace(Publisher::Change& change, const ScanCollections& c)
{
    // Set first and unannounced: its change rides on filesChanged from the next line.
    m_categoryBytes = c.categoryBytes;
    m_files.set(change, c.files);
    m_largestFiles.set(change, c.largestFiles);
    m_totalBytes.set(change, c.totalBytes);
    m_safeFiles.set(change, c.safeFiles);
    m_oldFiles.set(change, c.oldFiles);
    m_quickWins.set(change, c.quickWins);
    m_planLargeFiles.set(change, c.planLargeFiles);
    m_planOldFiles.set(change, c.planOldFiles);
    m_planQuickWins.set(change, c.planQuickWins);
    // collectionsReplaced goes out with the field signals when the outermost Change closes;
    // FolderTotals cancels any build from the previous files on it.
    change.announce(this, &ResultsSnapshot::collectionsReplaced);
    setFolderTree(change, c.folders);
}

void ResultsSnapshot::setFolderTree(Publisher::Change& change, FolderTreePtr tree)
{
    // The old tree may hold the last references to a scan's batches: freeing them is not
    // the main thread's work.
    if (FolderTreePtr old = std::exchange(m_folderTree.edit(change), std::move(tree)))
        releaseInBackground(std::move(old));
}
