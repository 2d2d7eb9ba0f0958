// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TrashInfoFile.h"

#include "platform/Paths.h"

#include <QByteArrayList>

// Returns the Path= and DeletionDate= values of the "[Trash Info]" group, or nothing when the
// group is missing or its Path= is refused.
std::optional<TrashInfoFields> parseTrashInfo(QByteArrayView text)
{
    const QByteArrayList lines = text.toByteArray().split('\n');
    qsizetype first = 0;
    // Skips leading blank lines and lines that begin with '#' in their first column; the group
    // header must be the first line after them.
    while (first < lines.size() && (lines[first].trimmed().isEmpty() || lines[first].startsWith('#')))
        ++first;
    // The header is compared trimmed, so spaces or a trailing '\r' around "[Trash Info]" are
    // accepted.
    if (first == lines.size() || lines[first].trimmed() != "[Trash Info]")
        return std::nullopt;
    TrashInfoFields fields;
    int pathLines = 0;
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // Only a '[' in the first column ends the group.
        if (line.startsWith('['))
            break; // another group
        // Keys must start in the first column with no space before '=', so "Path = x" is not read;
        // each Path= line counts, even an empty one.
        if (line.startsWith("Path=")) {
            fields.path = QByteArray::fromPercentEncoding(line.sliced(5));
            ++pathLines;
        } else if (line.startsWith("DeletionDate=")) {
            // The last DeletionDate= wins; it is trimmed but not checked, and stays empty when
            // absent.
            fields.deletionDate = line.sliced(13).trimmed();
        }
    }
    // Two Path= lines, an empty value, or a decoded NUL (from "%00") are all refused.
    if (pathLines != 1 || fields.path.isEmpty() || fields.path.contains('\0'))
        return std::nullopt;
    return fields;
}

std::optional<QByteArray> originalPathIn(QByteArrayView path, QByteArrayView topdir)
{
    if (path.startsWith('/'))
        return paths::standardize(path);
    if (topdir.isEmpty())
        return std::nullopt;
    // A relative path standardized on its own keeps the steps that climb above its start.
    const QByteArray relative = paths::standardize(path);
    // For example "a/../b" becomes "b" and is appended to `topdir`, while "a/../../x" becomes
    // "../x" and is refused.
    if (relative == "." || relative == ".." || relative.startsWith("../"))
        return std::nullopt;
    return paths::append(topdir, relative);
}
