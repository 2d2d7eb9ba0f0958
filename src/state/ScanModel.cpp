#include "state/ScanModel.h"

#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "model/ResultLists.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "scan/FileBatches.h"

#include <QFile>

namespace {
constexpr const char* kStoppedStatus = QT_TRANSLATE_NOOP("ScanModel", "Stopped. You can start a smaller folder scan.");
} // namespace

ScanModel::ScanModel(PlatformServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_home(HomePaths::from(m_services.home)),
      m_inbox(std::make_shared<ThreadInbox>(this)), m_generation(QUuid::createUuid())
{
    if (!m_services.clock)
        m_services.clock = std::make_shared<SystemClock>();
}

ScanModel::~ScanModel()
{
    m_inbox->close();
    m_walkTask.cancel();
    m_scanTask.cancel();
    m_duplicateTask.cancel();
    m_developerTask.cancel();
    m_folderTask.cancel();
    m_putBackTask.cancel();
}

ScanModel::PublishBatch::~PublishBatch()
{
    if (!m_outermost)
        return;
    // Closed before emitting: what a receiver changes in turn is announced at once.
    m_model.m_batchOpen = false;
    const QList<ChangeSignal> pending = std::exchange(m_model.m_pendingSignals, {});
    for (ChangeSignal signal : pending)
        Q_EMIT(m_model.*signal)();
}

void ScanModel::changed(ChangeSignal signal)
{
    if (!m_batchOpen) {
        Q_EMIT(this->*signal)();
        return;
    }
    if (!m_pendingSignals.contains(signal))
        m_pendingSignals.append(signal);
}

void ScanModel::setSearchText(const QString& text)
{
    publish(m_searchText, text, &ScanModel::searchTextChanged);
}

void ScanModel::setShowingCleanupReceipt(bool showing)
{
    publish(m_showingCleanupReceipt, showing, &ScanModel::showingCleanupReceiptChanged);
}

void ScanModel::dismissError()
{
    setError(std::nullopt);
}

QString ScanModel::scannedFolderText() const
{
    return m_scannedURL ? QFile::decodeName(*m_scannedURL) : QString();
}

std::optional<QString> ScanModel::cleanupRestriction(const FileItem& item) const
{
    return ::cleanupRestriction(item, *m_home);
}

std::optional<QString> ScanModel::safeToDeleteReason(const FileItem& item) const
{
    return ::safeToDeleteReason(item, *m_home, ScanCutoffs::at(m_services.clock->now()));
}

bool ScanModel::isPlanEligible(const FileItem& item) const
{
    return ::isPlanEligible(item, *m_home);
}

void ScanModel::cancelWork()
{
    const bool stoppingScan = m_scanning;
    m_scanTask.cancel();
    m_walkTask.cancel();
    m_duplicateTask.cancel();
    m_developerTask.cancel();
    m_folderTask.cancel();
    m_generation = QUuid::createUuid();
    m_scanBatches.clear();
    // The files found so far stay: so do their folder totals, built anew from all of them.
    if (stoppingScan && m_buildsFolderTotals)
        buildFolderTreeInBackground({m_files}, false);
    PublishBatch batch(*this);
    publish(m_scanning, false, &ScanModel::scanningChanged);
    publish(m_duplicateScanning, false, &ScanModel::duplicateScanningChanged);
    publish(m_developerScanning, false, &ScanModel::developerScanningChanged);
    setStatus(tr(kStoppedStatus));
}

void ScanModel::chooseFolder()
{
    if (!m_services.folderChooser)
        return;
    const std::optional<QByteArray> folder = m_services.folderChooser->chooseFolder(
        tr("Choose a folder for Lumivane to analyze. Your file data stays on this computer."));
    if (folder && !folder->isEmpty())
        scan(*folder);
}

bool ScanModel::isCurrent(const TaskHandle& task, const QUuid& token) const
{
    return !task.isCancelled() && m_generation == token;
}

void ScanModel::resetForScan(const QByteArray& folder)
{
    PublishBatch batch(*this);
    setStatus(tr("Scanning file metadata in the background…"));
    publish(m_scanning, true, &ScanModel::scanningChanged);
    setError(std::nullopt);
    releaseInBackground(std::exchange(m_files, {}));
    changed(&ScanModel::filesChanged);
    publish(m_largestFiles, FileList(), &ScanModel::largestFilesChanged);
    publish(m_totalBytes, 0, &ScanModel::totalBytesChanged);
    publish(m_safeFiles, FileList(), &ScanModel::safeFilesChanged);
    publish(m_oldFiles, FileList(), &ScanModel::oldFilesChanged);
    publish(m_quickWins, FileList(), &ScanModel::quickWinsChanged);
    publish(m_planLargeFiles, FileList(), &ScanModel::planLargeFilesChanged);
    publish(m_planOldFiles, FileList(), &ScanModel::planOldFilesChanged);
    publish(m_planQuickWins, FileList(), &ScanModel::planQuickWinsChanged);
    m_categoryBytes.clear();
    m_duplicateCopyIDs.clear();
    m_duplicateIdentities.clear();
    m_selection.clear();
    changed(&ScanModel::selectedIDsChanged);
    publish(m_duplicateGroups, QList<FileList>(), &ScanModel::duplicateGroupsChanged);
    publish(m_duplicateScanning, false, &ScanModel::duplicateScanningChanged);
    publish(m_duplicatesAnalyzed, false, &ScanModel::duplicatesAnalyzedChanged);
    publish(m_developerTargets, QList<DeveloperCleanupTarget>(), &ScanModel::developerTargetsChanged);
    publish(m_developerAnalyzed, false, &ScanModel::developerAnalyzedChanged);
    resetFolderTree(folder);
    publish(m_scannedURL, folder, &ScanModel::scannedURLChanged);
    m_unreadableFolders = {};
}

void ScanModel::scan(const QByteArray& folder, const ScanScope& scope)
{
    if (m_cleanupBusy)
        return;
    // What cannot be listed is not scanned: the reason, as the command line gives it, instead
    // of a complete scan of nothing.
    if (const int error = filesystem::folderOpenError(folder)) {
        setError(tr("Cannot open folder “%1”: %2.").arg(QFile::decodeName(folder), systemErrorText(error)));
        return;
    }
    // One batch: the stop text of cancelWork() is replaced before anyone hears of it, so a
    // new scan never shows "Stopped" first.
    PublishBatch starting(*this);
    cancelWork();
    const QUuid token = m_generation;
    resetForScan(folder);
    // The user's folders are read once per scan: a renamed Downloads counts from the next scan.
    m_home = HomePaths::from(m_services.home, m_services.userFolders());
    const RuleContext context{m_home, ScanCutoffs::at(m_services.clock->now())};

    const TaskHandle task = TaskHandle::manual();
    m_scanTask = task;
    const QByteArray root = paths::standardize(folder);
    // This scan's own walk: by the time a late batch arrives, m_walkTask may be a newer scan's.
    auto walk = std::make_shared<TaskHandle>();
    m_walkTask = fileBatches(
        root, m_home, m_inbox,
        [this, task, token, context, walk](FileList batch) {
            if (task.isFinished())
                return;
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
            organize(token, context, std::move(unreadable));
        },
        scope);
    *walk = m_walkTask;
}

void ScanModel::consumeBatch(FileList batch, const RuleContext& context)
{
    qint64 batchTotal = 0;
    std::array<qint64, kAllCategories.size()> bytesByCategory{};
    std::array<bool, kAllCategories.size()> seen{};
    BatchLists lists;
    for (const FileItem& item : batch) {
        batchTotal = addBytes(batchTotal, item.bytes());
        const size_t c = size_t(item.category());
        bytesByCategory[c] = addBytes(bytesByCategory[c], item.bytes());
        seen[c] = true;
        addToBatchLists(item, context, lists);
    }
    PublishBatch publishing(*this);
    for (Category c : kAllCategories) {
        if (seen[size_t(c)])
            m_categoryBytes[c] = addBytes(m_categoryBytes.value(c, 0), bytesByCategory[size_t(c)]);
    }
    publish(m_totalBytes, addBytes(m_totalBytes, batchTotal), &ScanModel::totalBytesChanged);
    m_safeFiles.append(lists.safe);
    changed(&ScanModel::safeFilesChanged);
    m_oldFiles.append(lists.old);
    changed(&ScanModel::oldFilesChanged);
    m_quickWins.append(lists.quick);
    changed(&ScanModel::quickWinsChanged);
    m_planLargeFiles.append(lists.planLarge);
    changed(&ScanModel::planLargeFilesChanged);
    m_planOldFiles.append(lists.planOld);
    changed(&ScanModel::planOldFilesChanged);
    m_planQuickWins.append(lists.planQuick);
    changed(&ScanModel::planQuickWinsChanged);
    publish(m_largestFiles, mergeLargest(m_largestFiles, batch), &ScanModel::largestFilesChanged);
    const bool refreshFolders = m_folderWatchers > 0 && m_buildsFolderTotals;
    if (refreshFolders)
        m_scanBatches.append(batch);
    // Moved in when nothing else shares the batch: its items change hands without a count.
    m_files.append(std::move(batch));
    changed(&ScanModel::filesChanged);
    setStatus(tr("Scanning… %Ln files found. Results are ready to review as they appear.", nullptr,
                 int(m_files.size())));
    if (refreshFolders)
        refreshFolderTreeWhileScanning();
}

QString ScanModel::completionText() const
{
    const QString complete = tr("Scan complete. Build a Cleanup Plan or start with old installers in Quick Wins.");
    const qint64 unreadable = m_unreadableFolders.count;
    if (unreadable == 0)
        return complete;
    return complete + u' ' +
           (unreadable == 1 ? tr("1 folder could not be read.")
                            : tr("%1 folders could not be read.").arg(groupedNumber(unreadable)));
}

void ScanModel::organize(const QUuid& token, const RuleContext& context, UnreadableFolders unreadable)
{
    m_unreadableFolders = std::move(unreadable);
    setStatus(tr("Organizing results by size in the background…"));
    const TaskHandle scanTask = m_scanTask;
    // The complete folder totals come with the organized results; a partial build still
    // running may show meanwhile.
    m_scanBatches.clear();
    // The lists keep the spare capacity they grew by: reallocated in place as they grew, it
    // is address space never written, not memory, while squeezing would move each of
    // millions of items on this thread.
    DiscoveredLists discovered{m_files, m_safeFiles, m_oldFiles, m_quickWins};
    startBackgroundTask(TaskPriority::UserInitiated, [this, inbox = m_inbox, scanTask, token, context,
                                                      root = m_buildsFolderTotals ? m_folderRoot : QByteArray(),
                                                      discovered = std::move(discovered)](std::stop_token) {
        auto results = std::make_shared<std::optional<OrganizedResults>>(organizeResults(discovered, context,
                                                                                         scanTask.stopToken()));
        FolderTreePtr folders;
        if (results->has_value() && !root.isEmpty())
            folders = buildFolderTree(root, {(*results)->files}, scanTask.stopToken());
        inbox->post([this, scanTask, token, results, folders = std::move(folders)]() mutable {
            if (!isCurrent(scanTask, token) || !results->has_value() || scanTask.isCancelled()) {
                releaseInBackground(std::move(*results));
                releaseInBackground(std::move(folders));
                scanTask.markFinished();
                return;
            }
            OrganizedResults& r = **results;
            PublishBatch batch(*this);
            publishFolderTree(std::move(folders));
            releaseInBackground(std::exchange(m_files, std::move(r.files)));
            changed(&ScanModel::filesChanged);
            // The lists found while scanning may hold millions of files: they are let go off
            // this thread, as dropping each item's reference here would stall the window.
            releaseInBackground(std::exchange(m_safeFiles, std::move(r.safeFiles)));
            changed(&ScanModel::safeFilesChanged);
            releaseInBackground(std::exchange(m_oldFiles, std::move(r.oldFiles)));
            changed(&ScanModel::oldFilesChanged);
            releaseInBackground(std::exchange(m_quickWins, std::move(r.quickWins)));
            changed(&ScanModel::quickWinsChanged);
            publish(m_largestFiles, std::move(r.largestFiles), &ScanModel::largestFilesChanged);
            publish(m_scanning, false, &ScanModel::scanningChanged);
            setStatus(completionText());
            scanTask.markFinished();
        });
    });
}
