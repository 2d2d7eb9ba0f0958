// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeveloperTargetsModel.h"

#include "model/ByteCountFormat.h"

#include <QFile>

// An equal list changes nothing. Any other list resets the model. countChanged fires only when the
// row count differs, so replacing 3 targets with 3 others resets the rows without it.
void DeveloperTargetsModel::setTargets(const QList<DeveloperCleanupTarget>& targets)
{
    if (targets == m_targets)
        return;
    const qsizetype oldRows = m_targets.size();
    beginResetModel();
    m_targets = targets;
    endResetModel();
    if (m_targets.size() != oldRows)
        Q_EMIT countChanged();
}

int DeveloperTargetsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_targets.size());
}

QVariant DeveloperTargetsModel::data(const QModelIndex& index, int role) const
{
    // Uses rowCount() with its default root parent as the upper bound for the row.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const DeveloperCleanupTarget& target = m_targets[index.row()];
    switch (role) {
    // The whole target goes to QML, so trashTarget and reveal get it back through a QVariant.
    case TargetRole: return QVariant::fromValue(target);
    case TitleRole: return target.title;
    case DetailRole: return target.detail;
    // The path is stored as local 8-bit bytes and decoded only for display.
    case PathRole: return QFile::decodeName(target.path);
    case SizeTextRole: return formatByteCount(target.bytes);
    case ConfirmTitleRole: return confirmTitle(target);
    case ConfirmMessageRole: return confirmMessage(target);
    default: return {};
    }
}

QHash<int, QByteArray> DeveloperTargetsModel::roleNames() const
{
    return {{TargetRole, "target"},
            {TitleRole, "title"},
            {DetailRole, "detail"},
            {PathRole, "path"},
            {SizeTextRole, "sizeText"},
            {ConfirmTitleRole, "confirmTitle"},
            {ConfirmMessageRole, "confirmMessage"}};
}

QString DeveloperTargetsModel::confirmTitle(const DeveloperCleanupTarget& target)
{
    // Shared by the ConfirmTitleRole of each row, so every row's dialog names its own folder.
    return tr("Move %1 to Trash?").arg(target.title);
}

QString DeveloperTargetsModel::confirmMessage(const DeveloperCleanupTarget& target)
{
    // The row's detail comes first, followed by a space and the fixed sentence about recovering
    // from Trash.
    return tr("%1 The complete folder will be recoverable until you empty Trash.").arg(target.detail);
}
