// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryListModel.h"

#include "model/ByteCountFormat.h"

// Names are compared pairwise in order. If every name matches, the rows keep their identity and
// only dataChanged is sent, so views keep their delegates. A different count, name or order, such
// as [Video, Music] becoming [Music, Video], resets the model.
void CategoryListModel::setTotals(QList<CategoryTotal> totals, qint64 totalBytes)
{
    const bool sameNames = totals.size() == m_totals.size() &&
                           std::equal(totals.begin(), totals.end(), m_totals.begin(),
                                      [](const CategoryTotal& a, const CategoryTotal& b) { return a.name == b.name; });
    if (!sameNames) {
        beginResetModel();
        m_totals = std::move(totals);
        // The total is set inside the reset, so views reading fractions after endResetModel see
        // the new denominator.
        m_totalBytes = totalBytes;
        endResetModel();
        return;
    }
    m_totals = std::move(totals);
    m_totalBytes = totalBytes;
    // dataChanged covers every row and names no roles, so all roles refresh. This includes
    // fraction, which shifts when only the total changes.
    if (!m_totals.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_totals.size()) - 1));
}

double CategoryListModel::fraction(int row) const
{
    if (row < 0 || row >= m_totals.size())
        return 0;
    // The denominator is at least 1, so a total of 0 gives 0 rather than a division by zero. For
    // example, 250 bytes of 1000 gives 0.25.
    return double(m_totals[row].bytes) / double(std::max<qint64>(m_totalBytes, 1));
}

int CategoryListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so no index has children.
    return parent.isValid() ? 0 : int(m_totals.size());
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_totals.size())
        return {};
    const CategoryTotal& total = m_totals[index.row()];
    switch (role) {
    case NameRole: return total.name;
    case TitleRole: {
        // A name that is not a known category is shown as its raw name.
        const std::optional<Category> category = categoryFromName(total.name);
        return category ? categoryTitle(*category) : total.name;
    }
    case ColorRole: return total.color;
    case BytesTextRole: return formatByteCount(total.bytes);
    case FractionRole: return fraction(index.row());
    default: return {};
    }
}

QHash<int, QByteArray> CategoryListModel::roleNames() const
{
    return {{NameRole, "name"},
            {TitleRole, "title"},
            {ColorRole, "colorName"},
            {BytesTextRole, "bytesText"},
            {FractionRole, "fraction"}};
}
