#include "state/ScanModel.h"

#include "cleanup/Revalidation.h"
#include "model/ByteSum.h"

#include <QFile>

namespace {

const QString kItemNotRemoved = QStringLiteral("Item was not removed.");
const QString kMovedOne = QStringLiteral(
    "Moved to Trash. Restore from Finder if needed. Disk space is released after Trash is emptied.");
const QString kNothingRemovable = QStringLiteral("Select at least one removable item first.");
const QString kRefreshing = QStringLiteral("Refreshing results in the background…");
const QString kBatchComplete = QStringLiteral("Cleanup complete. Items are recoverable from Trash.");

// How many items a batch handles between two progress updates: every item below 50, about
// 50 updates up to 1,249 items, then one update per 25 items.
int progressInterval(int total)
{
    if (total < 50)
        return 1;
    if (total < 1250)
        return total / 50;
    return 25;
}

// Read by the cleanup itself, just before it reports.
bool sharesImpact(const PlatformServices& services)
{
    return services.preferences && services.preferences->boolValue(Preferences::kShareAnonymousImpact);
}

QString batchFinishedText(int failed)
{
    if (failed == 0)
        return kBatchComplete;
    return QStringLiteral("Cleanup finished. ") + QString::number(failed) +
           QStringLiteral(" item(s) were left in place because macOS did not allow access.");
}

} // namespace

void ScanModel::trash(const FileItem& item)
{
    if (m_cleanupBusy || m_scanning || m_duplicateScanning)
        return;
    if (std::optional<QString> restriction = cleanupRestriction(item)) {
        setError(*restriction);
        return;
    }
    ScanCollections snapshot = collectionsSnapshot();
    beginCleanup(1, QStringLiteral("Moving ") + QFile::decodeName(item.name().toByteArray()) +
                        QStringLiteral(" to Trash…"));

    // Not stored: a started move runs to its end, whatever happens to the scan meanwhile.
    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, services = m_services, home = m_home, item,
                                                snapshot = std::move(snapshot)](std::stop_token) {
        const MoveOutcome outcome = revalidateAndMove(item, *home, services.trash.get());
        if (!outcome.moved) {
            inbox->post([this, reason = outcome.reason] {
                PublishBatch batch(*this);
                finishCleanupProgress();
                setError(reason);
                setStatus(kItemNotRemoved);
            });
            return;
        }
        if (sharesImpact(services))
            reportAnonymousCleanup(item.bytes(), services);
        ScanCollections pruned = pruning(snapshot, {item.id()}, {});
        inbox->post([this, item, pruned = std::move(pruned)] {
            // The window hears of the move once the lists, totals, selection and receipt agree.
            PublishBatch batch(*this);
            finishCleanupProgress();
            applyCollections(pruned);
            removeFromSelection({item.id()}, {});
            discardDuplicateResults();
            showReceipt(1, item.bytes(), 0);
            setStatus(kMovedOne);
        });
    });
}

void ScanModel::trashSelected()
{
    if (m_cleanupBusy || m_scanning || m_duplicateScanning)
        return;
    FileList items;
    items.reserve(m_selectedItemIndex.size());
    for (const FileItem& item : m_selectedItemIndex) {
        if (!cleanupRestriction(item))
            items.append(item);
    }
    if (items.isEmpty()) {
        setError(kNothingRemovable);
        return;
    }
    ScanCollections snapshot = collectionsSnapshot();
    const int total = int(items.size());
    beginCleanup(total, QStringLiteral("Preparing to move ") + QString::number(total) +
                            QStringLiteral(" selected items to Trash…"));

    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, services = m_services, home = m_home,
                                                items = std::move(items), snapshot = std::move(snapshot),
                                                total](std::stop_token stop) {
        QSet<QUuid> movedIds;
        qint64 movedBytes = 0;
        int failed = 0;
        const int interval = progressInterval(total);
        for (int i = 0; i < total; ++i) {
            if (stop.stop_requested())
                break;
            const FileItem& item = items[i];
            if (revalidateAndMove(item, *home, services.trash.get()).moved) {
                movedIds.insert(item.id());
                movedBytes = addBytes(movedBytes, item.bytes());
            } else {
                ++failed; // the reason is not shown for items of a batch
            }
            const int handled = i + 1;
            if (handled == total || handled % interval == 0) {
                // The next item waits until the window shows this one.
                const bool shown = inbox->postAndWait([this, handled, total] {
                    PublishBatch batch(*this);
                    publish(m_cleanupCompleted, handled, &ScanModel::cleanupCompletedChanged);
                    setStatus(QStringLiteral("Moving selected items to Trash… ") + groupedNumber(handled) +
                              QStringLiteral(" of ") + groupedNumber(total));
                });
                if (!shown)
                    return; // the model is gone: nobody is left to report to
            }
        }
        if (movedBytes > 0 && sharesImpact(services))
            reportAnonymousCleanup(movedBytes, services);
        inbox->post([this] { setStatus(kRefreshing); });
        ScanCollections pruned = pruning(snapshot, movedIds, {});
        inbox->post([this, pruned = std::move(pruned), movedIds, movedBytes, failed] {
            PublishBatch batch(*this);
            applyCollections(pruned);
            removeFromSelection(movedIds, {});
            finishCleanupProgress();
            discardDuplicateResults();
            showReceipt(int(movedIds.size()), movedBytes, failed);
            setStatus(batchFinishedText(failed));
        });
    });
}
