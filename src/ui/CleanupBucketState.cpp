// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanupBucketState.h"

#include "FileListModel.h"
#include "ShellState.h"
#include "model/ByteCountFormat.h"
#include "state/ScanModel.h"

// The scan model is kept with the items so that selectForReview selects them in the model they
// came from. changed fires even when the list is the same.
void CleanupBucketState::setItems(FileList items, ScanModel* scan)
{
    m_scan = scan;
    m_items = std::move(items);
    m_bytes = totalBytesOf(m_items);
    Q_EMIT changed();
}

QString CleanupBucketState::summaryText() const
{
    // %Ln takes its plural form from count(), and %1 takes the formatted byte total of the bucket.
    return tr("%Ln candidates \u00B7 %1", nullptr, count()).arg(formatByteCount(m_bytes));
}

bool CleanupBucketState::canSelect() const
{
    // Selection needs a live model and a non-empty bucket, and is blocked while a scan runs.
    return m_scan && !m_items.isEmpty() && !m_scan->scanning();
}

void CleanupBucketState::selectForReview()
{
    if (canSelect())
        m_scan->select(m_items);
}
