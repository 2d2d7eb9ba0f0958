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
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

// Every order but the name order sorts 64-bit keys: read from each item's record once, in
// the list's order, and sorted without touching the records again, by one or two stable
// orders (stableOrder) or, for the type order's wide keys, a comparison sort.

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

// As orderedByKey, for keys too spread out to share 64 bits with a position (the type
// order's rank above a size): a comparison sort of key and position side by side, then the
// items appended in that order, measured faster for these keys than stableOrder's own wide
// path followed by FileItem::permuted (0.17 s against 0.21 s for 414,458 files).
template <typename KeyOf>
FileList orderedByWideKey(const FileList& items, KeyOf keyOf)
{
    std::vector<OrderKey> keys;
    keys.reserve(size_t(items.size()));
    bool inOrder = true;
    for (qsizetype i = 0; i < items.size(); ++i) {
        keys.push_back({keyOf(items[i], size_t(i)), quint32(i)});
        inOrder = inOrder && (i == 0 || keys[size_t(i) - 1].key <= keys[size_t(i)].key);
    }
    if (inOrder)
        return items;
    std::sort(keys.begin(), keys.end());
    FileList out;
    out.reserve(items.size());
    for (const OrderKey& key : keys)
        out.append(items[key.position]);
    return out;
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

ExtensionRanks extensionRanks(const FileList& items)
{
    QHash<QByteArrayView, quint32> numbers;
    std::vector<QByteArray> extensions; // lowered
    std::vector<quint32> extensionOf;
    extensionOf.reserve(size_t(items.size()));
    for (const FileItem& item : items) {
        const QByteArrayView extension = paths::extension(item.name());
        quint32& number = numbers[extension]; // 0: new, else the extension's index + 1
        if (number == 0) {
            extensions.push_back(paths::asciiLower(extension));
            number = quint32(extensions.size());
        }
        extensionOf.push_back(number - 1);
    }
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

FileList byType(const FileList& items)
{
    const ExtensionRanks ranks = extensionRanks(items);
    const auto rankOf = [&](const FileItem&, size_t i) { return quint64(ranks.rankOf[i]); };
    // Two keys in one: the rank above, the size below. A size that does not fit below the
    // rank (a file of a petabyte) takes the two orders one after the other.
    const int rankBits = std::bit_width(quint64(std::max<size_t>(ranks.distinct, 1)));
    const int sizeBits = 64 - rankBits;
    const quint64 sizeLimit = quint64(1) << sizeBits;
    const bool fits = std::all_of(items.begin(), items.end(), [&](const FileItem& item) {
        return item.bytes() >= 0 && quint64(item.bytes()) < sizeLimit;
    });
    if (fits) {
        return orderedByWideKey(items, [&](const FileItem& item, size_t i) {
            return (rankOf(item, i) << sizeBits) | (sizeLimit - 1 - quint64(item.bytes()));
        });
    }
    const size_t keys = size_t(items.size()) * 3;
    const std::unique_ptr<quint64[]> room = roomFor(keys);
    return orderedByTwoKeys(items, {room.get(), keys}, rankOf, sizeDescending);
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
