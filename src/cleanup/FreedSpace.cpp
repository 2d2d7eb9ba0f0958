// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/FreedSpace.h"

#include "platform/FileSystem.h"
#include "platform/FileWalker.h"
#include "platform/Paths.h"
#include "platform/SharedExtents.h"

#include <QCoreApplication>
#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

namespace {

using Identity = std::pair<quint64, quint64>;

// Returns 0 at or below the threshold and when no extent map can be read, so a file whose extents
// are unknown counts as sharing nothing and frees its whole allocation.
qint64 sharedBytesAt(const QByteArray& path, qint64 bytes)
{
    if (bytes <= kExtentQueryThreshold)
        return 0;
    const std::optional<ExtentMap> map = extentMapOf(path);
    return map ? map->sharedBytes : 0;
}

// The path of a file the walk met: its folder's chain of names, then its own.
QByteArray pathOf(const WalkFolder& folder, QByteArrayView name)
{
    // Follows parent pointers from the file's folder up to the topmost one; the inline capacity
    // keeps the usual depth off the heap.
    QVarLengthArray<const WalkFolder*, 32> chain;
    for (const WalkFolder* f = &folder; f; f = f->parent)
        chain.append(f);
    // The chain runs innermost first, so the path starts at the last entry and names are appended
    // back down: for chain [b, top] and name c the path becomes top, then top/b, then top/b/c.
    QByteArray path = chain.back()->name.toByteArray();
    for (qsizetype i = chain.size() - 2; i >= 0; --i)
        path = paths::append(path, chain[i]->name);
    return paths::append(path, name);
}

// Collects one record per regular file the walk reports, in walk order, none of them marked as
// sharing with a keeper.
class FilesOnDiskSink final : public WalkSink {
public:
    void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) override
    {
        FileOnDisk file{meta.allocated, meta.device, meta.inode, meta.links, 0, false};
        // The path is built only for files large enough for an extent query.
        if (meta.size > kExtentQueryThreshold)
            file.sharedBytes = sharedBytesAt(pathOf(folder, name), meta.size);
        files.append(file);
    }
    QList<FileOnDisk> files;
};

} // namespace

QList<FreedSpace> spaceFreedBy(const QList<FileOnDisk>& files)
{
    // Counts how many entries of this cleanup name each file that has more than one link, keyed by
    // device and inode.
    QHash<Identity, quint32> namesMoved;
    for (const FileOnDisk& file : files) {
        if (file.links > 1)
            ++namesMoved[{file.device, file.inode}];
    }
    QList<FreedSpace> freed(files.size());
    QHash<Identity, bool> counted;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const FileOnDisk& file = files[i];
        if (file.links > 1) {
            const Identity identity{file.device, file.inode};
            // Example: an inode with 3 links and 2 entries here gives 2 < 3, so both entries get
            // OtherName and 0 bytes; with all 3 entries present, only the first counts.
            if (namesMoved.value(identity) < file.links) {
                freed[i].note = FreedNote::OtherName;
                continue;
            }
            // Later entries of a fully moved file keep 0 bytes and no note.
            if (counted.contains(identity))
                continue;
            counted.insert(identity, true);
        }
        // The identity is already marked counted here, so other names of an already-sharing copy
        // also free nothing.
        if (file.sharesWithKeeper) {
            freed[i].note = FreedNote::AlreadySharing;
            continue;
        }
        // Clamped at zero, so a shared figure above the allocation never yields a negative size.
        freed[i].bytes = std::max<qint64>(0, file.allocated - file.sharedBytes);
        if (file.sharedBytes > 0)
            freed[i].note = FreedNote::SharesData;
    }
    return freed;
}

qint64 totalFreed(const QList<FreedSpace>& freed)
{
    // Plain sum of every entry, notes ignored.
    qint64 total = 0;
    for (const FreedSpace& space : freed)
        total += space.bytes;
    return total;
}

std::optional<QString> freedNoteText(FreedNote note)
{
    switch (note) {
    case FreedNote::None: return std::nullopt;
    case FreedNote::OtherName:
        return QCoreApplication::translate("FreedSpace", "Frees no space: this file has another name");
    case FreedNote::SharesData:
        return QCoreApplication::translate("FreedSpace", "May free less: shares data with other files or snapshots");
    case FreedNote::AlreadySharing: return QCoreApplication::translate("FreedSpace", "Already sharing storage");
    }
    // Reached only for a value outside the named enumerators.
    return std::nullopt;
}

QList<FileOnDisk> filesOnDisk(const QByteArray& path, std::stop_token stop)
{
    const std::optional<filesystem::ObjectFacts> facts = filesystem::objectFacts(path);
    if (!facts)
        return {};
    // A regular file is one entry; the extent threshold is judged on its logical size.
    if (facts->isRegularFile)
        return {FileOnDisk{facts->allocated, facts->device, facts->inode, facts->links,
                           sharedBytesAt(path, facts->bytes), false}};
    if (!facts->isFolder)
        return {};
    // Hidden names and bundles are walked, so every file the move takes is counted.
    WalkOptions options;
    options.skipHidden = false;
    options.skipBundles = false;
    FilesOnDiskSink sink;
    walkTree(paths::standardize(path), options, std::move(stop), sink);
    return sink.files;
}

FileOnDisk fileOnDisk(const FileItem& item)
{
    // Without linked-file data, device and inode stay 0 and links 1, so the file counts as having
    // a single name.
    FileOnDisk file;
    file.allocated = item.allocatedBytes();
    if (const std::optional<LinkedFile> linked = item.linkedFile()) {
        file.device = linked->device;
        file.inode = linked->inode;
        file.links = linked->links;
    }
    return file;
}

QList<FreedSpace> spaceFreedByCopies(const FileList& group)
{
    // A group of fewer than two has no copy to free.
    if (group.size() < 2)
        return {};
    // At or below the threshold no map is asked for, so such a member neither reports shared bytes
    // nor counts as sharing with the keeper.
    const auto mapOf = [](const FileItem& item) {
        return item.bytes() > kExtentQueryThreshold ? extentMapOf(item.path()) : std::nullopt;
    };
    // The keeper's map is read once; without it no copy can be marked as already sharing.
    const std::optional<ExtentMap> keeper = mapOf(group.front());
    QList<FileOnDisk> copies;
    // The keeper is skipped, so the result holds one entry per copy, one fewer than the group.
    for (const FileItem& copy : group.sliced(1)) {
        FileOnDisk file = fileOnDisk(copy);
        if (const std::optional<ExtentMap> map = mapOf(copy)) {
            file.sharedBytes = map->sharedBytes;
            file.sharesWithKeeper = keeper && sharesAllExtents(*map, *keeper);
        }
        copies.append(file);
    }
    // Copies that are names of the same file are counted once among themselves here.
    return spaceFreedBy(copies);
}
