// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "history/HistoryRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>

// How one folder's total changed between two scans. A new folder had nothing scanned below
// it then (bytesBefore 0), a removed one has nothing now (bytesNow 0).
struct FolderChange {
    enum class Kind : quint8 { Grew, Shrank, New, Removed };
    QByteArray path;
    qint64 bytesBefore = 0;
    qint64 bytesNow = 0;
    Kind kind = Kind::Grew;

    qint64 delta() const { return bytesNow - bytesBefore; }
    friend bool operator==(const FolderChange&, const FolderChange&) = default;
};

// What changed in a folder since an earlier scan of it or of a folder above it.
struct ScanChanges {
    QDateTime since;        // when the earlier scan ran
    QByteArray sinceRoot;   // the folder it scanned: the current one, or one above it
    qint64 bytesBefore = 0; // the current folder's total then
    qint64 bytesNow = 0;
    // Every folder whose total changed, and every new and removed folder, the largest change
    // (grown or shrunk) first; equal changes by path.
    QList<FolderChange> folders;
    // The largest files now that are new since then: not among the earlier scan's largest
    // files, and either that list held every file it scanned or the file was modified after
    // it ran. Largest first.
    QList<FileSummary> newLargeFiles;

    qint64 totalDelta() const { return bytesNow - bytesBefore; }
    // The folders that grew (new ones included) and those that shrank (removed ones
    // included), each largest change first.
    QList<FolderChange> grown() const;
    QList<FolderChange> shrunk() const;
};

// The changes from `earlier` to `now` within `now`'s folder. `earlier` is a summary of that
// folder or of a folder above it; only its part below `now.root` counts. Pure.
ScanChanges compareScans(const ScanSummary& earlier, const ScanSummary& now);
