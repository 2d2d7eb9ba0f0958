/*
 * Refuses to move a verified duplicate copy when its keeper's identity at the stored path now
 * differs from the identity recorded at verification; an item with no keeper entry passes.
 */
#include "cleanup/KeeperCheck.h"

#include <QCoreApplication>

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
