#include "state/ScanModel.h"

#include "developer/DeveloperTargets.h"
#include "model/ByteSum.h"
#include "platform/ChildProcess.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString kBlockedError =
    QStringLiteral("Lumivane blocked this folder because it is outside the supported developer cleanup locations.");
const QString kNoLongerExistsError =
    QStringLiteral("This folder no longer exists. Refresh developer storage to update the list.");
const QString kNothingToCleanError = QStringLiteral("There is no supported developer storage to clean up.");
const QString kSafetyFailedReason = QStringLiteral("Safety validation failed; the folder was left in place.");
const QString kNotDeletableReason = QStringLiteral(
    "macOS did not allow Lumivane to move this folder. Close the owning developer tool and try again.");
const QString kNoTrashReason = QStringLiteral("No Trash is available for this folder.");
const QString kSimulatorErrorPrefix = QStringLiteral("Xcode could not remove unavailable simulators. ");
const QString kSimulatorNoOutput = QStringLiteral("Open Xcode Settings and manage Platforms manually.");

// Moves one developer folder after revalidating it; the reason when it stayed in place.
// Every file-system operation works on the standardized path, the same path the safety
// rule judged: a raw path with ".." after a symbolic link could name another folder.
std::optional<QString> moveDeveloperFolder(const DeveloperCleanupTarget& target, const PlatformServices& services)
{
    if (!allowedDeveloperTarget(target, services.home))
        return kSafetyFailedReason;
    // The Trash moves exactly this path and follows no link in its folders: one swapped in
    // after the checks makes the move fail.
    const std::optional<QByteArray> resolved = paths::resolvedItem(target.id());
    if (!resolved)
        return kSafetyFailedReason;
    const QByteArray& path = *resolved;
    if (!filesystem::mayDelete(path))
        return kNotDeletableReason;
    if (!services.trash)
        return kNoTrashReason;
    const TrashOutcome outcome = services.trash->moveToTrash(path);
    if (!outcome.moved)
        return outcome.error;
    return std::nullopt;
}

bool sharesImpact(const PlatformServices& services)
{
    return services.preferences && services.preferences->boolValue(Preferences::kShareAnonymousImpact);
}

// What a batch of folder moves came to; private to its background task until it is done.
struct FolderBatchResult {
    QSet<QByteArray> movedPaths;
    qint64 movedBytes = 0;
    int failedCount = 0;
    QByteArrayList pathPrefixes;
};

// The tool's output as text: absent when it is not valid UTF-8.
std::optional<QString> decodedOutput(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Runs the simulator request; the run's output text when it did not succeed.
struct SimulatorRun {
    bool succeeded = false;
    std::optional<QString> output;
};

SimulatorRun runSimulatorCleanup(const QString& tool)
{
    const ChildProcessResult run =
        runChildProcess(QFile::encodeName(tool), {QByteArrayLiteral("simctl"), QByteArrayLiteral("delete"),
                                                  QByteArrayLiteral("unavailable")});
    if (run.launchError)
        return {false, run.launchError};
    if (run.succeeded())
        return {true, std::nullopt};
    return {false, decodedOutput(run.output)};
}

} // namespace

void ScanModel::analyzeDeveloperStorage()
{
    if (m_developerScanning || m_cleanupBusy)
        return;
    const QUuid token = m_generation;
    const FileList files = m_files;
    publish(m_developerScanning, true, &ScanModel::developerScanningChanged);
    publish(m_developerAnalyzed, false, &ScanModel::developerAnalyzedChanged);
    publish(m_developerTargets, QList<DeveloperCleanupTarget>(), &ScanModel::developerTargetsChanged);
    setStatus(QStringLiteral("Measuring safe developer cleanup folders in the background…"));

    m_developerTask = startBackgroundTask(
        TaskPriority::Utility, [this, inbox = m_inbox, files, home = m_services.home, token](std::stop_token stop) {
            QList<DeveloperCleanupTarget> targets = findDeveloperTargets(files, home, stop);
            if (stop.stop_requested())
                return;
            inbox->post([this, token, targets = std::move(targets)] {
                if (m_generation != token)
                    return;
                const bool none = targets.isEmpty();
                publish(m_developerTargets, targets, &ScanModel::developerTargetsChanged);
                publish(m_developerScanning, false, &ScanModel::developerScanningChanged);
                publish(m_developerAnalyzed, true, &ScanModel::developerAnalyzedChanged);
                setStatus(none ? QStringLiteral("No supported developer cleanup folders were found.")
                               : QStringLiteral(
                                     "Developer cleanup ready. Review complete folders before moving them to Trash."));
            });
        });
}

void ScanModel::trashDeveloperTarget(const DeveloperCleanupTarget& target)
{
    if (m_cleanupBusy)
        return;
    if (!allowedDeveloperTarget(target, m_services.home)) {
        setError(kBlockedError);
        return;
    }
    if (!filesystem::exists(target.id())) {
        setError(kNoLongerExistsError);
        return;
    }
    const ScanCollections snapshot = collectionsSnapshot();
    beginCleanup(1, QStringLiteral("Moving ") + target.title + QStringLiteral(" to Trash…"));

    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, services = m_services, target,
                                                snapshot](std::stop_token) {
        const std::optional<QString> reason = moveDeveloperFolder(target, services);
        const QByteArray prefix = target.id() + '/';
        std::optional<ScanCollections> pruned;
        if (!reason) {
            if (sharesImpact(services))
                reportAnonymousCleanup(target.bytes, services);
            pruned = pruning(snapshot, {}, {prefix});
        }
        inbox->post([this, target, reason, prefix, pruned = std::move(pruned)] {
            PublishBatch batch(*this);
            finishCleanupProgress();
            if (reason) {
                setError(QStringLiteral("Could not move ") + target.title + QStringLiteral(" to Trash: ") + *reason);
                setStatus(QStringLiteral("Developer folder was left in place."));
                return;
            }
            applyCollections(*pruned);
            removeFromSelection({}, {prefix});
            discardDuplicateResults();
            removeDeveloperTargets({target.id()});
            showReceipt(1, target.bytes, 0);
            setStatus(QStringLiteral("Moved ") + target.title +
                      QStringLiteral(" to Trash. Reopen the developer tool when you want it regenerated."));
        });
    });
}

void ScanModel::trashDeveloperTargets(const QList<DeveloperCleanupTarget>& targets)
{
    if (m_cleanupBusy)
        return;
    QList<DeveloperCleanupTarget> accepted;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(accepted),
                 [&](const DeveloperCleanupTarget& target) { return allowedDeveloperTarget(target, m_services.home); });
    if (accepted.isEmpty()) {
        setError(kNothingToCleanError);
        return;
    }
    const ScanCollections snapshot = collectionsSnapshot();
    const int total = int(accepted.size());
    beginCleanup(total, QStringLiteral("Preparing to move ") + QString::number(total) +
                            QStringLiteral(" developer folders to Trash…"));

    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, services = m_services, accepted, snapshot,
                                                total](std::stop_token) {
        FolderBatchResult result;
        for (int k = 1; k <= total; ++k) {
            const DeveloperCleanupTarget& target = accepted[k - 1];
            const QByteArray path = target.id();
            const bool moved = allowedDeveloperTarget(target, services.home) && filesystem::exists(path) &&
                               !moveDeveloperFolder(target, services);
            if (moved) {
                result.movedPaths.insert(path);
                result.movedBytes = addBytes(result.movedBytes, target.bytes);
                result.pathPrefixes.append(path + '/');
            } else {
                ++result.failedCount;
            }
            // Progress and moves stay in step: the next folder waits for this update.
            const bool shown = inbox->postAndWait([this, k, total] {
                publish(m_cleanupCompleted, k, &ScanModel::cleanupCompletedChanged);
                setStatus(QStringLiteral("Moving developer folders to Trash… ") + QString::number(k) +
                          QStringLiteral(" of ") + QString::number(total));
            });
            if (!shown)
                return; // the model is gone: nobody is left to report to
        }
        if (result.movedBytes > 0 && sharesImpact(services))
            reportAnonymousCleanup(result.movedBytes, services);
        inbox->post([this] { setStatus(QStringLiteral("Refreshing results in the background…")); });
        ScanCollections pruned = pruning(snapshot, {}, result.pathPrefixes);
        inbox->post([this, result, pruned = std::move(pruned)] {
            PublishBatch batch(*this);
            applyCollections(pruned);
            removeFromSelection({}, result.pathPrefixes);
            finishCleanupProgress();
            if (!result.movedPaths.isEmpty())
                discardDuplicateResults();
            removeDeveloperTargets(result.movedPaths);
            showReceipt(int(result.movedPaths.size()), result.movedBytes, result.failedCount);
            setStatus(result.failedCount > 0
                          ? QStringLiteral("Cleanup finished. ") + QString::number(result.failedCount) +
                                QStringLiteral(" folder(s) stayed in place; close the owning developer tools and try "
                                               "again.")
                          : QStringLiteral("Cleanup complete. Developer folders are recoverable from Trash."));
        });
    });
}

void ScanModel::removeUnavailableSimulators()
{
    if (m_cleanupBusy)
        return;
    publish(m_cleanupBusy, true, &ScanModel::cleanupBusyChanged);
    setStatus(QStringLiteral("Asking Xcode to remove unavailable simulator devices…"));

    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, tool = m_services.simulatorTool](std::stop_token) {
        const SimulatorRun run = runSimulatorCleanup(tool);
        inbox->post([this, run] {
            publish(m_cleanupBusy, false, &ScanModel::cleanupBusyChanged);
            if (run.succeeded) {
                setStatus(QStringLiteral("Xcode removed unavailable simulator devices. Scan again to refresh storage "
                                         "totals."));
                return;
            }
            setError(kSimulatorErrorPrefix + (run.output ? run.output->trimmed() : kSimulatorNoOutput));
            setStatus(QStringLiteral("Simulator cleanup did not complete."));
        });
    });
}

void ScanModel::removeDeveloperTargets(const QSet<QByteArray>& standardizedPaths)
{
    if (standardizedPaths.isEmpty())
        return;
    QList<DeveloperCleanupTarget> kept;
    std::copy_if(m_developerTargets.begin(), m_developerTargets.end(), std::back_inserter(kept),
                 [&](const DeveloperCleanupTarget& target) { return !standardizedPaths.contains(target.id()); });
    publish(m_developerTargets, std::move(kept), &ScanModel::developerTargetsChanged);
}
