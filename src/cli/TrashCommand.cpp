#include "cli/CliCommand.h"
#include "cli/CliOutput.h"

#include "cleanup/Revalidation.h"
#include "model/ByteCountFormat.h"
#include "state/ScanModel.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Trash.h"
#include "model/ByteSum.h"

namespace {

struct TrashOptions {
    QByteArrayList paths; // absolute, as given: the kernel resolves "." and ".." after links
    bool dryRun = false;
};

std::optional<TrashOptions> parseTrashOptions(const QByteArrayList& arguments)
{
    TrashOptions options;
    bool onlyPaths = false;
    for (const QByteArray& argument : arguments) {
        if (!onlyPaths && argument == "--")
            onlyPaths = true;
        else if (!onlyPaths && argument == "--dry-run")
            options.dryRun = true;
        else if (!onlyPaths && argument.startsWith("--"))
            return std::nullopt;
        else if (argument.isEmpty())
            return std::nullopt; // an unset variable in a script: never "the current folder"
        else
            options.paths.append(paths::absoluteAsGiven(argument));
    }
    if (options.paths.isEmpty())
        return std::nullopt;
    return options;
}

// A path on one output line: a newline in a name would split it.
QString oneLine(const QByteArray& path)
{
    return cli::displayPath(path).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

// The item as a scan would have recorded it; folders are measured by what they hold on disk,
// as the kernel finds them. An item the checks refuse is never measured ("/" would be a walk
// of the whole computer).
FileItem itemFor(const QByteArray& path, const HomePaths& home)
{
    const FileItem unmeasured = FileItem::make(path, 0, std::nullopt);
    const Revalidation checked = revalidate(unmeasured, home);
    if (checked.failure)
        return unmeasured;
    const std::optional<filesystem::ObjectFacts> facts = filesystem::objectFacts(checked.path);
    if (!facts)
        return unmeasured;
    const qint64 bytes = facts->isFolder ? ScanModel::allocatedSize(checked.path) : facts->bytes;
    return FileItem::make(path, bytes, facts->modifiedMs);
}

// The same rules as a move from the window: the path as given must not be restricted, and
// the revalidation (links resolved, may delete) must pass right before the move.
MoveOutcome handle(const FileItem& item, const HomePaths& home, TrashService* trash, bool dryRun)
{
    if (std::optional<QString> restriction = cleanupRestriction(item, home))
        return {false, *restriction};
    if (dryRun && trash) {
        CheckOnlyTrash checkOnly(*trash);
        return revalidateAndMove(item, home, &checkOnly);
    }
    return revalidateAndMove(item, home, trash);
}

int runTrashCommand(const QByteArrayList& arguments)
{
    if (arguments.contains(QByteArray())) {
        cli::printError(QStringLiteral("lumivane-cli: an empty PATH names no item; nothing was moved"));
        return kExitUsage;
    }
    const std::optional<TrashOptions> options = parseTrashOptions(arguments);
    if (!options) {
        cli::printError(QStringLiteral("Usage: lumivane-cli trash [--dry-run] PATH..."));
        return kExitUsage;
    }
    const PlatformServices services = PlatformServices::forCurrentUser();
    const std::shared_ptr<const HomePaths> home = HomePaths::from(services.home);
    int moved = 0;
    int left = 0;
    qint64 movedBytes = 0;
    for (const QByteArray& path : options->paths) {
        const FileItem item = itemFor(path, *home);
        const MoveOutcome outcome = handle(item, *home, services.trash.get(), options->dryRun);
        if (outcome.moved) {
            ++moved;
            movedBytes = addBytes(movedBytes, item.bytes());
            cli::printLine((options->dryRun ? QStringLiteral("Would move to Trash: ") : QStringLiteral("Moved to Trash: ")) +
                           oneLine(path));
        } else {
            ++left;
            cli::printLine(QStringLiteral("Left in place: ") + oneLine(path) + QStringLiteral(" — ") + outcome.reason);
        }
    }
    if (options->dryRun) {
        cli::printLine(QStringLiteral("Dry run: %1 item(s) (%2) would move to Trash, %3 would be left in place.")
                           .arg(groupedNumber(moved), formatByteCount(movedBytes), groupedNumber(left)));
        return left == 0 ? kExitOk : kExitPartly;
    }
    if (movedBytes > 0 && services.preferences &&
        services.preferences->boolValue(Preferences::kShareAnonymousImpact))
        ScanModel::reportAnonymousCleanup(movedBytes, services);
    cli::printLine(QStringLiteral("Moved %1 item(s) (%2) to Trash, %3 left in place.")
                       .arg(groupedNumber(moved), formatByteCount(movedBytes), groupedNumber(left)));
    return left == 0 ? kExitOk : kExitPartly;
}

const bool registered = registerCliCommand(
    {QStringLiteral("trash"), QStringLiteral("[--dry-run] PATH..."),
     QStringLiteral("Moves each PATH to the Trash after the same checks as the window (--dry-run: only checks)."),
     runTrashCommand});

} // namespace
