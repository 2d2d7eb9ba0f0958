#pragma once

#include "cleanup/CleanupReceipt.h"
#include "model/FileItem.h"
#include "model/Revalidation.h"
#include "platform/Trash.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <stop_token>

// What became of one item.
struct ItemOutcome {
    enum class Kind {
        Moved,
        Refused,      // the checks before the move kept it in place; `reason` is theirs
        TrashRefused, // the Trash could not take it; `reason` is the Trash's
    };
    Kind kind = Kind::Refused;
    QString reason; // empty when moved
    // Where it went; absent in a dry run. For an item the Trash refused, where another item
    // that took its place went instead when it could not be moved back (TrashOutcome::trashed).
    std::optional<TrashedItem> trashed = std::nullopt;

    bool moved() const { return kind == Kind::Moved; }
};

// What a cleanup came to: each handled item's outcome, in the order given, and the sums of
// the receipt. Items after a stop are not handled: they have no outcome.
struct CleanupResult {
    QList<ItemOutcome> outcomes;
    int movedCount = 0;
    qint64 movedBytes = 0; // saturating sum of the moved items' bytes
    int failedCount = 0;
    QList<ReceiptItem> inTrash;        // the moved items, where they went and their bytes
    QList<ReceiptItem> inTrashInstead; // what went to the Trash in a refused item's place

    CleanupReceipt receipt(const QDateTime& completedAt) const;
};

// The checks an item passes right before it moves: the path that moves, or why it stays.
using CleanupCheck = std::function<Revalidation(const FileItem& item)>;

// Told after each step of progress with the items handled so far and the total; returns
// false when nobody is listening any more, which ends the run.
using CleanupProgress = std::function<bool(int handled, int total)>;

// Told of each item's outcome as soon as it is known, with the item's index.
using CleanupItemDone = std::function<void(qsizetype index, const ItemOutcome& outcome)>;

// How many items a run handles between two progress reports: every item below 50, about
// 50 reports up to 1,249 items, then one report per 25 items. Pure.
int cleanupProgressInterval(int total);

// The one cleanup runner, for files and folders alike (an item's `bytes` are what the scan or
// the measuring recorded, never re-read): for each item, the check, then the move of the path the check
// judged through `trash` (a CheckOnlyTrash makes it a dry run). Items are handled one
// after another, in order; `stop` is tested before each item, so a started move always
// ends. Blocks: call it from a background task or a command-line tool.
CleanupResult runCleanup(const FileList& items, const CleanupCheck& check, TrashService* trash,
                         const CleanupProgress& progress = {}, std::stop_token stop = {},
                         const CleanupItemDone& itemDone = {});

// "Could not move NAME to Trash: REASON" for an item the Trash refused; the checks' own
// reason for an item they kept. What the window and the command line show for one file.
QString leftInPlaceText(const ItemOutcome& outcome, const QByteArray& path);
