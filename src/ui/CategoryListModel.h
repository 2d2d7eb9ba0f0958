// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Category.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

// The storage categories of the overview, largest first: name (the identity), title (what the
// row shows), colour, formatted bytes and
// the share of the analyzed bytes that sets the bar's length.
class CategoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overview")
public:
    enum Role { NameRole = Qt::UserRole + 1, TitleRole, ColorRole, BytesTextRole, FractionRole };

    explicit CategoryListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    // Shows `totals`; the bar fraction is bytes ÷ max(totalBytes, 1).
    void setTotals(QList<CategoryTotal> totals, qint64 totalBytes);
    const QList<CategoryTotal>& totals() const { return m_totals; }
    double fraction(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<CategoryTotal> m_totals;
    qint64 m_totalBytes = 0;
};
