// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderRowsModel.h"

#include "model/ByteCountFormat.h"

#include <QFile>

FolderRowsModel::FolderRowsModel(QObject* parent) : QAbstractListModel(parent) {}

void FolderRowsModel::setScanModel(ScanModel* scan)
{
    if (m_scan == scan)
        return;
    // Only this model's own connections to the old scan model are dropped, so a replaced model no
    // longer sends selection refreshes here and other receivers keep theirs.
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    m_scan = scan;
    if (!scan)
        return;
    // A file row's selection mark follows the selection without rebuilding the rows.
    connect(scan, &ScanModel::selectedIDsChanged, this, [this] {
        // An empty model has no row 0, so the range index(0) to index(count - 1) is only valid
        // when at least one row exists; only SelectedRole is named, so delegates keep their other
        // texts.
        if (m_count > 0)
            Q_EMIT dataChanged(index(0), index(int(m_count) - 1), {SelectedRole});
    });
}

void FolderRowsModel::show(FolderTreePtr tree, FolderTree::Folder folder)
{
    beginResetModel();
    const int before = rowCount();
    m_tree = std::move(tree);
    // A null tree, or a folder id beyond a newer and smaller tree's folder count, shows no rows
    // instead of reading outside the tree.
    m_folder = m_tree && folder < FolderTree::Folder(m_tree->folderCount()) ? folder : FolderTree::kNoFolder;
    m_rows.clear();
    m_subfolders.clear();
    m_nextFile = 0;
    m_count = 0;
    // Without a clock the previous cutoffs stay, so file entries keep the ages they were last
    // given.
    if (m_scan && m_scan->services().clock)
        m_cutoffs = ScanCutoffs::at(m_scan->services().clock->now());
    if (m_folder != FolderTree::kNoFolder) {
        m_subfolders = m_tree->subfolders(m_folder);
        // The count is known without merging: subfolders plus the folder's own files, for example
        // 3 subfolders and 100,000 files give 100,003 rows.
        m_count = m_subfolders.size() + m_tree->ownFileCount(m_folder);
    }
    endResetModel();
    if (before != rowCount())
        Q_EMIT countChanged();
}

// Both lists are largest first already, so the rows are their merge, made only as far as a
// view has asked: opening a folder of 100,000 files costs the rows on screen.
const FolderRowsModel::Row& FolderRowsModel::rowAt(qsizetype index) const
{
    const qsizetype files = m_tree->ownFileCount(m_folder);
    // The rows merged so far minus the files among them is the number of subfolders taken, `s`. An
    // exhausted list reads as -1, and ties go to the folder. Example: subfolders of 5 GB and 1 GB
    // and one file of 3 GB give the 5 GB folder (s = 0), the file (m_nextFile becomes 1), then s =
    // 2 - 1 = 1, the 1 GB folder. Callers keep `index` below m_count, so one list always has an
    // item left.
    while (m_rows.size() <= index) {
        const qsizetype s = m_rows.size() - m_nextFile;
        const qint64 folderBytes = s < m_subfolders.size() ? m_tree->bytes(m_subfolders[s]) : -1;
        const qint64 fileBytes = m_nextFile < files ? m_tree->ownFile(m_folder, m_nextFile).bytes() : -1;
        if (folderBytes >= fileBytes) {
            m_rows.append({m_subfolders[s], -1, folderBytes});
        } else {
            m_rows.append({FolderTree::kNoFolder, m_nextFile, fileBytes});
            ++m_nextFile;
        }
    }
    return m_rows[index];
}

int FolderRowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_count);
}

FileItem FolderRowsModel::fileOf(const Row& row) const
{
    // A folder row gives an empty FileItem.
    return row.subfolder == FolderTree::kNoFolder ? m_tree->ownFile(m_folder, row.fileIndex) : FileItem();
}

QVariant FolderRowsModel::data(const QModelIndex& index, int role) const
{
    // Rows past the count, or rows of an empty model, give no data.
    if (!index.isValid() || index.row() >= m_count || !m_tree)
        return {};
    const Row& row = rowAt(index.row());
    const bool isFolder = row.subfolder != FolderTree::kNoFolder;
    switch (role) {
    case NameRole:
        return QFile::decodeName(isFolder ? m_tree->name(row.subfolder).toByteArray()
                                          : fileOf(row).name().toByteArray());
    case SizeTextRole: return formatByteCount(row.bytes);
    case ShareRole: {
        const qint64 total = m_tree->bytes(m_folder);
        // A folder of zero bytes gives every row a share of 0, not a division by zero.
        return total > 0 ? double(row.bytes) / double(total) : 0.0;
    }
    case CountTextRole: {
        // A file row always counts one file.
        const qint64 count = isFolder ? m_tree->fileCount(row.subfolder) : 1;
        return fileCountText(count);
    }
    case IsFolderRole: return isFolder;
    case FolderIdRole: return isFolder ? int(row.subfolder) : -1;
    case PathRole: return QFile::decodeName(isFolder ? m_tree->path(row.subfolder) : fileOf(row).path());
    case EntryRole: {
        // Folder rows and rows without a scan model give an empty FileEntry; a file's entry
        // carries whether the scan marks it as a duplicate copy.
        if (isFolder || !m_scan)
            return QVariant::fromValue(FileEntry());
        const FileItem item = fileOf(row);
        return QVariant::fromValue(FileEntry(item, *m_scan->homePaths(), m_cutoffs,
                                             m_scan->duplicateCopyIDs().contains(item.id())));
    }
    case SelectedRole: return !isFolder && m_scan && m_scan->selectedIDs().contains(fileOf(row).id());
    default: return {};
    }
}

QHash<int, QByteArray> FolderRowsModel::roleNames() const
{
    return {{NameRole, "name"},           {SizeTextRole, "sizeText"}, {ShareRole, "share"},
            {CountTextRole, "countText"}, {IsFolderRole, "isFolder"}, {FolderIdRole, "folderId"},
            {PathRole, "path"},           {EntryRole, "entry"},       {SelectedRole, "selected"}};
}

int FolderRowsModel::rowOfFolder(FolderTree::Folder folder) const
{
    for (int i = 0; i < rowCount(); ++i) {
        // The search merges every row up to the match, so finding a late row first merges all the
        // rows before it.
        if (rowAt(i).subfolder == folder)
            return i;
    }
    return -1;
}

int FolderRowsModel::rowOfFile(const FileItem& file) const
{
    for (int i = 0; i < rowCount(); ++i) {
        const Row& row = rowAt(i);
        if (row.subfolder == FolderTree::kNoFolder && fileOf(row) == file)
            return i;
    }
    return -1;
}

int FolderRowsModel::rowNamed(const QString& name) const
{
    for (int i = 0; i < rowCount(); ++i) {
        // The decoded display name is compared, so with two children of the same name the larger
        // one, which comes first, is found.
        if (data(index(i), NameRole).toString() == name)
            return i;
    }
    return -1;
}
