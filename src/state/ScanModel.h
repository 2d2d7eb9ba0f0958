#pragma once

#include "cleanup/CleanupReceipt.h"
#include "cleanup/CleanupRunner.h"
#include "cleanup/KeeperCheck.h"
#include "cleanup/Selection.h"
#include "developer/DeveloperCleanupTarget.h"
#include "duplicates/VerifiedIdentities.h"
#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "model/ScanCollections.h"
#include "platform/BackgroundTask.h"
#include "platform/PlatformServices.h"
#include "platform/ThreadInbox.h"
#include "scan/BatchingSink.h"
#include "scan/FileBatches.h"
#include "state/CleanupRun.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

struct DuplicateProgress;
class DuplicateSearch;

// The one observable state of the application. It lives on the main thread: every field is
// read and written there, every operation is called there and returns at once. It holds the
// published fields, the task handles and the generation token; the work itself is done by
// the plain functions of the layers below (the walk's batches, the result lists, the
// duplicate search, developer measuring, the cleanup runner), in background tasks that hand
// their values back to this thread. Each published field has a change signal emitted
// whenever an operation assigns it.
class ScanModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint64 totalBytes READ totalBytes NOTIFY totalBytesChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool hasScannedFolder READ hasScannedFolder NOTIFY scannedURLChanged)
    Q_PROPERTY(QString scannedFolder READ scannedFolderText NOTIFY scannedURLChanged)
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorChanged)
    Q_PROPERTY(bool duplicateScanning READ duplicateScanning NOTIFY duplicateScanningChanged)
    Q_PROPERTY(qint64 duplicateFilesHashed READ duplicateFilesHashed NOTIFY duplicateProgressChanged)
    Q_PROPERTY(qint64 duplicateFilesToHash READ duplicateFilesToHash NOTIFY duplicateProgressChanged)
    Q_PROPERTY(qint64 duplicateBytesRead READ duplicateBytesRead NOTIFY duplicateProgressChanged)
    Q_PROPERTY(bool duplicatesAnalyzed READ duplicatesAnalyzed NOTIFY duplicatesAnalyzedChanged)
    Q_PROPERTY(bool developerScanning READ developerScanning NOTIFY developerScanningChanged)
    Q_PROPERTY(bool developerAnalyzed READ developerAnalyzed NOTIFY developerAnalyzedChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool cleanupBusy READ cleanupBusy NOTIFY cleanupBusyChanged)
    Q_PROPERTY(int cleanupCompleted READ cleanupCompleted NOTIFY cleanupCompletedChanged)
    Q_PROPERTY(int cleanupTotal READ cleanupTotal NOTIFY cleanupTotalChanged)
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool showingCleanupReceipt READ showingCleanupReceipt WRITE setShowingCleanupReceipt NOTIFY
                   showingCleanupReceiptChanged)

public:
    explicit ScanModel(PlatformServices services = PlatformServices::forCurrentUser(), QObject* parent = nullptr);
    ~ScanModel() override;

    // ---- Published fields ---------------------------------------------------------------
    const FileList& files() const { return m_files; }
    const FileList& largestFiles() const { return m_largestFiles; }
    qint64 totalBytes() const { return m_totalBytes; }
    const FileList& safeFiles() const { return m_safeFiles; }
    const FileList& oldFiles() const { return m_oldFiles; }
    const FileList& quickWins() const { return m_quickWins; }
    const FileList& planLargeFiles() const { return m_planLargeFiles; }
    const FileList& planOldFiles() const { return m_planOldFiles; }
    const FileList& planQuickWins() const { return m_planQuickWins; }
    bool scanning() const { return m_scanning; }
    const std::optional<QByteArray>& scannedURL() const { return m_scannedURL; }
    // The folders the latest scan could not read, known once its walk has ended (none before).
    const UnreadableFolders& unreadableFolders() const { return m_unreadableFolders; }
    const std::optional<QString>& error() const { return m_error; }
    const QList<FileList>& duplicateGroups() const { return m_duplicateGroups; }
    bool duplicateScanning() const { return m_duplicateScanning; }
    bool duplicatesAnalyzed() const { return m_duplicatesAnalyzed; }
    // How far the running verification has read; refreshed a few times a second.
    qint64 duplicateFilesHashed() const { return m_duplicateFilesHashed; }
    qint64 duplicateFilesToHash() const { return m_duplicateFilesToHash; }
    qint64 duplicateBytesRead() const { return m_duplicateBytesRead; }
    const QList<DeveloperCleanupTarget>& developerTargets() const { return m_developerTargets; }
    bool developerScanning() const { return m_developerScanning; }
    bool developerAnalyzed() const { return m_developerAnalyzed; }
    const QString& searchText() const { return m_searchText; }
    bool cleanupBusy() const { return m_cleanupBusy; }
    int cleanupCompleted() const { return m_cleanupCompleted; }
    int cleanupTotal() const { return m_cleanupTotal; }
    const QString& status() const { return m_status; }
    const QSet<QUuid>& selectedIDs() const { return m_selection.ids(); }
    const std::optional<CleanupReceipt>& cleanupReceipt() const { return m_cleanupReceipt; }
    bool showingCleanupReceipt() const { return m_showingCleanupReceipt; }

    // Screens write these directly.
    void setSearchText(const QString& text);
    void setShowingCleanupReceipt(bool showing);
    void dismissError(); // the alert was dismissed: `error` becomes absent
    // A screen refuses an action with a reason (a restricted row's move button): the alert shows it.
    void presentError(const QString& text) { setError(text); }
    // A passing word for the status line (the desktop could not do what a button asked).
    void showStatus(const QString& text) { setStatus(text); }

    // ---- Plain state (read by screens and tests) ----------------------------------------
    const QUuid& generation() const { return m_generation; }
    // Where the bytes lie, folder by folder (ScanModelFolders.cpp). Null before a scan's first
    // totals; while a scan runs, rebuilt from the files found so far at most twice a second;
    // at its end, from every file, published with the results; after a cleanup, from what stayed.
    const FolderTreePtr& folderTree() const { return m_folderTree; }
    // Whether scans build folder totals at all (on unless a caller that never reads them,
    // the command line without --folders, turns them off before scanning).
    void setBuildsFolderTotals(bool builds) { m_buildsFolderTotals = builds; }
    // A screen that shows the totals while a scan runs says so while it is shown: only then
    // are they rebuilt from the batches as they arrive (each rebuild reads every file found
    // so far, so nobody pays for them unseen). Calls nest.
    void watchFolderTotals(bool watching);
    const CategoryBytes& categoryBytes() const { return m_categoryBytes; }
    // The files of each category, in the order of `files` (derived on every read: O(files)).
    CategoryIndex categoryIndex() const { return categoryIndexOf(m_files); }
    const QSet<QUuid>& duplicateCopyIDs() const { return m_duplicateCopyIDs; }
    // Each member of the duplicate groups with its file as verified.
    const VerifiedIdentities& duplicateIdentities() const { return m_duplicateIdentities; }
    const QHash<QUuid, FileItem>& selectedItemIndex() const { return m_selection.items(); }
    TaskHandle scanTask() const { return m_scanTask; }
    TaskHandle duplicateTask() const { return m_duplicateTask; }
    TaskHandle developerTask() const { return m_developerTask; }
    TaskHandle folderTask() const { return m_folderTask; }
    const PlatformServices& services() const { return m_services; }
    const std::shared_ptr<const HomePaths>& homePaths() const { return m_home; }
    // Background tasks report to the model through this; closed when the model dies.
    const ThreadInboxPtr& inbox() const { return m_inbox; }

    // The rules of a file for this user at the current time.
    std::optional<QString> cleanupRestriction(const FileItem& item) const;
    std::optional<QString> safeToDeleteReason(const FileItem& item) const;
    bool isPlanEligible(const FileItem& item) const;

    // ---- Lifecycle (ScanModel.cpp) -----------------------------------------------------
    void cancelWork();
    void chooseFolder();

    // ---- Folder scan (ScanModel.cpp) ---------------------------------------------------
    // A folder that cannot be listed (missing, a file, not readable) is not scanned: `error`
    // says why and nothing else changes.
    void scan(const QByteArray& folder, const ScanScope& scope = {});

    // ---- Result collections (ScanModelCollections.cpp) ---------------------------------
    QList<CategoryTotal> categories() const;
    FileList filteredFiles() const;
    ScanCollections collectionsSnapshot() const;
    void applyCollections(const ScanCollections& collections);

    // ---- Duplicates (ScanModelDuplicates.cpp) ------------------------------------------
    void analyzeDuplicates();
    // The same, also reporting progress from the verifying thread (the command line's line).
    // With `search`, the verification carries on a search that was fed while the scan ran
    // (the command line knows before scanning that it will verify); otherwise it starts anew.
    void analyzeDuplicatesWithProgress(std::function<void(const DuplicateProgress&)> progress,
                                       std::shared_ptr<DuplicateSearch> search = {});

    // ---- Developer storage (ScanModelDeveloper.cpp) ------------------------------------
    void analyzeDeveloperStorage();
    void trashDeveloperTarget(const DeveloperCleanupTarget& target);
    void trashDeveloperTargets(const QList<DeveloperCleanupTarget>& targets);
    void removeUnavailableSimulators();
    // The simulator tool exists: without it the request could only fail, so it is not offered.
    bool hasSimulatorTool() const;

    // ---- Selection (ScanModelSelection.cpp) --------------------------------------------
    void toggleSelection(const FileItem& item);
    void select(const FileList& items);
    void selectDuplicateCopies(const FileList& group);
    void clearSelection();
    qint64 selectedBytes() const;
    int selectedUnsafeCount() const;
    FileList cleanupCandidates() const;
    FileList safeCleanupItems() const;

    // ---- Move to Trash (ScanModelTrash.cpp) ---------------------------------------------
    void trash(const FileItem& item);
    void trashSelected();
    // A folder of folderTree() as a whole, once the person confirmed it. It moves only when no
    // scanned file below it is restricted (a file row could not move it either), and only
    // after the checks every item passes right before it moves (for a folder also: never the
    // home, "/" or a folder directly in it, a mount point, a folder that holds the Library,
    // anything in a Trash). The results then lose everything below it.
    void trashFolder(const QByteArray& path);
    // Why the folder at `path` may not move as a whole now; absent when it may.
    std::optional<QString> folderTrashRefusal(const QByteArray& path) const;

    // ---- Put back (ScanModelPutBack.cpp) ------------------------------------------------
    // Whether the receipt holds items that "Put Back" would take out of the Trash.
    bool canPutBack() const;
    // Puts the receipt's items back in the background, then shows the receipt of the put back
    // and adds what went back to the results, measured again, without a new scan.
    void putBack();

Q_SIGNALS:
    void filesChanged();
    void largestFilesChanged();
    void totalBytesChanged();
    void safeFilesChanged();
    void oldFilesChanged();
    void quickWinsChanged();
    void planLargeFilesChanged();
    void planOldFilesChanged();
    void planQuickWinsChanged();
    void scanningChanged();
    void scannedURLChanged();
    void errorChanged();
    void duplicateGroupsChanged();
    void duplicateScanningChanged();
    void duplicatesAnalyzedChanged();
    void duplicateProgressChanged();
    void developerTargetsChanged();
    void developerScanningChanged();
    void developerAnalyzedChanged();
    void searchTextChanged();
    void cleanupBusyChanged();
    void cleanupCompletedChanged();
    void cleanupTotalChanged();
    void statusChanged();
    void selectedIDsChanged();
    void cleanupReceiptChanged();
    void showingCleanupReceiptChanged();
    void folderTreeChanged();

private:
    using ChangeSignal = void (ScanModel::*)();

    // A step that assigns several published fields holds one of these while it assigns:
    // every change signal waits until the outermost batch ends, so whoever receives any of
    // them reads the new value of every field, never a mix of new and old.
    class PublishBatch {
    public:
        explicit PublishBatch(ScanModel& model) : m_model(model), m_outermost(!model.m_batchOpen)
        {
            model.m_batchOpen = true;
        }
        ~PublishBatch();
        PublishBatch(const PublishBatch&) = delete;
        PublishBatch& operator=(const PublishBatch&) = delete;

    private:
        ScanModel& m_model;
        bool m_outermost;
    };

    // Emits a change signal now, or once the open batch ends (each signal once).
    void changed(ChangeSignal signal);

    // Assigns a published field and emits its change signal.
    template <typename T, typename V>
    void publish(T& field, V&& value, ChangeSignal signal)
    {
        field = std::forward<V>(value);
        changed(signal);
    }

    QString errorText() const { return m_error.value_or(QString()); }
    bool hasError() const { return m_error.has_value(); }
    bool hasScannedFolder() const { return m_scannedURL.has_value(); }
    QString scannedFolderText() const;
    void setStatus(const QString& text) { publish(m_status, text, &ScanModel::statusChanged); }
    void setError(std::optional<QString> text) { publish(m_error, std::move(text), &ScanModel::errorChanged); }

    // Scan internals (ScanModel.cpp).
    void resetForScan(const QByteArray& folder);
    void consumeBatch(FileList batch, const RuleContext& context);
    void organize(const QUuid& token, const RuleContext& context, UnreadableFolders unreadable);
    QString completionText() const; // the status of a finished scan
    bool isCurrent(const TaskHandle& task, const QUuid& token) const;

    // Folder totals (ScanModelFolders.cpp).
    void resetFolderTree(const QByteArray& root);
    void refreshFolderTreeWhileScanning();
    void buildFolderTreeInBackground(QList<FileList> sources, bool whileScanning);
    void publishFolderTree(FolderTreePtr tree);

    // Cleanup machinery shared by file and developer folder moves (ScanModelCleanup.cpp).
    // Runs the moves on a background task through the cleanup runner, then reports the
    // impact and prunes a snapshot of the results there too.
    void runCleanupInBackground(CleanupRun run);
    void beginCleanup(int total, const QString& message);
    void finishCleanupProgress();
    void removeFromSelection(const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes);
    void discardDuplicateResults();
    // Each verified copy's keeper as verified: what a move of a copy checks first.
    VerifiedKeepers verifiedKeepers() const;
    // Duplicate verification (ScanModelDuplicates.cpp).
    void publishDuplicateProgress(const DuplicateProgress& progress);
    void showReceipt(const CleanupResult& result);

    PlatformServices m_services;
    std::shared_ptr<const HomePaths> m_home;
    ThreadInboxPtr m_inbox;

    FileList m_files;
    FileList m_largestFiles;
    qint64 m_totalBytes = 0;
    FileList m_safeFiles;
    FileList m_oldFiles;
    FileList m_quickWins;
    FileList m_planLargeFiles;
    FileList m_planOldFiles;
    FileList m_planQuickWins;
    bool m_scanning = false;
    std::optional<QByteArray> m_scannedURL;
    UnreadableFolders m_unreadableFolders;
    std::optional<QString> m_error;
    QList<FileList> m_duplicateGroups;
    bool m_duplicateScanning = false;
    bool m_duplicatesAnalyzed = false;
    qint64 m_duplicateFilesHashed = 0;
    qint64 m_duplicateFilesToHash = 0;
    qint64 m_duplicateBytesRead = 0;
    QList<DeveloperCleanupTarget> m_developerTargets;
    bool m_developerScanning = false;
    bool m_developerAnalyzed = false;
    QString m_searchText;
    bool m_cleanupBusy = false;
    int m_cleanupCompleted = 0;
    int m_cleanupTotal = 0;
    QString m_status;
    std::optional<CleanupReceipt> m_cleanupReceipt;
    bool m_showingCleanupReceipt = false;

    bool m_batchOpen = false;
    QList<ChangeSignal> m_pendingSignals;

    TaskHandle m_scanTask;
    TaskHandle m_walkTask;
    TaskHandle m_duplicateTask;
    TaskHandle m_developerTask;
    TaskHandle m_folderTask;
    TaskHandle m_putBackTask;
    QUuid m_generation;
    FolderTreePtr m_folderTree;
    QByteArray m_folderRoot;       // the scanned folder, standardized
    QList<FileList> m_scanBatches; // the running scan's batches, as they arrived
    std::chrono::steady_clock::time_point m_folderRefreshStarted;
    std::chrono::steady_clock::duration m_folderBuildTime{}; // of the last partial build
    bool m_buildsFolderTotals = true;
    int m_folderWatchers = 0;
    CategoryBytes m_categoryBytes;
    QSet<QUuid> m_duplicateCopyIDs;
    VerifiedIdentities m_duplicateIdentities;
    Selection m_selection;

    friend class ScanModelTestAccess;
};
