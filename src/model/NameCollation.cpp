// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/NameCollation.h"

#include "model/TwoShares.h"

#include <QLocale>
#include <QString>

#include <QHash>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace {
// Below this many names the collation keys alone are quick enough.
constexpr size_t kPrefixesFrom = 20000;
constexpr qsizetype kCharsPerWord = 9; // 7 bits a character: 63 bits
constexpr qsizetype kPrefixChars = 2 * kCharsPerWord;

bool printableAscii(uchar c)
{
    return c >= 0x20 && c < 0x7f;
}

// A cheap stand-in for the start of a name's collation key: the collator's rank of each of
// its first eighteen characters, in two integers. Where the stand-ins of two names differ, the collator orders
// the names the same way; so most comparisons of millions of names never read a key.
// Only names that start with printable ASCII have one: their characters collate one by
// one, while a following accent could join a letter, so the character after the last
// one counted must be printable ASCII too. Built from the collator itself and checked against it on
// every name of one and two printable characters: a locale that joins two letters into
// one or ignores some gets none, and every comparison reads the keys.
class PrefixRanks {
public:
    static std::optional<PrefixRanks> of(const QCollator& collator);
    using Prefix = std::pair<quint64, quint64>;
    std::optional<Prefix> prefix(QByteArrayView name) const;
    // The order of two names of printable ASCII alone, from their characters' ranks: exact
    // for such names, as the ranks are the collator's and were checked on pairs.
    int compareAscii(QByteArrayView a, QByteArrayView b) const;

private:
    std::array<quint8, 128> m_rank{}; // 0: no rank (not printable)
};

std::optional<PrefixRanks> PrefixRanks::of(const QCollator& collator)
{
    QStringList samples;
    for (char c = 0x20; c < 0x7f; ++c)
        samples << QString(QLatin1Char(c));
    std::sort(samples.begin(), samples.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    PrefixRanks ranks;
    quint8 rank = 0;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        if (i == 0 || collator.compare(samples[i - 1], samples[i]) != 0)
            ++rank;
        ranks.m_rank[size_t(samples[i].front().unicode())] = rank;
    }

    QStringList names = samples;
    for (const QString& first : samples) {
        for (const QString& second : samples)
            names << first + second;
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(names.size()));
    for (const QString& name : names)
        keys.push_back(collator.sortKey(name));
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    for (size_t i = 1; i < order.size(); ++i) {
        const Prefix before = *ranks.prefix(names[qsizetype(order[i - 1])].toLatin1());
        const Prefix after = *ranks.prefix(names[qsizetype(order[i])].toLatin1());
        const bool equal = keys[order[i - 1]].compare(keys[order[i]]) == 0;
        if (equal ? before != after : before >= after)
            return std::nullopt;
    }
    return ranks;
}

std::optional<PrefixRanks::Prefix> PrefixRanks::prefix(QByteArrayView name) const
{
    Prefix prefix{0, 0};
    for (qsizetype i = 0; i < kPrefixChars; ++i) {
        quint8 rank = 0; // past the end: before every character, as a shorter name sorts
        if (i < name.size()) {
            const uchar c = uchar(name[i]);
            if (!printableAscii(c))
                return std::nullopt;
            rank = m_rank[c];
        }
        quint64& word = i < kCharsPerWord ? prefix.first : prefix.second;
        word = (word << 7) | rank;
    }
    if (name.size() > kPrefixChars && !printableAscii(uchar(name[kPrefixChars])))
        return std::nullopt;
    return prefix;
}

int PrefixRanks::compareAscii(QByteArrayView a, QByteArrayView b) const
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const quint8 ra = m_rank[uchar(a[i])];
        const quint8 rb = m_rank[uchar(b[i])];
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool allPrintableAscii(QByteArrayView name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return printableAscii(uchar(c)); });
}

// Above this many names the second thread pays for itself.
constexpr quint32 kTwoThreadsFrom = 100000;
// Names are first placed in buckets by the ranks of their first two characters, the top
// bits of the stand-in: small buckets sort in the cache, and the two threads share them.
constexpr int kDigitBits = 14;
constexpr int kDigitShift = 7 * kCharsPerWord - kDigitBits;
constexpr quint32 kBuckets = quint32(1) << kDigitBits;
constexpr quint16 kNoStandIn = 0xFFFF;
constexpr quint32 kAhead = 16;                    // names asked for ahead in front-to-back loops
constexpr quint32 kGroupStart = quint32(1) << 31; // on a position: its name differs from the one before
constexpr quint8 kLastRank = 0x7f;                // the stand-in's last character: 0 past the end

quint32 positionOf(quint32 marked)
{
    return marked & ~kGroupStart;
}

// A name with a stand-in: the stand-in of its characters from some offset on, and its
// position. Sorted by stand-in, then position, so that equal names stay in position order.
#pragma pack(push, 4)
struct Entry {
    quint64 hi;
    quint64 lo;
    quint32 position;
    bool operator<(const Entry& other) const
    {
        if (hi != other.hi)
            return hi < other.hi;
        if (lo != other.lo)
            return lo < other.lo;
        return position < other.position;
    }
};
#pragma pack(pop)

// A collator with the settings of `collator` and state of its own: copies share theirs.
QCollator copyOf(const QCollator& collator)
{
    QCollator copy(collator.locale());
    copy.setCaseSensitivity(collator.caseSensitivity());
    copy.setNumericMode(collator.numericMode());
    copy.setIgnorePunctuation(collator.ignorePunctuation());
    return copy;
}

QCollatorSortKey keyOf(const QCollator& collator, QByteArrayView name)
{
    return collator.sortKey(QString::fromUtf8(name));
}

// The names with a stand-in, bucketed by their first two characters' ranks, and in
// `without` the positions of the others, ascending. Reads every name twice, front to back:
// once to count the buckets, once to fill them, so that the entries need no second array.
struct Bucketed {
    std::unique_ptr<Entry[]> entries;
    std::vector<quint32> bucketStart; // kBuckets + 1
    std::vector<quint32> without;
};

Bucketed bucketByStandIn(const NameList& names, const PrefixRanks& ranks, bool split)
{
    const quint32 count = names.size();
    std::vector<quint16> digit(count);
    std::array<std::vector<quint32>, 2> next{std::vector<quint32>(kBuckets), std::vector<quint32>(kBuckets)};
    std::array<std::vector<quint32>, 2> without;
    inTwoShares(split, [&](int share) {
        const Share range = shareOf(count, share);
        for (quint32 i = range.from; i < range.to; ++i) {
            if (i + kAhead < range.to)
                names.prefetch(i + kAhead);
            const std::optional<PrefixRanks::Prefix> prefix = ranks.prefix(names.at(i));
            if (prefix) {
                digit[i] = quint16(prefix->first >> kDigitShift);
                ++next[size_t(share)][digit[i]];
            } else {
                digit[i] = kNoStandIn;
                without[size_t(share)].push_back(i);
            }
        }
    });
    Bucketed out;
    out.bucketStart.resize(kBuckets + 1);
    quint32 total = 0;
    for (quint32 bucket = 0; bucket < kBuckets; ++bucket) {
        out.bucketStart[bucket] = total;
        for (std::vector<quint32>& share : next)
            total += std::exchange(share[bucket], total);
    }
    out.bucketStart[kBuckets] = total;
    out.entries.reset(new Entry[total]);
    inTwoShares(split, [&](int share) {
        const Share range = shareOf(count, share);
        std::vector<quint32>& at = next[size_t(share)];
        for (quint32 i = range.from; i < range.to; ++i) {
            if (i + kAhead < range.to && digit[i + kAhead] != kNoStandIn)
                names.prefetch(i + kAhead);
            if (digit[i] == kNoStandIn)
                continue;
            const PrefixRanks::Prefix prefix = *ranks.prefix(names.at(i));
            out.entries[at[digit[i]]++] = {prefix.first, prefix.second, i};
        }
    });
    out.without = std::move(without[0]);
    out.without.insert(out.without.end(), without[1].begin(), without[1].end());
    return out;
}

// Puts buckets of entries in their final order and marks where each group of equal names
// starts. One per thread: it has a collator of its own.
class BucketSorter {
public:
    BucketSorter(const NameList& names, const PrefixRanks& ranks, const QCollator& collator)
        : m_names(names), m_ranks(ranks), m_collator(copyOf(collator))
    {
    }

    // Entries that tie on their stand-in take the stand-in of their next characters, and
    // are sorted again, until they differ, end, or a name has characters without a rank;
    // then the collator settles the rest. A list of pending runs, not recursion: a long
    // name makes many rounds.
    void sortBucket(Entry* begin, Entry* end)
    {
        struct Run {
            Entry* begin;
            Entry* end;
            qsizetype offset; // the characters before it are alike in all its names
        };
        std::vector<Run> pending{{begin, end, 0}};
        while (!pending.empty()) {
            const Run run = pending.back();
            pending.pop_back();
            std::sort(run.begin, run.end);
            for (Entry* first = run.begin; first != run.end;) {
                Entry* last = first + 1;
                while (last != run.end && last->hi == first->hi && last->lo == first->lo)
                    ++last;
                const qsizetype offset = run.offset + kPrefixChars;
                // One name, or names that all end within the stand-in: alike throughout.
                if (last - first == 1 || (first->lo & kLastRank) == 0)
                    first->position |= kGroupStart;
                else if (takeStandIns(first, last, offset))
                    pending.push_back({first, last, offset});
                else
                    sortByCollator(first, last);
                first = last;
            }
        }
    }

private:
    void prefetchAhead(const Entry* entry, const Entry* end) const
    {
        if (end - entry > qsizetype(2 * kAhead))
            m_names.prefetchPlace(entry[2 * kAhead].position);
        if (end - entry > qsizetype(kAhead))
            m_names.prefetch(entry[kAhead].position);
    }

    bool takeStandIns(Entry* begin, Entry* end, qsizetype offset) const
    {
        for (Entry* entry = begin; entry != end; ++entry) {
            prefetchAhead(entry, end);
            const QByteArrayView name = m_names.at(entry->position);
            const std::optional<PrefixRanks::Prefix> prefix = m_ranks.prefix(name.sliced(offset));
            if (!prefix)
                return false;
            entry->hi = prefix->first;
            entry->lo = prefix->second;
        }
        return true;
    }

    // Names that begin alike, compared whole: by their characters' ranks when both are
    // printable ASCII alone, else by their collation keys.
    void sortByCollator(Entry* begin, Entry* end)
    {
        struct Named {
            QByteArrayView name;
            quint32 position;
            bool ascii;
            std::optional<QCollatorSortKey> key;
        };
        std::vector<Named> named;
        named.reserve(size_t(end - begin));
        for (Entry* entry = begin; entry != end; ++entry) {
            prefetchAhead(entry, end);
            const QByteArrayView name = m_names.at(entry->position);
            named.push_back({name, entry->position, allPrintableAscii(name), std::nullopt});
        }
        const auto compare = [&](Named& a, Named& b) {
            if (a.ascii && b.ascii)
                return m_ranks.compareAscii(a.name, b.name);
            if (!a.key)
                a.key = keyOf(m_collator, a.name);
            if (!b.key)
                b.key = keyOf(m_collator, b.name);
            return a.key->compare(*b.key);
        };
        std::vector<quint32> order(named.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](quint32 a, quint32 b) {
            const int result = compare(named[a], named[b]);
            return result != 0 ? result < 0 : named[a].position < named[b].position;
        });
        for (size_t i = 0; i < order.size(); ++i) {
            const bool starts = i == 0 || compare(named[order[i - 1]], named[order[i]]) != 0;
            begin[i].position = named[order[i]].position | (starts ? kGroupStart : 0);
        }
    }

    const NameList& m_names;
    const PrefixRanks& m_ranks;
    QCollator m_collator;
};

// Sorts every bucket, the buckets shared between the two threads by their entries.
void sortBuckets(const NameList& names, const PrefixRanks& ranks, const QCollator& collator, Bucketed& bucketed,
                 bool split)
{
    const std::vector<quint32>& start = bucketed.bucketStart;
    const quint32 middle = quint32(std::lower_bound(start.begin(), start.end(), start[kBuckets] / 2) - start.begin());
    inTwoShares(split, [&](int share) {
        BucketSorter sorter(names, ranks, collator);
        const quint32 from = share == 0 ? 0 : std::min(middle, kBuckets);
        const quint32 to = share == 0 ? std::min(middle, kBuckets) : kBuckets;
        for (quint32 bucket = from; bucket < to; ++bucket) {
            if (start[bucket + 1] > start[bucket])
                sorter.sortBucket(&bucketed.entries[start[bucket]], &bucketed.entries[start[bucket + 1]]);
        }
    });
}

// Names without a stand-in, in classes of names the collator holds equal, in its order:
// each distinct name is collated once.
struct Classes {
    std::vector<QCollatorSortKey> keys; // one per class
    std::vector<quint32> start;         // class c holds positions[start[c] .. start[c + 1])
    std::vector<quint32> positions;     // ascending within a class
};

Classes classesByCollator(const NameList& names, const std::vector<quint32>& positions, const QCollator& collator)
{
    QHash<QByteArrayView, quint32> distinct;
    std::vector<QByteArrayView> distinctNames;
    std::vector<quint32> nameOf;
    nameOf.reserve(positions.size());
    for (const quint32 position : positions) {
        const QByteArrayView name = names.at(position);
        quint32& number = distinct[name]; // 0: new, else the name's index + 1
        if (number == 0) {
            distinctNames.push_back(name);
            number = quint32(distinctNames.size());
        }
        nameOf.push_back(number - 1);
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(distinctNames.size());
    for (const QByteArrayView name : distinctNames)
        keys.push_back(keyOf(collator, name));
    std::vector<quint32> byKey(distinctNames.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](quint32 a, quint32 b) { return keys[a].compare(keys[b]) < 0; });

    Classes classes;
    std::vector<quint32> classOf(distinctNames.size());
    for (size_t i = 0; i < byKey.size(); ++i) {
        if (i == 0 || keys[byKey[i - 1]].compare(keys[byKey[i]]) != 0)
            classes.keys.push_back(keys[byKey[i]]);
        classOf[byKey[i]] = quint32(classes.keys.size() - 1);
    }
    // Counting by class keeps each class's positions in their order.
    classes.start.assign(classes.keys.size() + 1, 0);
    for (const quint32 name : nameOf)
        ++classes.start[classOf[name] + 1];
    std::partial_sum(classes.start.begin(), classes.start.end(), classes.start.begin());
    classes.positions.resize(positions.size());
    std::vector<quint32> at(classes.start.begin(), classes.start.end() - 1);
    for (size_t i = 0; i < positions.size(); ++i)
        classes.positions[at[classOf[nameOf[i]]]++] = positions[i];
    return classes;
}

// The sorted names with stand-ins and the classes of the others, merged into one order. Each
// class finds its place among the groups of equal names by their keys, searching on from the
// previous class's place, so only the groups it meets are collated.
std::vector<quint32> merged(const NameList& names, const Entry* entries, quint32 entryCount, const Classes& classes,
                            const QCollator& collator)
{
    std::vector<quint32> groupStart;
    for (quint32 i = 0; i < entryCount; ++i) {
        if (entries[i].position & kGroupStart)
            groupStart.push_back(i);
    }
    const size_t groups = groupStart.size();
    groupStart.push_back(entryCount);
    std::unordered_map<size_t, QCollatorSortKey> groupKeys;
    const auto groupKey = [&](size_t group) -> const QCollatorSortKey& {
        auto found = groupKeys.find(group);
        if (found == groupKeys.end())
            found = groupKeys.emplace(group, keyOf(collator, names.at(positionOf(entries[groupStart[group]].position))))
                        .first;
        return found->second;
    };
    // The first group from `from` on that is not before `key`.
    const auto firstNotBefore = [&](size_t from, const QCollatorSortKey& key) {
        size_t low = from;
        size_t high = from;
        for (size_t step = 1; high < groups && groupKey(high).compare(key) < 0; step *= 2) {
            low = high + 1;
            high = from + step;
        }
        high = std::min(high, groups);
        while (low < high) {
            const size_t middle = low + (high - low) / 2;
            if (groupKey(middle).compare(key) < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };

    std::vector<quint32> order;
    order.reserve(entryCount + classes.positions.size());
    const auto appendClass = [&](size_t c) {
        order.insert(order.end(), classes.positions.begin() + classes.start[c],
                     classes.positions.begin() + classes.start[c + 1]);
    };
    size_t group = 0;
    for (size_t c = 0; c < classes.keys.size(); ++c) {
        const size_t place = firstNotBefore(group, classes.keys[c]);
        for (; group < place; ++group) {
            for (quint32 i = groupStart[group]; i < groupStart[group + 1]; ++i)
                order.push_back(positionOf(entries[i].position));
        }
        if (group < groups && groupKey(group).compare(classes.keys[c]) == 0) {
            // Equal names on both sides: one group, in position order.
            const size_t from = order.size();
            for (quint32 i = groupStart[group]; i < groupStart[group + 1]; ++i)
                order.push_back(positionOf(entries[i].position));
            const size_t middle = order.size();
            appendClass(c);
            std::inplace_merge(order.begin() + qsizetype(from), order.begin() + qsizetype(middle), order.end());
            ++group;
        } else {
            appendClass(c);
        }
    }
    for (; group < groups; ++group) {
        for (quint32 i = groupStart[group]; i < groupStart[group + 1]; ++i)
            order.push_back(positionOf(entries[i].position));
    }
    return order;
}
} // namespace

QCollator nameCollator()
{
    // The C locale collates by code point and ignores case settings; use the root order then.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

std::vector<quint32> collationOrder(const NameList& names, const QCollator& collator)
{
    const quint32 count = names.size();
    Q_ASSERT(count < kGroupStart);
    const bool split = count >= kTwoThreadsFrom;
    const std::optional<PrefixRanks> ranks = count >= kPrefixesFrom ? PrefixRanks::of(collator) : std::nullopt;
    Bucketed bucketed;
    if (ranks) {
        bucketed = bucketByStandIn(names, *ranks, split);
        sortBuckets(names, *ranks, collator, bucketed, split);
    } else {
        bucketed.bucketStart.assign(kBuckets + 1, 0);
        bucketed.without.resize(count);
        std::iota(bucketed.without.begin(), bucketed.without.end(), 0);
    }
    const quint32 entryCount = bucketed.bucketStart[kBuckets];
    if (!bucketed.without.empty()) {
        const Classes classes = classesByCollator(names, bucketed.without, collator);
        return merged(names, bucketed.entries.get(), entryCount, classes, collator);
    }
    std::vector<quint32> order(entryCount);
    for (quint32 i = 0; i < entryCount; ++i)
        order[i] = positionOf(bucketed.entries[i].position);
    return order;
}
