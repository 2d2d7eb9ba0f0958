// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Trash.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the history store keeps, as plain values: the receipts of cleanups and the summaries
// of scans. Paths are raw bytes, as the system gave them.

// What a cleanup moved one item as.
enum class CleanupItemKind : quint8 { File = 0, DeveloperFolder = 1 };

// One item a cleanup moved to the Trash: where it went and what it was when it arrived there
// (its identity: device, inode, type, size and modification time), the bytes the receipt
// counted for it, and when it was put back from this history, if it was.
struct CleanupRecordItem {
    TrashedItem trashed;
    qint64 bytes = 0;
    CleanupItemKind kind = CleanupItemKind::File;
    std::optional<QDateTime> putBackAt = std::nullopt;
    friend bool operator==(const CleanupRecordItem&, const CleanupRecordItem&) = default;
};

// The receipt of one finished cleanup. `id` is given by the store when it records it.
struct CleanupRecord {
    qint64 id = 0;
    QDateTime endedAt;
    int leftInPlaceCount = 0;
    QList<CleanupRecordItem> items; // every item it moved, in the order it moved them

    qint64 movedBytes() const;
    friend bool operator==(const CleanupRecord&, const CleanupRecord&) = default;
};

// One folder of a scan with what lies below it.
struct FolderSummary {
    QByteArray path; // absolute and standardized (no trailing slash)
    qint64 bytes = 0;
    std::optional<qint64> allocated = std::nullopt; // bytes on disk; absent when the scan did not measure them
    qint64 fileCount = 0;
    friend bool operator==(const FolderSummary&, const FolderSummary&) = default;
};

struct FileSummary {
    QByteArray path; // absolute
    qint64 bytes = 0;
    std::optional<qint64> modifiedMs = std::nullopt; // ms since the epoch, UTC
    friend bool operator==(const FileSummary&, const FileSummary&) = default;
};

struct CategorySummary {
    QString name; // the category's English name, its identity
    qint64 bytes = 0;
    friend bool operator==(const CategorySummary&, const CategorySummary&) = default;
};

// What a completed scan found, without its every file: each folder that holds a scanned file
// below it, with its totals, in tree order (a folder before the folders inside it; the
// scanned folder first); the category totals; and its largest files, largest first.
struct ScanSummary {
    qint64 id = 0; // given by the store
    QByteArray root;
    QDateTime scannedAt;
    qint64 totalBytes = 0;
    qint64 fileCount = 0;
    QList<FolderSummary> folders;
    QList<CategorySummary> categories;
    QList<FileSummary> largestFiles;
    friend bool operator==(const ScanSummary&, const ScanSummary&) = default;

    // At most this many of the largest files are kept.
    static constexpr qsizetype kLargestFiles = 1000;
    // The largest files are every file of the scan.
    bool holdsEveryFile() const { return largestFiles.size() >= fileCount; }
};
