// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"
#include "platform/FileWalker.h"

#include <QByteArrayList>

#include <functional>
#include <memory>

// Most items one batch holds: a batch is one step of the receiving thread.
inline constexpr qsizetype kFileBatchSize = 5000;

// The folders a walk could not read: how many, and the paths of the first of them in tree
// order, at most kKeptUnreadablePaths.
struct UnreadableFolders {
    static constexpr qsizetype kKeptUnreadablePaths = 100;
    qint64 count = 0;
    QByteArrayList paths;
};

// Turns walked files into items, as a scan records them, and hands them on in batches of at
// most kFileBatchSize. Runs on the walking thread; `deliver` is called there too.
class BatchingSink final : public WalkSink {
public:
    BatchingSink(std::shared_ptr<const HomePaths> home, std::function<void(FileList)> deliver);

    void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) override;
    void leaveFolder(WalkFolder& folder) override;
    void unreadableFolder(WalkFolder* parent, QByteArrayView name) override;
    // Hands on what the current batch holds.
    void flush();
    const UnreadableFolders& unreadableFolders() const { return m_unreadable; }

private:
    // The folder's node, made with those of its open ancestors that have none yet.
    FolderNode* nodeOf(WalkFolder& folder);

    std::shared_ptr<const HomePaths> m_home;
    std::function<void(FileList)> m_deliver;
    FileItemFactory m_factory;
    FileList m_batch;
    UnreadableFolders m_unreadable;
};
