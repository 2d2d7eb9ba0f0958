// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecommendationList.h"

#include "ShellState.h"
#include "model/ByteCountFormat.h"
#include "state/ScanModel.h"

RecommendationList::RecommendationList(QObject* parent) : QObject(parent) {}

void RecommendationList::setScanModel(ScanModel* scan)
{
    if (m_scan == scan)
        return;
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    m_scan = scan;
    // The rows read the model's selection and verified copies, so they are made for it; a
    // view that still shows the old rows lets go of them before they are deleted.
    FileListModel* old = std::exchange(m_rows, new FileListModel(scan, this));
    Q_EMIT rowsChanged();
    delete old;
    if (!scan)
        return;
    // Each queue follows only the lists it is made of.
    const auto refreshFor = [this](Source source) {
        return [this, source] {
            if (m_source == source)
                refresh();
        };
    };
    connect(scan, &ScanModel::safeFilesChanged, this, refreshFor(SafeToDelete));
    connect(scan, &ScanModel::duplicateGroupsChanged, this, refreshFor(SafeToDelete));
    connect(scan, &ScanModel::quickWinsChanged, this, refreshFor(QuickWins));
    connect(scan, &ScanModel::planQuickWinsChanged, this, refreshFor(QuickWins));
    // The copies' ids are written after their groups are published, so rows built on the
    // groups' change miss their reason: they are built again once the verification has ended.
    connect(scan, &ScanModel::duplicatesAnalyzedChanged, this, [this] {
        if (!m_scan->duplicatesAnalyzed() || !m_rows)
            return;
        m_rows->setItems({});
        m_rows->setItems(m_items);
    });
    connect(scan, &ScanModel::scanningChanged, this, &RecommendationList::changed);
    if (m_complete)
        refresh();
}

void RecommendationList::componentComplete()
{
    if (!m_scan)
        setScanModel(ShellState::environmentModel(this));
    m_complete = true;
    refresh();
}

void RecommendationList::setSource(Source source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    refresh();
}

void RecommendationList::setSortOption(FileSortOption option)
{
    if (m_sort == option)
        return;
    m_sort = option;
    Q_EMIT sortChanged();
    refresh();
}

int RecommendationList::sortIndex() const
{
    return int(m_sort);
}

void RecommendationList::setSortIndex(int index)
{
    const QStringList labels = allFileSortLabels();
    if (index < 0 || index >= labels.size())
        return;
    if (const std::optional<FileSortOption> option = fileSortOptionFromRawValue(labels[index]))
        setSortOption(*option);
}

void RecommendationList::refresh()
{
    if (!m_scan || !m_rows || !m_complete)
        return;
    if (m_source == SafeToDelete) {
        m_items = apply(m_sort, m_scan->safeCleanupItems());
        m_totalBytes = totalBytesOf(m_items);
    } else {
        m_items = apply(m_sort, m_scan->quickWins());
        // Only the quick wins inside the plan folders count as reviewable space.
        m_totalBytes = totalBytesOf(m_scan->planQuickWins());
    }
    m_rows->setItems(m_items);
    Q_EMIT changed();
}

QString RecommendationList::totalText() const
{
    return formatByteCount(m_totalBytes);
}

QString RecommendationList::countText() const
{
    return tr("%Ln safe item(s)", nullptr, int(count()));
}

bool RecommendationList::canSelectAll() const
{
    return m_scan && !m_items.isEmpty() && !m_scan->scanning();
}

void RecommendationList::selectAll()
{
    if (canSelectAll())
        m_scan->select(m_items);
}
