// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/BackgroundTask.h"
#include "state/StateContext.h"

#include <QObject>

#include <chrono>

// Where the bytes lie, folder by folder: builds the folder totals of the results in the
// background and publishes them through the results snapshot. While a scan runs they are
// rebuilt from the files found so far, at most twice a second and only while a screen that
// shows them is watching; at the scan's end they come with its organized results; after a
// cleanup they come pruned with the results. Main thread.
class FolderTotals : public QObject {
    Q_OBJECT

public:
    explicit FolderTotals(StateContext& context, QObject* parent = nullptr);
    ~FolderTotals() override;

    // Whether scans build folder totals at all (on unless a caller that never reads them,
    // the command line without --folders, turns them off before scanning).
    void setBuilds(bool builds) { m_builds = builds; }
    bool builds() const { return m_builds; }
    // A screen that shows the totals while a scan runs says so while it is shown. Calls nest.
    void watch(bool watching);
    TaskHandle task() const { return m_task; }

    // What the scan session tells of its scan: it starts below `root` (the totals are reset),
    // a batch arrived, its results are being organized (the root to build the complete
    // totals from, empty when none are built), it ended, or it was stopped with the files
    // found so far (their totals are built anew; nothing when no scan ran).
    void scanStarted(Publisher::Change& change, const QByteArray& root);
    bool wantsBatches() const { return m_watchers > 0 && m_builds; }
    void batchArrived(const FileList& batch);
    QByteArray scanOrganizing();
    void scanEnded() { m_scanRunning = false; }
    void scanStopped(const FileList& found);
    // A Stop: the build under way is dropped.
    void stop() { m_task.cancel(); }

private:
    void refreshWhileScanning();
    void buildInBackground(QList<FileList> sources, bool whileScanning);

    StateContext& m_context;
    TaskHandle m_task;
    QByteArray m_root;             // the scanned folder, standardized
    QList<FileList> m_scanBatches; // the running scan's batches, as they arrived
    std::chrono::steady_clock::time_point m_refreshStarted;
    std::chrono::steady_clock::duration m_buildTime{}; // of the last partial build
    bool m_builds = true;
    bool m_scanRunning = false;
    int m_watchers = 0;
};
