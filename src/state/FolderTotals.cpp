// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/FolderTotals.h"

#include "platform/Paths.h"

namespace {
// A running scan's totals are rebuilt from every file found so far, so a rebuild costs more
// as the scan grows: at most this often, never two at once, and with at least
// kRefreshIdle times the last rebuild's time between two, so that they take no more
// than a quarter of one core from the scan.
constexpr auto kRefreshInterval = std::chrono::milliseconds(500);
constexpr int kRefreshIdle = 3;
} // namespace

FolderTotals::FolderTotals(StateContext& context, QObject* parent) : QObject(parent), m_context(context)
{
    // A build of the files before a cleanup would undo it.
    connect(&context.results, &ResultsSnapshot::collectionsReplaced, this, [this] { m_task.cancel(); });
}

FolderTotals::~FolderTotals()
{
    m_task.cancel();
}

void FolderTotals::watch(bool watching)
{
    m_watchers = std::max(0, m_watchers + (watching ? 1 : -1));
    if (!m_scanRunning || !m_builds)
        return;
    if (m_watchers == 0) {
        m_scanBatches.clear();
        return;
    }
    // A screen that opens during a scan sees the totals of the files found so far at once:
    // they are the first source, the batches still to come the others.
    if (watching && m_watchers == 1) {
        m_scanBatches = {m_context.results.files()};
        refreshWhileScanning();
    }
}

void FolderTotals::scanStarted(Publisher::Change& change, const QByteArray& root)
{
    m_task.cancel();
    m_scanBatches.clear();
    m_root = paths::standardize(root);
    m_refreshStarted = {};
    m_buildTime = {};
    m_scanRunning = true;
    m_context.results.setFolderTree(change, nullptr);
}

void FolderTotals::batchArrived(const FileList& batch)
{
    if (!wantsBatches())
        return;
    m_scanBatches.append(batch);
    refreshWhileScanning();
}

QByteArray FolderTotals::scanOrganizing()
{
    // The complete totals come with the organized results; a partial build still running
    // may show meanwhile.
    m_scanBatches.clear();
    return m_builds ? m_root : QByteArray();
}

void FolderTotals::scanStopped(const FileList& found)
{
    m_scanBatches.clear();
    const bool wasRunning = std::exchange(m_scanRunning, false);
    // The files found so far stay: so do their folder totals, built anew from all of them.
    if (wasRunning && m_builds)
        buildInBackground({found}, false);
}

void FolderTotals::refreshWhileScanning()
{
    if (m_watchers == 0 || !m_builds || (m_task.isValid() && !m_task.isFinished()))
        return;
    const auto now = std::chrono::steady_clock::now();
    if (now - m_refreshStarted <
        std::max<std::chrono::steady_clock::duration>(kRefreshInterval, kRefreshIdle * m_buildTime))
        return;
    m_refreshStarted = now;
    // The batches are shared, not copied: handing them over costs one pointer each.
    buildInBackground(m_scanBatches, true);
}

void FolderTotals::buildInBackground(QList<FileList> sources, bool whileScanning)
{
    m_task.cancel();
    const QUuid token = m_context.generation;
    m_task =
        startBackgroundTask(TaskPriority::Utility, [this, inbox = m_context.inbox, token, whileScanning, root = m_root,
                                                    sources = std::move(sources)](std::stop_token stop) {
            FolderTreePtr tree = buildFolderTree(root, sources, stop);
            if (!tree)
                return;
            inbox->post([this, stop, token, whileScanning, tree = std::move(tree)]() mutable {
                // A newer build, a Stop or a new scan since, or the scan's complete totals have
                // arrived (they come with its results): this one is stale.
                if (stop.stop_requested() || m_context.generation != token || (whileScanning && !m_scanRunning)) {
                    releaseInBackground(std::move(tree));
                    return;
                }
                Publisher::Change change(m_context.publisher);
                m_context.results.setFolderTree(change, std::move(tree));
            });
        });
}
