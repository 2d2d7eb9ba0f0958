// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Ends the name of every info file in a Trash's info/ folder.
inline constexpr QByteArrayView kTrashInfoSuffix = ".trashinfo";

// What a .trashinfo file says: its original path (percent-decoded, as written: absolute, or
// relative to the top folder of a per-mount trash) and its deletion date as written.
struct TrashInfoFields {
    QByteArray path;
    QByteArray deletionDate;
};

// Reads the text of a .trashinfo file: the "[Trash Info]" group first, exactly one non-empty
// Path= in it; other keys and later groups are ignored. Absent when malformed. Pure.
std::optional<TrashInfoFields> parseTrashInfo(QByteArrayView text);

// The absolute place that the Path= value `path` (as parsed) names in a trash whose relative
// paths start from `topdir`, standardized. An absolute path is taken as it is. A relative one
// only in a per-mount trash (`topdir` not empty: the home trash holds absolute paths only),
// and only when it stays below `topdir`: "a/../b" does, while "../x", "a/../../x" and "."
// do not and are refused, as the Trash specification has it. Absent when refused. Pure.
std::optional<QByteArray> originalPathIn(QByteArrayView path, QByteArrayView topdir);
