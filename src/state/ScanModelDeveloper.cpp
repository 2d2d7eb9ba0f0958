#include "state/ScanModel.h"

#include "developer/DeveloperTargets.h"
#include "developer/SimulatorCleanup.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

const QString kBlockedError =
    QStringLiteral("Lumivane blocked this folder because it is outside the supported developer cleanup locations.");
const QString kNoLongerExistsError =
    QStringLiteral("This folder no longer exists. Refresh developer storage to update the list.");
const QString kNothingToCleanError = QStringLiteral("There is no supported developer storage to clean up.");
const QString kSimulatorErrorPrefix = QStringLiteral("Xcode could not remove unavailable simulators. ");
const QString kSimulatorNoOutput = QStringLiteral("Open Xcode Settings and manage Platforms manually.");

// Developer folders move as cleanup items of their own measured size, each checked by the
// developer folder rules right before it moves.
CleanupRun developerRun(const QList<DeveloperCleanupTarget>& targets, const QByteArray& home)
{
    CleanupRun run;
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
    for (qsizetype i = 0; i < result.outcomes.size(); ++i) {
        if (result.outcomes[i].moved())
            ids.insert(targets[i].id());
    }
    return ids;
}

} // namespace

void ScanModel::analyzeDeveloperStorage()
{
    if (m_developerScanning || m_cleanupBusy)
        return;
    const QUuid token = m_generation;
    const FileList files = m_files;
    PublishBatch batch(*this);
    publish(m_developerScanning, true, &ScanModel::developerScanningChanged);
    publish(m_developerAnalyzed, false, &ScanModel::developerAnalyzedChanged);
    publish(m_developerTargets, QList<DeveloperCleanupTarget>(), &ScanModel::developerTargetsChanged);
    setStatus(QStringLiteral("Measuring safe developer cleanup folders in the background…"));

    m_developerTask = startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox, files, home = m_services.home,
                                                                  token](std::stop_token stop) {
        QList<DeveloperCleanupTarget> targets = findDeveloperTargets(files, home, stop);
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
            setStatus(
                none ? QStringLiteral("No supported developer cleanup folders were found.")
                     : QStringLiteral("Developer cleanup ready. Review complete folders before moving them to Trash."));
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
    beginCleanup(1, QStringLiteral("Moving ") + target.title + QStringLiteral(" to Trash…"));
    CleanupRun run = developerRun({target}, m_services.home);
    run.done = [this, target](const CleanupResult& result, const CleanupRemoval& removal,
                              const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
        finishCleanupProgress();
        if (result.movedCount == 0) {
            setError(QStringLiteral("Could not move ") + target.title + QStringLiteral(" to Trash: ") +
                     (result.outcomes.isEmpty() ? QString() : result.outcomes.front().reason));
            setStatus(QStringLiteral("Developer folder was left in place."));
            return;
        }
        applyCollections(*pruned);
        removeFromSelection({}, removal.pathPrefixes);
        discardDuplicateResults();
        publish(m_developerTargets, withoutTargets(m_developerTargets, {target.id()}),
                &ScanModel::developerTargetsChanged);
        showReceipt(result);
        setStatus(QStringLiteral("Moved ") + target.title +
                  QStringLiteral(" to Trash. Reopen the developer tool when you want it regenerated."));
    };
    runCleanupInBackground(std::move(run));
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
    const int total = int(accepted.size());
    beginCleanup(total, QStringLiteral("Preparing to move ") + QString::number(total) +
                            QStringLiteral(" developer folders to Trash…"));
    CleanupRun run = developerRun(accepted, m_services.home);
    run.progressText = [](int handled, int total) {
        return QStringLiteral("Moving developer folders to Trash… ") + QString::number(handled) +
               QStringLiteral(" of ") + QString::number(total);
    };
    run.done = [this, accepted](const CleanupResult& result, const CleanupRemoval& removal,
                                const std::optional<ScanCollections>& pruned) {
        PublishBatch batch(*this);
        applyCollections(*pruned);
        removeFromSelection({}, removal.pathPrefixes);
        finishCleanupProgress();
        if (result.movedCount > 0)
            discardDuplicateResults();
        publish(m_developerTargets, withoutTargets(m_developerTargets, movedTargetIds(accepted, result)),
                &ScanModel::developerTargetsChanged);
        showReceipt(result);
        setStatus(result.failedCount > 0
                      ? QStringLiteral("Cleanup finished. ") + QString::number(result.failedCount) +
                            QStringLiteral(" folder(s) stayed in place; close the owning developer tools and try "
                                           "again.")
                      : QStringLiteral("Cleanup complete. Developer folders are recoverable from Trash."));
    };
    runCleanupInBackground(std::move(run));
}

bool ScanModel::hasSimulatorTool() const
{
    return filesystem::exists(QFile::encodeName(m_services.simulatorTool));
}

void ScanModel::removeUnavailableSimulators()
{
    if (m_cleanupBusy)
        return;
    PublishBatch batch(*this);
    publish(m_cleanupBusy, true, &ScanModel::cleanupBusyChanged);
    setStatus(QStringLiteral("Asking Xcode to remove unavailable simulator devices…"));

    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_inbox,
                                                tool = m_services.simulatorTool](std::stop_token) {
        const SimulatorRun run = runSimulatorCleanup(tool);
        inbox->post([this, run] {
            PublishBatch batch(*this);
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
