// SPDX-License-Identifier: GPL-3.0-or-later
#include "OverviewState.h"

#include "model/ByteCountFormat.h"
#include "state/ScanModel.h"

OverviewState::OverviewState(ScanModel* scan, QObject* parent)
    : QObject(parent), m_scan(scan), m_categories(new CategoryListModel(this)), m_largest(new FileListModel(scan, this))
{
    // Category bytes change with the analyzed total (each batch, each cleanup).
    connect(scan, &ScanModel::totalBytesChanged, this, [this] {
        refreshCategories();
        Q_EMIT changed();
    });
    connect(scan, &ScanModel::filesChanged, this, [this] {
        refreshCategories();
        Q_EMIT changed();
    });
    connect(scan, &ScanModel::largestFilesChanged, this, [this] {
        refreshLargest();
        Q_EMIT changed();
    });
    // Filled once at construction, so a scan model that already holds results shows them at once.
    refreshCategories();
    refreshLargest();
}

QString OverviewState::analyzedText() const
{
    return formatByteCount(m_scan ? m_scan->totalBytes() : 0);
}

QString OverviewState::filesText() const
{
    return groupedNumber(m_scan ? m_scan->files().size() : 0);
}

QString OverviewState::largestText() const
{
    const bool any = m_scan && !m_scan->largestFiles().isEmpty();
    // With no largest files the text formats zero bytes.
    return formatByteCount(any ? m_scan->largestFiles().first().bytes() : 0);
}

void OverviewState::refreshCategories()
{
    if (m_scan)
        m_categories->setTotals(m_scan->categories(), m_scan->totalBytes());
}

void OverviewState::refreshLargest()
{
    // QList::first(n) needs n no larger than the list, hence the min: 3 largest files give a
    // preview of 3, 40 give 5.
    if (m_scan)
        m_largest->setItems(m_scan->largestFiles().first(std::min<qsizetype>(kLargestPreview,
                                                                             m_scan->largestFiles().size())));
}
