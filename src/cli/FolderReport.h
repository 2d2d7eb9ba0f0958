// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FolderTree.h"

class JsonWriter;

// The largest folders of a scan down to `maxDepth` levels below the scanned folder (0: the
// scanned folder alone), in tree order with each folder's subfolders largest first.
struct FolderLine {
    FolderTree::Folder folder;
    int depth;
};
QList<FolderLine> largestFolders(const FolderTree& tree, int maxDepth);

// An indented tree with sizes, one folder a line, for people.
void printFolderReport(const FolderTree& tree, int maxDepth);
// The member `folders`: `[{bytes, depth, fileCount, path}]`, in the order of largestFolders().
void writeFolderReportJson(JsonWriter& json, const FolderTree& tree, int maxDepth);
