// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHistory.h"
#include "cli/CliOutput.h"

#include "cleanup/CleanupRunner.h"
#include "model/ByteCountFormat.h"
#include "platform/Paths.h"
#include "platform/PlatformServices.h"
#include "platform/Trash.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Built only for a restore by PATH: restoreOptions returns one when at least one PATH was given
// and none was empty, while `--cleanup` goes through restoreCleanup and never fills these fields.
struct RestoreOptions {
    QByteArrayList paths; // absolute and standardized, as an info file names them
    bool dryRun = false;
};

// PATH may be repeated, `--cleanup` takes an ID, and `--dry-run` is a bare flag. Which of them may
// be combined is checked later, by restoreCleanup and restoreOptions, not by the parser.
void declareRestoreOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("Where an item was before it was moved to the Trash."),
                                 QStringLiteral("PATH..."));
    parser.addOption({QStringLiteral("dry-run"), QStringLiteral("Only checks; puts nothing back.")});
    parser.addOption(
        {QStringLiteral("cleanup"),
         QStringLiteral("Puts back what the cleanup ID of 'lumivane-cli history' moved, instead of PATHs."),
         QStringLiteral("ID")});
}

// `restore --cleanup ID`, which takes no PATH.
int restoreCleanup(const CliArguments& arguments)
{
    // The bounds 0 and 0 allow no PATH at all, so a PATH given alongside `--cleanup` makes
    // positional() fail and this returns kExitUsage.
    if (!arguments.positional(QStringLiteral("PATH"), 0, 0))
        return kExitUsage;
    bool number = false;
    // A value that does not parse as a whole number, or that is zero or negative, is refused. For
    // example "abc", "0" and "-3" all give the usage error, while "12" restores the cleanup
    // numbered 12.
    const qint64 id = arguments.value(QStringLiteral("cleanup")).toLongLong(&number);
    if (!number || id <= 0)
        return arguments.usageError(QStringLiteral("--cleanup takes the number of a cleanup in the history"));
    return cli::restoreRecordedCleanup(id, arguments.isSet(QStringLiteral("dry-run")));
}

std::optional<RestoreOptions> restoreOptions(const CliArguments& arguments)
{
    // At least one PATH with no upper bound; a missing PATH makes positional() fail and the caller
    // exits with kExitUsage.
    const std::optional<QByteArrayList> positional = arguments.positional(QStringLiteral("PATH"), 1, -1);
    if (!positional)
        return std::nullopt;
    // One empty argument anywhere refuses the whole command, so nothing is put back even when the
    // other paths are fine.
    if (positional->contains(QByteArray())) {
        arguments.usageError(QStringLiteral("an empty PATH names no item"));
        return std::nullopt;
    }
    RestoreOptions options;
    for (const QByteArray& path : *positional)
        options.paths.append(paths::absolute(path));
    options.dryRun = arguments.isSet(QStringLiteral("dry-run"));
    return options;
}

// For each path, its newest entry in the Trash that this command has not taken yet (a path
// named again takes its next entry; older ones stay for a later restore). Every Trash is read
// once for all the paths. `entryPaths` gets the index of each entry's path.
QList<ReceiptItem> newestEntries(const QByteArrayList& paths, const TrashService& trash, QList<qsizetype>& entryPaths)
{
    // entriesOf[i] holds the Trash entries for paths[i], and index 0 is taken as the newest.
    // Because of that, found[next] steps to older entries each time the same path is named again.
    const QList<QList<TrashedItem>> entriesOf = trash.trashedAt(paths);
    QHash<QByteArray, qsizetype> taken;
    QList<ReceiptItem> entries;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // value(i) gives an empty list when there is no list for i, so such a path counts as not
        // found.
        const QList<TrashedItem> found = entriesOf.value(i);
        // Counts the earlier uses of this same path and bumps the count for the next one. For
        // paths {a, b, a}, the first a takes found[0], b takes its own found[0], and the second a
        // takes found[1].
        const qsizetype next = taken[paths[i]]++;
        // A path named more times than it has entries gets no entry for the extra times. Naming a
        // three times when it has two entries leaves one not found, counted at the end as paths
        // minus entries.
        if (next >= found.size())
            continue;
        entries.append({found[next], found[next].size});
        // Kept parallel to `entries`: entryPaths[k] is the index of the path whose entry is
        // entries[k], and these indexes only grow.
        entryPaths.append(i);
    }
    return entries;
}

// One sentence for each case, so that every language can say it in its own order.
QString restoreSummary(bool dryRun, int back, int stayed, int notFound)
{
    const char* source = nullptr;
    // Without not-found paths the sentence has no %2, so the second arg() below is skipped.
    if (notFound == 0)
        source = dryRun ? QT_TRANSLATE_N_NOOP("RestoreCommand",
                                              "Dry run: %Ln item(s) would be put back, %1 would stay in the Trash.")
                        : QT_TRANSLATE_N_NOOP("RestoreCommand", "%Ln item(s) put back, %1 stayed in the Trash.");
    else
        source = dryRun
                     ? QT_TRANSLATE_N_NOOP("RestoreCommand", "Dry run: %Ln item(s) would be put back, %1 would "
                                                             "stay in the Trash, %2 not found in the Trash.")
                     : QT_TRANSLATE_N_NOOP("RestoreCommand",
                                           "%Ln item(s) put back, %1 stayed in the Trash, %2 not found in the Trash.");
    // The `n` argument fills %Ln and picks the plural form, and arg() then fills %1. For back 3,
    // stayed 1, notFound 2 the English text reads "3 item(s) put back, 1 stayed in the Trash, 2
    // not found in the Trash."
    const QString summary =
        QCoreApplication::translate("RestoreCommand", source, nullptr, back).arg(groupedNumber(stayed));
    // QString::arg on a text without a placeholder left would warn, so %2 is filled only when the
    // sentence has it.
    return notFound == 0 ? summary : summary.arg(groupedNumber(notFound));
}

int runRestoreCommand(const CliArguments& arguments)
{
    // With `--cleanup` the restore comes from the history; any PATH given with it is refused
    // there.
    if (arguments.isSet(QStringLiteral("cleanup")))
        return restoreCleanup(arguments);
    const std::optional<RestoreOptions> options = restoreOptions(arguments);
    if (!options)
        return kExitUsage;
    const PlatformServices services = PlatformServices::forCurrentUser();
    if (!services.trash) {
        cli::printError(QCoreApplication::translate("RestoreCommand",
                                                    "lumivane-cli: there is no Trash to restore from"));
        return kExitUsage;
    }
    QList<qsizetype> entryPaths;
    const QList<ReceiptItem> entries = newestEntries(options->paths, *services.trash, entryPaths);
    // Nothing else runs in this process, so the rule refuses only a put back of nothing.
    const bool nothingFound = cleanupRefusal({}, CleanupKind::PutBack, entries.size()).has_value();
    const QString backText = options->dryRun ? QCoreApplication::translate("RestoreCommand", "Would put back: %1")
                                             : QCoreApplication::translate("RestoreCommand", "Put back: %1");
    // Each path's line, in the order the paths were given: a path not found is told when the
    // put back reaches the paths after it.
    qsizetype told = 0;
    // Prints a "Not in the Trash" line for each path index from `told` up to, but not including,
    // `pathIndex`. For paths a, b, c where only c had an entry, c's outcome first tells a and b.
    const auto tellNotFoundBefore = [&](qsizetype pathIndex) {
        for (; told < pathIndex; ++told)
            cli::printLine(QCoreApplication::translate("RestoreCommand", "Not in the Trash: %1")
                               .arg(cli::oneLinePath(options->paths[told])));
    };
    std::optional<CheckOnlyTrash> checkOnly;
    // In a dry run the real Trash is wrapped, so runCleanup goes through the checks and puts
    // nothing back.
    if (options->dryRun)
        checkOnly.emplace(*services.trash);
    // Points into `checkOnly` or into `services`, both of which outlive runCleanup below.
    TrashService* trash = checkOnly ? &*checkOnly : services.trash.get();
    CleanupResult result;
    // When nothing was found, runCleanup is not called and `result` keeps its default counts.
    if (!nothingFound) {
        result = runCleanup(Cleanup::putBack(entries), trash, {}, {}, [&](qsizetype index, const ItemOutcome& outcome) {
            // `index` counts entries, not paths; entryPaths maps it back to the path, which may be
            // a repeat of an earlier one.
            const qsizetype pathIndex = entryPaths[index];
            tellNotFoundBefore(pathIndex);
            const QString path = cli::oneLinePath(options->paths[pathIndex]);
            if (outcome.moved())
                cli::printLine(backText.arg(path));
            else
                cli::printLine(QCoreApplication::translate("RestoreCommand", "Stayed in the Trash: %1 — %2")
                                   .arg(path, outcome.reason));
            // Moves past the path just reported, so that a later call does not tell it as not
            // found.
            told = pathIndex + 1;
        });
    }
    // Tells the paths left after the last put back, or every path when nothing was found.
    tellNotFoundBefore(options->paths.size());
    // Every path without an entry is not found. For example, 4 paths with 3 entries leaves 1.
    const qsizetype notFound = options->paths.size() - entries.size();
    cli::printLine(restoreSummary(options->dryRun, result.movedCount, result.failedCount, int(notFound)));
    // Any item that stayed, or any path not found, gives kExitPartly instead of kExitOk.
    return result.failedCount == 0 && notFound == 0 ? kExitOk : kExitPartly;
}

// The namespace-scope initializer registers the command when the program starts, before main reads
// the arguments.
const bool registered = registerCliCommand(
    {QStringLiteral("restore"),
     QStringLiteral("Puts back, for each PATH, the newest item the Trash holds from it, never over an existing item."),
     declareRestoreOptions, runRestoreCommand});

} // namespace
