#include "cli/FolderReport.h"

#include "cli/CliOutput.h"
#include "model/ByteCountFormat.h"

#include <QCoreApplication>
#include <QJsonObject>

QList<FolderLine> largestFolders(const FolderTree& tree, int maxDepth)
{
    QList<FolderLine> lines;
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
        const QByteArray shown = line.depth == 0 ? tree.rootPath() : tree.name(line.folder).toByteArray();
        cli::printLine(QStringLiteral("  %1  %2%3")
                           .arg(formatByteCount(tree.allocatedBytes(line.folder)), 10)
                           .arg(QString(line.depth * 2, QLatin1Char(' ')), cli::oneLinePath(shown)));
    }
}

QJsonArray folderReportJson(const FolderTree& tree, int maxDepth)
{
    QJsonArray folders;
    for (const FolderLine& line : largestFolders(tree, maxDepth)) {
        QJsonObject object;
        cli::putPath(object, QStringLiteral("path"), tree.path(line.folder));
        object.insert(QStringLiteral("bytes"), tree.bytes(line.folder));
        object.insert(QStringLiteral("allocatedBytes"), tree.allocatedBytes(line.folder));
        object.insert(QStringLiteral("fileCount"), tree.fileCount(line.folder));
        object.insert(QStringLiteral("depth"), line.depth);
        folders.append(object);
    }
    return folders;
}
