#include "model/FileSortOption.h"

#include "model/NameCollation.h"
#include "model/OrderKey.h"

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

// The distinct names of a list, each numbered by where it first appears. An open table of
// hashes and numbers, sized for the list up front: at millions of files a node-based table
// spent more time growing and chasing its nodes than the rest of the name order.
class DistinctNames {
public:
    explicit DistinctNames(qsizetype expected)
    {
        m_slots.resize(std::bit_ceil(size_t(std::max<qsizetype>(expected, 8)) * 2));
    }
    // The number of `name`, new or known; `name` must outlive this table.
    quint32 numberOf(QByteArrayView name)
    {
        const quint32 hash = quint32(qHash(name));
        for (size_t slot = hash & (m_slots.size() - 1);; slot = (slot + 1) & (m_slots.size() - 1)) {
            Slot& here = m_slots[slot];
            if (here.numberPlusOne == 0) {
                m_names.push_back(name);
                here = {hash, quint32(m_names.size())};
                if (m_names.size() * 2 > m_slots.size())
                    grow();
                return quint32(m_names.size() - 1);
            }
            if (here.hash == hash && m_names[here.numberPlusOne - 1] == name)
                return here.numberPlusOne - 1;
        }
    }
    std::vector<QByteArrayView> takeNames() { return std::move(m_names); }

private:
    struct Slot {
        quint32 hash = 0;
        quint32 numberPlusOne = 0; // 0: empty
    };
    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        std::swap(old, m_slots);
        for (const Slot& slot : old) {
            if (slot.numberPlusOne == 0)
                continue;
            size_t at = slot.hash & (m_slots.size() - 1);
            while (m_slots[at].numberPlusOne != 0)
                at = (at + 1) & (m_slots.size() - 1);
            m_slots[at] = slot;
        }
    }

    std::vector<Slot> m_slots;
    std::vector<QByteArrayView> m_names;
};

FileList sortedByName(const FileList& items)
{
    // Names repeat across a home (index.js, package.json, README.md in every package): each
    // distinct name is collated once, the distinct names are sorted, and the items then take
    // their name's rank, so the many equal names cost no comparisons of collation keys.
    std::vector<quint32> nameOf(size_t(items.size()));
    std::vector<QByteArrayView> names;
    {
        DistinctNames distinct(items.size() / 2);
        for (qsizetype i = 0; i < items.size(); ++i)
            nameOf[size_t(i)] = distinct.numberOf(items[i].name());
        names = distinct.takeNames();
    }
    const std::vector<quint64> rank = collationRanks(names, nameCollator());

    // The ranks are dense and the items already in the list's order: counting them by rank
    // places each item in one pass, stably, with no comparison at all.
    std::vector<quint32> start(names.size() + 1, 0);
    for (const quint32 name : nameOf)
        ++start[size_t(rank[name]) + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<quint32> order(nameOf.size());
    for (size_t i = 0; i < nameOf.size(); ++i)
        order[start[size_t(rank[nameOf[i]])]++] = quint32(i);
    FileList out;
    out.reserve(items.size());
    for (const quint32 position : order)
        out.append(items[position]);
    return out;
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
