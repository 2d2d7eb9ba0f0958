// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/ScanSession.h"

#include "model/ByteCountFormat.h"
#include "model/FileSearch.h"
#include "platform/Paths.h"
#include "scan/FileBatches.h"

#include <QCoreApplication>

// Holds references to the shared context and folder totals, so both must outlive the session.
ScanSession::ScanSession(StateContext& context, FolderTotals& folders, QObject* parent)
    : QObject(parent), m_context(context), m_folders(folders)
{
}

ScanSession::~ScanSession()
{
    // Cancelling both handles makes late batches and a late organizing result find their task no
    // longer current.
    m_walkTask.cancel();
    m_task.cancel();
}

void ScanSession::setSearchText(const QString& text)
{
    Publisher::Change change(m_context.publisher);
    m_searchText.set(change, text);
}

FileList ScanSession::filteredFiles() const
{
    // Filters the current results each time, not a list kept from the scan.
    return filterFiles(m_context.results.files(), searchText());
}

bool ScanSession::isCurrent(const TaskHandle& task, const QUuid& token) const
{
    // A result is current only while its task is not cancelled and no newer generation has begun.
    return !task.isCancelled() && m_context.generation == token;
}

void ScanSession::stop(Publisher::Change& change)
{
    // Pending batches, the walk's end and the organizing all find isCurrent false after this; the
    // files already added stay.
    m_task.cancel();
    m_walkTask.cancel();
    m_scanning.set(change, false);
}

void ScanSession::start(Publisher::Change& change, const QByteArray& folder, const ScanScope& scope)
{
    // Taken before anything changes; a later Stop renews the generation, and the work started here
    // then sees it is stale.
    const QUuid token = m_context.generation;
    m_context.messages.setStatus(change,
                                 QCoreApplication::translate("ScanModel", "Scanning file metadata in the background…"));
    m_scanning.set(change, true);
    m_context.messages.setError(change, std::nullopt);
    m_context.results.clear(change);
    m_folders.scanStarted(change, folder);
    m_scannedURL.set(change, folder);
    m_unreadable = {};
    // The user's folders are read once per scan: a renamed Downloads counts from the next scan.
    m_context.home = HomePaths::from(m_context.services.home, m_context.services.userFolders());
    const RuleContext context = m_context.ruleContext();

    // The task is marked finished explicitly: when a callback finds it stale, or when the
    // organizing posts its result.
    const TaskHandle task = TaskHandle::manual();
    m_task = task;
    // This scan's own walk: by the time a late batch arrives, m_walkTask may be a newer scan's.
    auto walk = std::make_shared<TaskHandle>();
    m_walkTask = fileBatches(
        paths::standardize(folder), m_context.home, m_context.inbox,
        [this, task, token, context, walk](FileList batch) {
            // After a stale callback has marked the task finished, later batches are dropped
            // without checking again.
            if (task.isFinished())
                return;
            // The walk is cancelled through the shared handle, because m_walkTask may by now
            // belong to a newer scan.
            if (!isCurrent(task, token)) {
                walk->cancel();
                task.markFinished();
                return;
            }
            consumeBatch(std::move(batch), context);
        },
        [this, task, token, context](UnreadableFolders unreadable) {
            if (task.isFinished())
                return;
            if (!isCurrent(task, token)) {
                task.markFinished();
                return;
            }
            // The walk has ended: its results are organized with this scan's token and rule
            // context.
            organize(token, context, std::move(unreadable));
        },
        scope);
    *walk = m_walkTask;
}

void ScanSession::consumeBatch(FileList batch, const RuleContext& context)
{
    Publisher::Change change(m_context.publisher);
    // Kept only while a screen watches the folder totals: otherwise the batch is moved into the
    // results unshared, and its items change hands without a count.
    const FileList arrived = m_folders.wantsBatches() ? batch : FileList();
    m_context.results.addBatch(change, std::move(batch), context);
    m_context.messages.setStatus(
        change, QCoreApplication::translate("ScanModel",
                                            "Scanning… %Ln files found. Results are ready to review as they appear.",
                                            nullptr, int(m_context.results.files().size())));
    // The folder totals hear of the batch only after the results hold it.
    if (!arrived.isEmpty())
        m_folders.batchArrived(arrived);
}

QString ScanSession::completionText() const
{
    const QString complete =
        QCoreApplication::translate("ScanModel",
                                    "Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.");
    const qint64 unreadable = m_unreadable.count;
    // Example: 0 gives the plain text, 1 adds the singular sentence, and 1500 adds the count as
    // groupedNumber formats it.
    if (unreadable == 0)
        return complete;
    return complete + u' ' +
           (unreadable == 1 ? QCoreApplication::translate("ScanModel", "1 folder could not be read.")
                            : QCoreApplication::translate("ScanModel", "%1 folders could not be read.")
                                  .arg(groupedNumber(unreadable)));
}

void ScanSession::organize(const QUuid& token, const RuleContext& context, UnreadableFolders unreadable)
{
    m_unreadable = std::move(unreadable);
    {
        // The change closes at the end of this block, before the background work starts.
        Publisher::Change change(m_context.publisher);
        m_context.messages.setStatus(
            change, QCoreApplication::translate("ScanModel", "Organizing results by size in the background…"));
    }
    // The organizing stops on the scan task's token, not on its own, so a Stop of the scan also
    // stops it.
    const TaskHandle scanTask = m_task;
    const QByteArray root = m_folders.scanOrganizing();
    const ResultsSnapshot& results = m_context.results;
    // The lists keep the spare capacity they grew by: reallocated in place as they grew, it
    // is address space never written, not memory, while squeezing would move each of
    // millions of items on this thread.
    DiscoveredLists discovered{results.files(), results.safeFiles(), results.oldFiles(), results.quickWins()};
    startBackgroundTask(TaskPriority::UserInitiated, [this, inbox = m_context.inbox, scanTask, token, context, root,
                                                      discovered = std::move(discovered)](std::stop_token) {
        // Held by a shared pointer that the posted lambda also holds; the main thread moves the
        // value out or releases it.
        auto organized = std::make_shared<std::optional<OrganizedResults>>(organizeResults(discovered, context,
                                                                                           scanTask.stopToken()));
        FolderTreePtr folders;
        // The folder tree is built only when the organizing succeeded and there is a root.
        if (organized->has_value() && !root.isEmpty())
            folders = buildFolderTree(root, {(*organized)->files}, scanTask.stopToken());
        inbox->post([this, scanTask, token, organized, folders = std::move(folders)]() mutable {
            // A stale or failed result is released off the main thread, and the task is still
            // marked finished.
            if (!isCurrent(scanTask, token) || !organized->has_value()) {
                releaseInBackground(std::move(*organized));
                releaseInBackground(std::move(folders));
                scanTask.markFinished();
                return;
            }
            Publisher::Change change(m_context.publisher);
            // The folder tree, the organized results and the end of scanning all go out in one
            // change.
            m_context.results.setFolderTree(change, std::move(folders));
            m_context.results.takeOrganized(change, std::move(**organized));
            m_scanning.set(change, false);
            m_folders.scanEnded();
            m_context.messages.setStatus(change, completionText());
            scanTask.markFinished();
        });
    });
}
