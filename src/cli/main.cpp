// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliArguments.h"
#include "cli/CliCommand.h"
#include "cli/CliOutput.h"
#include "platform/BackgroundTask.h"
#include "platform/CommandLine.h"
#include "platform/ProductVersion.h"
#include "platform/Translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QMap>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kProgram = QStringLiteral("lumivane-cli");

QMap<QString, CliCommand>& commands()
{
    static QMap<QString, CliCommand> registry;
    return registry;
}

// The options every level of the command line has.
struct CommonOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    QCommandLineOption version{QStringLiteral("version"), QStringLiteral("Shows the version.")};

    void addTo(QCommandLineParser& parser) const
    {
        parser.addOption(help);
        parser.addOption(version);
    }
};

QString mainHelpText(const QCommandLineParser& parser)
{
    QString text = commandline::helpText(parser, kProgram) + QStringLiteral("\nCommands:\n");
    for (const CliCommand& command : commands())
        text += QStringLiteral("  %1  %2\n").arg(command.name, -10).arg(command.summary);
    return text + QStringLiteral("\nRun '%1 COMMAND --help' for the options of a command.").arg(kProgram);
}

void printVersion()
{
    cli::printLine(QStringLiteral("%1 %2").arg(kProgram, productVersion()));
}

// Parses the command's own options and runs it.
int runCommand(const CliCommand& command, const QStringList& arguments)
{
    const QString program = kProgram + QLatin1Char(' ') + command.name;
    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary);
    const CommonOptions common;
    common.addTo(parser);
    command.declareOptions(parser);
    if (!parser.parse(QStringList{program} + arguments)) {
        cli::printUsageError(command.name, parser.errorText());
        return kExitUsage;
    }
    if (parser.isSet(common.help)) {
        cli::printLine(commandline::helpText(parser, program).trimmed());
        return kExitOk;
    }
    if (parser.isSet(common.version)) {
        printVersion();
        return kExitOk;
    }
    // Reports for people speak the desktop's language; a report for scripts (--json) reads the
    // same everywhere. Usage and help stay in English, like the manual page.
    installTranslations(parser.optionNames().contains(QStringLiteral("json")) ? TextLanguage::English
                                                                              : TextLanguage::Desktop);
    return command.run(CliArguments(parser, command.name));
}

int run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows what takes up space in a folder and moves what you no "
                                                    "longer need to the Trash, without a window."));
    // Everything after the command's name is the command's: its options are parsed by its own parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const CommonOptions common;
    common.addTo(parser);
    parser.addPositionalArgument(QStringLiteral("COMMAND"), QStringLiteral("One of the commands below."),
                                 QStringLiteral("COMMAND [ARGUMENTS]"));
    if (!parser.parse(arguments)) {
        cli::printUsageError({}, parser.errorText());
        return kExitUsage;
    }
    if (parser.isSet(common.help)) {
        cli::printLine(mainHelpText(parser));
        return kExitOk;
    }
    if (parser.isSet(common.version)) {
        printVersion();
        return kExitOk;
    }
    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        cli::printError(mainHelpText(parser));
        return kExitUsage;
    }
    const QString name = rest.takeFirst();
    const auto it = commands().constFind(name);
    if (it == commands().cend()) {
        cli::printUsageError(
            {}, QStringLiteral("unknown command '%1'").arg(cli::oneLinePath(commandline::argumentBytes(name))));
        return kExitUsage;
    }
    return runCommand(*it, rest);
}

} // namespace

bool registerCliCommand(CliCommand command)
{
    const QString name = command.name;
    commands().insert(name, std::move(command));
    return true;
}

void exitWithoutFreeing(int status)
{
    const int finished = cli::finishOutput(status);
    waitForBackgroundTasks(2000);
    std::fflush(stderr);
    std::quick_exit(finished);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("lumivane"));
    QCoreApplication::setApplicationName(QStringLiteral("lumivane"));
    QCoreApplication::setApplicationVersion(productVersion());
    QLocale::setDefault(QLocale::system());
    const int status = cli::finishOutput(run(commandline::argumentTexts(argc, argv, kProgram)));
    // The command's model is gone and has stopped its tasks; a task that is still ending would
    // otherwise be cut off by exit() while it holds files, hash state and memory.
    waitForBackgroundTasks(2000);
    return status;
}
