#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHistory.h"
#include "cli/CliOutput.h"

#include "cleanup/CleanupRunner.h"
#include "cleanup/FileRevalidation.h"
#include "cleanup/FreedSpace.h"
#include "cleanup/ImpactReport.h"
#include "model/ByteCountFormat.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/PlatformServices.h"
#include "platform/Trash.h"
#include "scan/AllocatedSize.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

struct TrashOptions {
    QByteArrayList paths; // absolute, as given: the kernel resolves "." and ".." after links
    bool dryRun = false;
    bool json = false;
};

void declareTrashOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(
        QStringLiteral("PATH"),
        QStringLiteral("An item to move. After \"--\", a name that begins with \"-\" is a path."),
        QStringLiteral("PATH..."));
    parser.addOption({QStringLiteral("dry-run"), QStringLiteral("Only checks; moves nothing.")});
    parser.addOption({QStringLiteral("json"),
                      QStringLiteral("Prints one JSON object that tells where each item went.")});
}

std::optional<TrashOptions> trashOptions(const CliArguments& arguments)
{
    const std::optional<QByteArrayList> positional = arguments.positional(QStringLiteral("PATH"), 1, -1);
    if (!positional)
        return std::nullopt;
    if (positional->contains(QByteArray())) {
        // An unset variable in a script: never "the current folder".
        cli::printError(QStringLiteral("lumivane-cli: an empty PATH names no item; nothing was moved"));
        return std::nullopt;
    }
    TrashOptions options;
    for (const QByteArray& path : *positional)
        options.paths.append(paths::absoluteAsGiven(path));
    options.dryRun = arguments.isSet(QStringLiteral("dry-run"));
    options.json = arguments.isSet(QStringLiteral("json"));
    return options;
}

// The item as a scan would have recorded it; folders are measured by what they hold on disk,
// as the kernel finds them. `onDisk` receives the files the move would take, measured for
// what they free. An item the checks refuse is never measured ("/" would be a walk of the
// whole computer).
FileItem itemFor(const QByteArray& path, const HomePaths& home, QList<FileOnDisk>& onDisk)
{
    const FileItem unmeasured = FileItem::make(path, 0, std::nullopt);
    const Revalidation checked = revalidate(unmeasured, home);
    if (checked.failure)
        return unmeasured;
    const std::optional<filesystem::ObjectFacts> facts = filesystem::objectFacts(checked.path);
    if (!facts)
        return unmeasured;
    onDisk = filesOnDisk(checked.path);
    const qint64 bytes = facts->isFolder ? allocatedSize(checked.path) : facts->bytes;
    return FileItem::make(path, bytes, facts->modifiedMs);
}

// What each item frees once the Trash is emptied, the items that moved taken together (one
// that stayed frees nothing, and keeps the names it holds).
QList<qint64> freedByMoved(const QList<QList<FileOnDisk>>& onDisk, const QList<bool>& moved)
{
    QList<FileOnDisk> files;
    for (qsizetype i = 0; i < onDisk.size(); ++i) {
        if (moved[i])
            files.append(onDisk[i]);
    }
    const QList<FreedSpace> freed = spaceFreedBy(files);
    QList<qint64> perItem(onDisk.size(), 0);
    qsizetype next = 0;
    for (qsizetype i = 0; i < onDisk.size(); ++i) {
        if (!moved[i])
            continue;
        for (qsizetype f = 0; f < onDisk[i].size(); ++f)
            perItem[i] += freed[next++].bytes;
    }
    return perItem;
}

// The same rules as a move from the window: the path as given must not be restricted, and
// the revalidation (links resolved, may delete) must pass right before the move.
CleanupCheck pathCheck(std::shared_ptr<const HomePaths> home)
{
    return [home, trash = HomeTrash::of(*home)](const FileItem& item) -> Revalidation {
        // The revalidation first: an item in a Trash, whose folders are hidden, is told so.
        Revalidation checked = revalidate(item, *home, trash);
        if (checked.failure)
            return checked;
        if (std::optional<QString> restriction = cleanupRestriction(item, *home))
            return {{}, restriction};
        return checked;
    };
}

// One item of the JSON report: its path, what became of it and, once moved, where it went in
// the Trash (the trash folder, its name in files/, and the info file that restores it). A dry
// run moves nothing: `moved` is false and `wouldMove` tells what the real run would do.
QJsonObject itemJson(const QByteArray& path, const FileItem& item, const ItemOutcome& outcome, bool dryRun)
{
    QJsonObject out;
    cli::putPath(out, QStringLiteral("path"), path);
    out.insert(QStringLiteral("moved"), outcome.moved() && !dryRun);
    if (dryRun)
        out.insert(QStringLiteral("wouldMove"), outcome.moved());
    out.insert(QStringLiteral("bytes"), double(item.bytes()));
    if (!outcome.moved())
        out.insert(QStringLiteral("reason"), leftInPlaceText(outcome, item.path()));
    if (outcome.trashed) {
        const TrashedItem& trashed = *outcome.trashed;
        cli::putPath(out, QStringLiteral("trashFolder"), trashed.trashFolder);
        cli::putPath(out, QStringLiteral("trashedName"), trashed.trashedName);
        cli::putPath(out, QStringLiteral("trashedPath"),
                     paths::append(trashed.trashFolder, "files/" + trashed.trashedName));
        cli::putPath(out, QStringLiteral("infoFile"),
                     paths::append(trashed.trashFolder, "info/" + trashed.trashedName + ".trashinfo"));
        cli::putPath(out, QStringLiteral("originalPath"), trashed.originalPath);
        out.insert(QStringLiteral("deletionDate"), QString::fromLatin1(trashed.deletionDate));
    }
    return out;
}

int runTrashCommand(const CliArguments& arguments)
{
    const std::optional<TrashOptions> options = trashOptions(arguments);
    if (!options)
        return kExitUsage;
    const PlatformServices services = PlatformServices::forCurrentUser();
    const std::shared_ptr<const HomePaths> home = HomePaths::from(services.home);
    FileList items;
    QList<QList<FileOnDisk>> onDisk(options->paths.size());
    for (qsizetype i = 0; i < options->paths.size(); ++i)
        items.append(itemFor(options->paths[i], *home, onDisk[i]));
    QList<bool> movedItems(items.size(), false);
    std::optional<CheckOnlyTrash> checkOnly;
    if (options->dryRun && services.trash)
        checkOnly.emplace(*services.trash);
    TrashService* trash = checkOnly ? &*checkOnly : services.trash.get();
    const QString movedText = options->dryRun ? QCoreApplication::translate("TrashCommand", "Would move to Trash: %1")
                                              : QCoreApplication::translate("TrashCommand", "Moved to Trash: %1");
    const QString leftText = QCoreApplication::translate("TrashCommand", "Left in place: %1 — %2");
    QJsonArray reported;
    const CleanupResult result =
        runCleanup(items, pathCheck(home), trash, {}, {}, [&](qsizetype index, const ItemOutcome& outcome) {
            const QByteArray& path = options->paths[index];
            movedItems[index] = outcome.moved();
            if (options->json)
                reported.append(itemJson(path, items[index], outcome, options->dryRun));
            else if (outcome.moved())
                cli::printLine(movedText.arg(cli::oneLinePath(path)));
            else
                cli::printLine(leftText.arg(cli::oneLinePath(path), leftInPlaceText(outcome, items[index].path())));
        });
    if (!options->dryRun)
        cli::recordCleanup(services, result.inTrash, result.failedCount, CleanupItemKind::File);
    const int moved = result.movedCount;
    const int left = result.failedCount;
    const qint64 movedBytes = result.movedBytes;
    const QList<qint64> freed = freedByMoved(onDisk, movedItems);
    qint64 freesBytes = 0;
    for (qint64 bytes : freed)
        freesBytes += bytes;
    if (options->json) {
        for (qsizetype i = 0; i < reported.size(); ++i) {
            QJsonObject item = reported[i].toObject();
            item.insert(QStringLiteral("freesBytes"), double(freed[i]));
            reported[i] = item;
        }
        if (!options->dryRun)
            reportCleanupIfShared(result, services);
        QJsonObject report{{QStringLiteral("dryRun"), options->dryRun},
                           {QStringLiteral("movedCount"), options->dryRun ? 0 : moved},
                           {QStringLiteral("movedBytes"), options->dryRun ? 0.0 : double(movedBytes)},
                           {QStringLiteral("freesBytes"), double(freesBytes)},
                           {QStringLiteral("leftInPlaceCount"), left},
                           {QStringLiteral("items"), reported}};
        if (options->dryRun) {
            report.insert(QStringLiteral("wouldMoveCount"), moved);
            report.insert(QStringLiteral("wouldMoveBytes"), double(movedBytes));
        }
        cli::printJson(report);
        return left == 0 ? kExitOk : kExitPartly;
    }
    if (options->dryRun) {
        cli::printLine(QCoreApplication::translate(
                           "TrashCommand", "Dry run: %Ln item(s) (%1) would move to Trash, %2 would be left in place.",
                           nullptr, moved)
                           .arg(formatByteCount(movedBytes), groupedNumber(left)));
        cli::printLine(QCoreApplication::translate("TrashCommand", "Emptying the Trash would then free %1 on disk.")
                           .arg(formatByteCount(freesBytes)));
        return left == 0 ? kExitOk : kExitPartly;
    }
    reportCleanupIfShared(result, services);
    cli::printLine(QCoreApplication::translate("TrashCommand", "Moved %Ln item(s) (%1) to Trash, %2 left in place.",
                                               nullptr, moved)
                       .arg(formatByteCount(movedBytes), groupedNumber(left)));
    cli::printLine(QCoreApplication::translate("TrashCommand", "Emptying the Trash frees %1 on disk.")
                       .arg(formatByteCount(freesBytes)));
    return left == 0 ? kExitOk : kExitPartly;
}

const bool registered =
    registerCliCommand({QStringLiteral("trash"),
                        QStringLiteral("Moves each PATH to the Trash after the same checks as the window."),
                        declareTrashOptions, runTrashCommand});

} // namespace
