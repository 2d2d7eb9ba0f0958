#include "cleanup/CleanupRunner.h"

#include "model/ByteSum.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

namespace {

ItemOutcome moveOne(const FileItem& item, const CleanupCheck& check, TrashService* trash)
{
    const Revalidation checked = check(item);
    if (checked.failure)
        return {ItemOutcome::Kind::Refused, *checked.failure};
    if (!trash)
        return {ItemOutcome::Kind::TrashRefused, QCoreApplication::translate("Revalidation", "No Trash is available.")};
    const TrashOutcome outcome = trash->moveToTrash(checked.path);
    if (!outcome.moved)
        return {ItemOutcome::Kind::TrashRefused, outcome.error, outcome.trashed};
    return {ItemOutcome::Kind::Moved, {}, outcome.trashed};
}

} // namespace

CleanupReceipt CleanupResult::receipt(const QDateTime& completedAt) const
{
    CleanupReceipt receipt{QUuid::createUuid(), movedCount, movedBytes, failedCount, completedAt, inTrash};
    receipt.inTrashInstead = inTrashInstead;
    return receipt;
}

int cleanupProgressInterval(int total)
{
    if (total < 50)
        return 1;
    if (total < 1250)
        return total / 50;
    return 25;
}

CleanupResult runCleanup(const FileList& items, const CleanupCheck& check, TrashService* trash,
                         const CleanupProgress& progress, std::stop_token stop, const CleanupItemDone& itemDone)
{
    CleanupResult result;
    const int total = int(items.size());
    const int interval = cleanupProgressInterval(total);
    result.outcomes.reserve(total);
    for (int i = 0; i < total; ++i) {
        if (stop.stop_requested())
            break;
        const ItemOutcome outcome = moveOne(items[i], check, trash);
        if (outcome.moved()) {
            ++result.movedCount;
            result.movedBytes = addBytes(result.movedBytes, items[i].bytes());
            if (outcome.trashed)
                result.inTrash.append({*outcome.trashed, items[i].bytes()});
        } else {
            ++result.failedCount;
            if (outcome.trashed)
                result.inTrashInstead.append({*outcome.trashed, 0, outcome.reason});
        }
        result.outcomes.append(outcome);
        if (itemDone)
            itemDone(i, outcome);
        const int handled = i + 1;
        if (progress && (handled == total || handled % interval == 0) && !progress(handled, total))
            break;
    }
    return result;
}

QString leftInPlaceText(const ItemOutcome& outcome, const QByteArray& path)
{
    if (outcome.kind != ItemOutcome::Kind::TrashRefused)
        return outcome.reason;
    return QCoreApplication::translate("Revalidation", "Could not move %1 to Trash: %2")
        .arg(QFile::decodeName(paths::lastComponent(path).toByteArray()), outcome.reason);
}
