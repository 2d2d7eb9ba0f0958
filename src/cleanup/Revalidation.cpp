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

// The rules judge a file by its folder. A folder moved whole is judged by itself too, and
// one that holds the home's Library (the home folder, or a folder above it) is refused.
std::optional<QString> folderRestriction(const QByteArray& resolvedFolder, const HomePaths& home)
{
    if (std::optional<QString> own = restrictionText(folderFacts(resolvedFolder, home).restriction))
        return own;
    if (paths::isInside(home.library.chopped(1), resolvedFolder))
        return restrictionText(Restriction::Library);
    return std::nullopt;
}

std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home)
{
    // A record of its own, never stored: the item's path with links resolved, its own size and date.
    const QByteArray resolved = paths::resolveSymlinks(item.path());
    const FileItem record = FileItem::make(resolved, item.bytes(), item.modifiedMs());
    if (std::optional<QString> restriction = cleanupRestriction(record, home))
        return restriction;
    if (const std::optional<filesystem::ObjectFacts> facts = filesystem::objectFacts(resolved); facts && facts->isFolder) {
        if (std::optional<QString> restriction = folderRestriction(resolved, home))
            return restriction;
    }
    if (!filesystem::mayDelete(item.path()))
        return kMayNotDelete;
    return std::nullopt;
}

MoveOutcome revalidateAndMove(const FileItem& item, const HomePaths& home, TrashService* trash)
{
    // One resolution of the item's folders: the rules judge that path and the Trash moves
    // exactly it, opening its folders without following links, so a folder swapped for a
    // link after this point makes the move fail instead of reaching the link's target.
    const QByteArray movePath = filesystem::kernelPath(item.path());
    const FileItem checked = FileItem::make(movePath, item.bytes(), item.modifiedMs());
    if (std::optional<QString> failure = revalidationFailure(checked, home))
        return {false, *failure};
    if (!trash)
        return {false, couldNotMove(item, QCoreApplication::translate("Revalidation", "No Trash is available."))};
    const TrashOutcome outcome = trash->moveToTrash(movePath);
    if (!outcome.moved)
        return {false, couldNotMove(item, outcome.error)};
    return {true, {}};
}
