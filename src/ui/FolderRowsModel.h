// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileEntry.h"
#include "model/FolderTree.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

// The rows of the Folders screen: the children of one folder of a folder tree, subfolders and
// files together, largest first. Rows are merged from the tree's lists as far as a view asks
// and their texts computed when a delegate asks, so opening a folder of 100,000 files costs
// what the screen shows. Main thread only.
class FolderRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the folder browser")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        SizeTextRole,
        ShareRole, // of the folder's bytes, 0 to 1
        CountTextRole,
        IsFolderRole,
        FolderIdRole,
        PathRole,
        EntryRole, // the FileEntry of a file row
        SelectedRole,
    };

    explicit FolderRowsModel(QObject* parent = nullptr);
    void setScanModel(ScanModel* scan);

    // Shows the children of `folder` of `tree` (nothing for kNoFolder). Resets the rows.
    void show(FolderTreePtr tree, FolderTree::Folder folder);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // For tests and the screenshot tour: the row of a child by name, or -1.
    Q_INVOKABLE int rowNamed(const QString& name) const;
    // The row of a child folder, or of a file of the open folder; -1 when none shows it.
    int rowOfFolder(FolderTree::Folder folder) const;
    int rowOfFile(const FileItem& file) const;

Q_SIGNALS:
    void countChanged();

private:
    struct Row {
        FolderTree::Folder subfolder; // kNoFolder for a file
        qsizetype fileIndex;          // in the folder's own files
        qint64 bytes;
    };
    FileItem fileOf(const Row& row) const;
    const Row& rowAt(qsizetype index) const;

    QPointer<ScanModel> m_scan;
    FolderTreePtr m_tree;
    FolderTree::Folder m_folder = FolderTree::kNoFolder;
    QList<FolderTree::Folder> m_subfolders;
    qsizetype m_count = 0;
    // The rows merged so far, and how many of them are files.
    mutable QList<Row> m_rows;
    mutable qsizetype m_nextFile = 0;
    ScanCutoffs m_cutoffs;
};
