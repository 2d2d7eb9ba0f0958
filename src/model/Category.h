// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>

// The seven storage categories, in the order in which their extension lists are tested.
enum class Category : quint8 { Photos, Videos, Audio, Archives, Documents, Applications, Other };

inline constexpr std::array kAllCategories = {Category::Photos,   Category::Videos,    Category::Audio,
                                              Category::Archives, Category::Documents, Category::Applications,
                                              Category::Other};

// The category of a file name, decided by its last extension, ASCII-lower-cased.
Category categoryOfName(QByteArrayView fileName);
// The category's English name: its identity in preferences, reports and the command line.
QString categoryName(Category category);
std::optional<Category> categoryFromName(const QString& name);
// The name the window shows, in the user's language.
QString categoryTitle(Category category);

// Display colour token of a category: pink, purple, orange, teal, blue, indigo or gray.
QString categoryColor(Category category);

struct CategoryTotal {
    QString name;
    qint64 bytes = 0;
    QString color;
    friend bool operator==(const CategoryTotal&, const CategoryTotal&) = default;
};
