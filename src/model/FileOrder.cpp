// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileOrder.h"

#include "model/ItemRules.h"
#include "model/NameCollation.h"
#include "model/OrderKey.h"
#include "model/StableOrder.h"
#include "model/TwoShares.h"

#include "platform/Paths.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

// Every order but the name order sorts 64-bit keys: read from each item's record once, in
// the list's order, and sorted without touching the records again, by one or two stable
// orders (stableOrder); the type order adds a counting sort of its ranks.

namespace {
constexpr qint64 kPast = std::numeric_limits<qint64>::min();
constexpr qint64 kFuture = std::numeric_limits<qint64>::max();

std::unique_ptr<quint64[]> roomFor(size_t keys)
{
    return std::make_unique_for_overwrite<quint64[]>(keys);
}

// `items` by `keyOf(item, position)` ascending, equal keys in the list's order; `room`
// holds one key an item. The keys show on the way whether the list is in order already.
template <typename KeyOf>
FileList orderedByKey(const FileList& items, std::span<quint64> room, KeyOf keyOf)
{
    const size_t n = size_t(items.size());
    const std::span<quint64> keys = room.first(n);
    bool inOrder = true;
    for (size_t i = 0; i < n; ++i) {
        keys[i] = keyOf(items[qsizetype(i)], i);
        inOrder = inOrder && (i == 0 || keys[i - 1] <= keys[i]);
    }
    if (inOrder)
        return items;
    stableOrder(keys);
    return FileItem::permuted(items, keys);
}

template <typename KeyOf>
FileList orderedByKey(const FileList& items, KeyOf keyOf)
{
    const size_t n = size_t(items.size());
    const std::unique_ptr<quint64[]> room = roomFor(n);
    return orderedByKey(items, {room.get(), n}, keyOf);
}

// `items` by a major key, equal major keys by a minor one, then in the list's order; `room`
// holds three keys an item. Two stable orders: by the minor key, then that order by the
// major key.
template <typename MajorOf, typename MinorOf>
FileList orderedByTwoKeys(const FileList& items, std::span<quint64> room, MajorOf majorOf, MinorOf minorOf)
{
    const size_t n = size_t(items.size());
    const std::span<quint64> byMinor = room.first(n);
    const std::span<quint64> majors = room.subspan(n, n);
    const std::span<quint64> order = room.subspan(2 * n, n);
    bool inOrder = true;
    for (size_t i = 0; i < n; ++i) {
        byMinor[i] = minorOf(items[qsizetype(i)], i);
        majors[i] = majorOf(items[qsizetype(i)], i);
        inOrder = inOrder &&
                  (i == 0 || majors[i - 1] < majors[i] || (majors[i - 1] == majors[i] && byMinor[i - 1] <= byMinor[i]));
    }
    if (inOrder)
        return items;
    stableOrder(byMinor);
    for (size_t i = 0; i < n; ++i)
        order[i] = majors[byMinor[i]];
    stableOrder(order);
    for (quint64& position : order)
        position = byMinor[position];
    return FileItem::permuted(items, order);
}

quint64 sizeDescending(const FileItem& item, size_t)
{
    return descending(item.bytes());
}

// The items' names, read by position.
class ItemNames final : public NameList {
public:
    explicit ItemNames(const FileList& items) : m_items(items) {}
    quint32 size() const override { return quint32(m_items.size()); }
    QByteArrayView at(quint32 position) const override { return m_items[position].name(); }
    void prefetch(quint32 position) const override { m_items[position].prefetchRecord(); }
    void prefetchPlace(quint32 position) const override { __builtin_prefetch(m_items.constData() + position); }

private:
    const FileList& m_items;
};

bool isIdentity(const std::vector<quint32>& order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] != i)
            return false;
    }
    return true;
}

// The items at `order`'s positions. At millions of items the copies are read in an order
// unrelated to memory, and the two threads each take half.
FileList placed(const FileList& items, const std::vector<quint32>& order)
{
    constexpr quint32 kAhead = 16;
    FileList out(qsizetype(order.size()));
    FileItem* to = out.data();
    const FileItem* from = items.constData();
    const quint32 count = quint32(order.size());
    inTwoShares(count >= 100000, [&](int share) {
        const Share range = shareOf(count, share);
        for (quint32 i = range.from; i < range.to; ++i) {
            if (i + kAhead < range.to)
                __builtin_prefetch(from + order[i + kAhead]);
            to[i] = from[order[i]];
        }
    });
    return out;
}

// Each item's extension as a rank: equal lower-cased extensions share a rank, and ranks
// follow the lower-cased extensions' plain byte order. Extensions are told apart as they
// are spelled, so no item makes a string of its own.
struct ExtensionRanks {
    std::vector<quint32> rankOf; // an item's rank, by position
    size_t distinct = 0;         // spellings met
};

// The extensions met so far, by number. Most extensions are short: one of at most seven
// bytes is packed with its length into one word and found in a small open table (a QHash of
// views took 3.8 s for 8,288,934 files); longer ones go to a QHash.
class ExtensionNumbers {
public:
    // The extension's number: 0 for the first spelling met, 1 for the next, and so on.
    quint32 numberOf(QByteArrayView extension)
    {
        if (extension.size() > 7)
            return numberOfLong(extension);
        quint64 key = quint64(extension.size() + 1) << 56; // never 0, the mark of a free slot
        if (!extension.isEmpty())                          // a name without one has a null view
            std::memcpy(&key, extension.data(), size_t(extension.size()));
        for (size_t slot = slotOf(key);; slot = (slot + 1) & (m_keys.size() - 1)) {
            if (m_keys[slot] == key)
                return m_numbers[slot];
            if (m_keys[slot] == 0) {
                const quint32 number = add(extension);
                m_keys[slot] = key;
                m_numbers[slot] = number;
                if (++m_used * 2 > m_keys.size())
                    grow();
                return number;
            }
        }
    }
    std::vector<QByteArray>& lowered() { return m_lowered; }

private:
    size_t slotOf(quint64 key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> m_shift); }
    quint32 add(QByteArrayView extension)
    {
        m_lowered.push_back(paths::asciiLower(extension));
        return quint32(m_lowered.size() - 1);
    }
    quint32 numberOfLong(QByteArrayView extension)
    {
        const auto found = m_long.constFind(extension);
        if (found != m_long.constEnd())
            return *found;
        const quint32 number = add(extension);
        m_long.insert(extension, number);
        return number;
    }
    void grow()
    {
        std::vector<quint64> keys = std::move(m_keys);
        std::vector<quint32> numbers = std::move(m_numbers);
        m_keys.assign(keys.size() * 2, 0);
        m_numbers.assign(keys.size() * 2, 0);
        --m_shift;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == 0)
                continue;
            size_t slot = slotOf(keys[i]);
            while (m_keys[slot] != 0)
                slot = (slot + 1) & (m_keys.size() - 1);
            m_keys[slot] = keys[i];
            m_numbers[slot] = numbers[i];
        }
    }

    std::vector<quint64> m_keys = std::vector<quint64>(256, 0);
    std::vector<quint32> m_numbers = std::vector<quint32>(256, 0);
    int m_shift = 64 - 8;
    size_t m_used = 0;
    QHash<QByteArrayView, quint32> m_long;
    std::vector<QByteArray> m_lowered; // by number
};

// Also puts each item's sizeDescending key into `sizeKeys`, from the same read of its record.
ExtensionRanks extensionRanks(const FileList& items, std::span<quint64> sizeKeys)
{
    ExtensionNumbers numbers;
    std::vector<quint32> extensionOf;
    extensionOf.reserve(size_t(items.size()));
    // The records are read in an order unrelated to memory: each is asked for ahead.
    constexpr qsizetype kAhead = 16;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i + kAhead < items.size())
            items[i + kAhead].prefetchRecord();
        sizeKeys[size_t(i)] = sizeDescending(items[i], size_t(i));
        extensionOf.push_back(numbers.numberOf(paths::extension(items[i].name())));
    }
    const std::vector<QByteArray>& extensions = numbers.lowered();
    std::vector<quint32> byExtension(extensions.size());
    std::iota(byExtension.begin(), byExtension.end(), 0);
    std::sort(byExtension.begin(), byExtension.end(),
              [&](quint32 a, quint32 b) { return extensions[a] < extensions[b]; });
    std::vector<quint32> rank(extensions.size());
    quint32 next = 0;
    for (size_t i = 0; i < byExtension.size(); ++i) {
        if (i > 0 && extensions[byExtension[i - 1]] != extensions[byExtension[i]])
            ++next;
        rank[byExtension[i]] = next;
    }
    for (quint32& e : extensionOf)
        e = rank[e];
    return {std::move(extensionOf), extensions.size()};
}
} // namespace

FileList largestFirst(const FileList& items)
{
    return orderedByKey(items, sizeDescending);
}

FileList largestFirst(const FileList& items, std::span<quint64> room)
{
    return orderedByKey(items, room, sizeDescending);
}

FileList smallestFirst(const FileList& items)
{
    return orderedByKey(items, [](const FileItem& item, size_t) { return ascending(item.bytes()); });
}

FileList byName(const FileList& items)
{
    const std::vector<quint32> order = collationOrder(ItemNames(items), nameCollator());
    return isIdentity(order) ? items : placed(items, order);
}

// By size, largest first (equal sizes in the list's order), then a counting sort by rank,
// which keeps that order within each rank: the rank above, the size below, then the list's
// order. Linear in the files but for the size order, which a list already largest first
// (the scan's own) skips: 8,288,934 files took 4.9 s with a comparison sort of rank, size
// and position.
FileList byType(const FileList& items)
{
    const size_t n = size_t(items.size());
    const std::unique_ptr<quint64[]> room = roomFor(2 * n);
    const std::span<quint64> bySize(room.get(), n);
    const std::span<quint64> order(room.get() + n, n);
    const ExtensionRanks ranks = extensionRanks(items, bySize);
    const bool inSizeOrder = std::is_sorted(bySize.begin(), bySize.end());
    if (inSizeOrder)
        std::iota(bySize.begin(), bySize.end(), quint64(0));
    else
        stableOrder(bySize);
    std::vector<quint64> next(ranks.distinct + 1, 0); // where each rank's items go
    for (const quint32 rank : ranks.rankOf)
        ++next[rank + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    bool identity = true;
    for (const quint64 position : bySize) {
        const quint64 place = next[ranks.rankOf[position]]++;
        order[place] = position;
        identity = identity && place == position;
    }
    return identity ? items : FileItem::permuted(items, order);
}

FileList newestFirst(const FileList& items)
{
    return orderedByKey(items,
                        [](const FileItem& item, size_t) { return descending(item.modifiedMs().value_or(kPast)); });
}

FileList oldestFirst(const FileList& items)
{
    return orderedByKey(items,
                        [](const FileItem& item, size_t) { return ascending(item.modifiedMs().value_or(kFuture)); });
}

FileList oldestThenLargest(const FileList& items, qint64 nowMs, std::span<quint64> room)
{
    return orderedByTwoKeys(
        items, room, [nowMs](const FileItem& item, size_t) { return ascending(referenceDateMs(item, nowMs)); },
        sizeDescending);
}

FileList oldestThenLargest(const FileList& items, qint64 nowMs)
{
    const size_t keys = size_t(items.size()) * kOldestThenLargestKeysPerItem;
    const std::unique_ptr<quint64[]> room = roomFor(keys);
    return oldestThenLargest(items, nowMs, {room.get(), keys});
}

FileList largestOfBoth(const FileList& first, const FileList& second, qsizetype count)
{
    // Keys of both lists instead of one list of both: no item is copied that is not kept.
    const qsizetype total = first.size() + second.size();
    const qsizetype keep = std::clamp<qsizetype>(count, 0, total);
    const auto at = [&](qsizetype i) -> const FileItem& {
        return i < first.size() ? first[i] : second[i - first.size()];
    };
    std::vector<OrderKey> keys;
    keys.reserve(size_t(total));
    for (qsizetype i = 0; i < total; ++i)
        keys.push_back({sizeDescending(at(i), size_t(i)), quint32(i)});
    // Unique keys (the position is part of each), so the partial sort is a stable one.
    std::partial_sort(keys.begin(), keys.begin() + keep, keys.end());
    FileList out;
    out.reserve(keep);
    for (qsizetype i = 0; i < keep; ++i)
        out.append(at(qsizetype(keys[size_t(i)].position)));
    return out;
}
