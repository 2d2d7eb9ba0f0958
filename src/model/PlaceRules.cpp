// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlaceRules.h"

#include "platform/FileSystem.h"
#include "platform/FreedesktopTrash.h"
#include "platform/Paths.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Marked for translation where they are named and translated where they are given.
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

// The context must match the one given to QT_TRANSLATE_NOOP above; Qt returns the untranslated
// source text when no translation is found.
QString translated(const char* reason)
{
    return QCoreApplication::translate("Revalidation", reason);
}

// An empty suffix is rejected, so a bare ".Trash-" folder does not count as a Trash.
bool allDigits(QByteArrayView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The home Trash is checked both as named and as resolved, because `resolvedPath` has its links
// resolved while the named path may still go through a link. Any other path counts when one
// component is ".Trash-" plus digits, or ".Trash" followed by an all-digit component. For example,
// "/mnt/d/.Trash-1000/files/a" and "/mnt/d/.Trash/1000/files/a" match, but "/mnt/d/.Trash/notes"
// does not.
bool insideATrash(const QByteArray& resolvedPath, const HomeTrash& homeTrash)
{
    if (paths::isInside(resolvedPath, homeTrash.path) || paths::isInside(resolvedPath, homeTrash.resolved))
        return true;
    const QByteArrayList parts = paths::components(resolvedPath);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The startsWith test guarantees at least 7 bytes, the length of ".Trash-", so sliced(7)
        // stays in range.
        if (parts[i].startsWith(".Trash-") && allDigits(QByteArrayView(parts[i]).sliced(7)))
            return true;
        if (parts[i] == ".Trash" && i + 1 < parts.size() && allDigits(parts[i + 1]))
            return true;
    }
    return false;
}

} // namespace

HomeTrash HomeTrash::of(const HomePaths& home)
{
    HomeTrash trash;
    trash.path = paths::append(FreedesktopTrash::dataHomeFor(home.home), "Trash");
    trash.resolved = paths::resolveSymlinks(trash.path);
    return trash;
}

// The first matching rule wins, and the cheap string comparisons come before the disk query. A
// home folder that is also a mount point therefore gets the home text. The isEmpty guards keep an
// empty path from matching an unset home.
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

// This is the same translated text that placeFailure gives for a top-level folder.
QString topLevelFolderText()
{
    return translated(kTopLevel);
}
