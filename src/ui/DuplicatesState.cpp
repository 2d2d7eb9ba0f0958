// SPDX-License-Identifier: GPL-3.0-or-later
#include "DuplicatesState.h"

#include "ShellState.h"
#include "state/ScanModel.h"

DuplicatesState::DuplicatesState(QObject* parent) : QObject(parent), m_groups(new DuplicateGroupsModel(this)) {}

void DuplicatesState::setScanModel(ScanModel* scan)
{
    // Reassigning the same scan would otherwise reload the groups and reconnect the signals.
    if (m_scan == scan)
        return;
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    m_scan = scan;
    m_groups->setScanModel(scan);
    if (!scan)
        return;
    connect(scan, &ScanModel::duplicateScanningChanged, this, &DuplicatesState::phaseChanged);
    connect(scan, &ScanModel::duplicatesAnalyzedChanged, this, &DuplicatesState::phaseChanged);
    connect(scan, &ScanModel::duplicateGroupsChanged, this, &DuplicatesState::refreshGroups);
    // Before componentComplete the groups stay empty; refreshGroups also checks m_complete, so
    // loading waits for the QML properties to be set.
    if (m_complete)
        refreshGroups();
}

void DuplicatesState::componentComplete()
{
    // A scan given from QML wins; otherwise the shell's shared model is used.
    if (!m_scan)
        setScanModel(ShellState::environmentModel(this));
    m_complete = true;
    refreshGroups();
}

void DuplicatesState::refreshGroups()
{
    if (!m_scan || !m_complete)
        return;
    // The phase is re-announced after the groups change because showsEmptyState depends on the
    // group count as well as the phase.
    m_groups->setGroups(m_scan->duplicateGroups());
    Q_EMIT phaseChanged();
}

DuplicatesState::Phase DuplicatesState::phase() const
{
    if (!m_scan)
        return NotVerified;
    // A running verification shows as Verifying even if an earlier one finished, so progress takes
    // precedence over the previous results.
    if (m_scan->duplicateScanning())
        return Verifying;
    return m_scan->duplicatesAnalyzed() ? Verified : NotVerified;
}

bool DuplicatesState::showsEmptyState() const
{
    return phase() == Verified && m_groups->groupCount() == 0;
}

void DuplicatesState::analyze()
{
    if (m_scan)
        m_scan->analyzeDuplicates();
}

void DuplicatesState::selectCopies(int group)
{
    // The bounds are checked here because QML passes plain ints; a stale index after the groups
    // shrink does nothing.
    if (m_scan && group >= 0 && group < m_groups->groupCount())
        m_scan->selectDuplicateCopies(m_groups->group(group));
}
