// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "developer/DeveloperCleanupTarget.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

// The measured developer folders as rows: each gives the target itself ("target", handed
// back to the row's actions), its title, detail, path, size and the texts of its
// confirmation. Main thread only.
class DeveloperTargetsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DeveloperJunkState")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        TargetRole = Qt::UserRole + 1,
        TitleRole,
        DetailRole,
        PathRole,
        SizeTextRole,
        ConfirmTitleRole,
        ConfirmMessageRole
    };

    explicit DeveloperTargetsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    // Shows `targets`; rows whose target is unchanged are kept.
    void setTargets(const QList<DeveloperCleanupTarget>& targets);
    const QList<DeveloperCleanupTarget>& targets() const { return m_targets; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // "Move Xcode DerivedData to Trash?"
    static QString confirmTitle(const DeveloperCleanupTarget& target);
    // The detail, then " The complete folder will be recoverable until you empty Trash."
    static QString confirmMessage(const DeveloperCleanupTarget& target);

Q_SIGNALS:
    void countChanged();

private:
    QList<DeveloperCleanupTarget> m_targets;
};
