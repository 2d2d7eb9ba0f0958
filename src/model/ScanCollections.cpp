// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ScanCollections.h"

#include <algorithm>

CategoryIndex categoryIndexOf(const FileList& files)
{
    CategoryIndex index;
    // operator[] creates a category's list on its first file, so only categories with files
    // appear.
    for (const FileItem& item : files)
        index[item.category()].append(item);
    return index;
}

QList<CategoryTotal> categoryTotals(const CategoryBytes& bytes)
{
    QList<CategoryTotal> totals;
    for (auto it = bytes.cbegin(); it != bytes.cend(); ++it)
        totals.append({categoryName(it.key()), it.value(), categoryColor(it.key())});
    // The map iterates by category key, so equal totals keep that key order.
    std::stable_sort(totals.begin(), totals.end(),
                     [](const CategoryTotal& a, const CategoryTotal& b) { return a.bytes > b.bytes; });
    return totals;
}
