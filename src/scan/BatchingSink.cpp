#include "scan/BatchingSink.h"

BatchingSink::BatchingSink(std::shared_ptr<const HomePaths> home, std::function<void(FileList)> deliver)
    : m_home(std::move(home)), m_deliver(std::move(deliver))
{
    m_batch.reserve(kFileBatchSize);
}

void BatchingSink::file(WalkFolder& folder, QByteArrayView name, const FileMeta& meta)
{
    if (!folder.sinkData)
        folder.sinkData = m_factory.newFolder(folder.path, m_home);
    auto* node = static_cast<FolderNode*>(folder.sinkData);
    m_batch.append(m_factory.make(node, name, meta.size,
                                  meta.hasModified ? std::optional<qint64>(meta.modifiedMs) : std::nullopt));
    if (m_batch.size() == kFileBatchSize)
        flush();
}

void BatchingSink::leaveFolder(WalkFolder& folder)
{
    if (folder.sinkData)
        m_factory.releaseFolder(static_cast<FolderNode*>(folder.sinkData));
    folder.sinkData = nullptr;
}

void BatchingSink::flush()
{
    if (m_batch.isEmpty())
        return;
    m_deliver(std::move(m_batch));
    m_batch = FileList();
    m_batch.reserve(kFileBatchSize);
}
