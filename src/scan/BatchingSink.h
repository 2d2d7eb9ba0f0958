#pragma once

#include "model/FileItem.h"
#include "platform/FileWalker.h"

#include <functional>
#include <memory>

// Most items one batch holds: a batch is one step of the receiving thread.
inline constexpr qsizetype kFileBatchSize = 5000;

// Turns walked files into items, as a scan records them, and hands them on in batches of at
// most kFileBatchSize. Runs on the walking thread; `deliver` is called there too.
class BatchingSink final : public WalkSink {
public:
    BatchingSink(std::shared_ptr<const HomePaths> home, std::function<void(FileList)> deliver);

    void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) override;
    void leaveFolder(WalkFolder& folder) override;
    // Hands on what the current batch holds.
    void flush();

private:
    // The folder's node, made with those of its open ancestors that have none yet.
    FolderNode* nodeOf(WalkFolder& folder);

    std::shared_ptr<const HomePaths> m_home;
    std::function<void(FileList)> m_deliver;
    FileItemFactory m_factory;
    FileList m_batch;
};
