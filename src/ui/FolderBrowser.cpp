// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderBrowser.h"

#include "PathClipboard.h"

#include "ShellState.h"
#include "model/ByteCountFormat.h"
#include "platform/Paths.h"
#include "platform/Workspace.h"

#include <QFile>
#include <QQmlEngine>

FolderBrowser::FolderBrowser(QObject* parent) : QObject(parent), m_rows(new FolderRowsModel(this)) {}

FolderBrowser::~FolderBrowser()
{
    // This screen switched folder totals on in setScanModel, so it switches them off when it goes
    // away.
    if (m_scan)
        m_scan->watchFolderTotals(false);
}

void FolderBrowser::setScanModel(ScanModel* scan)
{
    if (m_scan == scan)
        return;
    if (m_scan) {
        disconnect(m_scan, nullptr, this, nullptr);
        // The old scan stops computing totals for this screen before the new one is taken.
        m_scan->watchFolderTotals(false);
    }
    m_scan = scan;
    m_rows->setScanModel(scan);
    if (!scan)
        return;
    // The screen shows the totals as a scan finds files.
    scan->watchFolderTotals(true);
    connect(scan, &ScanModel::folderTreeChanged, this, &FolderBrowser::treeChanged);
    if (m_complete)
        treeChanged();
}

void FolderBrowser::setWorkspace(Workspace* workspace)
{
    m_workspace = workspace;
}

void FolderBrowser::componentComplete()
{
    if (!m_scan)
        setScanModel(ShellState::environmentModel(this));
    // A workspace given from QML wins; otherwise the shell of this object's engine provides one,
    // and without either the open, reveal and terminal actions do nothing.
    if (!m_workspace) {
        if (ShellState* shell = ShellState::forEngine(qmlEngine(this)))
            setWorkspace(shell->workspace());
    }
    m_complete = true;
    // Called after m_complete is set so the first tree is shown even if setScanModel ran earlier
    // without showing it.
    treeChanged();
}

void FolderBrowser::treeChanged()
{
    m_tree = m_scan ? m_scan->folderTree() : nullptr;
    if (!m_tree || m_tree->isEmpty()) {
        show(FolderTree::kNoFolder);
        return;
    }
    // The open folder, or the nearest one above it that the new tree still has.
    QByteArray path = m_path.isEmpty() ? m_tree->rootPath() : m_path;
    FolderTree::Folder found = m_tree->find(path);
    // Walks up one folder at a time, never above the root: with "/home/u/a/b" gone, "/home/u/a" is
    // tried next. If nothing matches, folder 0, the top that openCrumb stops at, is shown.
    while (found == FolderTree::kNoFolder && path != m_tree->rootPath() && path.size() > m_tree->rootPath().size()) {
        path = paths::parent(path);
        found = m_tree->find(path);
    }
    show(found == FolderTree::kNoFolder ? 0 : found);
}

void FolderBrowser::show(FolderTree::Folder folder)
{
    m_folder = folder;
    // With no folder, m_path keeps the last path, so a tree that comes back reopens the same
    // place.
    if (folder != FolderTree::kNoFolder)
        m_path = m_tree->path(folder);
    m_rows->show(m_tree, folder);
    Q_EMIT changed();
}

bool FolderBrowser::valid(int folder) const
{
    // Every action taking a folder index checks it here, as QML passes plain ints that may outlive
    // the tree they came from.
    return m_tree && folder >= 0 && folder < m_tree->folderCount();
}

QString FolderBrowser::pathText() const
{
    return hasFolder() ? QFile::decodeName(m_path) : QString();
}

QStringList FolderBrowser::crumbs() const
{
    QStringList names;
    // Walks from the open folder up through its parents and prepends, so the root comes first;
    // with no folder open the list is empty.
    for (FolderTree::Folder f = m_folder; f != FolderTree::kNoFolder; f = m_tree->parent(f))
        names.prepend(QFile::decodeName(m_tree->name(f).toByteArray()));
    return names;
}

QString FolderBrowser::summaryText() const
{
    if (!hasFolder())
        return {};
    const qint64 files = m_tree->fileCount(m_folder);
    return tr("%1 in %2").arg(formatByteCount(m_tree->bytes(m_folder)), fileCountText(files));
}

FileEntry FolderBrowser::entryOf(const FileItem& item) const
{
    if (!m_scan)
        return {};
    // Cutoffs are taken anew from the scan's clock for each entry.
    return FileEntry(item, *m_scan->homePaths(), ScanCutoffs::at(m_scan->services().clock->now()),
                     m_scan->duplicateCopyIDs().contains(item.id()));
}

void FolderBrowser::openFolder(int folder)
{
    if (valid(folder))
        show(FolderTree::Folder(folder));
}

void FolderBrowser::openCrumb(int index)
{
    if (!hasFolder() || index < 0)
        return;
    FolderTree::Folder target = m_folder;
    // Crumb indices count from the root, so with crumbs [root, a, b] and b open at depth 2, index
    // 0 walks up two steps. An index at or past the depth stays put, and the walk stops at folder
    // 0.
    for (int steps = m_tree->depth(m_folder) - index; steps > 0 && target != 0; --steps)
        target = m_tree->parent(target);
    show(target);
}

QString FolderBrowser::folderPath(int folder) const
{
    return valid(folder) ? QFile::decodeName(m_tree->path(folder)) : QString();
}

QString FolderBrowser::folderName(int folder) const
{
    return valid(folder) ? QFile::decodeName(m_tree->name(folder).toByteArray()) : QString();
}

QString FolderBrowser::folderTooltip(int folder) const
{
    if (!valid(folder))
        return {};
    const qint64 files = m_tree->fileCount(folder);
    // Path on the first line, then size and file count.
    return folderPath(folder) + QLatin1Char('\n') +
           tr("%1 · %2").arg(formatByteCount(m_tree->bytes(folder)), fileCountText(files));
}

void FolderBrowser::openInFileManager(int folder)
{
    if (valid(folder) && m_workspace)
        m_workspace->openFolder(m_tree->path(folder));
}

void FolderBrowser::reveal(int folder)
{
    if (valid(folder) && m_workspace)
        m_workspace->reveal(m_tree->path(folder));
}

void FolderBrowser::copyPath(int folder)
{
    if (valid(folder))
        copyPathToClipboard(m_tree->path(folder));
}

void FolderBrowser::openTerminal(int folder)
{
    if (valid(folder) && m_workspace)
        m_workspace->openTerminal(m_tree->path(folder));
}

QString FolderBrowser::trashRefusal(int folder) const
{
    if (!valid(folder) || !m_scan)
        return {};
    // An empty string means the folder may be moved.
    return m_scan->folderTrashRefusal(m_tree->path(folder)).value_or(QString());
}

bool FolderBrowser::requestTrashFolder(int folder)
{
    if (!valid(folder) || !m_scan)
        return false;
    // A refusal is shown as an error and false tells the caller not to ask for confirmation; true
    // means the confirmation may be shown.
    if (std::optional<QString> refusal = m_scan->folderTrashRefusal(m_tree->path(folder))) {
        m_scan->presentError(*refusal);
        return false;
    }
    return true;
}

QString FolderBrowser::trashTitle(int folder) const
{
    // An invalid index gives an empty folder name in the title.
    return tr("Move %1 to Trash?").arg(folderName(folder));
}

QString FolderBrowser::trashMessage(int folder) const
{
    if (!valid(folder))
        return {};
    const qint64 files = m_tree->fileCount(folder);
    return tr("The whole folder moves, with the %1 (%2) Lumivane found in it and anything it did not list. "
              "Confirm that you recognize it and no longer need it. Lumivane will revalidate the folder first, and "
              "it remains recoverable until Trash is emptied.")
        .arg(fileCountText(files), formatByteCount(m_tree->bytes(folder)));
}

void FolderBrowser::trashFolder(int folder)
{
    // Only the path is passed; the scan model carries out the move.
    if (valid(folder) && m_scan)
        m_scan->trashFolder(m_tree->path(folder));
}
