#include "state/Cleanups.h"

#include "duplicates/KeeperOrder.h"
#include "model/ResultLists.h"

#include <algorithm>

void Cleanups::toggleSelection(const FileItem& item)
{
    Publisher::Change change(m_context.publisher);
    if (std::optional<QString> restriction = cleanupRestriction(item, *m_context.home)) {
        m_context.messages.setError(change, *restriction);
        return;
    }
    m_selection.edit(change).toggle(item);
}

void Cleanups::select(const FileList& items)
{
    Publisher::Change change(m_context.publisher);
    m_selection.edit(change).add(items, *m_context.home);
}

void Cleanups::selectDuplicateCopies(const FileList& group)
{
    if (group.size() < 2)
        return;
    select(keeperOrder(group).sliced(1));
}

void Cleanups::clearSelection()
{
    Publisher::Change change(m_context.publisher);
    clearSelection(change);
}

void Cleanups::clearSelection(Publisher::Change& change)
{
    m_selection.edit(change).clear();
}

void Cleanups::removeFromSelection(Publisher::Change& change, const QSet<QUuid>& ids,
                                   const QByteArrayList& pathPrefixes)
{
    m_selection.edit(change).remove(ids, pathPrefixes);
}

int Cleanups::selectedUnsafeCount() const
{
    return m_selection.get().unmarkedCount(*m_context.home, ScanCutoffs::at(m_context.services.clock->now()),
                                           m_duplicates.copyIDs());
}

FileList Cleanups::cleanupCandidates() const
{
    const ResultsSnapshot& r = m_context.results;
    return distinctItems({&r.planQuickWins(), &r.planLargeFiles(), &r.planOldFiles()});
}

FileList Cleanups::safeCleanupItems() const
{
    const FileList copies = duplicateCopies(m_duplicates.groups());
    FileList unique = distinctItems({&m_context.results.safeFiles(), &copies});
    std::stable_sort(unique.begin(), unique.end(),
                     [](const FileItem& a, const FileItem& b) { return a.bytes() > b.bytes(); });
    return unique;
}
