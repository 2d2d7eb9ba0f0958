// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileEntry.h"
#include "duplicates/VerifiedIdentities.h"
#include "model/FileItem.h"
#include "model/ItemRules.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// The group card's header, from the group's reclaimable bytes: "4 MB recoverable · SHA-256 match".
QString duplicateGroupHeader(const FileList& group, const VerifiedIdentities& identities);

// The verified duplicate groups as one flat list: one row per member, groups in the model's
// order, members in keeper order, so the keeper opens its group. Each row gives its file
// ("item"), whether it is selected, its badge ("keeperBadge": "KEEP" for the keeper) and its group's
// position as text ("group", the list's section key). Main thread only.
class DuplicateGroupsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DuplicatesState")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(int groupCount READ groupCount NOTIFY countChanged)

public:
    enum Role { ItemRole = Qt::UserRole + 1, SelectedRole, BadgeRole, GroupRole, FileIdRole };

    explicit DuplicateGroupsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // The model whose selection and rules the rows show; the rows are emptied.
    void setScanModel(ScanModel* scan);

    void setGroups(const QList<FileList>& groups);
    int groupCount() const { return int(m_groups.size()); }
    const FileList& group(int index) const { return m_groups[index]; } // as the model holds it

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString headerText(int group) const;

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        int group;
        int member; // position in keeper order
    };
    const FileItem& itemAt(const Row& row) const { return m_ordered[row.group][row.member]; }
    void refreshAll(const QList<int>& roles);

    QPointer<ScanModel> m_scan;
    QList<FileList> m_groups;
    QList<FileList> m_ordered;
    QList<Row> m_rows;
    ScanCutoffs m_cutoffs;
};
