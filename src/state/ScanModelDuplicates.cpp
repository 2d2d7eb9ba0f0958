/*
 * Runs the duplicate search as a background task and publishes its groups, the ids of the copies
 * and the verified file identities on the main thread. analyzeDuplicatesWithProgress clears the
 * earlier results, starts the search over the files as they stand, and posts the outcome through
 * the inbox. Both the result and the throttled progress are dropped unless the generation taken at
 * start is still current. verifiedKeepers later turns the published groups and identities into the
 * keeper that each copy is checked against before it moves.
 */
#include "state/ScanModel.h"

#include "duplicates/DuplicateFinder.h"
#include "duplicates/DuplicateSearch.h"
#include "duplicates/KeeperOrder.h"

#include <chrono>

namespace {
// The verifying thread reports after every chunk read; the window needs a few a second.
constexpr std::chrono::milliseconds kProgressInterval{100};
} // namespace

void ScanModel::analyzeDuplicates()
{
    analyzeDuplicatesWithProgress({});
}

void ScanModel::analyzeDuplicatesWithProgress(std::function<void(const DuplicateProgress&)> progress,
                                              std::shared_ptr<DuplicateSearch> search)
{
    // A start while any of the three runs is ignored, not queued.
    if (m_duplicateScanning || m_scanning || m_cleanupBusy)
        return;
    // A Stop or a new scan renews m_generation, so any result or progress that carries this older
    // token is discarded on arrival.
    const QUuid token = m_generation;
    publish(m_duplicateScanning, true, &ScanModel::duplicateScanningChanged);
    publish(m_duplicatesAnalyzed, false, &ScanModel::duplicatesAnalyzedChanged);
    publishDuplicateProgress({});
    // The copy ids change first: observers of the groups read them.
    m_duplicateCopyIDs.clear();
    m_duplicateIdentities.clear();
    publish(m_duplicateGroups, QList<FileList>(), &ScanModel::duplicateGroupsChanged);

    // The caller's report, and the published progress, handed to this thread now and then.
    using Clock = std::chrono::steady_clock;
    // Shared so every copy of the callback keeps one timestamp; it starts at the clock's epoch, so
    // the first report normally passes the interval check.
    auto lastPublished = std::make_shared<Clock::time_point>(); // the verifying thread's alone
    DuplicateProgressCallback report = [this, inbox = m_inbox, token, lastPublished,
                                        progress = std::move(progress)](const DuplicateProgress& now) {
        // The caller's callback sees every report, on the verifying thread; only the published
        // copy is throttled.
        if (progress)
            progress(now);
        const Clock::time_point time = Clock::now();
        // Example: reports arrive 30, 60 and 110 ms after the last published one; only the third
        // is posted, and the window jumps straight to its counts.
        if (time - *lastPublished < kProgressInterval)
            return;
        *lastPublished = time;
        inbox->post([this, token, now] {
            if (m_duplicateScanning && m_generation == token)
                publishDuplicateProgress(now);
        });
    };
    // The file list is captured by value, so the search works on the files as they were at start.
    m_duplicateTask = startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, token, files = m_files,
                                                                  report = std::move(report),
                                                                  search = std::move(search)](std::stop_token stop) {
        const std::shared_ptr<DuplicateSearch> own = search ? search : std::make_shared<DuplicateSearch>();
        QList<FileList> groups = own->finish(files, stop, report);
        if (stop.stop_requested())
            return;
        // The identities are read here, after finish returns, and travel with the groups so that
        // both describe the same search.
        inbox->post([this, stop, token, groups = std::move(groups), identities = own->verifiedIdentities()] {
            // A Stop or a new scan since has reset the flags already; this result is stale.
            if (stop.stop_requested() || m_generation != token)
                return;
            // Gathers the changes below so observers see the copy ids, groups and flags updated
            // together.
            PublishBatch batch(*this);
            QSet<QUuid> copies;
            for (const FileItem& copy : duplicateCopies(groups, identities))
                copies.insert(copy.id());
            m_duplicateCopyIDs = std::move(copies);
            m_duplicateIdentities = identities;
            publish(m_duplicateGroups, groups, &ScanModel::duplicateGroupsChanged);
            publish(m_duplicateScanning, false, &ScanModel::duplicateScanningChanged);
            publish(m_duplicatesAnalyzed, true, &ScanModel::duplicatesAnalyzedChanged);
        });
    });
}

// Copies the three counts and raises one change signal for all of them.
void ScanModel::publishDuplicateProgress(const DuplicateProgress& progress)
{
    PublishBatch batch(*this);
    m_duplicateFilesHashed = progress.filesHashed;
    m_duplicateFilesToHash = progress.filesToHash;
    m_duplicateBytesRead = progress.bytesRead;
    changed(&ScanModel::duplicateProgressChanged);
}

// Maps each copy's id to the keeper it must be checked against: keeperOrder puts the file to keep
// first, and every other file of the group is a copy. Example: a group A, B, C ordered as B, A, C
// gives A and C the keeper B, with B's recorded identity.
VerifiedKeepers ScanModel::verifiedKeepers() const
{
    VerifiedKeepers keepers;
    for (const FileList& group : m_duplicateGroups) {
        const FileList ordered = keeperOrder(group);
        const auto identity = m_duplicateIdentities.constFind(ordered.front());
        // A keeper the verification did not record cannot be checked: its copies stay.
        const VerifiedKeeper keeper{ordered.front().path(),
                                    identity != m_duplicateIdentities.cend() ? *identity : ReadableFile::Identity{}};
        for (const FileItem& copy : ordered.sliced(1))
            keepers.insert(copy.id(), keeper);
    }
    return keepers;
}
