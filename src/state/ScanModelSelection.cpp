#include "state/ScanModel.h"

#include "duplicates/KeeperOrder.h"
#include "model/ByteSum.h"

#include <algorithm>

void ScanModel::toggleSelection(const FileItem& item)
{
    if (const std::optional<QString> restriction = cleanupRestriction(item)) {
        setError(*restriction);
        return;
    }
    const QUuid id = item.id();
    // The index changes first: observers of the signal read the selected bytes from it.
    if (m_selectedIDs.contains(id)) {
        m_selectedItemIndex.remove(id);
        m_selectedIDs.remove(id);
    } else {
        m_selectedItemIndex.insert(id, item);
        m_selectedIDs.insert(id);
    }
    Q_EMIT selectedIDsChanged();
}

void ScanModel::select(const FileList& items)
{
    QSet<QUuid> added;
    for (const FileItem& item : items) {
        if (restrictionOf(item, *m_home) != Restriction::None)
            continue;
        const QUuid id = item.id();
        m_selectedItemIndex.insert(id, item);
        added.insert(id);
    }
    m_selectedIDs.unite(added);
    Q_EMIT selectedIDsChanged();
}

void ScanModel::selectDuplicateCopies(const FileList& group)
{
    if (group.size() < 2)
        return;
    select(keeperOrder(group).sliced(1));
}

void ScanModel::clearSelection()
{
    m_selectedItemIndex.clear();
    publish(m_selectedIDs, QSet<QUuid>(), &ScanModel::selectedIDsChanged);
}

void ScanModel::removeFromSelection(const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes)
{
    for (auto it = m_selectedItemIndex.begin(); it != m_selectedItemIndex.end();) {
        bool drop = ids.contains(it.key());
        if (!drop && !pathPrefixes.isEmpty()) {
            const QByteArray path = it.value().path();
            drop = std::any_of(pathPrefixes.begin(), pathPrefixes.end(),
                               [&](const QByteArray& prefix) { return path.startsWith(prefix); });
        }
        it = drop ? m_selectedItemIndex.erase(it) : std::next(it);
    }
    QSet<QUuid> keys;
    keys.reserve(m_selectedItemIndex.size());
    for (auto it = m_selectedItemIndex.cbegin(); it != m_selectedItemIndex.cend(); ++it)
        keys.insert(it.key());
    publish(m_selectedIDs, std::move(keys), &ScanModel::selectedIDsChanged);
}

qint64 ScanModel::selectedBytes() const
{
    qint64 total = 0;
    for (const FileItem& item : m_selectedItemIndex)
        total = addBytes(total, item.bytes());
    return total;
}

int ScanModel::selectedUnsafeCount() const
{
    const ScanCutoffs cutoffs = ScanCutoffs::at(m_services.clock->now());
    int unsafe = 0;
    for (auto it = m_selectedItemIndex.cbegin(); it != m_selectedItemIndex.cend(); ++it) {
        if (safeReasonOf(it.value(), *m_home, cutoffs) == SafeReason::None && !m_duplicateCopyIDs.contains(it.key()))
            ++unsafe;
    }
    return unsafe;
}

FileList ScanModel::cleanupCandidates() const
{
    FileList out;
    QSet<QUuid> seen;
    for (const FileList* list : {&m_planQuickWins, &m_planLargeFiles, &m_planOldFiles}) {
        for (const FileItem& item : *list) {
            if (!seen.contains(item.id())) {
                seen.insert(item.id());
                out.append(item);
            }
        }
    }
    return out;
}

FileList ScanModel::safeCleanupItems() const
{
    FileList combined = m_safeFiles;
    for (const FileList& group : m_duplicateGroups) {
        if (group.size() >= 2)
            combined.append(keeperOrder(group).sliced(1));
    }
    FileList unique;
    QSet<QUuid> seen;
    for (const FileItem& item : combined) {
        if (!seen.contains(item.id())) {
            seen.insert(item.id());
            unique.append(item);
        }
    }
    std::stable_sort(unique.begin(), unique.end(),
                     [](const FileItem& a, const FileItem& b) { return a.bytes() > b.bytes(); });
    return unique;
}
