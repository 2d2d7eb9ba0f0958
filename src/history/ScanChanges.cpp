// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ScanChanges.h"

#include "platform/Paths.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

qint64 magnitude(qint64 delta)
{
    return delta < 0 ? -delta : delta;
}

// With `grown` true this keeps Grew and New changes; with false it keeps every other kind, Shrank
// and Removed among them.
QList<FolderChange> changesOf(const QList<FolderChange>& folders, bool grown)
{
    QList<FolderChange> out;
    for (const FolderChange& change : folders) {
        const bool grew = change.kind == FolderChange::Kind::Grew || change.kind == FolderChange::Kind::New;
        if (grew == grown)
            out.append(change);
    }
    return out;
}

} // namespace

QList<FolderChange> ScanChanges::grown() const
{
    return changesOf(folders, true);
}

QList<FolderChange> ScanChanges::shrunk() const
{
    return changesOf(folders, false);
}

ScanChanges compareScans(const ScanSummary& earlier, const ScanSummary& now)
{
    ScanChanges changes;
    changes.since = earlier.scannedAt;
    changes.sinceRoot = earlier.root;
    const QByteArray& root = now.root;

    // Only earlier folders inside the current root are compared, so folders the earlier scan saw
    // outside that root are not reported as Removed.
    QHash<QByteArray, qint64> before;
    for (const FolderSummary& folder : earlier.folders) {
        if (paths::isInside(folder.path, root))
            before.insert(folder.path, folder.bytes);
    }
    // The earlier size of the same root, or 0 when the earlier scan did not list that folder.
    changes.bytesBefore = before.value(root, 0);
    changes.bytesNow = now.totalBytes;

    for (const FolderSummary& folder : now.folders) {
        const auto it = before.constFind(folder.path);
        if (it == before.cend()) {
            changes.folders.append({folder.path, 0, folder.bytes, FolderChange::Kind::New});
            continue;
        }
        if (*it != folder.bytes) {
            const auto kind = folder.bytes > *it ? FolderChange::Kind::Grew : FolderChange::Kind::Shrank;
            changes.folders.append({folder.path, *it, folder.bytes, kind});
        }
        // Matched paths are taken out, so whatever stays in `before` after the loop is reported as
        // Removed.
        before.erase(it);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        changes.folders.append({it.key(), it.value(), 0, FolderChange::Kind::Removed});
    // Biggest moves first regardless of sign, ties by path: deltas +5 and -8 put the -8 folder
    // first.
    std::sort(changes.folders.begin(), changes.folders.end(), [](const FolderChange& a, const FolderChange& b) {
        const qint64 x = magnitude(a.delta());
        const qint64 y = magnitude(b.delta());
        return x != y ? x > y : a.path < b.path;
    });

    QSet<QByteArray> listedBefore;
    for (const FileSummary& file : earlier.largestFiles) {
        if (paths::isInside(file.path, root))
            listedBefore.insert(file.path);
    }
    // A file missing from the earlier list is new outright when that list held every file;
    // otherwise only when its modification time is after the earlier scan, and a file without a
    // time is left out.
    const bool listedEveryFile = earlier.holdsEveryFile();
    const qint64 sinceMs = earlier.scannedAt.toMSecsSinceEpoch();
    for (const FileSummary& file : now.largestFiles) {
        if (listedBefore.contains(file.path))
            continue;
        if (listedEveryFile || (file.modifiedMs && *file.modifiedMs > sinceMs))
            changes.newLargeFiles.append(file);
    }
    return changes;
}
