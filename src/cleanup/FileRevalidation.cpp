#include "cleanup/FileRevalidation.h"

#include "platform/FileSystem.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Why an item stays in place, marked for translation where they are named and translated where
// they are given.
constexpr const char* kMayNotDelete =
    QT_TRANSLATE_NOOP("Revalidation",
                      "This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. "
                      "Administrator rights do not make system files yours to remove.");

constexpr const char* kDotName =
    QT_TRANSLATE_NOOP("Revalidation", "Name the item itself: a path that ends in \".\" or \"..\" is never moved.");
constexpr const char* kTopLevel =
    QT_TRANSLATE_NOOP("Revalidation",
                      "A top-level folder of the computer. Lumivane moves what it holds, never the folder itself.");
constexpr const char* kHomeFolder =
    QT_TRANSLATE_NOOP("Revalidation", "Your home folder is never moved whole. Choose the items inside it instead.");
constexpr const char* kMountPoint =
    QT_TRANSLATE_NOOP("Revalidation",
                      "Another file system is mounted here. Lumivane moves what it holds, never the mount itself.");
constexpr const char* kInTrash =
    QT_TRANSLATE_NOOP("Revalidation", "Already in a Trash. Restore it or empty the Trash instead.");

QString translated(const char* reason)
{
    return QCoreApplication::translate("Revalidation", reason);
}

bool allDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Inside the home trash, or inside any $topdir/.Trash/$uid or $topdir/.Trash-$uid: moving it
// again would orphan the .trashinfo that restores it.
bool insideATrash(const QByteArray& resolvedPath, const HomeTrash& homeTrash)
{
    if (paths::isInside(resolvedPath, homeTrash.path) || paths::isInside(resolvedPath, homeTrash.resolved))
        return true;
    const QByteArrayList parts = paths::components(resolvedPath);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].startsWith(".Trash-") && allDigits(QByteArrayView(parts[i]).sliced(7)))
            return true;
        if (parts[i] == ".Trash" && i + 1 < parts.size() && allDigits(parts[i + 1]))
            return true;
    }
    return false;
}

// Where the item lies, whatever its rules: places never moved whole.
std::optional<QString> placeFailure(const QByteArray& resolvedPath, const HomePaths& home, const HomeTrash& trash)
{
    if (paths::parent(resolvedPath) == "/")
        return translated(kTopLevel);
    if ((!home.home.isEmpty() && resolvedPath == home.home) ||
        (!home.resolvedHome.isEmpty() && resolvedPath == home.resolvedHome))
        return translated(kHomeFolder);
    if (insideATrash(resolvedPath, trash))
        return translated(kInTrash);
    if (filesystem::isMountPoint(resolvedPath))
        return translated(kMountPoint);
    return std::nullopt;
}

// The rules judge a file by its folder. A folder moved whole is judged by itself too, and
// one that holds the home's Library or another application-data folder (the home folder,
// ~/.local, or a folder above them) is refused.
std::optional<QString> folderRestriction(const QByteArray& resolvedFolder, const HomePaths& home)
{
    if (std::optional<QString> own = restrictionText(folderFacts(resolvedFolder, home).restriction))
        return own;
    for (const QByteArray& appData : home.appData) {
        if (paths::isInside(appData.chopped(1), resolvedFolder))
            return restrictionText(Restriction::Library);
    }
    return std::nullopt;
}

// The restriction rule on one resolved path, as a file and, for a folder, as itself.
std::optional<QString> restrictionFailure(const QByteArray& resolved, const FileItem& item, const HomePaths& home)
{
    // A record of its own, never stored: the resolved path, the item's own size and date.
    const FileItem record = FileItem::make(resolved, item.bytes(), item.modifiedMs());
    if (std::optional<QString> restriction = cleanupRestriction(record, home))
        return restriction;
    if (const std::optional<filesystem::ObjectFacts> facts = filesystem::objectFacts(resolved);
        facts && facts->isFolder)
        return folderRestriction(resolved, home);
    return std::nullopt;
}

} // namespace

HomeTrash HomeTrash::of(const HomePaths& home)
{
    HomeTrash trash;
    trash.path = paths::append(FreedesktopTrash::dataHomeFor(home.home), "Trash");
    trash.resolved = paths::resolveSymlinks(trash.path);
    return trash;
}

Revalidation revalidate(const FileItem& item, const HomePaths& home)
{
    return revalidate(item, home, HomeTrash::of(home));
}

Revalidation revalidate(const FileItem& item, const HomePaths& home, const HomeTrash& trash)
{
    const QByteArray path = item.path();
    const std::optional<QByteArray> resolved = paths::resolvedItem(path);
    if (!resolved)
        return {{}, translated(paths::lastComponent(path).isEmpty() ? kTopLevel : kDotName)};
    // What moves is the object itself; where a link at the end leads is judged too. Its
    // folders hold no link any more, so only a link at the end leads elsewhere.
    QByteArrayList judgedPaths{*resolved};
    if (filesystem::isSymbolicLink(*resolved)) {
        if (QByteArray target = paths::resolveSymlinks(*resolved); target != *resolved)
            judgedPaths.append(std::move(target));
    }
    // Trash folders are hidden, and a hidden name is restricted: an item in a Trash is told
    // where it is rather than that it is application data.
    if (insideATrash(*resolved, trash))
        return {*resolved, translated(kInTrash)};
    for (const QByteArray& judged : judgedPaths) {
        if (std::optional<QString> restriction = restrictionFailure(judged, item, home))
            return {*resolved, restriction};
    }
    if (std::optional<QString> place = placeFailure(*resolved, home, trash))
        return {*resolved, place};
    // An item that is gone (moved from its row already, or deleted meanwhile) is no matter of
    // permission: the move itself reports that it no longer exists.
    if (!filesystem::mayDelete(*resolved) && !filesystem::isGone(*resolved))
        return {*resolved, translated(kMayNotDelete)};
    return {*resolved, std::nullopt};
}

std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home)
{
    return revalidate(item, home).failure;
}
