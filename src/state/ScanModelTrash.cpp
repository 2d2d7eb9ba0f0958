#include "state/ScanModel.h"

#include "cleanup/FileRevalidation.h"
#include "model/ByteCountFormat.h"

#include <QFile>

namespace {

const QString kItemNotRemoved = QStringLiteral("Item was not removed.");
const QString kMovedOne = QStringLiteral(
    "Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.");
const QString kNothingRemovable = QStringLiteral("Select at least one removable item first.");
const QString kBatchComplete = QStringLiteral("Cleanup complete. Items are recoverable from Trash.");

QString batchFinishedText(int failed)
{
    if (failed == 0)
        return kBatchComplete;
    return QStringLiteral("Cleanup finished. ") + QString::number(failed) +
           QStringLiteral(" item(s) were left in place because the system did not allow access.");
}

// A scanned file moves once revalidation passes.
CleanupCheck fileCheck(std::shared_ptr<const HomePaths> home)
{
    return [home, trash = HomeTrash::of(*home)](const FileItem& item) { return revalidate(item, *home, trash); };
}

// Removes the moved files from the results: by id.
CleanupRun movedFilesRemoval(CleanupRun run)
{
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

const QString kFolderNotScanned =
    QStringLiteral("This folder is no longer in the scan results. Scan again to refresh them.");

} // namespace

std::optional<QString> ScanModel::folderTrashRefusal(const QByteArray& path) const
{
    const FolderTree::Folder folder = m_folderTree ? m_folderTree->find(path) : FolderTree::kNoFolder;
    if (folder == FolderTree::kNoFolder)
        return kFolderNotScanned;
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
    const FolderTree::Folder folder = m_folderTree->find(path);
    const QByteArray name = m_folderTree->name(folder).toByteArray();
    beginCleanup(1, QStringLiteral("Moving ") + QFile::decodeName(name) + QStringLiteral(" to Trash…"));
    CleanupRun run;
    run.items = {FileItem::make(path, m_folderTree->bytes(folder), std::nullopt)};
    run.check = fileCheck(m_home);
    const QByteArray below = path == "/" ? path : path + '/';
    run.removal = [below](const CleanupResult& result) {
        return result.movedCount > 0 ? CleanupRemoval{{}, {below}} : CleanupRemoval{};
    };
    run.done = [this, path](const CleanupResult& result, const CleanupRemoval& removal,
                            const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
        finishCleanupProgress();
        if (result.movedCount == 0) {
            static const ItemOutcome kNoOutcome;
            setError(leftInPlaceText(result.outcomes.isEmpty() ? kNoOutcome : result.outcomes.constFirst(), path));
            setStatus(kItemNotRemoved);
            return;
        }
        applyCollections(*pruned);
        removeFromSelection({}, removal.pathPrefixes);
        discardDuplicateResults();
        showReceipt(result);
        setStatus(kMovedOne);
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
    beginCleanup(1, QStringLiteral("Moving ") + QFile::decodeName(item.name().toByteArray()) +
                        QStringLiteral(" to Trash…"));
    CleanupRun run;
    run.items = {item};
    run.check = fileCheck(m_home);
    run = movedFilesRemoval(std::move(run));
    run.done = [this, item](const CleanupResult& result, const CleanupRemoval& removal,
                            const std::optional<ScanCollections>& pruned) {
        // The window hears of the move once the lists, totals, selection and receipt agree.
        PublishBatch batch(*this);
        finishCleanupProgress();
        if (result.movedCount == 0) {
            setError(result.outcomes.isEmpty() ? kItemNotRemoved
                                               : leftInPlaceText(result.outcomes.front(), item.path()));
            setStatus(kItemNotRemoved);
            return;
        }
        applyCollections(*pruned);
        removeFromSelection(removal.ids, {});
        discardDuplicateResults();
        showReceipt(result);
        setStatus(kMovedOne);
    };
    runCleanupInBackground(std::move(run));
}

void ScanModel::trashSelected()
{
    if (m_cleanupBusy || m_scanning || m_duplicateScanning)
        return;
    const FileList items = m_selection.movable(*m_home);
    if (items.isEmpty()) {
        setError(kNothingRemovable);
        return;
    }
    const int total = int(items.size());
    beginCleanup(total, QStringLiteral("Preparing to move ") + QString::number(total) +
                            QStringLiteral(" selected items to Trash…"));
    CleanupRun run;
    run.items = items;
    run.check = fileCheck(m_home);
    run.progressText = [](int handled, int total) {
        return QStringLiteral("Moving selected items to Trash… ") + groupedNumber(handled) + QStringLiteral(" of ") +
               groupedNumber(total);
    };
    run = movedFilesRemoval(std::move(run));
    run.done = [this](const CleanupResult& result, const CleanupRemoval& removal,
                      const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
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
