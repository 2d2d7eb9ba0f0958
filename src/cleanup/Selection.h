// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "model/ItemRules.h"

#include <QByteArrayList>
#include <QHash>
#include <QSet>
#include <QUuid>

// The items chosen for a cleanup, by id, with the item each id stood for when it was chosen
// (the rows that showed it may be gone by the time it moves). A plain value; one thread.
class Selection {
public:
    bool contains(const QUuid& id) const { return m_items.contains(id); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QHash<QUuid, FileItem>& items() const { return m_items; }
    const QSet<QUuid>& ids() const { return m_ids; }

    // Selects the item when it is not selected, else deselects it.
    void toggle(const FileItem& item);
    // Adds every item that no restriction keeps from moving; the others are skipped.
    void add(const FileList& items, const HomePaths& home);
    // Drops the items whose id is in `ids` or whose path starts with one of `pathPrefixes`.
    void remove(const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes);
    void clear();

    qint64 bytes() const; // saturating sum of the selected items' bytes
    // How many selected items are not marked Safe to Delete.
    int unmarkedCount(const HomePaths& home, const ScanCutoffs& cutoffs, const QSet<QUuid>& verifiedCopies) const;
    // The selected items that no restriction keeps from moving, in no particular order.
    FileList movable(const HomePaths& home) const;

private:
    QHash<QUuid, FileItem> m_items;
    QSet<QUuid> m_ids; // the keys of m_items, kept for readers that ask for the ids alone
};
