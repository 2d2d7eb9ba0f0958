// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cleanup/CleanupRunner.h"
#include "developer/DeveloperCleanupTarget.h"
#include "duplicates/VerifiedIdentities.h"
#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "model/ScanCollections.h"
#include "platform/BackgroundTask.h"
#include "platform/PlatformServices.h"
#include "platform/ThreadInbox.h"
#include "state/Cleanups.h"
#include "state/DeveloperStorage.h"
#include "state/DuplicateVerification.h"
#include "state/FolderTotals.h"
#include "state/ScanSession.h"
#include "state/StateContext.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

struct DuplicateProgress;
class DuplicateSearch;

// The one object the window and the command line hold: a thin face over the state objects of
// each feature (the scan session, duplicate verification, developer storage, folder totals and
// the cleanups), which share one results snapshot and publish every change through one
// Publisher. It lives on the main thread; every operation is called there and returns at once.
// Its properties and change signals are those of the state objects, passed on as they go out.
// What it decides itself is only what spans the features: a new scan and a Stop.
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

    // ---- The state objects -------------------------------------------------------------
    const ResultsSnapshot& results() const { return m_context.results; }
    ScanSession& session() { return m_session; }
    DuplicateVerification& duplicates() { return m_duplicates; }
    DeveloperStorage& developer() { return m_developer; }
    FolderTotals& folderTotals() { return m_folders; }
    Cleanups& cleanups() { return m_cleanups; }
    const Cleanups& cleanups() const { return m_cleanups; }

    // ---- Published fields ---------------------------------------------------------------
    const FileList& files() const { return results().files(); }
    const FileList& largestFiles() const { return results().largestFiles(); }
    qint64 totalBytes() const { return results().totalBytes(); }
    const FileList& safeFiles() const { return results().safeFiles(); }
    const FileList& oldFiles() const { return results().oldFiles(); }
    const FileList& quickWins() const { return results().quickWins(); }
    const FileList& planLargeFiles() const { return results().planLargeFiles(); }
    const FileList& planOldFiles() const { return results().planOldFiles(); }
    const FileList& planQuickWins() const { return results().planQuickWins(); }
    bool scanning() const { return m_session.scanning(); }
    const std::optional<QByteArray>& scannedURL() const { return m_session.scannedURL(); }
    // The folders the latest scan could not read, known once its walk has ended (none before).
    const UnreadableFolders& unreadableFolders() const { return m_session.unreadableFolders(); }
    const std::optional<QString>& error() const { return m_context.messages.error(); }
    const QList<FileList>& duplicateGroups() const { return m_duplicates.groups(); }
    bool duplicateScanning() const { return m_duplicates.verifying(); }
    bool duplicatesAnalyzed() const { return m_duplicates.analyzed(); }
    qint64 duplicateFilesHashed() const { return m_duplicates.filesHashed(); }
    qint64 duplicateFilesToHash() const { return m_duplicates.filesToHash(); }
    qint64 duplicateBytesRead() const { return m_duplicates.bytesRead(); }
    const QList<DeveloperCleanupTarget>& developerTargets() const { return m_developer.targets(); }
    bool developerScanning() const { return m_developer.measuring(); }
    bool developerAnalyzed() const { return m_developer.analyzed(); }
    const QString& searchText() const { return m_session.searchText(); }
    bool cleanupBusy() const { return m_cleanups.busy(); }
    int cleanupCompleted() const { return m_cleanups.completed(); }
    int cleanupTotal() const { return m_cleanups.total(); }
    const QString& status() const { return m_context.messages.status(); }
    const QSet<QUuid>& selectedIDs() const { return m_cleanups.selectedIDs(); }
    const std::optional<CleanupReceipt>& cleanupReceipt() const { return m_cleanups.receipt(); }
    bool showingCleanupReceipt() const { return m_cleanups.showingReceipt(); }

    // Screens write these directly.
    void setSearchText(const QString& text) { m_session.setSearchText(text); }
    void setShowingCleanupReceipt(bool showing) { m_cleanups.setShowingReceipt(showing); }
    void dismissError() { setError(std::nullopt); } // the alert was dismissed: `error` becomes absent
    // A screen refuses an action with a reason (a restricted row's move button): the alert shows it.
    void presentError(const QString& text) { setError(text); }
    // A passing word for the status line (the desktop could not do what a button asked).
    void showStatus(const QString& text);

    // ---- Plain state (read by screens and tests) ----------------------------------------
    const QUuid& generation() const { return m_context.generation; }
    // Where the bytes lie, folder by folder (FolderTotals).
    const FolderTreePtr& folderTree() const { return results().folderTree(); }
    void setBuildsFolderTotals(bool builds) { m_folders.setBuilds(builds); }
    void watchFolderTotals(bool watching) { m_folders.watch(watching); }
    const CategoryBytes& categoryBytes() const { return results().categoryBytes(); }
    // The files of each category, in the order of `files` (derived on every read: O(files)).
    CategoryIndex categoryIndex() const { return categoryIndexOf(files()); }
    const QSet<QUuid>& duplicateCopyIDs() const { return m_duplicates.copyIDs(); }
    // Each member of the duplicate groups with its file as verified.
    const VerifiedIdentities& duplicateIdentities() const { return m_duplicates.identities(); }
    const QHash<QUuid, FileItem>& selectedItemIndex() const { return m_cleanups.selectedItemIndex(); }
    TaskHandle scanTask() const { return m_session.task(); }
    TaskHandle duplicateTask() const { return m_duplicates.task(); }
    TaskHandle developerTask() const { return m_developer.task(); }
    TaskHandle folderTask() const { return m_folders.task(); }
    const PlatformServices& services() const { return m_context.services; }
    const std::shared_ptr<const HomePaths>& homePaths() const { return m_context.home; }
    // Background tasks report to the model through this; closed when the model dies.
    const ThreadInboxPtr& inbox() const { return m_context.inbox; }

    // The rules of a file for this user at the current time.
    std::optional<QString> cleanupRestriction(const FileItem& item) const;
    std::optional<QString> safeToDeleteReason(const FileItem& item) const;
    bool isPlanEligible(const FileItem& item) const;

    // Whether a cleanup of `kind` with `itemCount` items may start now, and why not: the one
    // rule that every button, the command line and the cleanups themselves ask.
    std::optional<CleanupRefusal> cleanupRefusal(CleanupKind kind, qsizetype itemCount) const
    {
        return m_cleanups.refusal(kind, itemCount);
    }

    // ---- Lifecycle ---------------------------------------------------------------------
    void cancelWork();
    void chooseFolder();
    // A folder that cannot be listed (missing, a file, not readable) is not scanned: `error`
    // says why and nothing else changes.
    void scan(const QByteArray& folder, const ScanScope& scope = {});

    // ---- Result collections ------------------------------------------------------------
    QList<CategoryTotal> categories() const { return categoryTotals(categoryBytes()); }
    FileList filteredFiles() const { return m_session.filteredFiles(); }
    ScanCollections collectionsSnapshot() const { return results().collections(); }

    // ---- Duplicates ----------------------------------------------------------------------
    void analyzeDuplicates() { analyzeDuplicatesWithProgress({}); }
    // The same, also reporting progress from the verifying thread (the command line's line).
    // With `search`, the verification carries on a search that was fed while the scan ran
    // (the command line knows before scanning that it will verify); otherwise it starts anew.
    void analyzeDuplicatesWithProgress(std::function<void(const DuplicateProgress&)> progress,
                                       std::shared_ptr<DuplicateSearch> search = {});

    // ---- Developer storage ---------------------------------------------------------------
    void analyzeDeveloperStorage();
    void trashDeveloperTarget(const DeveloperCleanupTarget& target) { m_cleanups.trashDeveloperTarget(target); }
    void trashDeveloperTargets(const QList<DeveloperCleanupTarget>& targets)
    {
        m_cleanups.trashDeveloperTargets(targets);
    }
    void removeUnavailableSimulators() { m_cleanups.removeUnavailableSimulators(); }
    // The simulator tool exists: without it the request could only fail, so it is not offered.
    bool hasSimulatorTool() const { return m_cleanups.hasSimulatorTool(); }

    // ---- Selection -----------------------------------------------------------------------
    void toggleSelection(const FileItem& item) { m_cleanups.toggleSelection(item); }
    void select(const FileList& items) { m_cleanups.select(items); }
    void selectDuplicateCopies(const FileList& group) { m_cleanups.selectDuplicateCopies(group); }
    void clearSelection() { m_cleanups.clearSelection(); }
    qint64 selectedBytes() const { return m_cleanups.selectedBytes(); }
    int selectedUnsafeCount() const { return m_cleanups.selectedUnsafeCount(); }
    FileList cleanupCandidates() const { return m_cleanups.cleanupCandidates(); }
    FileList safeCleanupItems() const { return m_cleanups.safeCleanupItems(); }

    // ---- Move to Trash -------------------------------------------------------------------
    void trash(const FileItem& item) { m_cleanups.trash(item); }
    void trashSelected() { m_cleanups.trashSelected(); }
    // A folder of folderTree() as a whole, once the person confirmed it. It moves only when no
    // scanned file below it is restricted (a file row could not move it either), and only
    // after the checks every item passes right before it moves (for a folder also: never the
    // home, "/" or a folder directly in it, a mount point, a folder that holds the Library,
    // anything in a Trash). The results then lose everything below it.
    void trashFolder(const QByteArray& path) { m_cleanups.trashFolder(path); }
    // Why the folder at `path` may not move as a whole now; absent when it may.
    std::optional<QString> folderTrashRefusal(const QByteArray& path) const
    {
        return m_cleanups.folderTrashRefusal(path);
    }

    // ---- Put back ------------------------------------------------------------------------
    // Whether the receipt holds items that "Put Back" would take out of the Trash.
    bool canPutBack() const { return m_cleanups.canPutBack(); }
    // Puts the receipt's items back in the background, then shows the receipt of the put back
    // and adds what went back to the results, measured again, without a new scan.
    void putBack() { m_cleanups.putBack(); }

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
    QString errorText() const { return error().value_or(QString()); }
    bool hasError() const { return error().has_value(); }
    bool hasScannedFolder() const { return scannedURL().has_value(); }
    QString scannedFolderText() const;
    void setError(std::optional<QString> text);
    void passOnSignals();

    StateContext m_context;
    FolderTotals m_folders;
    ScanSession m_session;
    DuplicateVerification m_duplicates;
    DeveloperStorage m_developer;
    Cleanups m_cleanups;

    friend class ScanModelTestAccess;
};
