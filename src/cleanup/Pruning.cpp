/*
 * Builds a copy of the scan collections without the removed items, matched by id or by path
 * prefix, and lowers the byte totals by what was removed. RemovalTest keeps references to the
 * caller's id set and prefix list, so it must not outlive them; the same test filters the main
 * file list and every derived list.
 */
#include "model/ScanModel.h"

#include <algorithm>

namespace {
class RemovalTest {
public:
    RemovalTest(const QSet<QUuid>& ids, const QByteArrayList& prefixes) : m_ids(ids), m_prefixes(prefixes) {}

    bool operator()(const FileItem& item) const
    {
        // The id check runs first; the prefix match is a plain byte comparison, so a prefix
        // without a trailing separator also matches names that merely begin with it.
        if (!m_ids.isEmpty() && m_ids.contains(item.id()))
            return true;
        if (m_prefixes.isEmpty())
            return false;
        const QByteArray path = item.path();
        return std::any_of(m_prefixes.begin(), m_prefixes.end(),
                           [&](const QByteArray& prefix) { return path.startsWith(prefix); });
    }

private:
    const QSet<QUuid>& m_ids;
    const QByteArrayList& m_prefixes;
};

FileList without(const FileList& list, const RemovalTest& removed)
{
    FileList out;
    out.reserve(list.size());
    for (const FileItem& item : list) {
        if (!removed(item))
            out.append(item);
    }
    return out;
}
} // namespace

ScanCollections ScanModel::pruning(const ScanCollections& snapshot, const QSet<QUuid>& ids,
                                   const QByteArrayList& pathPrefixes)
{
    const RemovalTest removed(ids, pathPrefixes);
    ScanCollections out;
    qint64 removedTotal = 0;
    CategoryBytes removedByCategory;
    out.files.reserve(snapshot.files.size());
    for (const FileItem& item : snapshot.files) {
        if (removed(item)) {
            removedTotal += item.bytes();
            // Only the main file list feeds the totals; the derived lists are filtered without
            // changing any figure.
            removedByCategory[item.category()] += item.bytes();
        } else {
            out.files.append(item);
        }
    }
    out.categoryBytes = snapshot.categoryBytes;
    for (auto it = removedByCategory.cbegin(); it != removedByCategory.cend(); ++it)
        out.categoryBytes[it.key()] = std::max<qint64>(0, out.categoryBytes.value(it.key(), 0) - it.value());
    // Drops every category at zero or below, including any that already stood there in the
    // snapshot.
    out.categoryBytes.removeIf([](const auto& entry) { return entry.value() <= 0; });
    out.largestFiles = without(snapshot.largestFiles, removed);
    out.safeFiles = without(snapshot.safeFiles, removed);
    out.oldFiles = without(snapshot.oldFiles, removed);
    out.quickWins = without(snapshot.quickWins, removed);
    out.planLargeFiles = without(snapshot.planLargeFiles, removed);
    out.planOldFiles = without(snapshot.planOldFiles, removed);
    out.planQuickWins = without(snapshot.planQuickWins, removed);
    // Clamped at zero in the same way as the categories.
    out.totalBytes = std::max<qint64>(0, snapshot.totalBytes - removedTotal);
    return out;
}
