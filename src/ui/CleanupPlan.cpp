// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanupPlan.h"

#include "FileListModel.h"
#include "ShellState.h"
#include "model/ByteCountFormat.h"
#include "state/ScanModel.h"

// The three buckets are children of the plan, so they live exactly as long as it does. This
// matches their CONSTANT properties.
CleanupPlan::CleanupPlan(QObject* parent)
    : QObject(parent), m_quickWins(new CleanupBucketState(this)), m_largeFiles(new CleanupBucketState(this)),
      m_oldFiles(new CleanupBucketState(this))
{
}

void CleanupPlan::setScanModel(ScanModel* scan)
{
    if (m_scan == scan)
        return;
    // Every connection from the old model to this plan is dropped, so its signals no longer
    // trigger refresh.
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    m_scan = scan;
    if (!scan)
        return;
    // Each of the three bucket lists refreshes the whole plan. So does the scanning flag, because
    // each bucket's canSelect reads it.
    for (auto listChanged : {&ScanModel::planQuickWinsChanged, &ScanModel::planLargeFilesChanged,
                             &ScanModel::planOldFilesChanged, &ScanModel::scanningChanged})
        connect(scan, listChanged, this, &CleanupPlan::refresh);
    // Before componentComplete the refresh waits, and componentComplete does it.
    if (m_complete)
        refresh();
}

void CleanupPlan::componentComplete()
{
    // A model set from C++ before completion is kept. Otherwise the environment's model is used.
    if (!m_scan)
        setScanModel(ShellState::environmentModel(this));
    m_complete = true;
    refresh();
}

void CleanupPlan::refresh()
{
    // Nothing is read until QML has finished building the object and a model is present.
    if (!m_scan || !m_complete)
        return;
    m_quickWins->setItems(m_scan->planQuickWins(), m_scan);
    m_largeFiles->setItems(m_scan->planLargeFiles(), m_scan);
    m_oldFiles->setItems(m_scan->planOldFiles(), m_scan);
    // A file in two buckets is counted once.
    const FileList candidates = m_scan->cleanupCandidates();
    // This count of distinct candidates alone decides showsEmptyState.
    m_candidateCount = candidates.size();
    m_totalBytes = totalBytesOf(candidates);
    Q_EMIT changed();
}

QString CleanupPlan::totalText() const
{
    return formatByteCount(m_totalBytes);
}
