// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Cleanups.h"

#include "cleanup/ImpactReport.h"
#include "model/ByteCountFormat.h"
#include "model/Pruning.h"
#include "scan/ReturnedFiles.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Each source text is only marked for translation here under the ScanModel context and is
// translated when used. This one is both the error and the status when a single item has no
// outcome at all.
constexpr const char* kItemNotRemoved = QT_TRANSLATE_NOOP("ScanModel", "Item was not removed.");
// The status after a single row or a scanned folder moved to the Trash.
constexpr const char* kMovedOne = QT_TRANSLATE_NOOP(
    "ScanModel", "Moved to Trash. Restore it from the Trash if needed. Disk space is released after Trash is emptied.");
// Used only when no item of a selection batch failed.
constexpr const char* kBatchComplete =
    QT_TRANSLATE_NOOP("ScanModel", "Cleanup complete. Items are recoverable from Trash.");
// Posted by batches, and by put backs with steps, just before the background task rebuilds the
// results.
constexpr const char* kRefreshing = QT_TRANSLATE_NOOP("ScanModel", "Refreshing results in the background…");
// Returned when there is no folder tree, or when the path is not found in it.
constexpr const char* kFolderNotScanned =
    QT_TRANSLATE_NOOP("ScanModel", "This folder is no longer in the scan results. Scan again to refresh them.");

// Translates under the same "ScanModel" context the markers above use, so the marked texts are
// found.
QString text(const char* source)
{
    return QCoreApplication::translate("ScanModel", source);
}

// The item's name bytes are decoded with the file system's name encoding, so non-ASCII names show
// correctly in messages.
QString nameText(const FileItem& item)
{
    return QFile::decodeName(item.name().toByteArray());
}

// For example, failed = 0 gives the plain complete text. failed = 3 gives the plural form with "3
// item(s) were left in place".
QString batchFinishedText(int failed)
{
    if (failed == 0)
        return text(kBatchComplete);
    return QCoreApplication::translate(
        "ScanModel", "Cleanup finished. %n item(s) were left in place because the system did not allow access.",
        nullptr, failed);
}

// Makes a string prefix for everything inside `folder`: "/a/b" becomes "/a/b/", so "/a/bc" does
// not share the prefix. The root stays "/" rather than becoming "//".
QByteArray below(const QByteArray& folder)
{
    return folder == "/" ? folder : folder + '/';
}

// The results with what a put back returned below the scanned folder `root`, measured anew.
// Any thread.
ScanCollections withPutBackItems(const ScanCollections& results, const CleanupResult& putBack, const QByteArray& root,
                                 const RuleContext& context, std::stop_token stop)
{
    // Collects the original path of each item the put back returned; items that stayed in the
    // Trash are not in `putBack`.
    QByteArrayList returned;
    for (const ReceiptItem& item : putBack.putBack)
        returned.append(item.trashed.originalPath);
    // `stop` is passed on so a cancelled task can cut the walk of the returned items short.
    return withAddedItems(results, filesOfReturnedItems(returned, root, context.home, stop), context);
}

// The ids of the developer folders that moved.
QSet<QByteArray> movedDeveloperFolders(const Cleanup& cleanup, const CleanupResult& result)
{
    // Outcome i belongs to cleanup item i. Only moved items that carry a developer folder
    // contribute their id.
    QSet<QByteArray> moved;
    for (qsizetype i = 0; i < result.outcomes.size(); ++i) {
        if (result.outcomes[i].moved() && cleanup.items[i].developerFolder)
            moved.insert(cleanup.items[i].developerFolder->id());
    }
    return moved;
}

} // namespace

// Only a move to the Trash removes anything, so a put back yields an empty removal. Each moved
// outcome is matched to its item by index. Files go in by id, and folders go in as path prefixes.
// For example, the items [file A moved, scanned folder /x moved, file B failed] give ids {A} and
// prefixes ["/x/"].
CleanupRemoval removalOf(const Cleanup& cleanup, const CleanupResult& result)
{
    CleanupRemoval removal;
    // A put back returns items to disk, so nothing leaves the results.
    if (cleanup.direction != Cleanup::Direction::ToTrash)
        return removal;
    for (qsizetype i = 0; i < result.outcomes.size(); ++i) {
        if (!result.outcomes[i].moved())
            continue;
        const CleanupItem& item = cleanup.items[i];
        switch (item.check) {
        case ItemCheck::ScannedFile:
        // Both checks remove exactly the one file by id.
        case ItemCheck::GivenPath: removal.ids.insert(item.file.id()); break;
        // The folder itself is not in the file list by id, so everything below it goes by prefix.
        case ItemCheck::ScannedFolder: removal.pathPrefixes.append(below(item.file.path())); break;
        // A moved folder takes everything the scan found below it.
        case ItemCheck::DeveloperFolder: removal.pathPrefixes.append(item.developerFolder->id() + '/'); break;
        // A Trash entry was never part of the scan results, so there is nothing to take out.
        case ItemCheck::TrashEntry: break;
        }
    }
    return removal;
}

// Only references are kept, so the context, session, duplicates and developer storage must outlive
// this object.
Cleanups::Cleanups(StateContext& context, const ScanSession& session, DuplicateVerification& duplicates,
                   DeveloperStorage& developer, QObject* parent)
    : QObject(parent), m_context(context), m_session(session), m_duplicates(duplicates), m_developer(developer)
{
}

Cleanups::~Cleanups()
{
    // The background lambda captures `this`, so the running cleanup is cancelled before the object
    // goes away.
    m_task.cancel();
}

void Cleanups::setShowingReceipt(bool showing)
{
    Publisher::Change change(m_context.publisher);
    m_showingReceipt.set(change, showing);
}

CleanupActivity Cleanups::activity() const
{
    // Combines every activity that can block a cleanup: scanning, duplicate verification,
    // developer measuring and the kind of cleanup running now.
    return {m_session.scanning(), m_duplicates.verifying(), m_developer.measuring(), m_running.get()};
}

std::optional<CleanupRefusal> Cleanups::refusal(CleanupKind kind, qsizetype itemCount) const
{
    return cleanupRefusal(activity(), kind, itemCount);
}

bool Cleanups::refuses(CleanupKind kind, qsizetype itemCount)
{
    const std::optional<CleanupRefusal> refused = refusal(kind, itemCount);
    // Only an empty request is told to the person. A blocking activity returns true without an
    // error, as the UI is expected not to offer the action then.
    if (refused && refused->cause == CleanupRefusal::Cause::NothingToMove) {
        Publisher::Change change(m_context.publisher);
        m_context.messages.setError(change, refused->text);
    }
    return refused.has_value();
}

// The total is clamped to at least 1, so a single item reads 0 of 1 while it runs. finishProgress
// puts it back to 0.
void Cleanups::begin(Publisher::Change& change, CleanupKind kind, int total, const QString& message)
{
    m_running.set(change, kind);
    m_completed.set(change, 0);
    m_total.set(change, std::max(total, 1));
    m_context.messages.setStatus(change, message);
}

void Cleanups::finishProgress(Publisher::Change& change)
{
    // Clearing the running kind is what makes busy() false again and lets the next cleanup pass
    // the activity check.
    m_running.set(change, std::nullopt);
    m_completed.set(change, 0);
    m_total.set(change, 0);
}

void Cleanups::showReceipt(Publisher::Change& change, const CleanupResult& result)
{
    // The receipt is stamped with the injected clock's current time and is shown at once.
    m_receipt.set(change, result.receipt(m_context.services.clock->now()));
    m_showingReceipt.set(change, true);
}

void Cleanups::trash(const FileItem& item)
{
    // The activity check runs first, so a busy state refuses before the item's own restriction is
    // looked at.
    if (refuses(CleanupKind::Files, 1))
        return;
    if (std::optional<QString> restriction = cleanupRestriction(item, *m_context.home)) {
        Publisher::Change change(m_context.publisher);
        m_context.messages.setError(change, *restriction);
        return;
    }
    {
        // This change is closed by the braces before run() starts the background task.
        Publisher::Change change(m_context.publisher);
        begin(change, CleanupKind::Files, 1,
              QCoreApplication::translate("ScanModel", "Moving %1 to Trash…").arg(nameText(item)));
    }
    Cleanup cleanup = Cleanup::ofFiles({item}, ItemCheck::ScannedFile, m_context.home);
    // The duplicate keepers travel with the cleanup. A folder move in trashFolder sets none.
    cleanup.keepers = m_duplicates.keepers();
    run(std::move(cleanup), Origin::Row);
}

void Cleanups::trashSelected()
{
    // The first check uses a count of 1 so a busy state refuses before the movable list is built.
    // The second check uses the real count. For example, 5 selected items with none movable gives
    // 0, and reports nothing to move.
    if (refuses(CleanupKind::Files, 1))
        return;
    // Only the selected items movable with the current home are taken.
    const FileList items = m_selection.get().movable(*m_context.home);
    if (refuses(CleanupKind::Files, items.size()))
        return;
    const int total = int(items.size());
    {
        Publisher::Change change(m_context.publisher);
        begin(change, CleanupKind::Files, total,
              QCoreApplication::translate("ScanModel", "Preparing to move %n selected items to Trash…", nullptr,
                                          total));
    }
    Cleanup cleanup = Cleanup::ofFiles(items, ItemCheck::ScannedFile, m_context.home);
    cleanup.keepers = m_duplicates.keepers();
    run(std::move(cleanup), Origin::Selection);
}

std::optional<QString> Cleanups::folderTrashRefusal(const QByteArray& path) const
{
    const FolderTreePtr& tree = m_context.results.folderTree();
    const FolderTree::Folder folder = tree ? tree->find(path) : FolderTree::kNoFolder;
    if (folder == FolderTree::kNoFolder)
        return text(kFolderNotScanned);
    // The folder is refused as a whole at the first file below it that has a restriction, and that
    // file's message is returned.
    for (const FileItem& item : tree->filesBelow(folder)) {
        if (std::optional<QString> restriction = cleanupRestriction(item, *m_context.home))
            return restriction;
    }
    return std::nullopt;
}

void Cleanups::trashFolder(const QByteArray& path)
{
    if (refuses(CleanupKind::Folder, 1))
        return;
    if (std::optional<QString> refused = folderTrashRefusal(path)) {
        Publisher::Change change(m_context.publisher);
        m_context.messages.setError(change, *refused);
        return;
    }
    const FolderTreePtr& tree = m_context.results.folderTree();
    // The refusal check above already proved that the tree exists and holds the path, so find()
    // succeeds here.
    const FolderTree::Folder folder = tree->find(path);
    const QByteArray name = tree->name(folder).toByteArray();
    {
        Publisher::Change change(m_context.publisher);
        begin(change, CleanupKind::Folder, 1,
              QCoreApplication::translate("ScanModel", "Moving %1 to Trash…").arg(QFile::decodeName(name)));
    }
    // The folder goes as one item carrying its measured bytes, not as its separate files.
    Cleanup cleanup{
        Cleanup::Direction::ToTrash, {CleanupItem::scannedFolder(path, tree->bytes(folder))}, m_context.home};
    run(std::move(cleanup), Origin::Folder);
}

void Cleanups::run(Cleanup cleanup, Origin origin)
{
    // A single item shows no steps: completed stays 0 of 1.
    const bool steps = origin == Origin::Selection || origin == Origin::DeveloperFolders || origin == Origin::PutBack;
    // A put back brings items out of the Trash, which changes the reporting and how the results
    // are rebuilt below.
    const bool putsBack = cleanup.direction == Cleanup::Direction::BackFromTrash;
    // The task works on copies taken now: the results snapshot, the scanned root and the rule
    // context. Edits made on the main thread meanwhile do not reach it.
    m_task =
        startBackgroundTask(TaskPriority::Utility,
                            [this, inbox = m_context.inbox, services = m_context.services,
                             snapshot = m_context.results.collections(), root = m_session.scannedURL(),
                             context = m_context.ruleContext(), cleanup = std::move(cleanup), origin, steps,
                             putsBack](std::stop_token stop) {
                                // Turns false once a step can no longer be delivered to the main
                                // thread.
                                bool listening = true;
                                CleanupProgress progress;
                                if (steps) {
                                    // Only batches get a callback. Each step blocks this
                                    // background thread until the main thread has applied the
                                    // count and status, and the answer is handed back to the
                                    // runner.
                                    progress = [&](int handled, int total) {
                                        // The next item waits until the window shows this one.
                                        listening = inbox->postAndWait([this, origin, handled, total] {
                                            Publisher::Change change(m_context.publisher);
                                            m_completed.set(change, handled);
                                            m_context.messages.setStatus(change, progressText(origin, handled, total));
                                        });
                                        return listening;
                                    };
                                }
                                // `progress` is empty for a single item, so the runner reports no
                                // steps.
                                const CleanupResult result = runCleanup(cleanup, services.trash.get(), progress, stop);
                                if (!listening)
                                    return; // the model is gone: nobody is left to report to
                                // Only moves to the Trash are passed to the impact report.
                                if (!putsBack)
                                    reportCleanupIfShared(result, services);
                                const CleanupRemoval removal = removalOf(cleanup, result);
                                // Stays empty when nothing is to change. For example, a single row
                                // that moved nothing has putsBack false, steps false and
                                // movedCount 0, so there is no pruning. A put back without a
                                // scanned root never rebuilds the results.
                                std::optional<ScanCollections> changed;
                                // A batch refreshes the results whatever moved; a single item and a put back only when
                                // something moved (a put back into the scanned folder).
                                if (putsBack ? root && result.movedCount > 0 : steps || result.movedCount > 0) {
                                    if (steps)
                                        inbox->post([this] {
                                            Publisher::Change change(m_context.publisher);
                                            m_context.messages.setStatus(change, text(kRefreshing));
                                        });
                                    // A put back adds the returned items under the root. A trash
                                    // move prunes the snapshot by the ids and prefixes of the
                                    // removal.
                                    changed = putsBack ? withPutBackItems(snapshot, result, *root, context, stop)
                                                       : pruning(snapshot, removal.ids, removal.pathPrefixes);
                                }
                                // Everything finish() needs is moved into the posted lambda, so
                                // the main thread never reads the task's locals.
                                inbox->post([this, cleanup, origin, result, removal, changed = std::move(changed)] {
                                    finish(cleanup, origin, result, removal, changed);
                                });
                            });
}

void Cleanups::finish(const Cleanup& cleanup, Origin origin, const CleanupResult& result, const CleanupRemoval& removal,
                      const std::optional<ScanCollections>& results)
{
    // The window hears of the end once the lists, totals, selection and receipt agree.
    Publisher::Change change(m_context.publisher);
    // The progress is reset first, whatever the outcome.
    finishProgress(change);
    if (origin == Origin::PutBack) {
        // A put back has its own ending and skips the selection, developer and status steps below.
        finishPutBack(change, result, results);
        return;
    }
    const bool single = origin == Origin::Row || origin == Origin::Folder || origin == Origin::DeveloperFolder;
    // A single item that stayed changes neither the results, the selection nor the duplicates, and
    // it gets no receipt, only an alert.
    if (single && result.movedCount == 0) {
        tellLeftInPlace(change, cleanup.items.front(), result);
        return;
    }
    // Replaced only when the task built new collections.
    if (results)
        m_context.results.replace(change, *results);
    // Selected files that moved leave the selection, by id and by the moved folders' prefixes.
    removeFromSelection(change, removal.ids, removal.pathPrefixes);
    // A batch of files discards the verified groups whatever moved: the person verifies again.
    if (result.movedCount > 0 || origin == Origin::Selection)
        m_duplicates.discard(change);
    if (origin == Origin::DeveloperFolder || origin == Origin::DeveloperFolders)
        m_developer.forget(change, movedDeveloperFolders(cleanup, result));
    showReceipt(change, result);
    m_context.messages.setStatus(change, finishedText(cleanup, origin, result));
}

void Cleanups::tellLeftInPlace(Publisher::Change& change, const CleanupItem& item, const CleanupResult& result)
{
    // A default outcome stands in when the runner returned none, so the reason below is read from
    // a default outcome.
    const ItemOutcome outcome = result.outcomes.isEmpty() ? ItemOutcome{} : result.outcomes.front();
    if (item.developerFolder) {
        m_context.messages.setError(change, QCoreApplication::translate("ScanModel", "Could not move %1 to Trash: %2")
                                                .arg(item.developerFolder->title, outcome.reason));
        m_context.messages.setStatus(change,
                                     QCoreApplication::translate("ScanModel", "Developer folder was left in place."));
        return;
    }
    // With an outcome, the error is built from its reason and the item's path. Without one, the
    // generic text is used.
    m_context.messages.setError(change, result.outcomes.isEmpty() ? text(kItemNotRemoved)
                                                                  : leftInPlaceText(outcome, item.file.path()));
    m_context.messages.setStatus(change, text(kItemNotRemoved));
}

QString Cleanups::finishedText(const Cleanup& cleanup, Origin origin, const CleanupResult& result)
{
    switch (origin) {
    case Origin::Row:
    case Origin::Folder: return text(kMovedOne);
    // Items of a batch that stayed are counted; their reasons are not shown.
    case Origin::Selection: return batchFinishedText(result.failedCount);
    case Origin::DeveloperFolder:
        return QCoreApplication::translate("ScanModel",
                                           "Moved %1 to Trash. Reopen the developer tool when you want it regenerated.")
            .arg(cleanup.items.front().developerFolder->title);
    case Origin::DeveloperFolders:
        if (result.failedCount > 0)
            return QCoreApplication::translate("ScanModel",
                                               "Cleanup finished. %n folder(s) stayed in place; close the owning "
                                               "developer tools and try again.",
                                               nullptr, result.failedCount);
        return QCoreApplication::translate("ScanModel",
                                           "Cleanup complete. Developer folders are recoverable from Trash.");
    // A put back sets its own status in finishPutBack, so this path returns an empty text.
    case Origin::PutBack: break;
    }
    return {};
}

// %n, or %Ln grouped by the locale, carries the total and its plural form, and %1 carries the
// handled count. For example, Selection with 3 of 10 gives "Moving selected items to Trash… 3 of
// 10". Developer folders show the handled count without grouping.
QString Cleanups::progressText(Origin origin, int handled, int total)
{
    switch (origin) {
    case Origin::DeveloperFolders:
        return QCoreApplication::translate("ScanModel", "Moving developer folders to Trash… %1 of %n", nullptr, total)
            .arg(handled);
    case Origin::PutBack:
        return QCoreApplication::translate("ScanModel", "Putting items back… %1 of %Ln", nullptr, total)
            .arg(groupedNumber(handled));
    // Only Selection reaches this case, because run() gives steps only to Selection,
    // DeveloperFolders and PutBack, and the other two have their own cases.
    default:
        return QCoreApplication::translate("ScanModel", "Moving selected items to Trash… %1 of %Ln", nullptr, total)
            .arg(groupedNumber(handled));
    }
}
