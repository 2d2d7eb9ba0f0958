// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FolderRowsModel.h"
#include "model/FolderTree.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration>

#include "state/ScanModel.h"

class Workspace;

// The Folders screen's own state: which folder is open (view-local: the model publishes
// the tree, the screen chooses where to look), its breadcrumb and rows, and the actions on
// a folder. The open folder is kept by path, so a new tree (a running scan's next totals, a
// cleanup) keeps it open, or the nearest folder above it that still holds files.
// Main thread only.
class FolderBrowser : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool hasFolder READ hasFolder NOTIFY changed)
    Q_PROPERTY(int folder READ folderId NOTIFY changed)
    Q_PROPERTY(QString path READ pathText NOTIFY changed)
    Q_PROPERTY(QStringList crumbs READ crumbs NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(FolderRowsModel* rows READ rows CONSTANT)

public:
    explicit FolderBrowser(QObject* parent = nullptr);
    ~FolderBrowser() override;

    // Taken from the QML engine when the screen is created in QML; C++ sets them.
    void setScanModel(ScanModel* scan);
    void setWorkspace(Workspace* workspace);
    void classBegin() override {}
    void componentComplete() override;

    const FolderTreePtr& tree() const { return m_tree; }
    FolderTree::Folder folder() const { return m_folder; }
    bool hasFolder() const { return m_folder != FolderTree::kNoFolder; }
    int folderId() const { return hasFolder() ? int(m_folder) : -1; }
    QString pathText() const;
    // From the scanned folder (its whole path) down to the open one (names).
    QStringList crumbs() const;
    QString summaryText() const; // "1.2 GB in 3,456 files"
    FolderRowsModel* rows() const { return m_rows; }
    // A file as its row shows it.
    FileEntry entryOf(const FileItem& item) const;

    Q_INVOKABLE void openFolder(int folder);
    // The breadcrumb's `index`th folder (0: the scanned folder).
    Q_INVOKABLE void openCrumb(int index);
    Q_INVOKABLE QString folderPath(int folder) const;
    Q_INVOKABLE QString folderName(int folder) const;
    Q_INVOKABLE QString folderTooltip(int folder) const; // path, size and file count

    // Folder actions, as the file rows have them. requestTrashFolder() tells whether the
    // confirmation should open; a folder that may not move has its reason shown instead.
    Q_INVOKABLE void openInFileManager(int folder);
    Q_INVOKABLE void reveal(int folder);
    Q_INVOKABLE void copyPath(int folder);
    Q_INVOKABLE void openTerminal(int folder);
    // Why the folder may not move to the Trash (empty when it may): what requestTrashFolder() shows.
    Q_INVOKABLE QString trashRefusal(int folder) const;
    Q_INVOKABLE bool requestTrashFolder(int folder);
    Q_INVOKABLE QString trashTitle(int folder) const;
    Q_INVOKABLE QString trashMessage(int folder) const;
    Q_INVOKABLE void trashFolder(int folder);

Q_SIGNALS:
    void changed();

private:
    bool valid(int folder) const;
    void treeChanged();
    void show(FolderTree::Folder folder);

    QPointer<ScanModel> m_scan;
    QPointer<Workspace> m_workspace;
    FolderRowsModel* m_rows;
    FolderTreePtr m_tree;
    FolderTree::Folder m_folder = FolderTree::kNoFolder;
    QByteArray m_path; // of the open folder, kept across trees
    bool m_complete = false;
};
