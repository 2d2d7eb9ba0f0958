// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliHistory.h"

#include "cli/CliCommand.h"
#include "cli/CliOutput.h"

#include "cleanup/CleanupRunner.h"
#include "history/CleanupWhereabouts.h"
#include "history/ScanSummaries.h"
#include "model/ByteCountFormat.h"
#include "platform/Paths.h"
#include "platform/PlatformServices.h"
#include "state/ScanModel.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace cli {

namespace {

// The texts of the history's reports, in the context "CliHistory" of the catalogues.
struct HistoryText {
    // The macro gives HistoryText a static tr() that looks texts up under the context
    // "CliHistory", so these texts share one catalogue with the sentences below.
    Q_DECLARE_TR_FUNCTIONS(CliHistory)
};

// One sentence for each case, so that every language can say it in its own order.
QString restoreSummary(bool dryRun, int back, int stayed, int gone)
{
    // QT_TRANSLATE_N_NOOP only marks each sentence for the catalogue; the lookup happens at the
    // translate() call below.
    const char* source = nullptr;
    if (gone == 0)
        source = dryRun ? QT_TRANSLATE_N_NOOP("CliHistory",
                                              "Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.")
                        : QT_TRANSLATE_N_NOOP("CliHistory", "%Ln item(s) put back, %1 stayed in the Trash.");
    else
        source = dryRun
                     ? QT_TRANSLATE_N_NOOP("CliHistory", "Dry run: %Ln item(s) would be put back, %1 would stay "
                                                         "in the Trash, %2 no longer in the Trash.")
                     : QT_TRANSLATE_N_NOOP("CliHistory",
                                           "%Ln item(s) put back, %1 stayed in the Trash, %2 no longer in the Trash.");
    // translate() fills %Ln with `back` and picks the plural form from it; arg() then fills %1.
    // Example: back 3, stayed 1, gone 0 gives "3 items put back, 1 stayed in the Trash."
    const QString summary = QCoreApplication::translate("CliHistory", source, nullptr, back).arg(groupedNumber(stayed));
    // %2 exists only in the sentences chosen when something is gone, so the second arg() is
    // applied just then.
    return gone == 0 ? summary : summary.arg(groupedNumber(gone));
}

// A write of a large summary takes a fraction of a second; a store another process holds
// makes a write wait up to its busy timeout.
constexpr int kHistoryWaitMs = 30000;

// How many of each list the overview for people shows.
constexpr qsizetype kShownChanges = 10;

QString isoDate(const QDateTime& when)
{
    // Converted to UTC, so the report reads the same in any time zone; Qt::ISODate gives seconds
    // and a trailing "Z".
    return when.toUTC().toString(Qt::ISODate);
}

QString signedBytes(qint64 delta)
{
    // A loss is shown with U+2212, the typographic minus, before the magnitude; zero counts as a
    // gain and gets "+".
    if (delta < 0)
        return QStringLiteral("\u2212") + formatByteCount(-delta);
    return QStringLiteral("+") + formatByteCount(delta);
}

} // namespace

std::unique_ptr<HistoryStore> openHistory(const PlatformServices& services)
{
    // Each call opens its own store object, which lives only as long as the returned pointer.
    return std::make_unique<HistoryStore>(services.historyStoreFile(), services.preferences);
}

bool keepsHistory(const PlatformServices& services)
{
    // Without preferences the history is kept.
    return !services.preferences || services.preferences->keepsHistory();
}

void finishWithHistory(HistoryStore& store)
{
    // On a timeout this only prints the message and goes on; a notice the store holds is still
    // taken and shown.
    if (!store.waitUntilIdle(kHistoryWaitMs))
        printError(HistoryText::tr("lumivane-cli: the history did not answer in time"));
    if (const std::optional<QString> notice = store.takeNotice())
        printError(QStringLiteral("lumivane-cli: ") + *notice);
}

void recordCleanup(const PlatformServices& services, const QList<ReceiptItem>& moved, int leftInPlace,
                   CleanupItemKind kind)
{
    // Nothing moved means no record is made and no store is opened.
    if (moved.isEmpty())
        return;
    CleanupRecord record;
    record.endedAt = QDateTime::currentDateTimeUtc();
    record.leftInPlaceCount = leftInPlace;
    for (const ReceiptItem& item : moved)
        record.items.append({item.trashed, item.bytes, kind});
    const std::unique_ptr<HistoryStore> store = openHistory(services);
    store->recordCleanup(std::move(record));
    // The store queues recordCleanup(); the wait here has to come before `store` is destroyed at
    // the end of the function.
    finishWithHistory(*store);
}

std::optional<ScanChanges> recordScan(const ScanModel& model, bool compare)
{
    // Without a scanned folder or a tree nothing is recorded, and the caller gets the same empty
    // result as when there is no earlier scan.
    if (!model.scannedURL() || !model.folderTree())
        return std::nullopt;
    const FolderTree& tree = *model.folderTree();
    // An empty tree has no root path of its own, so the standardized scanned URL names the folder
    // instead.
    const QByteArray root = tree.isEmpty() ? paths::standardize(*model.scannedURL()) : tree.rootPath();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const ScanSummary summary = summarizeScan(root, tree, model.files(), model.categories(), now);
    const std::unique_ptr<HistoryStore> store = openHistory(model.services());
    // The callback fills `earlier` by reference; it is read only after finishWithHistory() has
    // waited on the store.
    std::optional<ScanSummary> earlier;
    if (compare) {
        // Asked before the new summary is written: the store runs its operations in order.
        store->summaryBefore(summary.root, now, {},
                             [&earlier](std::optional<ScanSummary> found) { earlier = std::move(found); });
    }
    std::optional<ScanChanges> changes;
    store->recordScan(summary);
    finishWithHistory(*store);
    if (earlier)
        changes = compareScans(*earlier, summary);
    return changes;
}

QJsonValue changesJson(const std::optional<ScanChanges>& changes)
{
    if (!changes)
        return QJsonValue(QJsonValue::Null);
    QJsonObject out;
    out.insert(QStringLiteral("since"), isoDate(changes->since));
    putPath(out, QStringLiteral("sinceFolder"), changes->sinceRoot);
    // JSON numbers are doubles, which hold byte counts exactly up to 2^53.
    out.insert(QStringLiteral("totalDelta"), double(changes->totalDelta()));
    out.insert(QStringLiteral("bytesBefore"), double(changes->bytesBefore));
    out.insert(QStringLiteral("bytesNow"), double(changes->bytesNow));
    QJsonArray folders;
    for (const FolderChange& change : changes->folders) {
        QJsonObject folder;
        putPath(folder, QStringLiteral("path"), change.path);
        folder.insert(QStringLiteral("bytesBefore"), double(change.bytesBefore));
        folder.insert(QStringLiteral("bytesNow"), double(change.bytesNow));
        folder.insert(QStringLiteral("delta"), double(change.delta()));
        // The names are looked up by int(change.kind), so their order has to follow
        // FolderChange::Kind's.
        static const QString kinds[] = {QStringLiteral("grew"), QStringLiteral("shrank"), QStringLiteral("new"),
                                        QStringLiteral("removed")};
        folder.insert(QStringLiteral("change"), kinds[int(change.kind)]);
        folders.append(folder);
    }
    out.insert(QStringLiteral("folders"), folders);
    QJsonArray files;
    for (const FileSummary& file : changes->newLargeFiles) {
        QJsonObject object;
        putPath(object, QStringLiteral("path"), file.path);
        object.insert(QStringLiteral("bytes"), double(file.bytes));
        // The date is in UTC with milliseconds; a file with no known modification time gets null.
        object.insert(
            QStringLiteral("modified"),
            file.modifiedMs
                ? QJsonValue(QDateTime::fromMSecsSinceEpoch(*file.modifiedMs, Qt::UTC).toString(Qt::ISODateWithMs))
                : QJsonValue(QJsonValue::Null));
        files.append(object);
    }
    out.insert(QStringLiteral("newLargeFiles"), files);
    return out;
}

void printChanges(const std::optional<ScanChanges>& changes)
{
    // The blank line sets the changes apart from the report printed before them.
    printLine(QString());
    if (!changes) {
        printLine(HistoryText::tr("Changes: no earlier scan of this folder in the history."));
        return;
    }
    // People get the date in local time and short format, while changesJson() writes it in UTC.
    printLine(HistoryText::tr("Changes since %1 (scan of %2): %3")
                  .arg(QLocale().toString(changes->since.toLocalTime(), QLocale::ShortFormat),
                       oneLinePath(changes->sinceRoot), signedBytes(changes->totalDelta())));
    const auto printFolders = [](const QString& title, const QList<FolderChange>& folders) {
        if (folders.isEmpty())
            return;
        printLine(QStringLiteral("  ") + title);
        // At most kShownChanges (10) lines are printed per list, in the order the list already
        // has.
        for (qsizetype i = 0; i < std::min(folders.size(), kShownChanges); ++i) {
            const FolderChange& change = folders[i];
            // A field width of -12 pads on the right, so the deltas line up left-aligned and the
            // paths start in one column.
            QString line =
                QStringLiteral("    %1  %2").arg(signedBytes(change.delta()), -12).arg(oneLinePath(change.path));
            if (change.kind == FolderChange::Kind::New)
                line += QLatin1Char(' ') + HistoryText::tr("(new)");
            else if (change.kind == FolderChange::Kind::Removed)
                line += QLatin1Char(' ') + HistoryText::tr("(removed)");
            printLine(line);
        }
    };
    printFolders(HistoryText::tr("Grew most:"), changes->grown());
    printFolders(HistoryText::tr("Shrank most:"), changes->shrunk());
    if (!changes->newLargeFiles.isEmpty()) {
        printLine(QStringLiteral("  ") + HistoryText::tr("New large files:"));
        for (qsizetype i = 0; i < std::min(changes->newLargeFiles.size(), kShownChanges); ++i) {
            const FileSummary& file = changes->newLargeFiles[i];
            printLine(QStringLiteral("    %1  %2").arg(formatByteCount(file.bytes), -12).arg(oneLinePath(file.path)));
        }
    }
}

int restoreRecordedCleanup(qint64 id, bool dryRun)
{
    const PlatformServices services = PlatformServices::forCurrentUser();
    if (!services.trash) {
        printError(HistoryText::tr("lumivane-cli: there is no Trash to restore from"));
        return kExitUsage;
    }
    const std::unique_ptr<HistoryStore> store = openHistory(services);
    std::optional<CleanupRecord> record;
    // The callback fills `record` by reference; it is read only after finishWithHistory() has
    // waited.
    store->cleanup(id, {}, [&record](std::optional<CleanupRecord> found) { record = std::move(found); });
    finishWithHistory(*store);
    if (!record) {
        printError(HistoryText::tr("lumivane-cli: the history holds no cleanup %1").arg(id));
        return kExitUsage;
    }
    TrashService& trash = *services.trash;
    const QList<Whereabouts> whereabouts = whereaboutsOf({*record}, trash).value(0);
    // The items still in the Trash go back through the one cleanup runner, as the window's
    // Put Back does; each item's line comes in the record's order.
    QList<ReceiptItem> entries;
    QList<qsizetype> entryItems;
    // `entries` keeps only the items still in the Trash, and `entryItems` maps each back to its
    // record index. Example: items 0, 1 and 2 with item 1 gone give entries for 0 and 2, with
    // entryItems [0, 2].
    for (qsizetype i = 0; i < record->items.size(); ++i) {
        if (whereabouts.value(i).inTrash()) {
            entries.append({record->items[i].trashed, record->items[i].bytes});
            entryItems.append(i);
        }
    }
    const QString backText = dryRun ? HistoryText::tr("Would put back: %1") : HistoryText::tr("Put back: %1");
    qsizetype told = 0;
    // `told` is the first record item not yet printed; items skipped before `itemIndex` are the
    // ones not in the Trash. In the example above, the callback for entry 1 (item 2) first prints
    // item 1 as gone.
    const auto tellGoneBefore = [&](qsizetype itemIndex) {
        for (; told < itemIndex; ++told)
            printLine(HistoryText::tr("Not in the Trash: %1 — %2")
                          .arg(oneLinePath(record->items[told].trashed.originalPath),
                               goneFromTrashText(whereabouts.value(told))));
    };
    std::optional<CheckOnlyTrash> checkOnly;
    // A dry run hands runCleanup() the CheckOnlyTrash built on the trash instead of the trash
    // itself.
    if (dryRun)
        checkOnly.emplace(trash);
    QList<qsizetype> putBack;
    const CleanupResult result =
        runCleanup(Cleanup::putBack(entries), checkOnly ? &*checkOnly : &trash, {}, {},
                   [&](qsizetype index, const ItemOutcome& outcome) {
                       const qsizetype itemIndex = entryItems[index];
                       tellGoneBefore(itemIndex);
                       const QString path = oneLinePath(record->items[itemIndex].trashed.originalPath);
                       if (outcome.moved()) {
                           putBack.append(itemIndex);
                           printLine(backText.arg(path));
                       } else {
                           printLine(HistoryText::tr("Stayed in the Trash: %1 — %2").arg(path, outcome.reason));
                       }
                       // Moving `told` past this item keeps tellGoneBefore() from printing it
                       // again.
                       told = itemIndex + 1;
                   });
    // Prints the gone items that come after the last entry, or all of them when no entry was
    // handed to the callback.
    tellGoneBefore(record->items.size());
    const int back = result.movedCount;
    const int stayed = result.failedCount;
    const int gone = int(record->items.size() - entries.size());
    // Only a real run writes to the history, and only with the record indices that actually came
    // back; the second wait lets that write finish before the store is freed.
    if (!dryRun && !putBack.isEmpty()) {
        store->markPutBack(id, putBack, QDateTime::currentDateTimeUtc());
        finishWithHistory(*store);
    }
    printLine(restoreSummary(dryRun, back, stayed, gone));
    // The exit is kExitOk only when every recorded item came back; anything that stayed or was
    // gone gives kExitPartly.
    return stayed == 0 && gone == 0 ? kExitOk : kExitPartly;
}

} // namespace cli
