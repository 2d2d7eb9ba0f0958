#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHistory.h"
#include "cli/CliOutput.h"

#include "model/ByteCountFormat.h"
#include "platform/Paths.h"
#include "platform/PlatformServices.h"
#include "platform/Trash.h"

#include <QHash>

namespace {

struct RestoreOptions {
    QByteArrayList paths; // absolute and standardized, as an info file names them
    bool dryRun = false;
};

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
    if (!arguments.positional(QStringLiteral("PATH"), 0, 0))
        return kExitUsage;
    bool number = false;
    const qint64 id = arguments.value(QStringLiteral("cleanup")).toLongLong(&number);
    if (!number || id <= 0)
        return arguments.usageError(QStringLiteral("--cleanup takes the number of a cleanup in the history"));
    return cli::restoreRecordedCleanup(id, arguments.isSet(QStringLiteral("dry-run")));
}

std::optional<RestoreOptions> restoreOptions(const CliArguments& arguments)
{
    const std::optional<QByteArrayList> positional = arguments.positional(QStringLiteral("PATH"), 1, -1);
    if (!positional)
        return std::nullopt;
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

int runRestoreCommand(const CliArguments& arguments)
{
    if (arguments.isSet(QStringLiteral("cleanup")))
        return restoreCleanup(arguments);
    const std::optional<RestoreOptions> options = restoreOptions(arguments);
    if (!options)
        return kExitUsage;
    const PlatformServices services = PlatformServices::forCurrentUser();
    if (!services.trash) {
        cli::printError(QStringLiteral("lumivane-cli: there is no Trash to restore from"));
        return kExitUsage;
    }
    const QString backText = options->dryRun ? QStringLiteral("Would put back: ") : QStringLiteral("Put back: ");
    TrashService& trash = *services.trash;
    int back = 0;
    int stayed = 0;
    int notFound = 0;
    // Every Trash is read once for all the paths; a path named again takes its next entry.
    const QList<QList<TrashedItem>> entriesOf = trash.trashedAt(options->paths);
    QHash<QByteArray, qsizetype> taken;
    for (qsizetype i = 0; i < options->paths.size(); ++i) {
        const QByteArray& path = options->paths[i];
        // Its newest entry not taken yet by this command; older ones stay for a later restore.
        const QList<TrashedItem> entries = entriesOf.value(i);
        const qsizetype next = taken[path]++;
        if (next >= entries.size()) {
            ++notFound;
            cli::printLine(QStringLiteral("Not in the Trash: ") + cli::oneLinePath(path));
            continue;
        }
        const PutBackOutcome outcome =
            options->dryRun ? trash.checkPutBack(entries[next]) : trash.putBack(entries[next]);
        if (outcome.putBack) {
            ++back;
            cli::printLine(backText + cli::oneLinePath(path));
        } else {
            ++stayed;
            cli::printLine(QStringLiteral("Stayed in the Trash: ") + cli::oneLinePath(path) + QStringLiteral(" — ") +
                           outcome.reason);
        }
    }
    QString summary = options->dryRun
                          ? QStringLiteral("Dry run: %1 item(s) would be put back, %2 would stay in the Trash")
                          : QStringLiteral("%1 item(s) put back, %2 stayed in the Trash");
    summary = summary.arg(groupedNumber(back), groupedNumber(stayed));
    if (notFound > 0)
        summary += QStringLiteral(", %1 not found in the Trash").arg(groupedNumber(notFound));
    cli::printLine(summary + QLatin1Char('.'));
    return stayed == 0 && notFound == 0 ? kExitOk : kExitPartly;
}

const bool registered = registerCliCommand(
    {QStringLiteral("restore"),
     QStringLiteral("Puts back, for each PATH, the newest item the Trash holds from it, never over an existing item."),
     declareRestoreOptions, runRestoreCommand});

} // namespace
