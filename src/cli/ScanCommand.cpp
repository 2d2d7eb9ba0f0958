#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "cli/ScanReport.h"

#include "model/ScanModel.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Terminal.h"

#include <QCoreApplication>

namespace {

struct ScanOptions {
    QByteArray folder;
    bool json = false;
};

std::optional<ScanOptions> parseScanOptions(const QByteArrayList& arguments)
{
    ScanOptions options;
    for (const QByteArray& argument : arguments) {
        if (argument == "--json")
            options.json = true;
        else if (argument.startsWith("--") || !options.folder.isEmpty())
            return std::nullopt;
        else
            options.folder = paths::absolute(argument);
    }
    if (options.folder.isEmpty())
        return std::nullopt;
    return options;
}

// Runs the scan to its end (or to Ctrl+C) through the same model as the window.
bool runScan(ScanModel& model, const QByteArray& folder)
{
    bool stopped = false;
    QObject::connect(&model, &ScanModel::statusChanged, &model,
                     [&model] { cli::printProgress(model.status()); });
    terminal::onInterrupt(&model, [&] {
        stopped = true;
        model.cancelWork();
        QCoreApplication::quit();
    });
    QObject::connect(&model, &ScanModel::scanningChanged, &model, [&model] {
        if (!model.scanning())
            QCoreApplication::quit();
    });
    model.scan(folder);
    if (model.scanning())
        QCoreApplication::exec();
    cli::endProgress();
    return !stopped;
}

int runScanCommand(const QByteArrayList& arguments)
{
    const std::optional<ScanOptions> options = parseScanOptions(arguments);
    if (!options) {
        cli::printError(QStringLiteral("Usage: lumivane-cli scan FOLDER [--json]"));
        return kExitUsage;
    }
    if (!filesystem::isReadableFolder(options->folder)) {
        cli::printError(QStringLiteral("lumivane-cli: cannot open folder %1").arg(cli::displayPath(options->folder)));
        return kExitUsage;
    }
    ScanModel model;
    ScanReport report;
    report.complete = runScan(model, options->folder);
    if (options->json)
        cli::printJson(scanReportJson(model, report));
    else
        printScanReport(model, report);
    return kExitOk;
}

const bool registered = registerCliCommand(
    {QStringLiteral("scan"), QStringLiteral("FOLDER [--json]"),
     QStringLiteral("Scans FOLDER and prints the overview (--json: one JSON object)."),
     runScanCommand});

} // namespace
