// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"

#include <QString>
#include <QStringList>

#include <optional>

// The six orders a file list can be shown in. The raw value is the label and the identity.
enum class FileSortOption { Largest, Smallest, Name, Type, Newest, Oldest };

QString rawValue(FileSortOption option);
std::optional<FileSortOption> fileSortOptionFromRawValue(const QString& raw); // exact, case-sensitive
QStringList allFileSortLabels();                                              // in picker order
// What the picker shows, in the user's language, in picker order.
QString sortOptionTitle(FileSortOption option);
QStringList allFileSortTitles();

// The items in the chosen order, by the order's own function (FileOrder.h): stable, and a
// list already in that order comes back as it is. Pure; any thread.
FileList apply(FileSortOption option, const FileList& items);
