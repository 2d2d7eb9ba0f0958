#include "cleanup/Revalidation.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

#include <QCoreApplication>
#include <QFile>

namespace {

const QString kMayNotDelete =
    QStringLiteral("This item cannot be removed by Lumivane. Reveal it in Finder or manage it in the owning app. "
                   "Full Disk Access does not grant ownership of system files.");

QString couldNotMove(const FileItem& item, const QString& description)
{
    return QStringLiteral("Could not move ") + QFile::decodeName(paths::lastComponent(item.path()).toByteArray()) +
           QStringLiteral(" to Trash: ") + description;
}

} // namespace

std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home)
{
    // A record of its own, never stored: the item's path with links resolved, its own size and date.
    const FileItem record = FileItem::make(paths::resolveSymlinks(item.path()), item.bytes(), item.modifiedMs());
    if (std::optional<QString> restriction = cleanupRestriction(record, home))
        return restriction;
    if (!filesystem::mayDelete(item.path()))
        return kMayNotDelete;
    return std::nullopt;
}

MoveOutcome revalidateAndMove(const FileItem& item, const HomePaths& home, TrashService* trash)
{
    if (std::optional<QString> failure = revalidationFailure(item, home))
        return {false, *failure};
    if (!trash)
        return {false, couldNotMove(item, QCoreApplication::translate("Revalidation", "No Trash is available."))};
    const TrashOutcome outcome = trash->moveToTrash(item.path());
    if (!outcome.moved)
        return {false, couldNotMove(item, outcome.error)};
    return {true, {}};
}
