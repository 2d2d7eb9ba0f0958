#include "state/ScanModel.h"

#include "platform/Paths.h"

namespace {
// A running scan's totals are rebuilt from every file found so far, so a rebuild costs more
// as the scan grows: at most this often, and never two at once.
constexpr auto kFolderRefreshInterval = std::chrono::milliseconds(500);
} // namespace

void ScanModel::resetFolderTree(const QByteArray& root)
{
    m_folderTask.cancel();
    m_scanBatches.clear();
    m_folderRoot = paths::standardize(root);
    m_folderRefreshStarted = {};
    publishFolderTree(nullptr);
}

void ScanModel::refreshFolderTreeWhileScanning()
{
    if (m_folderTask.isValid() && !m_folderTask.isFinished())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_folderRefreshStarted < kFolderRefreshInterval)
        return;
    m_folderRefreshStarted = now;
    // The batches are shared, not copied: handing them over costs one pointer each.
    buildFolderTreeInBackground(m_scanBatches, true);
}

void ScanModel::buildFolderTreeInBackground(QList<FileList> sources, bool whileScanning)
{
    m_folderTask.cancel();
    const QUuid token = m_generation;
    m_folderTask =
        startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, token, whileScanning, root = m_folderRoot,
                                                    sources = std::move(sources)](std::stop_token stop) {
            FolderTreePtr tree = buildFolderTree(root, sources, stop);
            if (!tree)
                return;
            inbox->post([this, stop, token, whileScanning, tree = std::move(tree)]() mutable {
                // A newer build, a Stop or a new scan since, or the scan's complete totals have
                // arrived (they come with its results): this one is stale.
                if (stop.stop_requested() || m_generation != token || (whileScanning && !m_scanning)) {
                    releaseInBackground(std::move(tree));
                    return;
                }
                publishFolderTree(std::move(tree));
            });
        });
}

void ScanModel::publishFolderTree(FolderTreePtr tree)
{
    // The old tree may hold the last references to a scan's batches: freeing them is not
    // the main thread's work.
    if (FolderTreePtr old = std::exchange(m_folderTree, std::move(tree)))
        releaseInBackground(std::move(old));
    changed(&ScanModel::folderTreeChanged);
}
