// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeveloperJunkState.h"

#include "ShellState.h"
#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "platform/Workspace.h"
#include "state/ScanModel.h"

#include <QFile>
#include <QQmlEngine>

// The rows model is a child, so it lives as long as the screen and backs the CONSTANT targets
// property.
DeveloperJunkState::DeveloperJunkState(QObject* parent) : QObject(parent), m_targets(new DeveloperTargetsModel(this)) {}

void DeveloperJunkState::setScanModel(ScanModel* scan)
{
    // Setting the same model does nothing, and a previous model's connections are dropped before
    // switching.
    if (m_scan == scan)
        return;
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    m_scan = scan;
    if (!scan)
        return;
    // The flags the screen shows, and those the cleanup rule reads.
    for (auto flagChanged :
         {&ScanModel::developerScanningChanged, &ScanModel::developerAnalyzedChanged, &ScanModel::cleanupBusyChanged,
          &ScanModel::scanningChanged, &ScanModel::duplicateScanningChanged})
        connect(scan, flagChanged, this, &DeveloperJunkState::changed);
    // A new target list goes through refreshTargets, so the rows are reloaded before changed
    // fires. The flag signals only re-emit changed.
    connect(scan, &ScanModel::developerTargetsChanged, this, &DeveloperJunkState::refreshTargets);
    // Before componentComplete the refresh waits, and componentComplete does it.
    if (m_complete)
        refreshTargets();
}

void DeveloperJunkState::setWorkspace(Workspace* workspace)
{
    // Emits nothing, because only reveal reads the workspace.
    m_workspace = workspace;
}

void DeveloperJunkState::componentComplete()
{
    if (!m_scan)
        setScanModel(ShellState::environmentModel(this));
    // Without a ShellState for this engine the workspace stays null, and reveal does nothing.
    if (!m_workspace) {
        if (ShellState* shell = ShellState::forEngine(qmlEngine(this)))
            setWorkspace(shell->workspace());
    }
    m_complete = true;
    // Loads the rows even when a model was set from C++ before completion, since that call skipped
    // refreshing.
    refreshTargets();
}

void DeveloperJunkState::refreshTargets()
{
    if (!m_scan || !m_complete)
        return;
    // setTargets leaves the rows alone when the list is equal, but changed still fires so the
    // flags and texts re-read.
    m_targets->setTargets(m_scan->developerTargets());
    Q_EMIT changed();
}

// Recomputed on each read by adding every row's bytes with addBytes. With no rows it is 0.
qint64 DeveloperJunkState::totalBytes() const
{
    qint64 total = 0;
    for (const DeveloperCleanupTarget& target : m_targets->targets())
        total = addBytes(total, target.bytes);
    return total;
}

QString DeveloperJunkState::totalText() const
{
    return formatByteCount(totalBytes());
}

QString DeveloperJunkState::analyzeText() const
{
    // Shows "Refresh" once the model reports a finished measuring, and "Analyze" before that or
    // without a model.
    return m_scan && m_scan->developerAnalyzed() ? tr("Refresh") : tr("Analyze");
}

bool DeveloperJunkState::canAnalyze() const
{
    // Measuring is blocked while one already runs or while a cleanup is busy.
    return m_scan && !m_scan->developerScanning() && !m_scan->cleanupBusy();
}

bool DeveloperJunkState::canCleanUp() const
{
    // The batch button is enabled only when the model gives no refusal for moving as many folders
    // as there are rows.
    return m_scan && !m_scan->cleanupRefusal(CleanupKind::DeveloperFolders, m_targets->rowCount());
}

bool DeveloperJunkState::showsSimulators() const
{
    return m_scan && m_scan->hasSimulatorTool();
}

bool DeveloperJunkState::canRemoveSimulators() const
{
    // Asks the model with a count of 1.
    return m_scan && !m_scan->cleanupRefusal(CleanupKind::Simulators, 1);
}

bool DeveloperJunkState::canMoveFolders() const
{
    // A single-folder check for the row buttons, independent of how many rows there are.
    return m_scan && !m_scan->cleanupRefusal(CleanupKind::DeveloperFolders, 1);
}

bool DeveloperJunkState::measuring() const
{
    return m_scan && m_scan->developerScanning();
}

bool DeveloperJunkState::showsEmptyState() const
{
    // The empty state appears only after a finished measuring that found nothing. Before the first
    // measuring, and while one runs, it stays hidden.
    return m_scan && !m_scan->developerScanning() && m_scan->developerAnalyzed() && m_targets->targets().isEmpty();
}

QString DeveloperJunkState::batchTitle() const
{
    // Uses the same total as the summary card, so the dialog and the card agree.
    return tr("Clean up %1 of developer storage?").arg(totalText());
}

QString DeveloperJunkState::batchConfirmText() const
{
    // A fixed label with a count in it: "Folders" even for one.
    return tr("Move %Ln Folders to Trash", nullptr, m_targets->rowCount());
}

void DeveloperJunkState::appeared()
{
    // Starts measuring only when none has finished and none runs. Showing the screen again after a
    // measuring therefore does nothing.
    if (m_scan && !m_scan->developerAnalyzed() && !m_scan->developerScanning())
        m_scan->analyzeDeveloperStorage();
}

void DeveloperJunkState::analyze()
{
    // The same rule as the Analyze button, checked again when the call arrives.
    if (canAnalyze())
        m_scan->analyzeDeveloperStorage();
}

void DeveloperJunkState::trashAll()
{
    // Takes the model's current list directly, not the rows model's copy. The two match once
    // refreshTargets has run.
    if (m_scan)
        m_scan->trashDeveloperTargets(m_scan->developerTargets());
}

void DeveloperJunkState::trashTarget(const QVariant& target)
{
    // A value of any other type, or an empty QVariant, is ignored.
    if (m_scan && target.canConvert<DeveloperCleanupTarget>())
        m_scan->trashDeveloperTarget(target.value<DeveloperCleanupTarget>());
}

void DeveloperJunkState::removeUnavailableSimulators()
{
    if (m_scan)
        m_scan->removeUnavailableSimulators();
}

void DeveloperJunkState::reveal(const QVariant& target)
{
    // The target's path is passed to the workspace as raw bytes.
    if (m_workspace && target.canConvert<DeveloperCleanupTarget>())
        m_workspace->reveal(target.value<DeveloperCleanupTarget>().path);
}
