#include "cleanup/Revalidation.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString kMayNotDelete =
    QStringLiteral("This item cannot be removed by Lumivane. Reveal it in Finder or manage it in the owning app. "
                   "Full Disk Access does not grant ownership of system files.");

QString couldNotMove(const FileItem& item, const QString& description)
{
    return QStringLiteral("Could not move ") + QFile::decodeName(paths::lastComponent(item.path()).toByteArray()) +
           QStringLiteral(" to Trash: ") + description;
}

// Nothing is at `path` any more; a folder on the way that cannot be searched is not "gone".
bool isGone(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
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
    // An item that is gone (moved from its row already, or deleted meanwhile) is no matter of
    // permission: the move itself reports that it no longer exists.
    if (!filesystem::mayDelete(item.path()) && !isGone(item.path()))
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
