#include "state/ScanModel.h"

#include "model/ResultLists.h"

#include <QFile>

#include <algorithm>

QList<CategoryTotal> ScanModel::categories() const
{
    QList<CategoryTotal> totals;
    for (auto it = m_categoryBytes.cbegin(); it != m_categoryBytes.cend(); ++it)
        totals.append({categoryName(it.key()), it.value(), categoryColor(it.key())});
    std::stable_sort(totals.begin(), totals.end(),
                     [](const CategoryTotal& a, const CategoryTotal& b) { return a.bytes > b.bytes; });
    return totals;
}

FileList filterFiles(const FileList& files, const QString& searchText)
{
    if (searchText.isEmpty())
        return files;
    FileList out;
    // Every file of a folder whose path contains the text matches; test each folder once.
    QHash<const FolderNode*, bool> folderMatches;
    for (const FileItem& item : files) {
        if (QFile::decodeName(item.name().toByteArray()).contains(searchText, Qt::CaseInsensitive)) {
            out.append(item);
            continue;
        }
        const FolderNode* folder = item.folder();
        auto it = folderMatches.constFind(folder);
        if (it == folderMatches.cend()) {
            const QString folderPath = QFile::decodeName(folder->path + '/');
            it = folderMatches.insert(folder, folderPath.contains(searchText, Qt::CaseInsensitive));
        }
        if (*it || QFile::decodeName(item.path()).contains(searchText, Qt::CaseInsensitive))
            out.append(item);
    }
    return out;
}

FileList ScanModel::filteredFiles() const
{
    return filterFiles(m_files, m_searchText);
}

ScanCollections ScanModel::collectionsSnapshot() const
{
    return {m_files,         m_largestFiles,   m_totalBytes,   m_safeFiles,     m_oldFiles,     m_quickWins,
            m_planLargeFiles, m_planOldFiles, m_planQuickWins, m_categoryBytes};
}

void ScanModel::applyCollections(const ScanCollections& c)
{
    PublishBatch batch(*this);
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
}

CategoryIndex categoryIndexOf(const FileList& files)
{
    CategoryIndex index;
    for (const FileItem& item : files)
        index[item.category()].append(item);
    return index;
}

FileList ScanModel::filesOfCategory(Category category) const
{
    FileList out;
    for (const FileItem& item : m_files) {
        if (item.category() == category)
            out.append(item);
    }
    return out;
}
