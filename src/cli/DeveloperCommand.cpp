// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliHistory.h"
#include "cli/CliOutput.h"
#include "cli/FolderArgument.h"

#include "model/ByteCountFormat.h"
#include "model/ByteSum.h"
#include "platform/Terminal.h"
#include "state/ScanModel.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <cstdio>

namespace {

struct DeveloperOptions {
    QByteArray folder; // empty: measure the fixed cache folders only
    bool json = false;
    bool trash = false;
    // Skips the terminal prompt, which also lets --trash run when standard input is not a
    // terminal; without --trash it changes nothing.
    bool yes = false;
};

void declareDeveloperOptions(QCommandLineParser& parser)
{
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("A folder to scan first for node_modules folders."),
                                 QStringLiteral("[FOLDER]"));
    parser.addOption({QStringLiteral("json"), QStringLiteral("Prints one JSON object instead of the list.")});
    parser.addOption({QStringLiteral("trash"),
                      QStringLiteral("Moves every listed folder to the Trash after a confirmation.")});
    parser.addOption({QStringLiteral("yes"), QStringLiteral("With --trash: moves without asking.")});
}

std::optional<DeveloperOptions> developerOptions(const CliArguments& arguments)
{
    const std::optional<QByteArrayList> positional = arguments.positional(QStringLiteral("FOLDER"), 0, 1);
    if (!positional)
        return std::nullopt;
    DeveloperOptions options;
    if (!positional->isEmpty()) {
        options.folder = cli::folderArgument(positional->front());
        // folderArgument() returns empty only for an empty argument, so an explicit "" is refused
        // here instead of being taken as the current folder or as no folder.
        if (options.folder.isEmpty()) {
            arguments.usageError(QStringLiteral("an empty FOLDER names no folder"));
            return std::nullopt;
        }
    }
    options.json = arguments.isSet(QStringLiteral("json"));
    options.trash = arguments.isSet(QStringLiteral("trash"));
    options.yes = arguments.isSet(QStringLiteral("yes"));
    return options;
}

// Runs the model's event loop until `done` holds; false when the user pressed Ctrl+C (the
// model's work is then stopped). Moves to the Trash cannot be stopped and always run out.
class ModelRunner {
public:
    explicit ModelRunner(ScanModel& model) : m_model(model)
    {
        // Both connections use the loop as their context, so they are dropped when the runner, and
        // the loop with it, is destroyed.
        QObject::connect(&model, &ScanModel::statusChanged, &m_loop, [&model] { cli::printProgress(model.status()); });
        terminal::onInterrupt(&m_loop, [this] {
            m_interrupted = true;
            if (!m_model.cleanupBusy())
                m_model.cancelWork();
            m_loop.quit();
        });
    }

    // `changed` is the model signal after which `done` may have become true; the connection lives
    // only for this call, so a later call with another signal never reacts to this one.
    bool runUntil(const std::function<bool()>& done, void (ScanModel::*changed)())
    {
        const QMetaObject::Connection connection = QObject::connect(&m_model, changed, &m_loop, [this, done] {
            if (done())
                m_loop.quit();
        });
        // done() is tested before the first exec(), so work that has already finished never waits
        // for a signal; after Ctrl+C the loop keeps running only while a move to the Trash is
        // busy.
        while (!done() && (!m_interrupted || m_model.cleanupBusy()))
            m_loop.exec();
        QObject::disconnect(connection);
        cli::endProgress();
        // m_interrupted is never reset, so once Ctrl+C was pressed every later call returns false
        // too, even when its work finished.
        return !m_interrupted;
    }

private:
    ScanModel& m_model;
    QEventLoop m_loop;
    bool m_interrupted = false;
};

// Members go out in the order of their names; pathMember() writes "path" and, when the bytes
// cannot be kept exactly as JSON text, an extra "pathBase64" member.
void writeTarget(JsonWriter& json, const DeveloperCleanupTarget& target)
{
    json.beginObject();
    json.key("bytes");
    json.integer(target.bytes);
    json.key("detail");
    json.text(target.detail);
    json.key("kind");
    json.text(rawValue(target.kind));
    json.pathMember("path", target.path);
    json.key("title");
    json.text(target.title);
    json.endObject();
}

// The texts of this report, in the context "DeveloperCommand" of the catalogues.
struct DeveloperText {
    Q_DECLARE_TR_FUNCTIONS(DeveloperCommand)
};

qint64 totalBytes(const QList<DeveloperCleanupTarget>& targets)
{
    qint64 total = 0;
    for (const DeveloperCleanupTarget& target : targets)
        total = addBytes(total, target.bytes);
    return total;
}

void printTargets(const QList<DeveloperCleanupTarget>& targets, const QString& status)
{
    if (targets.isEmpty()) {
        cli::printLine(status);
        return;
    }
    cli::printLine(DeveloperText::tr("Developer storage: %Ln folder(s), %1", nullptr, int(targets.size()))
                       .arg(formatByteCount(totalBytes(targets))));
    for (const DeveloperCleanupTarget& target : targets) {
        // A negative field width left-aligns the size in 10 characters so the titles line up; the
        // path follows on its own, further indented line.
        cli::printLine(QStringLiteral("  %1  %2").arg(formatByteCount(target.bytes), -10).arg(target.title));
        cli::printLine(QStringLiteral("      %1").arg(cli::oneLinePath(target.path)));
    }
}

// Asks on the terminal; anything but "y" or "yes" is a no.
bool confirmedOnTerminal(const QList<DeveloperCleanupTarget>& targets)
{
    // The answer is "y" in every language, so the prompt keeps its English letters.
    const QString question =
        DeveloperText::tr("Move %Ln developer folder(s) (%1) to the Trash?", nullptr, int(targets.size()))
            .arg(formatByteCount(totalBytes(targets))) +
        QStringLiteral(" [y/N] ");
    // The prompt goes to standard error and is flushed there, because it ends without a newline
    // before the answer is read.
    const QByteArray bytes = question.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
    char answer[64] = {};
    // End of input or a read error counts as no; at most 63 bytes are read, then trimmed and
    // lowercased, so "Yes\n" confirms while " n " or an empty line refuses.
    if (!std::fgets(answer, sizeof answer, stdin))
        return false;
    const QByteArray word = QByteArray(answer).trimmed().toLower();
    return word == "y" || word == "yes";
}

void writeReceipt(JsonWriter& json, const CleanupReceipt& receipt)
{
    json.key("receipt");
    json.beginObject();
    json.key("failedCount");
    json.integer(receipt.failedCount);
    json.key("movedBytes");
    json.integer(receipt.movedBytes);
    json.key("movedCount");
    json.integer(receipt.movedCount);
    json.endObject();
}

// The report: its members in the order of their names.
void printJsonReport(const QList<DeveloperCleanupTarget>& targets, const std::optional<CleanupReceipt>& receipt)
{
    // The receipt member is written only when a move produced one, so a plain listing or a
    // declined prompt gives just the targets and the format version.
    JsonWriter json = cli::jsonOutput();
    json.beginObject();
    json.key("developerTargets");
    json.beginArray();
    for (const DeveloperCleanupTarget& target : targets)
        writeTarget(json, target);
    json.endArray();
    cli::writeFormatVersion(json);
    if (receipt)
        writeReceipt(json, *receipt);
    json.endObject();
    cli::finishJson(json);
}

void printReceipt(const CleanupReceipt& receipt, const QList<DeveloperCleanupTarget>& leftInPlace,
                  const QString& status)
{
    // Each target passed in is reported by its path before the summary; the caller passes the
    // model's targets as they stand after the move.
    for (const DeveloperCleanupTarget& target : leftInPlace)
        cli::printLine(DeveloperText::tr("Left in place: %1").arg(cli::oneLinePath(target.path)));
    cli::printLine(DeveloperText::tr("Moved %Ln folder(s) (%1) to Trash, %2 left in place.", nullptr,
                                     receipt.movedCount)
                       .arg(formatByteCount(receipt.movedBytes), groupedNumber(receipt.failedCount)));
    cli::printLine(status);
}

// Parses the options, refuses unusable ones before any work, optionally scans FOLDER, measures
// developer storage, lists it, then asks and moves; the exit code is usage, interrupted, partly on
// a model error or any failed folder, else ok.
int runDeveloperCommand(const CliArguments& arguments)
{
    const std::optional<DeveloperOptions> options = developerOptions(arguments);
    if (!options)
        return kExitUsage;
    // Checked before any scan, so a run that could never be confirmed spends no work first;
    // descriptor 0 is standard input, where the answer would be read.
    if (options->trash && !options->yes && !terminal::isTerminal(0)) {
        cli::printError(DeveloperText::tr("lumivane-cli: moving folders to the Trash needs a confirmation; "
                                          "run it on a terminal or pass --yes"));
        return kExitUsage;
    }
    if (!options->folder.isEmpty() && !cli::canOpenFolder(options->folder))
        return kExitUsage;

    ScanModel model;
    ModelRunner runner(model);
    if (!options->folder.isEmpty()) {
        // The folder scan must finish before the developer analysis starts; Ctrl+C during either
        // phase ends with kExitInterrupted and prints nothing else.
        model.scan(options->folder);
        if (!runner.runUntil([&model] { return !model.scanning(); }, &ScanModel::scanningChanged)) {
            cli::printError(DeveloperText::tr("lumivane-cli: stopped"));
            return kExitInterrupted;
        }
    }
    model.analyzeDeveloperStorage();
    if (!runner.runUntil([&model] { return !model.developerScanning(); }, &ScanModel::developerScanningChanged)) {
        cli::printError(DeveloperText::tr("lumivane-cli: stopped"));
        return kExitInterrupted;
    }
    // A copy taken before any move, so the JSON report lists these targets even after some of them
    // were moved.
    const QList<DeveloperCleanupTarget> targets = model.developerTargets();

    std::optional<CleanupReceipt> reported;
    // The list is printed before the prompt so the user sees what would be moved; in JSON mode
    // nothing is printed until the end.
    if (!options->json)
        printTargets(targets, model.status());

    // The window's rule: with nothing measured there is nothing to ask about.
    const bool mayMove = !model.cleanupRefusal(CleanupKind::DeveloperFolders, targets.size());
    // Short-circuit order matters: the prompt appears only when --trash was given, moving is
    // allowed and --yes is absent.
    const bool move = options->trash && mayMove && (options->yes || confirmedOnTerminal(targets));
    if (options->trash && mayMove && !move && !options->json)
        cli::printLine(DeveloperText::tr("Nothing was moved."));
    int status = kExitOk;
    if (move) {
        model.trashDeveloperTargets(targets);
        // The result is ignored because Ctrl+C does not stop a move: the loop waits until
        // cleanupBusy() turns false either way.
        runner.runUntil([&model] { return !model.cleanupBusy(); }, &ScanModel::cleanupBusyChanged);
        // A model error wins over any receipt: it gives kExitPartly and no receipt member in the
        // JSON.
        if (model.error()) {
            cli::printError(QStringLiteral("lumivane-cli: ") + *model.error());
            status = kExitPartly;
        } else if (const std::optional<CleanupReceipt>& receipt = model.cleanupReceipt()) {
            // Only a move that left a receipt is recorded in the history, with the receipt's
            // inTrash entries and failed count.
            cli::recordCleanup(model.services(), receipt->inTrash, receipt->failedCount,
                               CleanupItemKind::DeveloperFolder);
            reported = *receipt;
            if (!options->json)
                printReceipt(*receipt, model.developerTargets(), model.status());
            status = receipt->failedCount > 0 ? kExitPartly : kExitOk;
        }
    }
    // JSON is written last so that it can carry the receipt of a move.
    if (options->json)
        printJsonReport(targets, reported);
    return status;
}

const bool registered = registerCliCommand(
    {QStringLiteral("developer"),
     QStringLiteral("Measures developer storage that can be regenerated, and can move it to the Trash."),
     declareDeveloperOptions, runDeveloperCommand});

} // namespace
