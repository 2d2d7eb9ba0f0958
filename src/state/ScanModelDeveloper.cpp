/*
 * Measures the developer folders found among the scanned files and moves chosen ones to the Trash.
 * analyzeDeveloperStorage searches in the background and publishes the targets only if the scan
 * generation is unchanged when they arrive. The trash methods check each target, build a
 * CleanupRun with developerRun and hand it to runCleanupInBackground; their `done` callbacks then
 * prune the results, the selection, the duplicate results and the target list.
 * removeUnavailableSimulators runs the simulator tool in the background under the same busy flag.
 */
#include "state/ScanModel.h"

#include "developer/DeveloperTargets.h"
#include "developer/SimulatorCleanup.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

constexpr const char* kBlockedError =
    QT_TRANSLATE_NOOP("ScanModel",
                      "Lumivane blocked this folder because it is outside the supported developer cleanup locations.");
constexpr const char* kNoLongerExistsError =
    QT_TRANSLATE_NOOP("ScanModel", "This folder no longer exists. Refresh developer storage to update the list.");
constexpr const char* kNothingToCleanError =
    QT_TRANSLATE_NOOP("ScanModel", "There is no supported developer storage to clean up.");
constexpr const char* kSimulatorErrorPrefix =
    QT_TRANSLATE_NOOP("ScanModel", "Xcode could not remove unavailable simulators. ");
constexpr const char* kSimulatorNoOutput =
    QT_TRANSLATE_NOOP("ScanModel", "Open Xcode Settings and manage Platforms manually.");

// Developer folders move as cleanup items of their own measured size, each checked by the
// developer folder rules right before it moves.
CleanupRun developerRun(const QList<DeveloperCleanupTarget>& targets, const QByteArray& home)
{
    CleanupRun run;
    // Keyed by the item's own path, the one `check` receives; a path not in the map gives a
    // default target to revalidate.
    QHash<QByteArray, DeveloperCleanupTarget> byPath;
    for (const DeveloperCleanupTarget& target : targets) {
        run.items.append(FileItem::make(target.path, target.bytes, std::nullopt));
        byPath.insert(run.items.last().path(), target);
    }
    run.check = [byPath, home](const FileItem& item) {
        return revalidateDeveloperFolder(byPath.value(item.path()), home);
    };
    // A moved folder takes everything the scan found below it.
    run.removal = [targets](const CleanupResult& result) {
        CleanupRemoval removal;
        // Outcome i is taken to belong to target i. The trailing slash matters: a moved
        // "/h/DerivedData" prunes "/h/DerivedData/a.o" but not the sibling "/h/DerivedDataOld".
        for (qsizetype i = 0; i < result.outcomes.size(); ++i) {
            if (result.outcomes[i].moved())
                removal.pathPrefixes.append(targets[i].id() + '/');
        }
        return removal;
    };
    return run;
}

QSet<QByteArray> movedTargetIds(const QList<DeveloperCleanupTarget>& targets, const CleanupResult& result)
{
    QSet<QByteArray> ids;
    // The same index pairing of outcomes with targets as in the removal above.
    for (qsizetype i = 0; i < result.outcomes.size(); ++i) {
        if (result.outcomes[i].moved())
            ids.insert(targets[i].id());
    }
    return ids;
}

} // namespace

void ScanModel::analyzeDeveloperStorage()
{
    // A request while measuring or cleaning is ignored, with no status or error.
    if (m_developerScanning || m_cleanupBusy)
        return;
    // If a new scan changes the generation before the search ends, the token no longer matches and
    // its result is dropped.
    const QUuid token = m_generation;
    const FileList files = m_files;
    PublishBatch batch(*this);
    publish(m_developerScanning, true, &ScanModel::developerScanningChanged);
    publish(m_developerAnalyzed, false, &ScanModel::developerAnalyzedChanged);
    publish(m_developerTargets, QList<DeveloperCleanupTarget>(), &ScanModel::developerTargetsChanged);
    setStatus(tr("Measuring safe developer cleanup folders in the background…"));

    m_developerTask = startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, files, home = m_services.home,
                                                                  token](std::stop_token stop) {
        QList<DeveloperCleanupTarget> targets = findDeveloperTargets(files, home, stop);
        // A cancelled search posts nothing.
        if (stop.stop_requested())
            return;
        inbox->post([this, token, targets = std::move(targets)] {
            if (m_generation != token)
                return;
            PublishBatch batch(*this);
            const bool none = targets.isEmpty();
            publish(m_developerTargets, targets, &ScanModel::developerTargetsChanged);
            publish(m_developerScanning, false, &ScanModel::developerScanningChanged);
            publish(m_developerAnalyzed, true, &ScanModel::developerAnalyzedChanged);
            setStatus(none ? tr("No supported developer cleanup folders were found.")
                           : tr("Developer cleanup ready. Review complete folders before moving them to Trash."));
        });
    });
}

void ScanModel::trashDeveloperTarget(const DeveloperCleanupTarget& target)
{
    if (m_cleanupBusy)
        return;
    // Both checks run before the busy state is published, so a refusal shows only an error.
    if (!allowedDeveloperTarget(target, m_services.home)) {
        setError(tr(kBlockedError));
        return;
    }
    if (!filesystem::exists(target.id())) {
        setError(tr(kNoLongerExistsError));
        return;
    }
    beginCleanup(1, tr("Moving %1 to Trash…").arg(target.title));
    CleanupRun run = developerRun({target}, m_services.home);
    run.done = [this, target](const CleanupResult& result, const CleanupRemoval& removal,
                              const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
        finishCleanupProgress();
        // Nothing moved: the error carries the first outcome's reason (empty when there is none)
        // and the results are left as they were.
        if (result.movedCount == 0) {
            setError(tr("Could not move %1 to Trash: %2")
                         .arg(target.title, result.outcomes.isEmpty() ? QString() : result.outcomes.front().reason));
            setStatus(tr("Developer folder was left in place."));
            return;
        }
        // Safe to dereference: something moved, so runCleanupInBackground computed the pruned
        // collections.
        applyCollections(*pruned);
        removeFromSelection({}, removal.pathPrefixes);
        discardDuplicateResults();
        publish(m_developerTargets, withoutTargets(m_developerTargets, {target.id()}),
                &ScanModel::developerTargetsChanged);
        showReceipt(result);
        setStatus(tr("Moved %1 to Trash. Reopen the developer tool when you want it regenerated.").arg(target.title));
    };
    runCleanupInBackground(std::move(run));
}

void ScanModel::trashDeveloperTargets(const QList<DeveloperCleanupTarget>& targets)
{
    if (m_cleanupBusy)
        return;
    // Targets outside the allowed locations are dropped without a message of their own; only an
    // empty remainder is an error.
    QList<DeveloperCleanupTarget> accepted;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(accepted),
                 [&](const DeveloperCleanupTarget& target) { return allowedDeveloperTarget(target, m_services.home); });
    if (accepted.isEmpty()) {
        setError(tr(kNothingToCleanError));
        return;
    }
    const int total = int(accepted.size());
    beginCleanup(total, tr("Preparing to move %n developer folders to Trash…", nullptr, total));
    CleanupRun run = developerRun(accepted, m_services.home);
    run.progressText = [](int handled, int total) {
        return tr("Moving developer folders to Trash… %1 of %n", nullptr, total).arg(handled);
    };
    run.done = [this, accepted](const CleanupResult& result, const CleanupRemoval& removal,
                                const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
        // This run sets `progressText`, so the pruned collections are always computed, even when
        // nothing moved.
        applyCollections(*pruned);
        removeFromSelection({}, removal.pathPrefixes);
        finishCleanupProgress();
        // Duplicate results are dropped only when a folder actually left the disk.
        if (result.movedCount > 0)
            discardDuplicateResults();
        // Only the moved targets leave the list; folders that stayed remain for another try.
        publish(m_developerTargets, withoutTargets(m_developerTargets, movedTargetIds(accepted, result)),
                &ScanModel::developerTargetsChanged);
        showReceipt(result);
        setStatus(result.failedCount > 0
                      ? tr("Cleanup finished. %n folder(s) stayed in place; close the owning developer tools and "
                           "try again.",
                           nullptr, result.failedCount)
                      : tr("Cleanup complete. Developer folders are recoverable from Trash."));
    };
    runCleanupInBackground(std::move(run));
}

bool ScanModel::hasSimulatorTool() const
{
    // encodeName turns the tool's path into the local 8-bit form the filesystem check takes.
    return filesystem::exists(QFile::encodeName(m_services.simulatorTool));
}

void ScanModel::removeUnavailableSimulators()
{
    if (m_cleanupBusy)
        return;
    PublishBatch batch(*this);
    // Only the busy flag is set: this cleanup has no item count, so completed and total are not
    // touched.
    publish(m_cleanupBusy, true, &ScanModel::cleanupBusyChanged);
    setStatus(tr("Asking Xcode to remove unavailable simulator devices…"));

    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox,
                                                tool = m_services.simulatorTool](std::stop_token) {
        const SimulatorRun run = runSimulatorCleanup(tool);
        inbox->post([this, run] {
            PublishBatch batch(*this);
            publish(m_cleanupBusy, false, &ScanModel::cleanupBusyChanged);
            if (run.succeeded) {
                setStatus(tr("Xcode removed unavailable simulator devices. Scan again to refresh storage totals."));
                return;
            }
            // The tool's trimmed output follows the prefix when there is any; otherwise a hint to
            // manage the platforms by hand does.
            setError(tr(kSimulatorErrorPrefix) + (run.output ? run.output->trimmed() : tr(kSimulatorNoOutput)));
            setStatus(tr("Simulator cleanup did not complete."));
        });
    });
}
