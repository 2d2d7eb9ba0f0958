/*
 * Starts, steps and ends the cleanup progress the screens show, and runs a prepared cleanup on a
 * background thread. beginCleanup and finishCleanupProgress bracket a run. runCleanupInBackground
 * moves the run's items, posts each step through the inbox, prunes a copy of the results taken
 * when the run started, and hands the outcome to the run's `done` callback on the main thread.
 * discardDuplicateResults and showReceipt are what such a callback uses once items have moved.
 */
#include "state/ScanModel.h"

#include "cleanup/ImpactReport.h"
#include "model/Pruning.h"

namespace {
constexpr const char* kRefreshing = QT_TRANSLATE_NOOP("ScanModel", "Refreshing results in the background…");
} // namespace

void ScanModel::beginCleanup(int total, const QString& message)
{
    PublishBatch batch(*this);
    publish(m_cleanupBusy, true, &ScanModel::cleanupBusyChanged);
    publish(m_cleanupCompleted, 0, &ScanModel::cleanupCompletedChanged);
    // The total is at least 1, so a run of no items still shows a progress of 0 of 1 rather than 0
    // of 0.
    publish(m_cleanupTotal, std::max(total, 1), &ScanModel::cleanupTotalChanged);
    setStatus(message);
}

void ScanModel::finishCleanupProgress()
{
    PublishBatch batch(*this);
    publish(m_cleanupBusy, false, &ScanModel::cleanupBusyChanged);
    publish(m_cleanupCompleted, 0, &ScanModel::cleanupCompletedChanged);
    publish(m_cleanupTotal, 0, &ScanModel::cleanupTotalChanged);
}

void ScanModel::discardDuplicateResults()
{
    PublishBatch batch(*this);
    m_duplicateCopyIDs.clear(); // observers of the groups read it
    m_duplicateIdentities.clear();
    publish(m_duplicateGroups, QList<FileList>(), &ScanModel::duplicateGroupsChanged);
    publish(m_duplicatesAnalyzed, false, &ScanModel::duplicatesAnalyzedChanged);
}

void ScanModel::showReceipt(const CleanupResult& result)
{
    PublishBatch batch(*this);
    // The receipt is stamped with the services clock's time at the moment the result arrives on
    // the main thread.
    publish(m_cleanupReceipt, result.receipt(m_services.clock->now()), &ScanModel::cleanupReceiptChanged);
    publish(m_showingCleanupReceipt, true, &ScanModel::showingCleanupReceiptChanged);
}

void ScanModel::runCleanupInBackground(CleanupRun run)
{
    // Not stored: a started cleanup runs to its end, whatever happens to the scan meanwhile.
    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, services = m_services,
                                                snapshot = collectionsSnapshot(),
                                                run = std::move(run)](std::stop_token stop) {
        // Progress is reported only when the run supplies `progressText`; otherwise runCleanup
        // gets an empty progress callback.
        const bool steps = bool(run.progressText);
        bool listening = true;
        CleanupProgress progress;
        if (steps) {
            progress = [&](int handled, int total) {
                // The next item waits until the window shows this one.
                listening = inbox->postAndWait([this, handled, total, text = run.progressText(handled, total)] {
                    PublishBatch batch(*this);
                    publish(m_cleanupCompleted, handled, &ScanModel::cleanupCompletedChanged);
                    setStatus(text);
                });
                return listening;
            };
        }
        const CleanupResult result = runCleanup(run.items, run.check, services.trash.get(), progress, stop);
        if (!listening)
            return; // the model is gone: nobody is left to report to
        reportCleanupIfShared(result, services);
        const CleanupRemoval removal = run.removal(result);
        std::optional<ScanCollections> pruned;
        // Pruning runs when a stepped run ends or when anything moved; otherwise `pruned` stays
        // empty and `done` receives nothing to apply.
        if (steps || result.movedCount > 0) {
            if (steps)
                inbox->post([this] { setStatus(tr(kRefreshing)); });
            pruned = pruning(snapshot, removal.ids, removal.pathPrefixes);
        }
        // `done` runs on the main thread with copies of the result, the removal and the pruned
        // collections, which may be absent.
        inbox->post([result, removal, pruned = std::move(pruned), done = run.done] { done(result, removal, pruned); });
    });
}
