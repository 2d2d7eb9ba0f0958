// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Pruning.h"

#include "model/ByteSum.h"

#include <algorithm>
#include <array>

namespace {
// Holds references rather than copies, so the id set and prefix list must outlive the test; in
// pruning() they are parameters that live for the whole call.
class RemovalTest {
public:
    RemovalTest(const QSet<QUuid>& ids, const QByteArrayList& prefixes) : m_ids(ids), m_prefixes(prefixes) {}

    bool operator()(const FileItem& item) const
    {
        // Skipping the lookup when no ids were given avoids hashing each item's id.
        if (!m_ids.isEmpty() && m_ids.contains(item.id()))
            return true;
        if (m_prefixes.isEmpty())
            return false;
        // The path is taken once per item, not once per prefix.
        const QByteArray path = item.path();
        // The match is byte-wise: prefix "/a/b" also matches "/a/bc".
        return std::any_of(m_prefixes.begin(), m_prefixes.end(),
                           [&](const QByteArray& prefix) { return path.startsWith(prefix); });
    }

private:
    const QSet<QUuid>& m_ids;
    const QByteArrayList& m_prefixes;
};

// Keeps the kept items in their original order, so a sorted list stays sorted.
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

ScanCollections pruning(const ScanCollections& snapshot, const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes)
{
    const RemovalTest removed(ids, pathPrefixes);
    ScanCollections out;
    // The totals are the sums of what is kept: subtracting the removed bytes from a total
    // that saturated would leave less than what remains.
    qint64 keptTotal = 0;
    // Indexed by the category's numeric value, one slot per entry of kAllCategories.
    std::array<qint64, kAllCategories.size()> keptByCategory{};
    out.files.reserve(snapshot.files.size());
    for (const FileItem& item : snapshot.files) {
        if (!removed(item)) {
            out.files.append(item);
            keptTotal = addBytes(keptTotal, item.bytes());
            qint64& category = keptByCategory[size_t(item.category())];
            category = addBytes(category, item.bytes());
        }
    }
    // Only categories with bytes left are inserted. A category whose files were all removed is
    // absent from categoryBytes, not present at zero, so categoryTotals leaves it out.
    for (Category c : kAllCategories) {
        if (keptByCategory[size_t(c)] > 0)
            out.categoryBytes.insert(c, keptByCategory[size_t(c)]);
    }
    out.largestFiles = without(snapshot.largestFiles, removed);
    out.safeFiles = without(snapshot.safeFiles, removed);
    out.oldFiles = without(snapshot.oldFiles, removed);
    out.quickWins = without(snapshot.quickWins, removed);
    out.planLargeFiles = without(snapshot.planLargeFiles, removed);
    out.planOldFiles = without(snapshot.planOldFiles, removed);
    out.planQuickWins = without(snapshot.planQuickWins, removed);
    out.totalBytes = keptTotal;
    // The tree is rebuilt only when the snapshot had one, so a null tree stays null.
    if (snapshot.folders)
        out.folders = buildFolderTree(snapshot.folders->rootPath(), {out.files});
    return out;
}
