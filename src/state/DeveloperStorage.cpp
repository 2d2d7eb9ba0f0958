// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/DeveloperStorage.h"

#include "developer/DeveloperTargets.h"

#include <QCoreApplication>

// Only the shared context is kept, as a reference, so it must outlive this object.
DeveloperStorage::DeveloperStorage(StateContext& context, QObject* parent) : QObject(parent), m_context(context) {}

DeveloperStorage::~DeveloperStorage()
{
    // The analysis lambda captures `this`, so it is cancelled here first.
    m_task.cancel();
}

void DeveloperStorage::analyze()
{
    // A second request while measuring is ignored, not queued.
    if (measuring())
        return;
    // The generation is captured now. A reply from an older generation is dropped on arrival.
    const QUuid token = m_context.generation;
    Publisher::Change change(m_context.publisher);
    m_measuring.set(change, true);
    m_analyzed.set(change, false);
    // The old targets are cleared while measuring, so none are offered until the new list arrives.
    m_targets.set(change, QList<DeveloperCleanupTarget>());
    m_context.messages.setStatus(
        change,
        QCoreApplication::translate("ScanModel", "Measuring safe developer cleanup folders in the background…"));

    // The task measures a copy of the current file list, not the live results.
    m_task = startBackgroundTask(TaskPriority::Utility, [this, inbox = m_context.inbox,
                                                         files = m_context.results.files(),
                                                         home = m_context.services.home, token](std::stop_token stop) {
        QList<DeveloperCleanupTarget> targets = findDeveloperTargets(files, home, stop);
        // A cancelled task posts nothing, so the state is left as stop() or the destructor set it.
        if (stop.stop_requested())
            return;
        inbox->post([this, token, targets = std::move(targets)] {
            // A stale reply is dropped without changing any state.
            if (m_context.generation != token)
                return;
            Publisher::Change change(m_context.publisher);
            const bool none = targets.isEmpty();
            m_targets.set(change, targets);
            m_measuring.set(change, false);
            m_analyzed.set(change, true);
            m_context.messages.setStatus(
                change,
                none ? QCoreApplication::translate("ScanModel", "No supported developer cleanup folders were found.")
                     : QCoreApplication::translate(
                           "ScanModel",
                           "Developer cleanup ready. Review complete folders before moving them to Trash."));
        });
    });
}

// Leaves measuring alone. A new analyze() is needed before the developer folders are listed again.
void DeveloperStorage::reset(Publisher::Change& change)
{
    m_targets.set(change, QList<DeveloperCleanupTarget>());
    m_analyzed.set(change, false);
}

void DeveloperStorage::stop(Publisher::Change& change)
{
    // Cancels the task and clears the measuring flag. The targets and the analyzed flag stay as
    // they were.
    m_task.cancel();
    m_measuring.set(change, false);
}

void DeveloperStorage::forget(Publisher::Change& change, const QSet<QByteArray>& movedIds)
{
    // Only the targets whose ids moved are removed. The rest keep their measurements without a new
    // analysis.
    m_targets.set(change, withoutTargets(targets(), movedIds));
}
