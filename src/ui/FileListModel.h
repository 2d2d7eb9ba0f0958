// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileEntry.h"
#include "model/FileItem.h"
#include "model/ItemRules.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// Whether dropping `items` here would free enough records to be worth a background task:
// a long list whose last reference this is. Lists are replaced once per scan batch, so a
// thread for every short one would cost more than it saves.
bool worthReleasingInBackground(const FileList& items);

// Sum of `bytes` over the items (0 for none).
qint64 totalBytesOf(const FileList& items);

// The rows of a file list: the first `limit` items of a snapshot. Each row gives the
// FileEntry of its item ("item") and whether the item is selected ("selected"), both
// computed when a delegate asks, so a row costs the same in a list of 500 or 500,000.
// Main thread only.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the lists that own it")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { ItemRole = Qt::UserRole + 1, SelectedRole, FileIdRole };

    static constexpr int kUnlimited = -1;

    explicit FileListModel(ScanModel* scan, QObject* parent = nullptr);
    // Rows read the selection and duplicate copies of `scan`.
    void setScanModel(ScanModel* scan);

    // Shows `items`: rows beyond the old count are inserted in one step, rows beyond the new
    // count removed in one step, and the rows in between changed in place (not at all when
    // the new list starts with the rows shown). Never a reset, so views keep their delegates.
    void setItems(FileList items);
    const FileList& items() const { return m_items; }
    // How many items are shown (kUnlimited: all). Growing the limit inserts rows in one step.
    void setLimit(int limit);
    int limit() const { return m_limit; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE FileEntry entry(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    int visibleCount(qsizetype itemCount) const;
    void refreshCutoffs();
    void refreshAll(const QList<int>& roles);

    QPointer<ScanModel> m_scan;
    FileList m_items;
    int m_limit = kUnlimited;
    ScanCutoffs m_cutoffs;
};
