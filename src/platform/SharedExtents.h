// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>

#include <optional>

// Where a file's data lies on disk, as the file system maps it (FIEMAP): what tells a
// reflinked copy (btrfs, XFS) or a file kept by a snapshot from a file of its own. Asked only
// for the files of a cleanup or a duplicate group (kExtentQueryThreshold), never by a scan.

// Files larger than this (1 MB) are asked for their extents; below it the difference is not
// worth a question per file.
inline constexpr qint64 kExtentQueryThreshold = 1'000'000;

struct FileExtent {
    quint64 logical = 0;
    quint64 physical = 0;
    quint64 length = 0;
    bool shared = false;     // FIEMAP_EXTENT_SHARED: other files or snapshots hold it too
    bool placeKnown = false; // `physical` names a place of its own (not inline, not unwritten-yet)
};

struct ExtentMap {
    QList<FileExtent> extents; // in file order
    qint64 sharedBytes = 0;    // the length of the shared extents
};

// The extents of the regular file at `path` (a symbolic link is not followed, a fifo never
// waited on). Absent when it cannot be opened, is no regular file, or its file system cannot
// map it (tmpfs, network file systems). Reads nothing of the file's contents and does not
// flush it. Any thread.
std::optional<ExtentMap> extentMapOf(QByteArrayView path);

// Whether every byte of `copy`'s data lies in extents that `keeper` holds too: the two files
// already share their storage, so moving `copy` frees nothing. False for a copy with no data
// on disk or an extent whose place is unknown. Pure.
bool sharesAllExtents(const ExtentMap& copy, const ExtentMap& keeper);
