#pragma once

#include "model/FolderTree.h"

#include <QJsonArray>

// The largest folders of a scan down to `maxDepth` levels below the scanned folder (0: the
// scanned folder alone), in tree order with each folder's subfolders largest first.
struct FolderLine {
    FolderTree::Folder folder;
    int depth;
};
QList<FolderLine> largestFolders(const FolderTree& tree, int maxDepth);

// An indented tree with sizes, one folder a line, for people.
void printFolderReport(const FolderTree& tree, int maxDepth);
// `[{path, bytes, fileCount, depth}]`, in the order of largestFolders().
QJsonArray folderReportJson(const FolderTree& tree, int maxDepth);
