/*
 * Decides whether a cleanup may start by testing causes in a fixed order: a running cleanup, the
 * simulator exemption, a scan, duplicate verification, developer measuring, then the item count.
 * The first cause that applies is the one reported. The helpers build each refusal's text,
 * translated when the refusal is made; texts marked with QT_TRANSLATE_NOOP are translated in the
 * "CleanupRule" context.
 */
#include "cleanup/CleanupRule.h"

#include <QCoreApplication>

namespace {

using Cause = CleanupRefusal::Cause;

// The source must be a literal marked with QT_TRANSLATE_NOOP in the "CleanupRule" context, or its
// translation lookup finds nothing.
CleanupRefusal refusal(Cause cause, const char* source)
{
    return {cause, QCoreApplication::translate("CleanupRule", source)};
}

CleanupRefusal runningRefusal(CleanupKind running)
{
    if (running == CleanupKind::PutBack)
        return refusal(Cause::CleanupRunning, QT_TRANSLATE_NOOP("CleanupRule", "Wait until Put Back has finished."));
    return refusal(Cause::CleanupRunning,
                   QT_TRANSLATE_NOOP("CleanupRule", "Wait until the running cleanup has finished."));
}

// The developer and default texts use the "ScanModel" context, so they are translated directly
// instead of through refusal.
CleanupRefusal nothingToMove(CleanupKind kind)
{
    switch (kind) {
    case CleanupKind::DeveloperFolders:
        return {Cause::NothingToMove,
                QCoreApplication::translate("ScanModel", "There is no supported developer storage to clean up.")};
    case CleanupKind::PutBack:
        return refusal(Cause::NothingToMove,
                       QT_TRANSLATE_NOOP("CleanupRule", "Nothing on this receipt is in the Trash any more."));
    case CleanupKind::Files:
    case CleanupKind::Folder:
    case CleanupKind::Simulators: break;
    }
    return {Cause::NothingToMove,
            QCoreApplication::translate("ScanModel", "Select at least one removable item first.")};
}

} // namespace

std::optional<CleanupRefusal> cleanupRefusal(const CleanupActivity& now, CleanupKind kind, qsizetype itemCount)
{
    // A running cleanup refuses even a simulator request; for example, Simulators asked during Put
    // Back gets "Wait until Put Back has finished."
    if (now.running)
        return runningRefusal(*now.running);
    if (kind == CleanupKind::Simulators)
        return std::nullopt;
    if (now.scanning)
        return refusal(Cause::Scanning, QT_TRANSLATE_NOOP("CleanupRule", "Wait until the scan has finished."));
    if (now.verifyingDuplicates)
        return refusal(Cause::VerifyingDuplicates,
                       QT_TRANSLATE_NOOP("CleanupRule", "Wait until duplicate verification has finished."));
    if (kind == CleanupKind::DeveloperFolders && now.measuringDeveloperStorage)
        return refusal(Cause::MeasuringDeveloperStorage,
                       QT_TRANSLATE_NOOP("CleanupRule", "Wait until developer storage has been measured."));
    // A zero or negative count refuses; for example, Files with 0 items gets "Select at least one
    // removable item first."
    if (itemCount <= 0)
        return nothingToMove(kind);
    return std::nullopt;
}
