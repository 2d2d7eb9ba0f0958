// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cleanup/FileRevalidation.h"
#include "duplicates/VerifiedIdentities.h"
#include "platform/BackgroundTask.h"
#include "state/StateContext.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>

struct DuplicateProgress;
class DuplicateSearch;

// Duplicate verification of the results' files by content: its groups, the copies beside each
// keeper, and how far a running verification has read. Main thread.
class DuplicateVerification : public QObject {
    Q_OBJECT

public:
    explicit DuplicateVerification(StateContext& context, QObject* parent = nullptr);
    ~DuplicateVerification() override;

    const QList<FileList>& groups() const { return m_groups.get(); }
    // The ids of every member but the keeper of each group; read by observers of the groups.
    const QSet<QUuid>& copyIDs() const { return m_copyIDs; }
    // Each member of the groups with its file as verified; changes with the groups.
    const VerifiedIdentities& identities() const { return m_identities; }
    // Each verified copy's keeper as verified: what a move of a copy checks first.
    VerifiedKeepers keepers() const;
    bool verifying() const { return m_verifying.get(); }
    bool analyzed() const { return m_analyzed.get(); }
    // How far the running verification has read; refreshed a few times a second.
    qint64 filesHashed() const { return m_progress.get().filesHashed; }
    qint64 filesToHash() const { return m_progress.get().filesToHash; }
    qint64 bytesRead() const { return m_progress.get().bytesRead; }
    TaskHandle task() const { return m_task; }

    // Verifies the results' files in the background; also reports progress from the verifying
    // thread to `progress` (the command line's line). With `search`, it carries on a search that
    // was fed while the scan ran; otherwise it starts anew. Ignored while verifying; the caller
    // has checked that no scan or cleanup runs.
    void analyze(std::function<void(const DuplicateProgress&)> progress, std::shared_ptr<DuplicateSearch> search);
    // A new scan, or a move that changed the files: the groups no longer hold.
    void discard(Publisher::Change& change);
    // A Stop: the running verification's result will not show.
    void stop(Publisher::Change& change);

    // Sets verified groups as a finished verification does (tests build them by hand).
    void publishGroups(Publisher::Change& change, QList<FileList> groups, VerifiedIdentities identities = {});

Q_SIGNALS:
    void groupsChanged();
    void verifyingChanged();
    void analyzedChanged();
    void progressChanged();

private:
    struct Progress {
        qint64 filesHashed = 0;
        qint64 filesToHash = 0;
        qint64 bytesRead = 0;
    };
    void publishProgress(Publisher::Change& change, const DuplicateProgress& progress);

    StateContext& m_context;
    Published<QList<FileList>> m_groups{this, &DuplicateVerification::groupsChanged};
    Published<bool> m_verifying{this, &DuplicateVerification::verifyingChanged, false};
    Published<bool> m_analyzed{this, &DuplicateVerification::analyzedChanged, false};
    Published<Progress> m_progress{this, &DuplicateVerification::progressChanged};
    QSet<QUuid> m_copyIDs;           // changes with the groups, announced by them
    VerifiedIdentities m_identities; // likewise
    TaskHandle m_task;

    friend class ScanModelTestAccess;
};
