// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/Selection.h"

#include "model/ByteSum.h"

#include <algorithm>

void Selection::clear()
{
    m_items.clear();
    m_ids.clear();
}

void Selection::toggle(const FileItem& item)
{
    const QUuid id = item.id();
    // QHash::remove() returns how many entries it dropped, so a non-zero result means the item was
    // already selected; it is then dropped from m_ids too, which has to hold exactly the keys of
    // m_items.
    if (m_items.remove(id)) {
        m_ids.remove(id);
        return;
    }
    m_items.insert(id, item);
    m_ids.insert(id);
}

void Selection::add(const FileList& items, const HomePaths& home)
{
    for (const FileItem& item : items) {
        // Only items with Restriction::None get in here, while toggle() adds any item it is given;
        // movable() filters again with cleanupRestriction() when the cleanup runs.
        if (restrictionOf(item, home) == Restriction::None) {
            m_items.insert(item.id(), item);
            m_ids.insert(item.id());
        }
    }
}

void Selection::remove(const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes)
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        bool drop = ids.contains(it.key());
        if (!drop && !pathPrefixes.isEmpty()) {
            const QByteArray path = it.value().path();
            // The match is on raw bytes, not on path components: the prefix "/a/b" drops "/a/b/c"
            // and also "/a/bc".
            drop = std::any_of(pathPrefixes.begin(), pathPrefixes.end(),
                               [&](const QByteArray& prefix) { return path.startsWith(prefix); });
        }
        // The id leaves m_ids before erase(), because erase() invalidates `it` and its key;
        // erase() returns the next entry, so the loop never advances past an erased one.
        if (drop)
            m_ids.remove(it.key());
        it = drop ? m_items.erase(it) : std::next(it);
    }
}

qint64 Selection::bytes() const
{
    qint64 total = 0;
    for (const FileItem& item : m_items)
        total = addBytes(total, item.bytes());
    return total;
}

int Selection::unmarkedCount(const HomePaths& home, const ScanCutoffs& cutoffs, const QSet<QUuid>& verifiedCopies) const
{
    return int(std::count_if(m_items.cbegin(), m_items.cend(),
                             [&](const FileItem& item) { return !isMarkedSafe(item, home, cutoffs, verifiedCopies); }));
}

FileList Selection::movable(const HomePaths& home) const
{
    FileList out;
    out.reserve(m_items.size());
    for (const FileItem& item : m_items) {
        if (!cleanupRestriction(item, home))
            out.append(item);
    }
    return out;
}
