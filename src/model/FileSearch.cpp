#include "model/FileSearch.h"

#include <QFile>
#include <QHash>

FileList filterFiles(const FileList& files, const QString& searchText)
{
    if (searchText.isEmpty())
        return files;
    FileList out;
    // Every file of a folder whose path contains the text matches; test each folder once.
    QHash<const FolderNode*, bool> folderMatches;
    // Only a text with a '/' can match across the one between folder and name: without one,
    // the folder and the name alone decide, and no file's whole path is built.
    const bool mayCrossSeparator = searchText.contains(u'/');
    for (const FileItem& item : files) {
        if (QFile::decodeName(item.name().toByteArray()).contains(searchText, Qt::CaseInsensitive)) {
            out.append(item);
            continue;
        }
        const FolderNode* folder = item.folder();
        auto it = folderMatches.constFind(folder);
        if (it == folderMatches.cend()) {
            const QString folderPath = QFile::decodeName(folder->pathWith(""));
            it = folderMatches.insert(folder, folderPath.contains(searchText, Qt::CaseInsensitive));
        }
        if (*it || (mayCrossSeparator && QFile::decodeName(item.path()).contains(searchText, Qt::CaseInsensitive)))
            out.append(item);
    }
    return out;
}
