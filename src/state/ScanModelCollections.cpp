/*
 * Derives the lists the screens read from the stored result fields, and replaces those fields with
 * a new set of collections. collectionsSnapshot copies every field into one ScanCollections for
 * background work, and applyCollections publishes one back, such as a pruned copy after a cleanup.
 */
#include "state/ScanModel.h"

#include "model/FileSearch.h"

QList<CategoryTotal> ScanModel::categories() const
{
    return categoryTotals(m_categoryBytes);
}

FileList ScanModel::filteredFiles() const
{
    // Filtered on every call against the current search text; nothing is cached.
    return filterFiles(m_files, m_searchText);
}

ScanCollections ScanModel::collectionsSnapshot() const
{
    return {m_files,          m_largestFiles, m_totalBytes,    m_safeFiles,     m_oldFiles,  m_quickWins,
            m_planLargeFiles, m_planOldFiles, m_planQuickWins, m_categoryBytes, m_folderTree};
}

void ScanModel::applyCollections(const ScanCollections& c)
{
    PublishBatch batch(*this);
    // The category totals are assigned without a change signal of their own.
    m_categoryBytes = c.categoryBytes;
    publish(m_files, c.files, &ScanModel::filesChanged);
    publish(m_largestFiles, c.largestFiles, &ScanModel::largestFilesChanged);
    publish(m_totalBytes, c.totalBytes, &ScanModel::totalBytesChanged);
    publish(m_safeFiles, c.safeFiles, &ScanModel::safeFilesChanged);
    publish(m_oldFiles, c.oldFiles, &ScanModel::oldFilesChanged);
    publish(m_quickWins, c.quickWins, &ScanModel::quickWinsChanged);
    publish(m_planLargeFiles, c.planLargeFiles, &ScanModel::planLargeFilesChanged);
    publish(m_planOldFiles, c.planOldFiles, &ScanModel::planOldFilesChanged);
    publish(m_planQuickWins, c.planQuickWins, &ScanModel::planQuickWinsChanged);
    m_folderTask.cancel(); // a build of the files before the change would undo it
    publishFolderTree(c.folders);
}
