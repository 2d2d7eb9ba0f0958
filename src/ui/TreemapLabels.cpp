// SPDX-License-Identifier: GPL-3.0-or-later
#include "TreemapLabels.h"

TreemapLabels::TreemapLabels(QObject* parent) : QAbstractListModel(parent) {}

void TreemapLabels::setLabels(QList<TreemapLabel> labels)
{
    // Surplus rows are removed first, so the comparison loop covers only rows both lists share.
    // For example, 5 old and 3 new labels remove rows 3-4, then compare rows 0-2.
    const int before = int(m_labels.size());
    const int after = int(labels.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_labels.resize(after);
        endRemoveRows();
    }
    // Only the rows whose label changed are announced: a text item re-lays out its text when
    // told, which is most of what a label costs.
    const int kept = std::min(before, after);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int i = 0; i < kept; ++i) {
        if (m_labels[i] == labels[i])
            continue;
        m_labels[i] = labels[i];
        firstChanged = firstChanged < 0 ? i : firstChanged;
        lastChanged = i;
    }
    // One dataChanged covers the first to the last changed row. Unchanged rows in between are
    // announced too.
    if (firstChanged >= 0)
        Q_EMIT dataChanged(index(firstChanged), index(lastChanged));
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        // Only the new tail is inserted; rows that already exist are kept.
        m_labels.append(labels.sliced(before));
        endInsertRows();
    }
}

int TreemapLabels::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so no row has children.
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant TreemapLabels::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_labels.size())
        return {};
    const TreemapLabel& label = m_labels[index.row()];
    switch (role) {
    case RectRole: return label.rect;
    case TextRole: return label.text;
    case OnColourRole: return label.onColour;
    case InkRole: return label.ink;
    default: return {};
    }
}

QHash<int, QByteArray> TreemapLabels::roleNames() const
{
    // These are the role names that QML delegates use for each label.
    return {{RectRole, "labelRect"}, {TextRole, "labelText"}, {OnColourRole, "onColour"}, {InkRole, "ink"}};
}
