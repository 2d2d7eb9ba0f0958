// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileItem.h"

#include <QByteArray>
#include <QList>

#include <memory>
#include <stop_token>

// Where the bytes of a scan lie, folder by folder: every folder below the scanned one that
// holds a scanned file somewhere beneath it, with the bytes and the number of files below it,
// its subfolders and its own files, each largest first. Built from the scan's own records (no
// walk); a folder with no scanned file below it (empty, or holding only hidden entries) has
// no record and is not listed.
//
// Each folder has two totals: `bytes`, the file sizes below it, and `allocatedBytes`, their
// space on disk with each file counted once however many of its names lie below (as du
// counts: a file with several names counts in the first folder, in the order of the sources,
// that holds one of them). Which of the two orders the tree "largest first" is chosen when it
// is built.
//
// Immutable once built, so one snapshot is shared by the model, the window and the command
// line on any thread. It keeps the file lists it was built from (shared, not copied) and
// refers to their items by position: 4 bytes per file and 32 bytes per folder beside the
// names. Building it needs about 40 bytes more per folder of the scan, freed before it ends.
// The total that orders a folder tree's subfolders and files, largest first.
enum class FolderMeasure { Bytes, SpaceOnDisk };

class FolderTree {
public:
    using Folder = quint32; // a folder's position; the scanned folder is 0
    static constexpr Folder kNoFolder = 0xFFFFFFFF;

    FolderTree() = default; // no folder at all

    bool isEmpty() const { return m_folders.isEmpty(); }
    const QByteArray& rootPath() const { return m_rootPath; }
    qsizetype folderCount() const { return m_folders.size(); }

    // The scanned folder's name is its whole path; any other folder's is its last component.
    QByteArrayView name(Folder folder) const;
    QByteArray path(Folder folder) const;
    qint64 bytes(Folder folder) const { return m_folders[folder].bytes; }
    qint64 allocatedBytes(Folder folder) const { return m_folders[folder].allocated; }
    FolderMeasure measure() const { return m_measure; }
    qint64 fileCount(Folder folder) const; // files anywhere below it
    Folder parent(Folder folder) const { return m_folders[folder].parent; }
    int depth(Folder folder) const; // 0 for the scanned folder

    // Direct subfolders, largest first by the tree's measure (equal sizes by name).
    QList<Folder> subfolders(Folder folder) const;
    // Direct files, largest first by the tree's measure; `index` runs below ownFileCount().
    qsizetype ownFileCount(Folder folder) const;
    FileItem ownFile(Folder folder, qsizetype index) const;
    // Every file below the folder, its own and its subfolders', in tree order.
    FileList filesBelow(Folder folder) const;

    // The folder at `path` (standardized), or kNoFolder when it holds no scanned file.
    Folder find(QByteArrayView path) const;

private:
    friend class FolderTreeBuilder;

    // Folders are in tree order, so a folder's subtree and the files below it are each one
    // range: its subtree's files end where the next folder after its subtree begins its own.
    struct Entry {
        qint64 bytes = 0;
        qint64 allocated = 0;
        quint32 parent = kNoFolder;
        quint32 subtreeEnd = 0; // the folders of its subtree are [self, subtreeEnd)
        quint32 fileBegin = 0;  // its own files are m_order[fileBegin, ownFileEnd)
        quint32 ownFileEnd = 0;
        quint32 nameOffset = 0; // into m_names
        quint32 nameLength = 0;
    };

    quint32 subtreeFileEnd(Folder folder) const;
    FileItem fileAt(quint32 position) const;

    QByteArray m_rootPath;
    FolderMeasure m_measure = FolderMeasure::Bytes;
    QList<FileList> m_sources;    // the lists the tree was built from, shared
    QList<qsizetype> m_sourceEnd; // running end of each source, for finding a position
    QList<quint32> m_order;       // positions in the concatenated sources, grouped by folder
    QList<Entry> m_folders;       // in tree order: a folder, then its subfolders' subtrees
    QByteArray m_names;
};

using FolderTreePtr = std::shared_ptr<const FolderTree>;

// The folder tree of the files below `root` (standardized) in `sources`, taken together,
// largest first by `measure`. Files outside `root` are left out. Pure: reads only the
// records; any thread. Returns null when `stop` is requested before it ends.
FolderTreePtr buildFolderTree(const QByteArray& root, const QList<FileList>& sources, std::stop_token stop = {},
                              FolderMeasure measure = FolderMeasure::Bytes);
