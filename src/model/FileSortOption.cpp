// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FileSortOption.h"

#include "model/FileOrder.h"

#include <QCoreApplication>

namespace {
// The options in the order both lists below show them, so a label and a title at the same position
// name the same option; parsing also searches only these.
constexpr FileSortOption kAll[] = {FileSortOption::Largest, FileSortOption::Smallest, FileSortOption::Name,
                                   FileSortOption::Type,    FileSortOption::Newest,   FileSortOption::Oldest};
} // namespace

// The untranslated form that fileSortOptionFromRawValue reads back, so changing a string makes a
// stored value written with the old one unreadable.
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
    // Reached only for a value outside the enumerators.
    return {};
}

// Compares `raw` exactly, case included, with each option's rawValue in turn; a string that
// matches none gives nullopt.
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

// Shown to the user and translated in the "FileSortOption" context; unlike rawValue it follows the
// language, so it is never parsed back.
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

// Each order returns `items` itself, sharing its items, when the list is already in that order; a
// value outside the enumerators leaves the list as it is.
FileList apply(FileSortOption option, const FileList& items)
{
    switch (option) {
    case FileSortOption::Largest: return largestFirst(items);
    case FileSortOption::Smallest: return smallestFirst(items);
    case FileSortOption::Name: return byName(items);
    case FileSortOption::Type: return byType(items);
    case FileSortOption::Newest: return newestFirst(items);
    case FileSortOption::Oldest: return oldestFirst(items);
    }
    return items;
}
