// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FolderTree.h"
#include "model/ResultLists.h"
#include "model/ScanCollections.h"
#include "state/Publisher.h"

#include <QObject>

// The published results of the current scan: every file, the review lists in their orders, the
// totals and the folder totals. One instance is shared by the state objects of a ScanModel:
// the scan session fills it, the folder totals and the cleanups replace parts of it, and every
// feature reads it. Each change goes through a Publisher::Change. Main thread.
class ResultsSnapshot : public QObject {
    Q_OBJECT

public:
    explicit ResultsSnapshot(QObject* parent = nullptr) : QObject(parent) {}

    const FileList& files() const { return m_files.get(); }
    const FileList& largestFiles() const { return m_largestFiles.get(); }
    qint64 totalBytes() const { return m_totalBytes.get(); }
    const FileList& safeFiles() const { return m_safeFiles.get(); }
    const FileList& oldFiles() const { return m_oldFiles.get(); }
    const FileList& quickWins() const { return m_quickWins.get(); }
    const FileList& planLargeFiles() const { return m_planLargeFiles.get(); }
    const FileList& planOldFiles() const { return m_planOldFiles.get(); }
    const FileList& planQuickWins() const { return m_planQuickWins.get(); }
    const CategoryBytes& categoryBytes() const { return m_categoryBytes; }
    // Null before a scan's first folder totals.
    const FolderTreePtr& folderTree() const { return m_folderTree.get(); }

    // A value copy, for work off the main thread (pruning after a cleanup).
    ScanCollections collections() const;

    // A new scan starts from nothing; the old lists are let go off this thread.
    void clear(Publisher::Change& change);
    // A batch of the walk: its files are moved in, the totals and review lists grow by it.
    void addBatch(Publisher::Change& change, FileList batch, const RuleContext& context);
    // The organized lists of a finished scan replace those found while it ran.
    void takeOrganized(Publisher::Change& change, OrganizedResults&& organized);
    // The results after a cleanup or a put back. Announces collectionsReplaced: a folder
    // total being built from the files before would undo the change.
    void replace(Publisher::Change& change, const ScanCollections& collections);
    void setFolderTree(Publisher::Change& change, FolderTreePtr tree);

Q_SIGNALS:
    void filesChanged();
    void largestFilesChanged();
    void totalBytesChanged();
    void safeFilesChanged();
    void oldFilesChanged();
    void quickWinsChanged();
    void planLargeFilesChanged();
    void planOldFilesChanged();
    void planQuickWinsChanged();
    void folderTreeChanged();
    void collectionsReplaced();

private:
    Published<FileList> m_files{this, &ResultsSnapshot::filesChanged};
    Published<FileList> m_largestFiles{this, &ResultsSnapshot::largestFilesChanged};
    Published<qint64> m_totalBytes{this, &ResultsSnapshot::totalBytesChanged, 0};
    Published<FileList> m_safeFiles{this, &ResultsSnapshot::safeFilesChanged};
    Published<FileList> m_oldFiles{this, &ResultsSnapshot::oldFilesChanged};
    Published<FileList> m_quickWins{this, &ResultsSnapshot::quickWinsChanged};
    Published<FileList> m_planLargeFiles{this, &ResultsSnapshot::planLargeFilesChanged};
    Published<FileList> m_planOldFiles{this, &ResultsSnapshot::planOldFilesChanged};
    Published<FileList> m_planQuickWins{this, &ResultsSnapshot::planQuickWinsChanged};
    Published<FolderTreePtr> m_folderTree{this, &ResultsSnapshot::folderTreeChanged};
    CategoryBytes m_categoryBytes; // changes with `files`, announced by it
};
