// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/DuplicateVerification.h"

#include "duplicates/DuplicateFinder.h"
#include "duplicates/DuplicateSearch.h"
#include "duplicates/KeeperOrder.h"

#include <chrono>

namespace {
// The verifying thread reports after every chunk read; the window needs a few a second.
constexpr std::chrono::milliseconds kProgressInterval{100};
} // namespace

// Only the context reference is taken; nothing runs until analyze().
DuplicateVerification::DuplicateVerification(StateContext& context, QObject* parent)
    : QObject(parent), m_context(context)
{
}

// Cancelling asks the verifying thread to stop early. A result it already posted checks the task's
// stop token on arrival and drops itself.
DuplicateVerification::~DuplicateVerification()
{
    m_task.cancel();
}

void DuplicateVerification::analyze(std::function<void(const DuplicateProgress&)> progress,
                                    std::shared_ptr<DuplicateSearch> search)
{
    // A second call while a verification runs returns at once, so the running task and its handle
    // are kept.
    if (verifying())
        return;
    // The generation at the start marks this run. cancelWork() sets a new one, so the progress and
    // result posts of this run drop themselves after a Stop or a new scan.
    const QUuid token = m_context.generation;
    {
        // Flags, progress and groups reset in one Change: observers hear verifying=true together
        // with empty groups, never the old groups while a new verification runs.
        Publisher::Change change(m_context.publisher);
        m_verifying.set(change, true);
        m_analyzed.set(change, false);
        publishProgress(change, {});
        // The copy ids change first: observers of the groups read them.
        m_copyIDs.clear();
        m_identities.clear();
        m_groups.set(change, QList<FileList>());
    }

    // The caller's report, and the published progress, handed to this thread now and then.
    using Clock = std::chrono::steady_clock;
    // It starts at the clock's epoch, so the first report normally passes the interval check and
    // is published at once.
    auto lastPublished = std::make_shared<Clock::time_point>(); // the verifying thread's alone
    DuplicateProgressCallback report = [this, inbox = m_context.inbox, token, lastPublished,
                                        progress = std::move(progress)](const DuplicateProgress& now) {
        // The caller's callback gets every report on the verifying thread, unthrottled; only the
        // copy posted to the main thread is limited.
        if (progress)
            progress(now);
        const Clock::time_point time = Clock::now();
        // With a publish at 0 ms and reports at 40, 90 and 130 ms, the 40 and 90 ms reports are
        // only passed to `progress`; the 130 ms one is posted and becomes the new mark.
        if (time - *lastPublished < kProgressInterval)
            return;
        *lastPublished = time;
        inbox->post([this, token, now] {
            // Checked on the main thread: a progress post arriving after the result, a Stop or a
            // new scan would otherwise show stale numbers.
            if (!verifying() || m_context.generation != token)
                return;
            Publisher::Change change(m_context.publisher);
            publishProgress(change, now);
        });
    };
    m_task = startBackgroundTask(TaskPriority::Utility, [this, inbox = m_context.inbox, token,
                                                         files = m_context.results.files(), report = std::move(report),
                                                         search = std::move(search)](std::stop_token stop) {
        // Without a fed search a new one reads every candidate inside finish(); with one, finish()
        // carries on from what the scan already handed it.
        const std::shared_ptr<DuplicateSearch> own = search ? search : std::make_shared<DuplicateSearch>();
        QList<FileList> groups = own->finish(files, stop, report);
        // A cancelled run posts nothing; stop() has already cleared m_verifying.
        if (stop.stop_requested())
            return;
        inbox->post([this, stop, token, groups = std::move(groups), identities = own->verifiedIdentities()]() mutable {
            // A Stop or a new scan since has reset the flags already; this result is stale.
            if (stop.stop_requested() || m_context.generation != token)
                return;
            Publisher::Change change(m_context.publisher);
            publishGroups(change, std::move(groups), std::move(identities));
        });
    });
}

void DuplicateVerification::publishGroups(Publisher::Change& change, QList<FileList> groups,
                                          VerifiedIdentities identities)
{
    QSet<QUuid> copies;
    // The copy ids are stored before the groups are set, so a receiver of groupsChanged reads
    // matching copyIDs.
    for (const FileItem& copy : duplicateCopies(groups, identities))
        copies.insert(copy.id());
    m_copyIDs = std::move(copies);
    m_identities = std::move(identities);
    m_groups.set(change, std::move(groups));
    m_verifying.set(change, false);
    m_analyzed.set(change, true);
}

// m_verifying is left as it is; a running verification is ended only by stop().
void DuplicateVerification::discard(Publisher::Change& change)
{
    m_copyIDs.clear(); // observers of the groups read it
    m_identities.clear();
    m_groups.set(change, QList<FileList>());
    m_analyzed.set(change, false);
}

// Groups and the analyzed flag stay as they were; only the running task is dropped.
void DuplicateVerification::stop(Publisher::Change& change)
{
    m_task.cancel();
    m_verifying.set(change, false);
}

void DuplicateVerification::publishProgress(Publisher::Change& change, const DuplicateProgress& progress)
{
    m_progress.set(change, Progress{progress.filesHashed, progress.filesToHash, progress.bytesRead});
}

// Every copy of a group maps to the same keeper record; the keeper itself gets no entry. For an
// ordered group [A, B, C], B and C map to A's path and identity.
VerifiedKeepers DuplicateVerification::keepers() const
{
    VerifiedKeepers keepers;
    for (const FileList& group : groups()) {
        const FileList ordered = keeperOrder(group);
        const auto identity = m_identities.constFind(ordered.front());
        // A keeper the verification did not record cannot be checked: its copies stay.
        const VerifiedKeeper keeper{ordered.front().path(),
                                    identity != m_identities.cend() ? *identity : ReadableFile::Identity{}};
        for (const FileItem& copy : ordered.sliced(1))
            keepers.insert(copy.id(), keeper);
    }
    return keepers;
}
