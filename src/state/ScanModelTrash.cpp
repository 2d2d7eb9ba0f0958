/*
 * Moves one file, one scanned folder, or the movable part of the selection to the Trash through
 * runCleanupInBackground. Each entry point returns while a cleanup, scan or duplicate search runs.
 * Otherwise it fills a CleanupRun with the items, a check run on each item before it moves, a
 * removal that names the results to drop, and a done callback. The done callback applies the
 * pruned collections, narrows the selection, discards the duplicate results and shows the receipt.
 * A verified duplicate copy also needs its keeper to pass keeperFailure.
 */
#include "state/ScanModel.h"

#include "cleanup/FileRevalidation.h"
#include "model/ByteCountFormat.h"

#include <QFile>

namespace {

constexpr const char* kItemNotRemoved = QT_TRANSLATE_NOOP("ScanModel", "Item was not removed.");
constexpr const char* kMovedOne = QT_TRANSLATE_NOOP(
    "ScanModel", "Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.");
constexpr const char* kNothingRemovable = QT_TRANSLATE_NOOP("ScanModel", "Select at least one removable item first.");
constexpr const char* kBatchComplete =
    QT_TRANSLATE_NOOP("ScanModel", "Cleanup complete. Items are recoverable from Trash.");

// With no failures the plain completion text is used; otherwise the count picks the plural form.
QString batchFinishedText(int failed)
{
    if (failed == 0)
        return ScanModel::tr(kBatchComplete);
    return ScanModel::tr("Cleanup finished. %n item(s) were left in place because the system did not allow access.",
                         nullptr, failed);
}

// A scanned file moves once revalidation passes; a verified duplicate copy, once its keeper
// is still the file it was verified against.
CleanupCheck fileCheck(std::shared_ptr<const HomePaths> home, VerifiedKeepers keepers = {})
{
    // The Trash location is worked out once, when the check is built, not once per item.
    return [home, trash = HomeTrash::of(*home), keepers = std::move(keepers)](const FileItem& item) {
        Revalidation checked = revalidate(item, *home, trash);
        // The keeper is consulted only when revalidation passed, so the first failure found is the
        // one reported.
        if (!checked.failure)
            checked.failure = keeperFailure(item, keepers);
        return checked;
    };
}

// Removes the moved files from the results: by id.
CleanupRun movedFilesRemoval(CleanupRun run)
{
    // outcomes is indexed like items. Example: three items with outcomes moved, failed, moved
    // remove the first and third ids.
    run.removal = [items = run.items](const CleanupResult& result) {
        QSet<QUuid> ids;
        for (qsizetype i = 0; i < result.outcomes.size(); ++i) {
            if (result.outcomes[i].moved())
                ids.insert(items[i].id());
        }
        return CleanupRemoval{ids, {}};
    };
    return run;
}

constexpr const char* kFolderNotScanned =
    QT_TRANSLATE_NOOP("ScanModel", "This folder is no longer in the scan results. Scan again to refresh them.");

} // namespace

std::optional<QString> ScanModel::folderTrashRefusal(const QByteArray& path) const
{
    // No tree yet counts the same as a folder that is not found.
    const FolderTree::Folder folder = m_folderTree ? m_folderTree->find(path) : FolderTree::kNoFolder;
    if (folder == FolderTree::kNoFolder)
        return ScanModel::tr(kFolderNotScanned);
    // Any file below the folder with a restriction refuses the whole folder, with that file's
    // message.
    for (const FileItem& item : m_folderTree->filesBelow(folder)) {
        if (std::optional<QString> restriction = cleanupRestriction(item))
            return restriction;
    }
    return std::nullopt;
}

void ScanModel::trashFolder(const QByteArray& path)
{
    if (m_cleanupBusy || m_scanning || m_duplicateScanning)
        return;
    if (std::optional<QString> refusal = folderTrashRefusal(path)) {
        setError(*refusal);
        return;
    }
    // The refusal check above has already ensured that the tree exists and holds this folder.
    const FolderTree::Folder folder = m_folderTree->find(path);
    const QByteArray name = m_folderTree->name(folder).toByteArray();
    beginCleanup(1, tr("Moving %1 to Trash…").arg(QFile::decodeName(name)));
    CleanupRun run;
    // The folder moves as one item, sized by its scanned total.
    run.items = {FileItem::make(path, m_folderTree->bytes(folder), std::nullopt)};
    run.check = fileCheck(m_home);
    // The trailing slash keeps a sibling such as /a/bc out of the prefix /a/b/; the root already
    // ends in one.
    const QByteArray below = path == "/" ? path : path + '/';
    run.removal = [below](const CleanupResult& result) {
        // When nothing moved, nothing is removed from the results.
        return result.movedCount > 0 ? CleanupRemoval{{}, {below}} : CleanupRemoval{};
    };
    run.done = [this, path](const CleanupResult& result, const CleanupRemoval& removal,
                            const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
        finishCleanupProgress();
        if (result.movedCount == 0) {
            // With an empty outcome list, a default outcome still yields a message.
            static const ItemOutcome kNoOutcome;
            setError(leftInPlaceText(result.outcomes.isEmpty() ? kNoOutcome : result.outcomes.constFirst(), path));
            setStatus(ScanModel::tr(kItemNotRemoved));
            return;
        }
        applyCollections(*pruned);
        // Selected items under the folder are dropped by path prefix, since the removal carries no
        // ids.
        removeFromSelection({}, removal.pathPrefixes);
        discardDuplicateResults();
        showReceipt(result);
        setStatus(ScanModel::tr(kMovedOne));
    };
    runCleanupInBackground(std::move(run));
}

void ScanModel::trash(const FileItem& item)
{
    if (m_cleanupBusy || m_scanning || m_duplicateScanning)
        return;
    if (std::optional<QString> restriction = cleanupRestriction(item)) {
        setError(*restriction);
        return;
    }
    beginCleanup(1, tr("Moving %1 to Trash…").arg(QFile::decodeName(item.name().toByteArray())));
    CleanupRun run;
    run.items = {item};
    // The keepers travel with the check, so moving a verified copy checks its keeper first.
    run.check = fileCheck(m_home, verifiedKeepers());
    run = movedFilesRemoval(std::move(run));
    run.done = [this, item](const CleanupResult& result, const CleanupRemoval& removal,
                            const std::optional<ScanCollections>& pruned) {
        // The window hears of the move once the lists, totals, selection and receipt agree.
        PublishBatch batch(*this);
        finishCleanupProgress();
        if (result.movedCount == 0) {
            setError(result.outcomes.isEmpty() ? ScanModel::tr(kItemNotRemoved)
                                               : leftInPlaceText(result.outcomes.front(), item.path()));
            setStatus(ScanModel::tr(kItemNotRemoved));
            return;
        }
        applyCollections(*pruned);
        removeFromSelection(removal.ids, {});
        discardDuplicateResults();
        showReceipt(result);
        setStatus(ScanModel::tr(kMovedOne));
    };
    runCleanupInBackground(std::move(run));
}

void ScanModel::trashSelected()
{
    if (m_cleanupBusy || m_scanning || m_duplicateScanning)
        return;
    // Only the movable part of the selection is moved; if none is movable, an error is set before
    // any progress appears.
    const FileList items = m_selection.movable(*m_home);
    if (items.isEmpty()) {
        setError(ScanModel::tr(kNothingRemovable));
        return;
    }
    const int total = int(items.size());
    beginCleanup(total, tr("Preparing to move %n selected items to Trash…", nullptr, total));
    CleanupRun run;
    run.items = items;
    run.check = fileCheck(m_home, verifiedKeepers());
    run.progressText = [](int handled, int total) {
        return tr("Moving selected items to Trash… %1 of %Ln", nullptr, total).arg(groupedNumber(handled));
    };
    run = movedFilesRemoval(std::move(run));
    run.done = [this](const CleanupResult& result, const CleanupRemoval& removal,
                      const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
        // A batch applies its results even when nothing moved; failed items only add to the count.
        applyCollections(*pruned);
        removeFromSelection(removal.ids, {});
        finishCleanupProgress();
        discardDuplicateResults();
        showReceipt(result);
        // Items of a batch that stayed are counted; their reasons are not shown.
        setStatus(batchFinishedText(result.failedCount));
    };
    runCleanupInBackground(std::move(run));
}
