// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cleanup/FileRevalidation.h"
#include "developer/DeveloperCleanupTarget.h"
#include "model/FileItem.h"
#include "model/ItemRules.h"
#include "platform/Trash.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

// One item that is in the Trash because of a cleanup: where it went, the bytes the receipt
// counted for it and, on the receipt of a put back that left it there, why it stayed.
struct ReceiptItem {
    TrashedItem trashed;
    qint64 bytes = 0;
    QString stayedReason = {};
    friend bool operator==(const ReceiptItem&, const ReceiptItem&) = default;
};

// What one finished cleanup moved and what it left in place; or, for a put back, what went
// back (`movedCount`, `movedBytes`) and what stayed in the Trash (`failedCount`). Kept in
// memory only, like the receipt itself.
struct CleanupReceipt {
    enum class Kind { Cleanup, PutBack };

    QUuid id;
    int movedCount = 0;
    qint64 movedBytes = 0; // as recorded by the scan or the measuring, not re-read
    int failedCount = 0;
    QDateTime completedAt;
    // What "Put Back" would take out of the Trash: every item a cleanup moved, or the items a
    // put back left there.
    QList<ReceiptItem> inTrash = {};
    Kind kind = Kind::Cleanup;
    // Items that took the place of a checked one between its check and its move, went to the
    // Trash instead and could not be moved back: where each is, and why (`stayedReason`).
    QList<ReceiptItem> inTrashInstead = {};
    friend bool operator==(const CleanupReceipt&, const CleanupReceipt&) = default;
};

// The kinds of cleanup the application runs; each may start only when the rule says so.
enum class CleanupKind : quint8 {
    Files,            // scanned files: a row's move, the selection
    Folder,           // a folder of the results, whole
    DeveloperFolders, // measured developer folders
    PutBack,          // a receipt's items, back from the Trash
    Simulators,       // the simulator tool's removal of unavailable devices
};

// What runs at the moment a cleanup is asked for.
struct CleanupActivity {
    bool scanning = false;
    bool verifyingDuplicates = false;
    bool measuringDeveloperStorage = false;
    std::optional<CleanupKind> running; // the cleanup under way, if any
};

// Why a cleanup may not start now: what stands in the way, in words for the person who asked.
struct CleanupRefusal {
    enum class Cause : quint8 {
        CleanupRunning,
        Scanning,
        VerifyingDuplicates,
        MeasuringDeveloperStorage,
        NothingToMove, // asked for no item
    };
    Cause cause;
    QString text;
};

// Whether a cleanup of `kind` with `itemCount` items may start now; absent when it may. One cleanup at a time. Moves
// and Put Back change the results, so they wait for a running scan and duplicate verification, whose results would
// otherwise be published over the change or name files that moved; developer folders wait for
// their measuring too. The simulator request touches no result. Pure.
std::optional<CleanupRefusal> cleanupRefusal(const CleanupActivity& now, CleanupKind kind, qsizetype itemCount);

// What one item of a cleanup must pass right before it goes.
enum class ItemCheck : quint8 {
    ScannedFile,     // revalidation (links resolved, never a protected place, may delete); for a
                     // verified duplicate copy also that its keeper is still as verified
    ScannedFolder,   // the same, of a folder of the results that moves whole
    GivenPath,       // revalidation, then the restriction of the path as given (the command line)
    DeveloperFolder, // the developer folder rules, on the folder as measured
    TrashEntry,      // Put Back: the Trash's own checks that the entry is still what was moved
                     // there and that its place is free
};

// One item of a cleanup: what it is and what it must pass. A file or folder of the results, or
// a path as given, is `file`; a developer folder is the folder as measured; a Put Back entry
// is where the item lies in the Trash and where it goes back.
struct CleanupItem {
    ItemCheck check = ItemCheck::ScannedFile;
    FileItem file;                                                 // every check but the two below
    std::shared_ptr<const DeveloperCleanupTarget> developerFolder; // DeveloperFolder only
    std::shared_ptr<const ReceiptItem> entry;                      // TrashEntry only

    // What the scan, the measuring or the receipt recorded for the item; never re-read.
    qint64 bytes() const;

    static CleanupItem scannedFile(const FileItem& item) { return {ItemCheck::ScannedFile, item, {}, {}}; }
    static CleanupItem scannedFolder(const QByteArray& path, qint64 bytes);
    static CleanupItem givenPath(const FileItem& item) { return {ItemCheck::GivenPath, item, {}, {}}; }
    static CleanupItem developer(const DeveloperCleanupTarget& target);
    static CleanupItem trashEntry(const ReceiptItem& entry);
};

// A cleanup as a value: the items in the order they are handled, and the home their rules
// judge by. Either every item moves to the Trash, or (Put Back) every item goes back from it.
struct Cleanup {
    enum class Direction : quint8 { ToTrash, BackFromTrash };

    Direction direction = Direction::ToTrash;
    QList<CleanupItem> items;
    std::shared_ptr<const HomePaths> home;
    // The keeper of each verified duplicate copy among the scanned files, by the copy's id.
    VerifiedKeepers keepers = {};

    static Cleanup ofFiles(const FileList& files, ItemCheck check, std::shared_ptr<const HomePaths> home);
    static Cleanup ofDeveloperFolders(const QList<DeveloperCleanupTarget>& targets,
                                      std::shared_ptr<const HomePaths> home);
    static Cleanup putBack(const QList<ReceiptItem>& entries);
};

// What became of one item.
struct ItemOutcome {
    enum class Kind {
        Moved,        // in the Trash, or (Put Back) back in its place
        Refused,      // the checks before the move kept it in place; `reason` is theirs
        TrashRefused, // the Trash could not take it, or give it back; `reason` is the Trash's
    };
    Kind kind = Kind::Refused;
    QString reason; // empty when moved
    // Where it went; absent in a dry run and a put back. For an item the Trash refused, where
    // another item that took its place went instead when it could not be moved back
    // (TrashOutcome::trashed).
    std::optional<TrashedItem> trashed = std::nullopt;

    bool moved() const { return kind == Kind::Moved; }
};

// What a cleanup came to: each handled item's outcome, in the order given, and the sums of
// its receipt. A cleanup's items after a stop are not handled and have no outcome; a put
// back's stay in the Trash and count as stayed.
struct CleanupResult {
    Cleanup::Direction direction = Cleanup::Direction::ToTrash;
    QList<ItemOutcome> outcomes;
    int movedCount = 0;    // moved to the Trash, or put back
    qint64 movedBytes = 0; // saturating sum of those items' recorded bytes
    int failedCount = 0;   // left in place, or stayed in the Trash
    // What "Put Back" would take out of the Trash now: every item a cleanup moved, where it
    // went; or the items a put back left there, each with why it stayed.
    QList<ReceiptItem> inTrash;
    QList<ReceiptItem> putBack;        // a put back's items that went back
    QList<ReceiptItem> inTrashInstead; // what went to the Trash in a refused item's place

    CleanupReceipt receipt(const QDateTime& completedAt) const;
};

// Told after each step of progress with the items handled so far and the total; returns
// false when nobody is listening any more, which ends the run.
using CleanupProgress = std::function<bool(int handled, int total)>;

// Told of each item's outcome as soon as it is known, with the item's index.
using CleanupItemDone = std::function<void(qsizetype index, const ItemOutcome& outcome)>;

// How many items a run handles between two progress reports: every item below 50, about
// 50 reports up to 1,249 items, then one report per 25 items. Pure.
int cleanupProgressInterval(int total);

// The one cleanup runner, for files, folders, developer folders and Put Back alike: for each
// item, its check, then its move through `trash` (a CheckOnlyTrash makes it a dry run): the
// path the check judged into the Trash, or the entry back to its place. Items are handled one
// after another, in order; `stop` is tested before each item, so a started move always ends.
// Blocks: call it from a background task or a command-line tool.
CleanupResult runCleanup(const Cleanup& cleanup, TrashService* trash, const CleanupProgress& progress = {},
                         std::stop_token stop = {}, const CleanupItemDone& itemDone = {});

// "Could not move NAME to Trash: REASON" for an item the Trash refused; the checks' own
// reason for an item they kept. What the window and the command line show for one file.
QString leftInPlaceText(const ItemOutcome& outcome, const QByteArray& path);

Q_DECLARE_METATYPE(CleanupReceipt)
