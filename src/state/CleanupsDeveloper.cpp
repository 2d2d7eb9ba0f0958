// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Cleanups.h"

#include "developer/DeveloperTargets.h"
#include "developer/SimulatorCleanup.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace {

// These texts are marked for translation only; developerText translates them under the ScanModel
// context.
constexpr const char* kBlockedError =
    QT_TRANSLATE_NOOP("ScanModel",
                      "Lumivane blocked this folder because it is outside the supported developer cleanup locations.");
constexpr const char* kNoLongerExistsError =
    QT_TRANSLATE_NOOP("ScanModel", "This folder no longer exists. Refresh developer storage to update the list.");
// Ends with a space because the tool's output, or the fallback advice, is appended to it.
constexpr const char* kSimulatorErrorPrefix =
    QT_TRANSLATE_NOOP("ScanModel", "Xcode could not remove unavailable simulators. ");
constexpr const char* kSimulatorNoOutput =
    QT_TRANSLATE_NOOP("ScanModel", "Open Xcode Settings and manage Platforms manually.");

QString developerText(const char* source)
{
    return QCoreApplication::translate("ScanModel", source);
}

} // namespace

void Cleanups::trashDeveloperTarget(const DeveloperCleanupTarget& target)
{
    // The activity check comes first, so a busy state refuses before the target is checked on
    // disk.
    if (refuses(CleanupKind::DeveloperFolders, 1))
        return;
    std::optional<QString> refused;
    // A target outside the allowed locations is refused even when it exists. The existence check
    // runs only for allowed targets.
    if (!allowedDeveloperTarget(target, m_context.services.home))
        refused = developerText(kBlockedError);
    else if (!filesystem::exists(target.id()))
        refused = developerText(kNoLongerExistsError);
    // One change covers either the error or the start, and it stays open through run().
    Publisher::Change change(m_context.publisher);
    if (refused) {
        m_context.messages.setError(change, *refused);
        return;
    }
    begin(change, CleanupKind::DeveloperFolders, 1,
          QCoreApplication::translate("ScanModel", "Moving %1 to Trash…").arg(target.title));
    run(Cleanup::ofDeveloperFolders({target}, m_context.home), Origin::DeveloperFolder);
}

// Targets outside the allowed locations are dropped without a message. The second check runs with
// the accepted count. For example, 3 targets with 1 not allowed start a batch of 2.
void Cleanups::trashDeveloperTargets(const QList<DeveloperCleanupTarget>& targets)
{
    if (refuses(CleanupKind::DeveloperFolders, 1))
        return;
    QList<DeveloperCleanupTarget> accepted;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(accepted),
                 [&](const DeveloperCleanupTarget& target) {
                     return allowedDeveloperTarget(target, m_context.services.home);
                 });
    if (refuses(CleanupKind::DeveloperFolders, accepted.size()))
        return;
    const int total = int(accepted.size());
    {
        Publisher::Change change(m_context.publisher);
        begin(change, CleanupKind::DeveloperFolders, total,
              QCoreApplication::translate("ScanModel", "Preparing to move %n developer folders to Trash…", nullptr,
                                          total));
    }
    run(Cleanup::ofDeveloperFolders(accepted, m_context.home), Origin::DeveloperFolders);
}

bool Cleanups::hasSimulatorTool() const
{
    // The tool path string is encoded with the file system's name encoding before its existence is
    // checked.
    return filesystem::exists(QFile::encodeName(m_context.services.simulatorTool));
}

void Cleanups::removeUnavailableSimulators()
{
    // No items exist here, so the check uses a count of 1 and the busy state alone can refuse.
    if (refuses(CleanupKind::Simulators, 1))
        return;
    {
        // The progress counters are not touched: the request has no items.
        Publisher::Change change(m_context.publisher);
        m_running.set(change, CleanupKind::Simulators);
        m_context.messages.setStatus(
            change, QCoreApplication::translate("ScanModel", "Asking Xcode to remove unavailable simulator devices…"));
    }
    // The task handle is not kept, so the destructor does not cancel this request. The lambda
    // captures `this` for its reply.
    startBackgroundTask(TaskPriority::Utility, [this, inbox = m_context.inbox,
                                                tool = m_context.services.simulatorTool](std::stop_token) {
        const SimulatorRun run = runSimulatorCleanup(tool);
        inbox->post([this, run] {
            Publisher::Change change(m_context.publisher);
            // The running kind is cleared before either outcome is told, so busy() is false on
            // both paths.
            m_running.set(change, std::nullopt);
            if (run.succeeded) {
                m_context.messages.setStatus(
                    change, QCoreApplication::translate(
                                "ScanModel",
                                "Xcode removed unavailable simulator devices. Scan again to refresh storage totals."));
                return;
            }
            // The tool's trimmed output follows the prefix. When there is no output, the advice to
            // manage Platforms manually is used instead.
            m_context.messages.setError(change,
                                        developerText(kSimulatorErrorPrefix) +
                                            (run.output ? run.output->trimmed() : developerText(kSimulatorNoOutput)));
            m_context.messages.setStatus(change, QCoreApplication::translate("ScanModel",
                                                                             "Simulator cleanup did not complete."));
        });
    });
}
