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

// A new list of the same items in the chosen order; stable, pure, any thread.
FileList apply(FileSortOption option, const FileList& items);
