#include "model/FileSortOption.h"

#include "model/NameCollation.h"
#include "model/OrderKey.h"
#include "model/TwoShares.h"

#include "platform/Paths.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <vector>

namespace {
constexpr FileSortOption kAll[] = {FileSortOption::Largest, FileSortOption::Smallest, FileSortOption::Name,
                                   FileSortOption::Type,    FileSortOption::Newest,   FileSortOption::Oldest};

FileList inOrderOf(const FileList& items, const std::vector<OrderKey>& keys)
{
    FileList out;
    out.reserve(items.size());
    for (const OrderKey& key : keys)
        out.append(items[key.position]);
    return out;
}

template <typename KeyOf>
FileList sortedByKey(const FileList& items, KeyOf keyOf)
{
    std::vector<OrderKey> keys;
    keys.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keys.push_back({keyOf(items[i], i), quint32(i)});
    std::sort(keys.begin(), keys.end());
    return inOrderOf(items, keys);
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

FileList sortedByName(const FileList& items)
{
    return placed(items, collationOrder(ItemNames(items), nameCollator()));
}

FileList sortedByType(const FileList& items)
{
    // By extension, then larger first: the extensions' ranks as in sortedByName, then the size.
    // Extensions are told apart as they are spelled, so no item makes a string of its own;
    // spellings that differ only in case then share a rank.
    QHash<QByteArrayView, quint32> distinct;
    std::vector<QByteArray> extensions; // lowered
    std::vector<quint32> extensionOf;
    extensionOf.reserve(size_t(items.size()));
    for (const FileItem& item : items) {
        const QByteArrayView extension = paths::extension(item.name());
        quint32& number = distinct[extension]; // 0: new, else the extension's index + 1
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
    // Two keys in one: the rank above, the size below. A size that does not fit below the
    // rank (a file of a petabyte) takes the wider path.
    const int rankBits = std::bit_width(quint64(std::max<size_t>(extensions.size(), 1)));
    const int sizeBits = 64 - rankBits;
    const quint64 sizeLimit = quint64(1) << sizeBits;
    bool fits = true;
    for (const FileItem& item : items)
        fits = fits && item.bytes() >= 0 && quint64(item.bytes()) < sizeLimit;
    if (fits) {
        return sortedByKey(items, [&](const FileItem& item, qsizetype i) {
            const quint64 larger = sizeLimit - 1 - quint64(item.bytes());
            return (quint64(rank[extensionOf[size_t(i)]]) << sizeBits) | larger;
        });
    }
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const quint32 ra = rank[extensionOf[size_t(a)]];
        const quint32 rb = rank[extensionOf[size_t(b)]];
        if (ra != rb)
            return ra < rb;
        return items[a].bytes() > items[b].bytes();
    });
    FileList out;
    out.reserve(items.size());
    for (qsizetype i : order)
        out.append(items[i]);
    return out;
}
} // namespace

QString rawValue(FileSortOption option)
{
    switch (option) {
    case FileSortOption::Largest: return QStringLiteral("Largest First");
    case FileSortOption::Smallest: return QStringLiteral("Smallest First");
    case FileSortOption::Name: return QStringLiteral("Name");
    case FileSortOption::Type: return QStringLiteral("Type");
    case FileSortOption::Newest: return QStringLiteral("Newest");
    case FileSortOption::Oldest: return QStringLiteral("Oldest");
    }
    return {};
}

std::optional<FileSortOption> fileSortOptionFromRawValue(const QString& raw)
{
    for (FileSortOption option : kAll) {
        if (rawValue(option) == raw)
            return option;
    }
    return std::nullopt;
}

QStringList allFileSortLabels()
{
    QStringList labels;
    for (FileSortOption option : kAll)
        labels << rawValue(option);
    return labels;
}

QString sortOptionTitle(FileSortOption option)
{
    switch (option) {
    case FileSortOption::Largest: return QCoreApplication::translate("FileSortOption", "Largest First");
    case FileSortOption::Smallest: return QCoreApplication::translate("FileSortOption", "Smallest First");
    case FileSortOption::Name: return QCoreApplication::translate("FileSortOption", "Name");
    case FileSortOption::Type: return QCoreApplication::translate("FileSortOption", "Type");
    case FileSortOption::Newest: return QCoreApplication::translate("FileSortOption", "Newest");
    case FileSortOption::Oldest: return QCoreApplication::translate("FileSortOption", "Oldest");
    }
    return {};
}

QStringList allFileSortTitles()
{
    QStringList titles;
    for (FileSortOption option : kAll)
        titles << sortOptionTitle(option);
    return titles;
}

FileList apply(FileSortOption option, const FileList& items)
{
    static constexpr qint64 past = std::numeric_limits<qint64>::min();
    static constexpr qint64 future = std::numeric_limits<qint64>::max();
    switch (option) {
    case FileSortOption::Largest:
        return sortedByKey(items, [](const FileItem& item, qsizetype) { return descending(item.bytes()); });
    case FileSortOption::Smallest:
        return sortedByKey(items, [](const FileItem& item, qsizetype) { return ascending(item.bytes()); });
    case FileSortOption::Name: return sortedByName(items);
    case FileSortOption::Type: return sortedByType(items);
    case FileSortOption::Newest:
        return sortedByKey(items, [](const FileItem& item, qsizetype) {
            return descending(item.modifiedMs().value_or(past));
        });
    case FileSortOption::Oldest:
        return sortedByKey(items, [](const FileItem& item, qsizetype) {
            return ascending(item.modifiedMs().value_or(future));
        });
    }
    return items;
}
