// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FolderReport.h"

#include "cli/CliOutput.h"
#include "cli/JsonWriter.h"
#include "model/ByteCountFormat.h"

#include <QCoreApplication>

// A depth-first walk with an explicit stack from the root (folder 0); children are pushed in
// reverse, so the first subfolder is taken next and the list keeps subfolders() order. Example:
// root with A and B, A holding C, gives root, A, C, B; maxDepth 0 gives the root alone.
QList<FolderLine> largestFolders(const FolderTree& tree, int maxDepth)
{
    QList<FolderLine> lines;
    // An empty tree gives no lines, not even the root.
    if (tree.isEmpty())
        return lines;
    // Iterative: a deep tree must not grow the call stack.
    QList<FolderLine> pending{{0, 0}};
    while (!pending.isEmpty()) {
        const FolderLine line = pending.takeLast();
        lines.append(line);
        if (line.depth >= maxDepth)
            continue;
        const QList<FolderTree::Folder> children = tree.subfolders(line.folder);
        for (qsizetype i = children.size() - 1; i >= 0; --i)
            pending.append({children[i], line.depth + 1});
    }
    return lines;
}

void printFolderReport(const FolderTree& tree, int maxDepth)
{
    cli::printLine(QCoreApplication::translate("FolderReport", "Folders:"));
    for (const FolderLine& line : largestFolders(tree, maxDepth)) {
        // The root shows its full path and every other folder its name, indented two spaces a
        // level, after a size right-aligned in 10 characters.
        const QByteArray shown = line.depth == 0 ? tree.rootPath() : tree.name(line.folder).toByteArray();
        cli::printLine(QStringLiteral("  %1  %2%3")
                           .arg(formatByteCount(tree.allocatedBytes(line.folder)), 10)
                           .arg(QString(line.depth * 2, QLatin1Char(' ')), cli::oneLinePath(shown)));
    }
}

void writeFolderReportJson(JsonWriter& json, const FolderTree& tree, int maxDepth)
{
    json.key("folders");
    json.beginArray();
    // JSON gives each folder's full path and both byte counts, with the depth in place of
    // indentation.
    for (const FolderLine& line : largestFolders(tree, maxDepth)) {
        json.beginObject();
        json.key("allocatedBytes");
        json.integer(tree.allocatedBytes(line.folder));
        json.key("bytes");
        json.integer(tree.bytes(line.folder));
        json.key("depth");
        json.integer(line.depth);
        json.key("fileCount");
        json.integer(tree.fileCount(line.folder));
        json.pathMember("path", tree.path(line.folder));
        json.endObject();
    }
    json.endArray();
}
