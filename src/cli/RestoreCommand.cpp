#include "cli/CliCommand.h"
#include "cli/CliOutput.h"

#include "model/ByteCountFormat.h"
#include "platform/Paths.h"
#include "platform/PlatformServices.h"
#include "platform/Trash.h"

namespace {

const QString kUsage = QStringLiteral("Usage: lumivane-cli restore [--dry-run] PATH...");

struct RestoreOptions {
    QByteArrayList paths; // absolute and standardized, as an info file names them
    bool dryRun = false;
};

std::optional<RestoreOptions> parseRestoreOptions(const QByteArrayList& arguments)
{
    RestoreOptions options;
    bool onlyPaths = false;
    for (const QByteArray& argument : arguments) {
        if (!onlyPaths && argument == "--")
            onlyPaths = true;
        else if (!onlyPaths && argument == "--dry-run")
            options.dryRun = true;
        else if ((!onlyPaths && argument.startsWith("--")) || argument.isEmpty())
            return std::nullopt;
        else
            options.paths.append(paths::absolute(argument));
    }
    if (options.paths.isEmpty())
        return std::nullopt;
    return options;
}

int runRestoreCommand(const QByteArrayList& arguments)
{
    const std::optional<RestoreOptions> options = parseRestoreOptions(arguments);
    if (!options) {
        cli::printError(kUsage);
        return kExitUsage;
    }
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
    for (const QByteArray& path : options->paths) {
        // The newest entry that names the path; older ones stay for a later restore.
        const QList<TrashedItem> entries = trash.trashedAt(path);
        if (entries.isEmpty()) {
            ++notFound;
            cli::printLine(QStringLiteral("Not in the Trash: ") + cli::oneLinePath(path));
            continue;
        }
        const PutBackOutcome outcome =
            options->dryRun ? trash.checkPutBack(entries.front()) : trash.putBack(entries.front());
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
    {QStringLiteral("restore"), QStringLiteral("[--dry-run] PATH..."),
     QStringLiteral("Puts back, for each PATH, the newest item the Trash holds from it, never over an existing "
                    "item (--dry-run: only checks)."),
     runRestoreCommand});

} // namespace
