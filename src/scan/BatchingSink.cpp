// SPDX-License-Identifier: GPL-3.0-or-later
#include "scan/BatchingSink.h"

#include <QVarLengthArray>

BatchingSink::BatchingSink(std::shared_ptr<const HomePaths> home, std::function<void(FileList)> deliver)
    : m_home(std::move(home)), m_deliver(std::move(deliver))
{
    // Reserved so a full batch never reallocates while filling.
    m_batch.reserve(kFileBatchSize);
}

FolderNode* BatchingSink::nodeOf(WalkFolder& folder)
{
    // sinkData caches the node while the folder is open.
    if (folder.sinkData)
        return static_cast<FolderNode*>(folder.sinkData);
    // The open folders above it that have no node yet (they held no file), outermost last:
    // made top down, each linked to its parent's node. A loop, as a tree can be deeper than
    // the stack.
    QVarLengthArray<WalkFolder*, 16> missing;
    for (WalkFolder* f = &folder; f && !f->sinkData; f = f->parent)
        missing.push_back(f);
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        WalkFolder& f = **it;
        // The walk's root (no parent) becomes a top-level folder node with the home's facts.
        if (!f.parent) {
            f.sinkData = m_factory.newFolder(f.name, m_home);
            continue;
        }
        // Only the folder that holds the file gets Facts::Computed; ancestors made on the way get
        // Facts::Skipped.
        const auto facts = &f == &folder ? FileItemFactory::Facts::Computed : FileItemFactory::Facts::Skipped;
        f.sinkData = m_factory.newSubfolder(static_cast<FolderNode*>(f.parent->sinkData), f.name, facts);
    }
    return static_cast<FolderNode*>(folder.sinkData);
}

void BatchingSink::file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta)
{
    FolderNode* node = nodeOf(folder);
    m_batch.append(m_factory.make(node, name, meta.size,
                                  meta.hasModified ? std::optional<qint64>(meta.modifiedMs) : std::nullopt,
                                  FileSpace{meta.allocated, meta.links, meta.device, meta.inode}));
    // Flushing at exactly kFileBatchSize keeps every batch at or below it.
    if (m_batch.size() == kFileBatchSize)
        flush();
}

void BatchingSink::leaveFolder(WalkFolder& folder)
{
    // The node is released and the pointer cleared, so a closed folder never hands out a released
    // node.
    if (folder.sinkData)
        m_factory.releaseFolder(static_cast<FolderNode*>(folder.sinkData));
    folder.sinkData = nullptr;
}

void BatchingSink::unreadableFolder(WalkFolder* parent, QByteArrayView name)
{
    // The count keeps rising past the limit: with 150 unreadable folders, count is 150 and 100
    // paths are kept.
    if (++m_unreadable.count > UnreadableFolders::kKeptUnreadablePaths)
        return;
    // Without a parent (the root itself) the name is kept as given.
    m_unreadable.paths.append(parent ? nodeOf(*parent)->pathWith(name) : name.toByteArray());
}

void BatchingSink::flush()
{
    if (m_batch.isEmpty())
        return;
    m_deliver(std::move(m_batch));
    // The moved-from list is replaced with a fresh, reserved one.
    m_batch = FileList();
    m_batch.reserve(kFileBatchSize);
}
