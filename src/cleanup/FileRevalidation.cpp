// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/FileRevalidation.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"

#include <QCoreApplication>

namespace {

// Why an item stays in place, marked for translation where they are named and translated where
// they are given.
constexpr const char* kMayNotDelete =
    QT_TRANSLATE_NOOP("Revalidation",
                      "This item cannot be removed by Lumivane. Show it in its folder or manage it in the owning app. "
                      "Administrator rights do not make system files yours to remove.");

constexpr const char* kDotName =
    QT_TRANSLATE_NOOP("Revalidation", "Name the item itself: a path that ends in \".\" or \"..\" is never moved.");

QString translated(const char* reason)
{
    return QCoreApplication::translate("Revalidation", reason);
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

Revalidation revalidate(const FileItem& item, const HomePaths& home)
{
    return revalidate(item, home, HomeTrash::of(home));
}

Revalidation revalidate(const FileItem& item, const HomePaths& home, const HomeTrash& trash)
{
    const QByteArray path = item.path();
    const std::optional<QByteArray> resolved = paths::resolvedItem(path);
    if (!resolved)
        return {{}, paths::lastComponent(path).isEmpty() ? topLevelFolderText() : translated(kDotName)};
    // An item that is gone (moved from its row already, or deleted meanwhile) is no matter of
    // place or permission: the move itself reports that it does not exist.
    const bool gone = filesystem::isGone(*resolved);
    // A place never moved whole is named as such before any rule of what it holds.
    if (std::optional<QString> place = gone ? std::nullopt : placeFailure(*resolved, home, trash))
        return {*resolved, place};
    // What moves is the object itself; where a link at the end leads is judged too. Its
    // folders hold no link any more, so only a link at the end leads elsewhere.
    QByteArrayList judgedPaths{*resolved};
    if (filesystem::isSymbolicLink(*resolved)) {
        if (QByteArray target = paths::resolveSymlinks(*resolved); target != *resolved)
            judgedPaths.append(std::move(target));
    }
    for (const QByteArray& judged : judgedPaths) {
        if (std::optional<QString> restriction = restrictionFailure(judged, item, home))
            return {*resolved, restriction};
    }
    if (gone)
        return {*resolved, std::nullopt};
    switch (const filesystem::DeleteRefusal refusal = filesystem::deleteRefusal(*resolved)) {
    case filesystem::DeleteRefusal::None:
    case filesystem::DeleteRefusal::Missing: // gone meanwhile: the move says so
        return {*resolved, std::nullopt};
    default: return {*resolved, deleteRefusalText(refusal).value_or(translated(kMayNotDelete))};
    }
}

std::optional<QString> revalidationFailure(const FileItem& item, const HomePaths& home)
{
    return revalidate(item, home).failure;
}

std::optional<QString> keeperFailure(const FileItem& item, const VerifiedKeepers& keepers)
{
    const auto keeper = keepers.constFind(item.id());
    if (keeper == keepers.cend())
        return std::nullopt;
    if (ReadableFile::identityAt(keeper->path) == keeper->identity)
        return std::nullopt;
    return QCoreApplication::translate("Revalidation",
                                       "The file this copy was verified against has changed or is gone, so this copy "
                                       "may be the only one left. Verify duplicates again first.");
}
