/*
 * Puts the items of the last cleanup receipt back from the Trash on a background task, reporting
 * each item and waiting for the window to show it before the next. Once items are back and the
 * scan had a root, the returned files are read again and added to a snapshot of the collections
 * taken at start. The main thread then applies the grown collections, drops the duplicate results,
 * resets the developer analysis when a folder came back, and shows a new receipt.
 */
#include "state/ScanModel.h"

#include "cleanup/PutBackRunner.h"
#include "model/ByteCountFormat.h"
#include "model/ResultLists.h"
#include "scan/ReturnedFiles.h"

#include <algorithm>

namespace {

// %Ln fills in the total with the translator's plural choice; %1 takes the handled count as
// groupedNumber formats it.
QString progressText(int handled, int total)
{
    return ScanModel::tr("Putting items back… %1 of %Ln", nullptr, total).arg(groupedNumber(handled));
}

QString finishedText(const PutBackResult& result)
{
    return ScanModel::tr("%Ln item(s) put back, %1 stayed in the Trash.", nullptr, int(result.putBack.size()))
        .arg(groupedNumber(result.stayed.size()));
}

QByteArrayList originalPaths(const QList<ReceiptItem>& items)
{
    QByteArrayList out;
    out.reserve(items.size());
    for (const ReceiptItem& item : items)
        out.append(item.trashed.originalPath);
    return out;
}

} // namespace

bool ScanModel::canPutBack() const
{
    return m_cleanupReceipt && !m_cleanupReceipt->inTrash.isEmpty();
}

void ScanModel::putBack()
{
    // Nothing to put back, or other work running: the call is ignored.
    if (m_cleanupBusy || m_scanning || m_duplicateScanning || !canPutBack())
        return;
    // The task gets a copy of the receipt's list, so the receipt can be replaced while the items
    // are put back.
    const QList<ReceiptItem> items = m_cleanupReceipt->inTrash;
    const int total = int(items.size());
    PublishBatch batch(*this);
    publish(m_showingCleanupReceipt, false, &ScanModel::showingCleanupReceiptChanged);
    beginCleanup(total, tr("Preparing to put back %Ln item(s)…", nullptr, total));

    // The cutoffs are fixed now, so the returned files are judged against the same date as the
    // rest of this put-back.
    const RuleContext context{m_home, ScanCutoffs::at(m_services.clock->now())};
    m_putBackTask = startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, trash = m_services.trash,
                                                                snapshot = collectionsSnapshot(), root = m_scannedURL,
                                                                items, context](std::stop_token stop) {
        bool listening = true;
        // Each call blocks this thread until the main thread has run the update; the result of
        // postAndWait is handed back to runPutBack and kept in listening.
        const CleanupProgress progress = [&](int handled, int total) {
            // The next item waits until the window shows this one.
            listening = inbox->postAndWait([this, handled, total] {
                PublishBatch batch(*this);
                publish(m_cleanupCompleted, handled, &ScanModel::cleanupCompletedChanged);
                setStatus(progressText(handled, total));
            });
            return listening;
        };
        const PutBackResult result = runPutBack(items, trash.get(), progress, stop);
        if (!listening)
            return; // the model is gone: nobody is left to report to
        std::optional<ScanCollections> grown;
        // With no scanned root, or nothing back, the results stay as they were.
        if (root && !result.putBack.isEmpty()) {
            inbox->post([this] { setStatus(tr("Refreshing results in the background…")); });
            // Runs on this thread; the collections grow from the snapshot taken at start, not from
            // the current ones.
            const FileList returned = filesOfReturnedItems(originalPaths(result.putBack), *root, context.home, stop);
            grown = withAddedItems(snapshot, returned, context);
        }
        inbox->post([this, result, grown = std::move(grown)] {
            PublishBatch batch(*this);
            const bool folderBack = std::any_of(result.putBack.begin(), result.putBack.end(),
                                                [](const ReceiptItem& item) { return item.trashed.isFolder; });
            // Once the collections change, the duplicate results built from the old ones are
            // discarded.
            if (grown) {
                applyCollections(*grown);
                discardDuplicateResults();
            }
            if (folderBack && m_developerAnalyzed) {
                // A developer folder that came back is measured again with the others.
                publish(m_developerTargets, QList<DeveloperCleanupTarget>(), &ScanModel::developerTargetsChanged);
                publish(m_developerAnalyzed, false, &ScanModel::developerAnalyzedChanged);
            }
            finishCleanupProgress();
            // The old receipt is replaced by the put-back's own, dated now.
            publish(m_cleanupReceipt, result.receipt(m_services.clock->now()), &ScanModel::cleanupReceiptChanged);
            publish(m_showingCleanupReceipt, true, &ScanModel::showingCleanupReceiptChanged);
            setStatus(finishedText(result));
        });
    });
}
