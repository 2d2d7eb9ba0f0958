// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleanup/CleanupRunner.h"

#include "cleanup/FileRevalidation.h"
#include "developer/DeveloperTargets.h"
#include "model/ByteSum.h"
#include "platform/Paths.h"
#include "platform/Trash.h"

#include <QCoreApplication>
#include <QFile>
#include <QUuid>

namespace {

QString noTrashText()
{
    return QCoreApplication::translate("Revalidation", "No Trash is available.");
}

// The checks of `item` right before it moves: the path that moves, or why it stays.
Revalidation checked(const CleanupItem& item, const Cleanup& cleanup, const HomePaths& home, const HomeTrash& homeTrash)
{
    switch (item.check) {
    case ItemCheck::ScannedFile: {
        Revalidation file = revalidate(item.file, home, homeTrash);
        // The keeper is checked only when revalidation passed, so the revalidation's failure is
        // the one reported.
        if (!file.failure)
            file.failure = keeperFailure(item.file, cleanup.keepers);
        return file;
    }
    case ItemCheck::ScannedFolder: return revalidate(item.file, home, homeTrash);
    case ItemCheck::GivenPath: {
        // The revalidation first: an item in a Trash, whose folders are hidden, is told so.
        Revalidation given = revalidate(item.file, home, homeTrash);
        // The restriction is tested only after revalidation passed, and it refuses with an empty
        // path.
        if (!given.failure) {
            if (std::optional<QString> restriction = cleanupRestriction(item.file, home))
                return {{}, restriction};
        }
        return given;
    }
    // The home itself, whose standardized form is empty for "/".
    case ItemCheck::DeveloperFolder:
        // Developer folders are judged against the home as measured, with "/" passed when the
        // home's standardized form is empty.
        return revalidateDeveloperFolder(*item.developerFolder, home.home.isEmpty() ? QByteArray("/") : home.home);
    // A Trash entry has no check here; it gets an empty path and no failure.
    case ItemCheck::TrashEntry: break;
    }
    return {{}, std::nullopt};
}

ItemOutcome moveOne(const CleanupItem& item, const Cleanup& cleanup, const HomePaths& home, const HomeTrash& homeTrash,
                    TrashService* trash)
{
    // The check runs before the Trash is tested, so a refused item reports the check's reason even
    // when no Trash exists.
    const Revalidation check = checked(item, cleanup, home, homeTrash);
    if (check.failure)
        return {ItemOutcome::Kind::Refused, *check.failure};
    if (!trash)
        return {ItemOutcome::Kind::TrashRefused, noTrashText()};
    const TrashOutcome outcome = trash->moveToTrash(check.path);
    if (!outcome.moved)
        return {ItemOutcome::Kind::TrashRefused, outcome.error, outcome.trashed};
    return {ItemOutcome::Kind::Moved, {}, outcome.trashed};
}

ItemOutcome putBackOne(const CleanupItem& item, TrashService* trash)
{
    if (!trash)
        return {ItemOutcome::Kind::TrashRefused, noTrashText()};
    // Dereferences the entry without testing it, so only items made by trashEntry may come here. A
    // put back's outcome never carries a trashed place.
    const PutBackOutcome outcome = trash->putBack(item.entry->trashed);
    if (!outcome.putBack)
        return {ItemOutcome::Kind::TrashRefused, outcome.reason};
    return {ItemOutcome::Kind::Moved, {}};
}

// Takes the item by value and returns the changed copy, leaving the receipt's own entry untouched.
ReceiptItem withReason(ReceiptItem item, const QString& reason)
{
    item.stayedReason = reason;
    return item;
}

// Adds one handled item's outcome to the sums of the result.
void count(CleanupResult& result, const CleanupItem& item, const ItemOutcome& outcome)
{
    const bool putsBack = result.direction == Cleanup::Direction::BackFromTrash;
    if (outcome.moved()) {
        ++result.movedCount;
        // addBytes keeps the sum saturated rather than overflowing.
        result.movedBytes = addBytes(result.movedBytes, item.bytes());
        if (putsBack)
            result.putBack.append(withReason(*item.entry, {}));
        else if (outcome.trashed)
            result.inTrash.append({*outcome.trashed, item.bytes()});
    } else {
        ++result.failedCount;
        if (putsBack)
            result.inTrash.append(withReason(*item.entry, outcome.reason));
        else if (outcome.trashed)
            result.inTrashInstead.append({*outcome.trashed, 0, outcome.reason});
    }
    result.outcomes.append(outcome);
}

// A put back's items that a stop kept from being handled stay in the Trash, saying so.
void keepUnhandledInTrash(CleanupResult& result, const Cleanup& cleanup, qsizetype handled)
{
    // A stopped cleanup's unhandled items stay in place and get no outcome or count.
    if (result.direction != Cleanup::Direction::BackFromTrash)
        return;
    const QString reason = QCoreApplication::translate("PutBack", "Put Back was stopped before this item.");
    // For example, with 10 items stopped after 4, failedCount rises by 6 and items 4 to 9 join
    // inTrash.
    for (qsizetype i = handled; i < cleanup.items.size(); ++i) {
        ++result.failedCount;
        result.inTrash.append(withReason(*cleanup.items[i].entry, reason));
    }
}

using Cause = CleanupRefusal::Cause;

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
    if (itemCount <= 0)
        return nothingToMove(kind);
    return std::nullopt;
}

CleanupItem CleanupItem::scannedFolder(const QByteArray& path, qint64 bytes)
{
    return {ItemCheck::ScannedFolder, FileItem::make(path, bytes, std::nullopt), {}, {}};
}

CleanupItem CleanupItem::developer(const DeveloperCleanupTarget& target)
{
    // The target is copied once into a shared pointer, so copies of the CleanupItem share it.
    return {ItemCheck::DeveloperFolder, {}, std::make_shared<const DeveloperCleanupTarget>(target), {}};
}

CleanupItem CleanupItem::trashEntry(const ReceiptItem& entry)
{
    return {ItemCheck::TrashEntry, {}, {}, std::make_shared<const ReceiptItem>(entry)};
}

// The developer folder's bytes are used first, then the entry's, then the file's; only the field
// its factory set is present.
qint64 CleanupItem::bytes() const
{
    if (developerFolder)
        return developerFolder->bytes;
    if (entry)
        return entry->bytes;
    return file.bytes();
}

Cleanup Cleanup::ofFiles(const FileList& files, ItemCheck check, std::shared_ptr<const HomePaths> home)
{
    // The keepers are left empty, so the caller must set them for the duplicate keeper check to
    // find any.
    Cleanup cleanup{Direction::ToTrash, {}, std::move(home)};
    cleanup.items.reserve(files.size());
    for (const FileItem& file : files)
        cleanup.items.append({check, file, {}, {}});
    return cleanup;
}

Cleanup Cleanup::ofDeveloperFolders(const QList<DeveloperCleanupTarget>& targets, std::shared_ptr<const HomePaths> home)
{
    Cleanup cleanup{Direction::ToTrash, {}, std::move(home)};
    for (const DeveloperCleanupTarget& target : targets)
        cleanup.items.append(CleanupItem::developer(target));
    return cleanup;
}

Cleanup Cleanup::putBack(const QList<ReceiptItem>& entries)
{
    // Has no home, so runCleanup judges it against kNoHome and looks up no home Trash.
    Cleanup cleanup{Direction::BackFromTrash, {}, {}};
    for (const ReceiptItem& entry : entries)
        cleanup.items.append(CleanupItem::trashEntry(entry));
    return cleanup;
}

CleanupReceipt CleanupResult::receipt(const QDateTime& completedAt) const
{
    // Each call makes a new id, so two receipts from one result are not equal.
    CleanupReceipt receipt{QUuid::createUuid(), movedCount, movedBytes, failedCount, completedAt, inTrash};
    if (direction == Cleanup::Direction::BackFromTrash)
        receipt.kind = CleanupReceipt::Kind::PutBack;
    receipt.inTrashInstead = inTrashInstead;
    return receipt;
}

// For example, 30 items gives an interval of 1, 100 gives 2 and 1249 gives 24; 1250 or more gives
// 25.
int cleanupProgressInterval(int total)
{
    if (total < 50)
        return 1;
    if (total < 1250)
        return total / 50;
    return 25;
}

CleanupResult runCleanup(const Cleanup& cleanup, TrashService* trash, const CleanupProgress& progress,
                         std::stop_token stop, const CleanupItemDone& itemDone)
{
    CleanupResult result;
    result.direction = cleanup.direction;
    const bool putsBack = cleanup.direction == Cleanup::Direction::BackFromTrash;
    // A put back judges nothing by the home; a move looks the home's Trash up once.
    static const HomePaths kNoHome;
    const HomePaths& home = cleanup.home ? *cleanup.home : kNoHome;
    // Looked up once per run rather than per item; a put back skips the lookup.
    const HomeTrash homeTrash = putsBack ? HomeTrash() : HomeTrash::of(home);
    const int total = int(cleanup.items.size());
    const int interval = cleanupProgressInterval(total);
    result.outcomes.reserve(total);
    int handled = 0;
    // Stop is tested only here, before an item, so an item already handled is always counted.
    while (handled < total && !stop.stop_requested()) {
        const CleanupItem& item = cleanup.items[handled];
        const ItemOutcome outcome = putsBack ? putBackOne(item, trash) : moveOne(item, cleanup, home, homeTrash, trash);
        count(result, item, outcome);
        if (itemDone)
            itemDone(handled, outcome);
        ++handled;
        // Reports come at each multiple of the interval and at the last item. A false return ends
        // the run after this item has been counted. For example, 100 items report at 2, 4 and so
        // on up to 100.
        if (progress && (handled == total || handled % interval == 0) && !progress(handled, total))
            break;
    }
    // Runs after every exit from the loop; it adds nothing when all items were handled.
    keepUnhandledInTrash(result, cleanup, handled);
    return result;
}

QString leftInPlaceText(const ItemOutcome& outcome, const QByteArray& path)
{
    // A Refused or Moved outcome returns its own reason unchanged; only a Trash refusal is wrapped
    // with the path's last component, decoded as a file name.
    if (outcome.kind != ItemOutcome::Kind::TrashRefused)
        return outcome.reason;
    return QCoreApplication::translate("Revalidation", "Could not move %1 to Trash: %2")
        .arg(QFile::decodeName(paths::lastComponent(path).toByteArray()), outcome.reason);
}
