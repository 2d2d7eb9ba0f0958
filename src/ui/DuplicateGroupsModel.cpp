// SPDX-License-Identifier: GPL-3.0-or-later
#include "DuplicateGroupsModel.h"

#include "ShellState.h"
#include "duplicates/DuplicateFinder.h"
#include "duplicates/KeeperOrder.h"
#include "model/ByteCountFormat.h"
#include "state/ScanModel.h"

QString duplicateGroupHeader(const FileList& group, const VerifiedIdentities& identities)
{
    return DuplicateGroupsModel::tr("%1 recoverable \u00B7 SHA-256 match")
        .arg(formatByteCount(reclaimableBytes(group, identities)));
}

void DuplicateGroupsModel::setScanModel(ScanModel* scan)
{
    if (m_scan)
        disconnect(m_scan, nullptr, this, nullptr);
    // The rows are emptied while the old scan is still stored, so no row built from the old groups
    // is read against the new scan's selection or copies.
    setGroups({});
    m_scan = scan;
    if (!scan)
        return;
    connect(scan, &ScanModel::selectedIDsChanged, this, [this] { refreshAll({SelectedRole}); });
    // The copies' ids are written after the groups: their reason lines follow the end of a
    // verification.
    connect(scan, &ScanModel::duplicatesAnalyzedChanged, this, [this] { refreshAll({ItemRole}); });
}

// Rows are flattened group by group in keeper order, so groups of 3 and 2 members give rows (0,0),
// (0,1), (0,2), (1,0), (1,1), and member 0 of each group is its keeper. The age cutoffs are taken
// once here, from the scan's clock when it has one, and every row's FileEntry uses them until the
// next call. countChanged fires only when the row total differs, though the reset makes views
// rebind every row.
void DuplicateGroupsModel::setGroups(const QList<FileList>& groups)
{
    const int oldRows = rowCount();
    beginResetModel();
    m_groups = groups;
    m_ordered.clear();
    m_rows.clear();
    for (int g = 0; g < m_groups.size(); ++g) {
        m_ordered.append(keeperOrder(m_groups[g]));
        for (int m = 0; m < m_ordered.last().size(); ++m)
            m_rows.append({g, m});
    }
    const QDateTime now =
        m_scan && m_scan->services().clock ? m_scan->services().clock->now() : QDateTime::currentDateTime();
    m_cutoffs = ScanCutoffs::at(now);
    endResetModel();
    if (rowCount() != oldRows)
        Q_EMIT countChanged();
}

int DuplicateGroupsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DuplicateGroupsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || !m_scan)
        return {};
    const Row& row = m_rows[index.row()];
    // Row indices come from m_rows, built alongside m_ordered in setGroups, so the group and
    // member always point into m_ordered.
    const FileItem& item = itemAt(row);
    switch (role) {
    case ItemRole: {
        FileEntry entry(item, *m_scan->homePaths(), m_cutoffs, m_scan->duplicateCopyIDs().contains(item.id()));
        // The keeper (member 0) is never marked, even when its file has another name; only copies
        // can show that they free nothing.
        if (row.member > 0 && freesNoSpace(item, m_scan->duplicateIdentities()))
            entry.markFreesNoSpace();
        return QVariant::fromValue(entry);
    }
    case SelectedRole: return m_scan->selectedIDs().contains(item.id());
    case BadgeRole: return row.member == 0 ? tr("KEEP") : QString();
    case GroupRole: return QString::number(row.group);
    case FileIdRole: return item.id().toString(QUuid::WithoutBraces);
    default: return {};
    }
}

QHash<int, QByteArray> DuplicateGroupsModel::roleNames() const
{
    return {{ItemRole, "item"},
            {SelectedRole, "selected"},
            {BadgeRole, "keeperBadge"},
            {GroupRole, "group"},
            {FileIdRole, "fileId"}};
}

QString DuplicateGroupsModel::headerText(int group) const
{
    // QML passes plain ints, so an out-of-range group yields an empty header; without a scan the
    // bytes are summed against empty identities.
    if (group < 0 || group >= m_groups.size())
        return {};
    return duplicateGroupHeader(m_groups[group], m_scan ? m_scan->duplicateIdentities() : VerifiedIdentities());
}

void DuplicateGroupsModel::refreshAll(const QList<int>& roles)
{
    // Only the listed roles are re-read; with no rows nothing is sent, since index(-1) would be
    // invalid.
    const int rows = rowCount();
    if (rows > 0)
        Q_EMIT dataChanged(index(0), index(rows - 1), roles);
}
