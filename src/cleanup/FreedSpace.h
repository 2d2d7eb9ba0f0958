// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <stop_token>

// What a cleanup frees on disk once the Trash is emptied, the one rule every figure of freed
// space asks: a file's space on disk (st_blocks × 512) counts once however many of its names
// the cleanup moves; a file that keeps a name outside the cleanup frees nothing; the extents
// it shares with other files or snapshots are not freed.

// One file of a cleanup as measured before the move.
struct FileOnDisk {
    qint64 allocated = 0;
    quint64 device = 0;
    quint64 inode = 0;
    quint32 links = 1;
    qint64 sharedBytes = 0;        // in extents shared with other files or snapshots (asked above 1 MB)
    bool sharesWithKeeper = false; // a duplicate copy whose every extent its keeper holds
};

enum class FreedNote : quint8 {
    None,
    OtherName,      // a name of the file stays outside the cleanup: frees nothing
    SharesData,     // some of its extents are shared: frees less than it takes
    AlreadySharing, // a duplicate copy that shares all its storage with its keeper: frees nothing
};

struct FreedSpace {
    qint64 bytes = 0;
    FreedNote note = FreedNote::None;
};

// What moving every file of `files` (the whole cleanup, each name of a file as an entry of
// its own) frees, entry by entry in order: the file's allocated bytes less its shared ones at
// its first entry, nothing at its other entries, nothing at all when the cleanup holds fewer
// of its names than it has. Pure.
QList<FreedSpace> spaceFreedBy(const QList<FileOnDisk>& files);

// The sum of `freed`.
qint64 totalFreed(const QList<FreedSpace>& freed);

// The row's note for `note`, in the user's language; absent for None.
std::optional<QString> freedNoteText(FreedNote note);

// The regular files an item of a cleanup at `path` moves, measured on disk: the file itself,
// or every file below a folder (hidden names and bundles included), each with its shared
// extents when it is larger than kExtentQueryThreshold. Empty for anything else or a path
// that cannot be read. Blocks while it walks a folder.
QList<FileOnDisk> filesOnDisk(const QByteArray& path, std::stop_token stop = {});

// A scanned file as the scan measured it, without its extents.
FileOnDisk fileOnDisk(const FileItem& item);

// What moving the copies of a duplicate group frees, copy by copy: `group` in keeper order
// (keeper first, which stays and frees nothing). Each member larger than
// kExtentQueryThreshold is asked for its extents: a copy that shares every extent with the
// keeper is already sharing its storage. Reads extent maps; any thread.
QList<FreedSpace> spaceFreedByCopies(const FileList& group);
