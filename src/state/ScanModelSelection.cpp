/*
 * Keeps the selection of files to clean and raises selectedIDsChanged after each change; a file
 * with a cleanup restriction is refused with an error rather than selected. It also gathers the
 * candidate lists that the plan and the safe cleanup offer, with each item listed once.
 */
#include "state/ScanModel.h"

#include "duplicates/KeeperOrder.h"
#include "model/FileOrder.h"
#include "model/ResultLists.h"

#include <algorithm>

void ScanModel::toggleSelection(const FileItem& item)
{
    if (const std::optional<QString> restriction = cleanupRestriction(item)) {
        setError(*restriction);
        return;
    }
    // The selection changes first: observers of the signal read the selected bytes from it.
    m_selection.toggle(item);
    changed(&ScanModel::selectedIDsChanged);
}

void ScanModel::select(const FileList& items)
{
    m_selection.add(items, *m_home);
    changed(&ScanModel::selectedIDsChanged);
}

void ScanModel::selectDuplicateCopies(const FileList& group)
{
    // A copy whose file has another name frees nothing: it is not selected.
    select(duplicateCopies(group, m_duplicateIdentities));
}

void ScanModel::clearSelection()
{
    m_selection.clear();
    changed(&ScanModel::selectedIDsChanged);
}

void ScanModel::removeFromSelection(const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes)
{
    m_selection.remove(ids, pathPrefixes);
    changed(&ScanModel::selectedIDsChanged);
}

qint64 ScanModel::selectedBytes() const
{
    return m_selection.bytes();
}

int ScanModel::selectedUnsafeCount() const
{
    // Depends on today's cutoffs and the verified duplicate copies, so the count can change with
    // time or after a duplicate search.
    return m_selection.unmarkedCount(*m_home, ScanCutoffs::at(m_services.clock->now()), m_duplicateCopyIDs);
}

FileList ScanModel::cleanupCandidates() const
{
    return distinctItems({&m_planQuickWins, &m_planLargeFiles, &m_planOldFiles});
}

FileList ScanModel::safeCleanupItems() const
{
    const FileList copies = duplicateCopies(m_duplicateGroups, m_duplicateIdentities);
    // The safe files and the verified copies, each item once, largest first.
    return largestFirst(distinctItems({&m_safeFiles, &copies}));
}
