// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHistory.h"
#include "cli/CliOutput.h"
#include "cli/FolderArgument.h"
#include "cli/ScanReport.h"

#include "duplicates/DuplicateFinder.h"
#include "duplicates/DuplicateSearch.h"
#include "model/ByteCountFormat.h"
#include "platform/FreedesktopTrash.h"
#include "platform/SpaceOnDisk.h"
#include "platform/Terminal.h"
#include "state/DuplicateSearchFeed.h"
#include "state/ScanModel.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>

namespace {

struct ScanOptions {
    QByteArray folder;
    bool json = false;
    bool duplicates = false;
    bool changes = false;
    std::optional<int> folderDepth; // --folders, and how deep
    ScanScope scope;
};

constexpr int kDefaultFolderDepth = 3;

void declareScanOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FOLDER"), QStringLiteral("The folder to scan."));
    parser.addOption({QStringLiteral("duplicates"),
                      QStringLiteral("Then verifies exact duplicates by their contents.")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Prints one JSON object instead of the overview.")});
    parser.addOption({QStringLiteral("folders"),
                      QStringLiteral("Then lists the largest folders as a tree, largest first in each folder.")});
    parser.addOption({QStringLiteral("no-hidden"),
                      QStringLiteral("Leaves out hidden files and folders (names that begin with \".\").")});
    parser.addOption({QStringLiteral("depth"),
                      QStringLiteral("How many levels below FOLDER --folders lists (default 3; 0: FOLDER alone)."),
                      QStringLiteral("N")});
    parser.addOption(
        {QStringLiteral("changes"),
         QStringLiteral("Then tells what changed since the last scan of FOLDER or of a folder above it.")});
}

std::optional<ScanOptions> scanOptions(const CliArguments& arguments)
{
    const std::optional<QByteArrayList> positional = arguments.positional(QStringLiteral("FOLDER"), 1, 1);
    if (!positional)
        return std::nullopt;
    ScanOptions options;
    options.folder = cli::folderArgument(positional->front());
    if (options.folder.isEmpty()) {
        arguments.usageError(QStringLiteral("an empty FOLDER names no folder"));
        return std::nullopt;
    }
    options.json = arguments.isSet(QStringLiteral("json"));
    options.duplicates = arguments.isSet(QStringLiteral("duplicates"));
    options.scope.includeHidden = !arguments.isSet(QStringLiteral("no-hidden"));
    options.changes = arguments.isSet(QStringLiteral("changes"));
    if (arguments.isSet(QStringLiteral("depth")) && !arguments.isSet(QStringLiteral("folders"))) {
        arguments.usageError(QStringLiteral("--depth counts only with --folders"));
        return std::nullopt;
    }
    if (arguments.isSet(QStringLiteral("folders"))) {
        bool number = true;
        const int depth = arguments.isSet(QStringLiteral("depth"))
                              ? arguments.value(QStringLiteral("depth")).toInt(&number)
                              : kDefaultFolderDepth;
        if (!number || depth < 0) {
            arguments.usageError(QStringLiteral("--depth takes a number of levels, 0 or more"));
            return std::nullopt;
        }
        options.folderDepth = depth;
    }
    return options;
}

QString verificationProgressText(const DuplicateProgress& progress)
{
    return QCoreApplication::translate("ScanCommand", "Verifying duplicates… %1 of %Ln files hashed, %2 read", nullptr,
                                       int(progress.filesToHash))
        .arg(groupedNumber(progress.filesHashed), formatByteCount(progress.bytesRead));
}

// Shows the verification's progress on a terminal, at most ten times a second; the line is
// printed on the main thread, handed over through the model's inbox.
std::function<void(const DuplicateProgress&)> verificationProgress(const ScanModel& model)
{
    if (!cli::progressEnabled())
        return {};
    using Clock = std::chrono::steady_clock;
    auto lastShown = std::make_shared<Clock::time_point>(); // one verifying thread at a time
    return [inbox = model.inbox(), lastShown](const DuplicateProgress& progress) {
        const Clock::time_point now = Clock::now();
        if (now - *lastShown < std::chrono::milliseconds(100))
            return;
        *lastShown = now;
        inbox->post([text = verificationProgressText(progress)] { cli::printProgress(text); });
    };
}

// Runs the scan, and then the duplicate verification when asked, to their ends (or to
// Ctrl+C) through the same model as the window.
ScanRunOutcome runScan(ScanModel& model, const ScanOptions& options)
{
    ScanRunOutcome report;
    report.duplicatesRequested = options.duplicates;
    report.folderDepth = options.folderDepth;
    report.hiddenIncluded = options.scope.includeHidden;
    QEventLoop loop;
    bool stopped = false;
    QObject::connect(&model, &ScanModel::statusChanged, &model, [&model] { cli::printProgress(model.status()); });
    terminal::onInterrupt(&model, [&] {
        stopped = true;
        model.cancelWork();
        loop.quit();
    });
    QObject::connect(&model, &ScanModel::scanningChanged, &loop, [&] {
        if (!model.scanning())
            loop.quit();
    });
    QObject::connect(&model, &ScanModel::duplicateScanningChanged, &loop, [&] {
        if (!model.duplicateScanning())
            loop.quit();
    });
    // Verifying is asked for before the scan starts, so reading candidates can begin while
    // the walk still runs: the walk waits on metadata, the verification on file contents.
    std::shared_ptr<DuplicateSearch> search;
    if (options.duplicates)
        search = duplicateSearchFedByScan(model);
    model.scan(options.folder, options.scope);
    if (model.scanning())
        loop.exec();
    report.complete = !stopped;
    if (options.duplicates && !stopped) {
        model.analyzeDuplicatesWithProgress(verificationProgress(model), search);
        if (model.duplicateScanning())
            loop.exec();
    }
    report.interrupted = stopped;
    cli::endProgress();
    return report;
}

int runScanCommand(const CliArguments& arguments)
{
    const std::optional<ScanOptions> options = scanOptions(arguments);
    if (!options)
        return kExitUsage;
    if (!cli::canOpenFolder(options->folder))
        return kExitUsage;
    ScanModel model;
    // The history's summary of the scan holds every folder's totals; the report's own are
    // ordered by space on disk and built once the scan ends.
    model.setBuildsFolderTotals(cli::keepsHistory(model.services()));
    ScanRunOutcome report = runScan(model, *options);
    if (const std::shared_ptr<const HomePaths>& home = model.homePaths())
        report.trashBytes =
            trashSpaceOnDisk(userTrashFolders(FreedesktopTrash::dataHomeFor(home->home), filesystem::mountTable()));
    // A completed scan is remembered; a stopped one would tell a false story of what changed.
    // Without --changes the report waits for nothing of the history: it is printed first.
    std::optional<ScanChanges> changes;
    if (report.complete && options->changes)
        changes = cli::recordScan(model, true);
    if (options->json) {
        printScanReportJson(model, report,
                            options->changes ? std::optional<QJsonValue>(cli::changesJson(changes)) : std::nullopt);
    } else {
        printScanReport(model, report);
        if (options->changes)
            cli::printChanges(changes);
    }
    if (report.complete && !options->changes)
        cli::recordScan(model, false);
    if (report.interrupted)
        return kExitInterrupted;
    // The scan is reported: the system takes its records back at once.
    exitWithoutFreeing(kExitOk);
}

const bool registered =
    registerCliCommand({QStringLiteral("scan"), QStringLiteral("Scans FOLDER and prints the overview."),
                        declareScanOptions, runScanCommand});

} // namespace
