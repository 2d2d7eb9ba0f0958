#include "state/ScanModel.h"

#include "platform/Paths.h"

namespace {
// A running scan's totals are rebuilt from every file found so far, so a rebuild costs more
// as the scan grows: at most this often, never two at once, and with at least
// kFolderRefreshIdle times the last rebuild's time between two, so that they take no more
// than a quarter of one core from the scan.
constexpr auto kFolderRefreshInterval = std::chrono::milliseconds(500);
constexpr int kFolderRefreshIdle = 3;
} // namespace

void ScanModel::watchFolderTotals(bool watching)
{
    m_folderWatchers = std::max(0, m_folderWatchers + (watching ? 1 : -1));
    if (!m_scanning || !m_buildsFolderTotals)
        return;
    if (m_folderWatchers == 0) {
        m_scanBatches.clear();
        return;
    }
    // A screen that opens during a scan sees the totals of the files found so far at once:
    // they are the first source, the batches still to come the others.
    if (watching && m_folderWatchers == 1) {
        m_scanBatches = {m_files};
        refreshFolderTreeWhileScanning();
    }
}

void ScanModel::resetFolderTree(const QByteArray& root)
{
    m_folderTask.cancel();
    m_scanBatches.clear();
    m_folderRoot = paths::standardize(root);
    m_folderRefreshStarted = {};
    m_folderBuildTime = {};
    publishFolderTree(nullptr);
}

void ScanModel::refreshFolderTreeWhileScanning()
{
    if (m_folderWatchers == 0 || !m_buildsFolderTotals || (m_folderTask.isValid() && !m_folderTask.isFinished()))
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_folderRefreshStarted <
        std::max<std::chrono::steady_clock::duration>(kFolderRefreshInterval, kFolderRefreshIdle * m_folderBuildTime))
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
