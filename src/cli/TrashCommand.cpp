// SPDX-License-Identifier: GPL-3.0-or-later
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

// One item of the JSON report: its path, what became of it and, once moved, where it went in
// the Trash (the trash folder, its name in files/, and the info file that restores it), and the
// space that emptying the Trash would free. A dry run moves nothing: `moved` is false and
// `wouldMove` tells what the real run would do. Members in the order of their names.
void writeItem(JsonWriter& json, const QByteArray& path, const FileItem& item, const ItemOutcome& outcome, bool dryRun,
               qint64 freesBytes)
{
    json.beginObject();
    json.key("bytes");
    json.number(double(item.bytes()));
    const TrashedItem* trashed = outcome.trashed ? &*outcome.trashed : nullptr;
    if (trashed) {
        json.key("deletionDate");
        json.text(QString::fromLatin1(trashed->deletionDate));
    }
    json.key("freesBytes");
    json.number(double(freesBytes));
    if (trashed)
        json.pathMember("infoFile", paths::append(trashed->trashFolder, "info/" + trashed->trashedName + ".trashinfo"));
    json.key("moved");
    json.boolean(outcome.moved() && !dryRun);
    if (trashed)
        json.pathMember("originalPath", trashed->originalPath);
    json.pathMember("path", path);
    if (!outcome.moved()) {
        json.key("reason");
        json.text(leftInPlaceText(outcome, item.path()));
    }
    if (trashed) {
        json.pathMember("trashFolder", trashed->trashFolder);
        json.pathMember("trashedName", trashed->trashedName);
        json.pathMember("trashedPath", paths::append(trashed->trashFolder, "files/" + trashed->trashedName));
    }
    if (dryRun) {
        json.key("wouldMove");
        json.boolean(outcome.moved());
    }
    json.endObject();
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
    // Nothing else runs in this process, so the rule refuses only a cleanup of nothing.
    if (const std::optional<CleanupRefusal> refused = cleanupRefusal({}, CleanupKind::Files, items.size())) {
        cli::printError(QStringLiteral("lumivane-cli: ") + refused->text);
        return kExitUsage;
    }
    // The same rules as a move from the window: the path as given must not be restricted, and
    // the revalidation (links resolved, may delete) must pass right before the move.
    const Cleanup cleanup = Cleanup::ofFiles(items, ItemCheck::GivenPath, home);
    const QString movedText = options->dryRun ? QCoreApplication::translate("TrashCommand", "Would move to Trash: %1")
                                              : QCoreApplication::translate("TrashCommand", "Moved to Trash: %1");
    const QString leftText = QCoreApplication::translate("TrashCommand", "Left in place: %1 — %2");
    // What became of each item; the report is written once every item has moved, since the
    // space each one frees depends on the others (names of one file).
    QList<ItemOutcome> outcomes(items.size());
    const CleanupResult result = runCleanup(cleanup, trash, {}, {}, [&](qsizetype index, const ItemOutcome& outcome) {
        const QByteArray& path = options->paths[index];
        movedItems[index] = outcome.moved();
        if (options->json)
            outcomes[index] = outcome;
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
        if (!options->dryRun)
            reportCleanupIfShared(result, services);
        JsonWriter json = cli::jsonOutput();
        json.beginObject();
        json.key("dryRun");
        json.boolean(options->dryRun);
        cli::writeFormatVersion(json);
        json.key("freesBytes");
        json.number(double(freesBytes));
        json.key("items");
        json.beginArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            writeItem(json, options->paths[i], items[i], outcomes[i], options->dryRun, freed[i]);
        json.endArray();
        json.key("leftInPlaceCount");
        json.integer(left);
        json.key("movedBytes");
        json.number(options->dryRun ? 0.0 : double(movedBytes));
        json.key("movedCount");
        json.integer(options->dryRun ? 0 : moved);
        if (options->dryRun) {
            json.key("wouldMoveBytes");
            json.number(double(movedBytes));
            json.key("wouldMoveCount");
            json.integer(moved);
        }
        json.endObject();
        cli::finishJson(json);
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
