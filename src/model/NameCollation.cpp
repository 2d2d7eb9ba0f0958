#include "model/NameCollation.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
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

struct Entry {
    PrefixRanks::Prefix prefix;
    quint32 name;
    bool hasPrefix;
    bool ascii; // printable ASCII alone: ties of the stand-in are settled by the ranks too
};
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

std::vector<quint64> collationRanks(const std::vector<QByteArrayView>& names, const QCollator& collator)
{
    const std::optional<PrefixRanks> ranks = names.size() >= kPrefixesFrom ? PrefixRanks::of(collator) : std::nullopt;
    std::vector<Entry> entries(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const std::optional<PrefixRanks::Prefix> prefix = ranks ? ranks->prefix(names[i]) : std::nullopt;
        const bool ascii = prefix && (names[i].size() <= kPrefixChars || allPrintableAscii(names[i]));
        entries[i] = {prefix.value_or(PrefixRanks::Prefix{}), quint32(i), prefix.has_value(), ascii};
    }
    // Keys only for the names a comparison needs: names with other characters and names
    // that tie with them. Long ASCII names with a common start (IMG_2019…, report-final-…)
    // are many in a home, and a key costs far more than reading the rest of two names.
    std::vector<std::optional<QCollatorSortKey>> keys(names.size());
    const auto keyOf = [&](quint32 name) -> const QCollatorSortKey& {
        if (!keys[name])
            keys[name] = collator.sortKey(QString::fromUtf8(names[name]));
        return *keys[name];
    };
    const auto compare = [&](const Entry& a, const Entry& b) {
        if (a.hasPrefix && b.hasPrefix && a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        if (a.ascii && b.ascii)
            return ranks->compareAscii(names[a.name], names[b.name]);
        return keyOf(a.name).compare(keyOf(b.name));
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) { return compare(a, b) < 0; });
    std::vector<quint64> rank(names.size());
    quint64 next = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && compare(entries[i - 1], entries[i]) != 0)
            ++next;
        rank[entries[i].name] = next;
    }
    return rank;
}
