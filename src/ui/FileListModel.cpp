// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileListModel.h"

#include "model/ByteSum.h"
#include "platform/BackgroundTask.h"
#include "state/ScanModel.h"

namespace {
// True when the first `rows` items of `a` and `b` are the same items, in order. Only the
// rows shown are compared: a list of millions that changed past them changes no row.
bool sameFirstRows(const FileList& a, const FileList& b, int rows)
{
    // Lists that share the same storage are identical, so the id loop is skipped; this is the
    // common case when a snapshot is handed back unchanged.
    if (a.constData() == b.constData())
        return true;
    // Callers pass at most the shorter of the two visible counts, and a visible count never
    // exceeds its list's size, so both indexings stay in range.
    for (qsizetype i = 0; i < rows; ++i) {
        if (a[i].id() != b[i].id())
            return false;
    }
    return true;
}
} // namespace

bool worthReleasingInBackground(const FileList& items)
{
    constexpr qsizetype kReleaseInBackgroundFrom = 10000;
    // isDetached means this is the last reference, so dropping it really frees the records; a
    // shared list would only lose a reference count.
    return items.size() >= kReleaseInBackgroundFrom && items.isDetached();
}

qint64 totalBytesOf(const FileList& items)
{
    qint64 total = 0;
    for (const FileItem& item : items)
        total = addBytes(total, item.bytes());
    return total;
}

FileListModel::FileListModel(ScanModel* scan, QObject* parent) : QAbstractListModel(parent)
{
    setScanModel(scan);
}

void FileListModel::setScanModel(ScanModel* scan)
{
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    // The reset makes views re-read every row, since selection and duplicate copies now come from
    // another model.
    beginResetModel();
    m_scan = scan;
    endResetModel();
    refreshCutoffs();
    if (!scan)
        return;
    connect(scan, &ScanModel::selectedIDsChanged, this, [this] { refreshAll({SelectedRole}); });
    // Verified copies gain the duplicate reason; a new verification or a move drops it.
    connect(scan, &ScanModel::duplicateGroupsChanged, this, [this] { refreshAll({ItemRole}); });
}

void FileListModel::refreshCutoffs()
{
    // The scan's clock is used when it has one; otherwise the system time is used.
    const QDateTime now =
        m_scan && m_scan->services().clock ? m_scan->services().clock->now() : QDateTime::currentDateTime();
    m_cutoffs = ScanCutoffs::at(now);
}

int FileListModel::visibleCount(qsizetype itemCount) const
{
    // With a limit of 200, 5000 items show 200 rows and 50 items show 50; kUnlimited shows all.
    const qsizetype shown = m_limit == kUnlimited ? itemCount : std::min<qsizetype>(itemCount, m_limit);
    return int(shown);
}

void FileListModel::setItems(FileList items)
{
    refreshCutoffs();
    const int oldRows = rowCount();
    const int newRows = visibleCount(items.size());
    // Rows are changed in place, never reset: the view keeps its delegates and only rebinds
    // them, which costs far less than building them again.
    const int kept = std::min(oldRows, newRows);
    // Compared before the exchange below, while m_items still holds the list the views are
    // showing.
    const bool keptRowsSame = sameFirstRows(items, m_items, kept);
    FileList old;
    // Each swap happens between its begin and end calls, so views see the old count before and the
    // new one after. With 100 rows before and 40 after, rows 40 to 99 are removed, then rows 0 to
    // 39 are marked changed only if their ids differ.
    if (newRows > oldRows) {
        beginInsertRows(QModelIndex(), oldRows, newRows - 1);
        old = std::exchange(m_items, std::move(items));
        endInsertRows();
    } else if (newRows < oldRows) {
        beginRemoveRows(QModelIndex(), newRows, oldRows - 1);
        old = std::exchange(m_items, std::move(items));
        endRemoveRows();
    } else {
        old = std::exchange(m_items, std::move(items));
    }
    if (kept > 0 && !keptRowsSame)
        Q_EMIT dataChanged(index(0), index(kept - 1));
    if (newRows != oldRows)
        Q_EMIT countChanged();
    // The replaced list is released last, after every signal; a long unshared list goes to a
    // background task, any other is freed when `old` leaves scope.
    if (worthReleasingInBackground(old))
        releaseInBackground(std::move(old));
}

void FileListModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    const int oldRows = rowCount();
    m_limit = limit;
    const int newRows = rowCount();
    // Only the visible window moves; the items stay. Raising the limit from 100 to 300 with 250
    // items inserts rows 100 to 249.
    if (newRows > oldRows) {
        beginInsertRows(QModelIndex(), oldRows, newRows - 1);
        endInsertRows();
    } else if (newRows < oldRows) {
        beginRemoveRows(QModelIndex(), newRows, oldRows - 1);
        endRemoveRows();
    }
    if (newRows != oldRows)
        Q_EMIT countChanged();
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : visibleCount(m_items.size());
}

FileEntry FileListModel::entry(int row) const
{
    // An out-of-range row or a missing scan gives an invalid entry, which QML sees as valid false.
    if (row < 0 || row >= rowCount() || !m_scan)
        return {};
    const FileItem& item = m_items[row];
    // The entry is built on each call, so duplicate reasons follow the scan's current copy ids
    // without storing them per row.
    return FileEntry(item, *m_scan->homePaths(), m_cutoffs, m_scan->duplicateCopyIDs().contains(item.id()));
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || !m_scan)
        return {};
    const FileItem& item = m_items[index.row()];
    switch (role) {
    case ItemRole: return QVariant::fromValue(entry(index.row()));
    case SelectedRole: return m_scan->selectedIDs().contains(item.id());
    case FileIdRole: return item.id().toString(QUuid::WithoutBraces);
    default: return {};
    }
}

QHash<int, QByteArray> FileListModel::roleNames() const
{
    return {{ItemRole, "item"}, {SelectedRole, "selected"}, {FileIdRole, "fileId"}};
}

void FileListModel::refreshAll(const QList<int>& roles)
{
    // Used for selection and duplicate changes, which may touch any row, so the whole visible
    // range is announced for those roles.
    const int rows = rowCount();
    if (rows > 0)
        Q_EMIT dataChanged(index(0), index(rows - 1), roles);
}
