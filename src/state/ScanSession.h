// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BackgroundTask.h"
#include "scan/BatchingSink.h"
#include "scan/FileBatches.h"
#include "state/FolderTotals.h"
#include "state/StateContext.h"

#include <QObject>

#include <optional>

// One folder scan: the walk, its batches as they extend the results snapshot, and the
// organizing of the results once the walk ends. Main thread.
class ScanSession : public QObject {
    Q_OBJECT

public:
    ScanSession(StateContext& context, FolderTotals& folders, QObject* parent = nullptr);
    ~ScanSession() override;

    bool scanning() const { return m_scanning.get(); }
    const std::optional<QByteArray>& scannedURL() const { return m_scannedURL.get(); }
    const QString& searchText() const { return m_searchText.get(); }
    // The folders the latest scan could not read, known once its walk has ended (none before).
    const UnreadableFolders& unreadableFolders() const { return m_unreadable; }
    TaskHandle task() const { return m_task; }

    void setSearchText(const QString& text);
    // The files whose name matches the search text.
    FileList filteredFiles() const;

    // Resets what a scan publishes and starts the walk of `folder` (within `scope`). The caller has stopped
    // other work and resets the other features in the same change.
    void start(Publisher::Change& change, const QByteArray& folder, const ScanScope& scope = {});
    // A Stop: the walk and the organizing are dropped; the files found so far stay.
    void stop(Publisher::Change& change);

Q_SIGNALS:
    void scanningChanged();
    void scannedURLChanged();
    void searchTextChanged();

private:
    bool isCurrent(const TaskHandle& task, const QUuid& token) const;
    void consumeBatch(FileList batch, const RuleContext& context);
    void organize(const QUuid& token, const RuleContext& context, UnreadableFolders unreadable);
    QString completionText() const; // the status of a finished scan

    StateContext& m_context;
    FolderTotals& m_folders;
    Published<bool> m_scanning{this, &ScanSession::scanningChanged, false};
    Published<std::optional<QByteArray>> m_scannedURL{this, &ScanSession::scannedURLChanged};
    Published<QString> m_searchText{this, &ScanSession::searchTextChanged};
    UnreadableFolders m_unreadable; // announced by the status of the finished scan
    TaskHandle m_task;
    TaskHandle m_walkTask;

    friend class ScanModelTestAccess;
};
