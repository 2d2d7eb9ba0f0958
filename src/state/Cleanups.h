// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cleanup/CleanupRunner.h"
#include "cleanup/Selection.h"
#include "platform/BackgroundTask.h"
#include "state/DeveloperStorage.h"
#include "state/DuplicateVerification.h"
#include "state/ScanSession.h"
#include "state/StateContext.h"

#include <QObject>

#include <optional>

// What a finished cleanup takes out of the results: files by id, and everything below the
// moved folders.
struct CleanupRemoval {
    QSet<QUuid> ids;
    QByteArrayList pathPrefixes;
};

// The moved items of `cleanup` as `result` tells them. Pure.
CleanupRemoval removalOf(const Cleanup& cleanup, const CleanupResult& result);

// Cleanups: the selection, the rule of when one may start, the one background path that runs
// them, their progress and receipts, and Put Back. A cleanup changes the other features'
// results through their own operations, all in the one change that ends it. Main thread.
class Cleanups : public QObject {
    Q_OBJECT

public:
    Cleanups(StateContext& context, const ScanSession& session, DuplicateVerification& duplicates,
             DeveloperStorage& developer, QObject* parent = nullptr);
    ~Cleanups() override;

    bool busy() const { return m_running.get().has_value(); }
    int completed() const { return m_completed.get(); }
    int total() const { return m_total.get(); }
    const std::optional<CleanupReceipt>& receipt() const { return m_receipt.get(); }
    bool showingReceipt() const { return m_showingReceipt.get(); }
    void setShowingReceipt(bool showing);

    // ---- The rule (Cleanups.cpp) -------------------------------------------------------
    CleanupActivity activity() const;
    // Whether a cleanup of `kind` with `itemCount` items may start now (cleanupRefusal).
    std::optional<CleanupRefusal> refusal(CleanupKind kind, qsizetype itemCount) const;

    // ---- Moves (Cleanups.cpp) ----------------------------------------------------------
    void trash(const FileItem& item);
    void trashSelected();
    // A folder of the folder totals as a whole; see ScanModel::trashFolder.
    void trashFolder(const QByteArray& path);
    std::optional<QString> folderTrashRefusal(const QByteArray& path) const;

    // ---- Developer folders and simulators (CleanupsDeveloper.cpp) -----------------------
    void trashDeveloperTarget(const DeveloperCleanupTarget& target);
    void trashDeveloperTargets(const QList<DeveloperCleanupTarget>& targets);
    void removeUnavailableSimulators();
    bool hasSimulatorTool() const;

    // ---- Put back (CleanupsPutBack.cpp) ------------------------------------------------
    bool canPutBack() const;
    void putBack();

    // ---- Selection (CleanupsSelection.cpp) ---------------------------------------------
    const QSet<QUuid>& selectedIDs() const { return m_selection.get().ids(); }
    const QHash<QUuid, FileItem>& selectedItemIndex() const { return m_selection.get().items(); }
    void toggleSelection(const FileItem& item);
    void select(const FileList& items);
    void selectDuplicateCopies(const FileList& group);
    void clearSelection();
    void clearSelection(Publisher::Change& change);
    void removeFromSelection(Publisher::Change& change, const QSet<QUuid>& ids, const QByteArrayList& pathPrefixes);
    qint64 selectedBytes() const { return m_selection.get().bytes(); }
    int selectedUnsafeCount() const;
    FileList cleanupCandidates() const;
    FileList safeCleanupItems() const;

    // The progress of a cleanup of `kind` from its start to its end (ScanModel's tests show
    // these states without running one).
    void begin(Publisher::Change& change, CleanupKind kind, int total, const QString& message);
    void finishProgress(Publisher::Change& change);

Q_SIGNALS:
    void busyChanged();
    void completedChanged();
    void totalChanged();
    void selectedIDsChanged();
    void receiptChanged();
    void showingReceiptChanged();

private:
    // Where a cleanup was asked for: it decides its texts and what it changes when it ends.
    enum class Origin : quint8 { Row, Selection, Folder, DeveloperFolder, DeveloperFolders, PutBack };

    // The one background path of every cleanup: the runner with progress, the impact report,
    // the results changed by what moved, then finish() on this thread.
    void run(Cleanup cleanup, Origin origin);
    void finish(const Cleanup& cleanup, Origin origin, const CleanupResult& result, const CleanupRemoval& removal,
                const std::optional<ScanCollections>& results);
    void finishPutBack(Publisher::Change& change, const CleanupResult& result,
                       const std::optional<ScanCollections>& results);
    void showReceipt(Publisher::Change& change, const CleanupResult& result);
    // A single item that stayed: the alert says why.
    void tellLeftInPlace(Publisher::Change& change, const CleanupItem& item, const CleanupResult& result);
    // The status at the end of a cleanup that moved something (a batch: whatever moved).
    static QString finishedText(const Cleanup& cleanup, Origin origin, const CleanupResult& result);
    // The status of each progress step of a batch.
    static QString progressText(Origin origin, int handled, int total);
    // Says why a cleanup that was asked for cannot start; an activity in its way says nothing.
    bool refuses(CleanupKind kind, qsizetype itemCount);

    StateContext& m_context;
    const ScanSession& m_session;
    DuplicateVerification& m_duplicates;
    DeveloperStorage& m_developer;
    Published<std::optional<CleanupKind>> m_running{this, &Cleanups::busyChanged};
    Published<int> m_completed{this, &Cleanups::completedChanged, 0};
    Published<int> m_total{this, &Cleanups::totalChanged, 0};
    Published<Selection> m_selection{this, &Cleanups::selectedIDsChanged};
    Published<std::optional<CleanupReceipt>> m_receipt{this, &Cleanups::receiptChanged};
    Published<bool> m_showingReceipt{this, &Cleanups::showingReceiptChanged, false};
    TaskHandle m_task;
};
