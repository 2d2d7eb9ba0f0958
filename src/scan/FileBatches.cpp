#include "scan/FileBatches.h"

#include "platform/FileWalker.h"

namespace {

// Turns walked files into items and hands them on in batches. Runs on the walking thread.
class BatchingSink final : public WalkSink {
public:
    BatchingSink(std::shared_ptr<const HomePaths> home, std::function<void(FileList)> deliver)
        : m_home(std::move(home)), m_deliver(std::move(deliver))
    {
        m_batch.reserve(kFileBatchSize);
    }

    void file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta) override
    {
        if (!folder.sinkData)
            folder.sinkData = m_factory.newFolder(folder.path, m_home);
        auto* node = static_cast<FolderNode*>(folder.sinkData);
        m_batch.append(m_factory.make(node, name, meta.size,
                                      meta.hasModified ? std::optional<qint64>(meta.modifiedMs) : std::nullopt));
        if (m_batch.size() == kFileBatchSize)
            flush();
    }

    void leaveFolder(WalkFolder& folder) override
    {
        if (folder.sinkData)
            m_factory.releaseFolder(static_cast<FolderNode*>(folder.sinkData));
        folder.sinkData = nullptr;
    }

    void flush()
    {
        if (m_batch.isEmpty())
            return;
        m_deliver(std::move(m_batch));
        m_batch = FileList();
        m_batch.reserve(kFileBatchSize);
    }

private:
    std::shared_ptr<const HomePaths> m_home;
    std::function<void(FileList)> m_deliver;
    FileItemFactory m_factory;
    FileList m_batch;
};

} // namespace

TaskHandle fileBatches(const QByteArray& folder, std::shared_ptr<const HomePaths> home, ThreadInboxPtr inbox,
                       std::function<void(FileList)> batch, std::function<void()> finished)
{
    return startBackgroundTask(TaskPriority::Utility, [=](std::stop_token stop) {
        BatchingSink sink(home,
                          [&](FileList items) { inbox->post([batch, items = std::move(items)] { batch(items); }); });
        walkTree(folder, WalkOptions{true, true}, stop, sink);
        sink.flush();
        inbox->post(finished);
    });
}
