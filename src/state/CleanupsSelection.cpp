// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Cleanups.h"

#include "duplicates/KeeperOrder.h"
#include "model/FileOrder.h"
#include "model/ResultLists.h"

#include <algorithm>

// A restricted item is neither added nor removed, and the error says why.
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
    // The selection's own add receives the home, with which it decides which items it takes.
    m_selection.edit(change).add(items, *m_context.home);
}

void Cleanups::selectDuplicateCopies(const FileList& group)
{
    // A copy whose file has another name frees nothing: it is not selected.
    select(duplicateCopies(group, m_duplicates.identities()));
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

// Used by finish() inside the change that ends a cleanup, so the selection changes together with
// the results.
void Cleanups::removeFromSelection(Publisher::Change& change, const QSet<QUuid>& ids,
                                   const QByteArrayList& pathPrefixes)
{
    m_selection.edit(change).remove(ids, pathPrefixes);
}

int Cleanups::selectedUnsafeCount() const
{
    // The cutoffs are taken from the injected clock at the moment of the call, so the count can
    // change with time alone.
    return m_selection.get().unmarkedCount(*m_context.home, ScanCutoffs::at(m_context.services.clock->now()),
                                           m_duplicates.copyIDs());
}

FileList Cleanups::cleanupCandidates() const
{
    const ResultsSnapshot& r = m_context.results;
    // Each file appears once, even when several plan lists hold it.
    return distinctItems({&r.planQuickWins(), &r.planLargeFiles(), &r.planOldFiles()});
}

FileList Cleanups::safeCleanupItems() const
{
    const FileList copies = duplicateCopies(m_duplicates.groups(), m_duplicates.identities());
    // Safe files and the duplicate copies of every verified group, each once, in largest-first
    // order.
    return largestFirst(distinctItems({&m_context.results.safeFiles(), &copies}));
}
