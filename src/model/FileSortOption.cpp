#include "model/FileSortOption.h"

#include "platform/Paths.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace {
constexpr FileSortOption kAll[] = {FileSortOption::Largest, FileSortOption::Smallest, FileSortOption::Name,
                                   FileSortOption::Type,    FileSortOption::Newest,   FileSortOption::Oldest};

template <typename Less>
FileList stableSorted(const FileList& items, Less less)
{
    FileList out = items;
    std::stable_sort(out.begin(), out.end(), less);
    return out;
}

FileList sortedByName(const FileList& items)
{
    // The C locale collates by code point and ignores case settings; use the root order then.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(items.size()));
    for (const FileItem& item : items)
        keys.push_back(collator.sortKey(QFile::decodeName(item.name().toByteArray())));
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    FileList out;
    out.reserve(items.size());
    for (qsizetype i : order)
        out.append(items[i]);
    return out;
}

FileList sortedByType(const FileList& items)
{
    std::vector<QByteArray> extensions;
    extensions.reserve(size_t(items.size()));
    for (const FileItem& item : items)
        extensions.push_back(paths::asciiLower(paths::extension(item.name())));
    std::vector<qsizetype> order(size_t(items.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const int c = extensions[size_t(a)].compare(extensions[size_t(b)]);
        if (c != 0)
            return c < 0;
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

FileList apply(FileSortOption option, const FileList& items)
{
    static constexpr qint64 past = std::numeric_limits<qint64>::min();
    static constexpr qint64 future = std::numeric_limits<qint64>::max();
    switch (option) {
    case FileSortOption::Largest:
        return stableSorted(items, [](const FileItem& a, const FileItem& b) { return a.bytes() > b.bytes(); });
    case FileSortOption::Smallest:
        return stableSorted(items, [](const FileItem& a, const FileItem& b) { return a.bytes() < b.bytes(); });
    case FileSortOption::Name: return sortedByName(items);
    case FileSortOption::Type: return sortedByType(items);
    case FileSortOption::Newest:
        return stableSorted(items, [](const FileItem& a, const FileItem& b) {
            return a.modifiedMs().value_or(past) > b.modifiedMs().value_or(past);
        });
    case FileSortOption::Oldest:
        return stableSorted(items, [](const FileItem& a, const FileItem& b) {
            return a.modifiedMs().value_or(future) < b.modifiedMs().value_or(future);
        });
    }
    return items;
}
